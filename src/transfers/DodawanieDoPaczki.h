#pragma once

#include "shared/Komunikaty.h"
#include "transfers/PlikPaczki.h"
#include "transfers/PokazanaPaczka.h"
#include "transfers/RodzajePrzelewow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// "Do Paczki": the transfer typed in the window stored as one record of the month's current package.
// Whether it joins that package or starts one is decided from the package's own file, never from a
// label; the numbering line then names the package the record went to. The record and the line are one
// operation over the two files (OperacjaNaPlikach), the line its last change.
class DodawanieDoPaczki {
  public:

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
};

// The account the bank takes has 26 digits.
inline constexpr int DlugoscKonta = 26;
