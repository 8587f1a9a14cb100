#pragma once

#include "shared/Komunikaty.h"
#include "transfers/PlikPaczki.h"
#include "transfers/PokazanaPaczka.h"
#include "transfers/RodzajePrzelewow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class ZapisyPaczek;

// "Do Paczki": the transfer typed in the window stored as one record of the month's current package.
// Whether it joins that package or starts one is decided from the package's own file, never from a
// label; the numbering line then names the package the record went to.
class DodawanieDoPaczki {
  public:
    explicit DodawanieDoPaczki(ZapisyPaczek& zapisy) : zapisy_(zapisy) {}

    struct Dane {
        QString folderDanych;
        QDate dzis;
        QString dataDzis; // "dd-MM-yyyy", for the confirmation's title
        PrzelewReczny przelew;
        RodzajPrzelewu rodzaj = RodzajPrzelewu::Przelew;
    };
    struct Wynik {
        QList<Komunikat> komunikaty; // in order: warnings, then a refusal or failure
        bool zapisano = false;
        std::optional<WidokPaczki> widok;       // the package the record went to, as the grid shows it
        std::optional<Komunikat> potwierdzenie; // after the package is shown
    };
    Wynik dodaj(const Dane& dane);

  private:
    ZapisyPaczek& zapisy_;
};

// The account the bank takes has 26 digits.
inline constexpr int DlugoscKonta = 26;
