#pragma once

#include "shared/Komunikaty.h"
#include "transfers/LiniaEksportu.h"
#include "transfers/PokazanaPaczka.h"
#include "transfers/RekordPaczki.h"
#include "transfers/RodzajePrzelewow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class ZapisyEksportu;
class ZapisyPaczek;

// "Paczka &Do Ecorponet": the package shown in the contents grid handed to the bank's e-banking program.
// Every row is checked before anything is written; then, in this order, the bank file is put into
// DoECorponet, the history records are appended, the package is rewritten as closed and the invoices the
// transfers pay are marked. A failure before the package is closed takes back what the export wrote, so a
// second try starts from the same files; the invoices come last, each replaced in one step, and one that
// cannot be marked is named to the user.

struct DaneEksportu {
    QString folderDanych;      // SciezkaDanych
    QString skrotFirmy;        // SkrotFirmy: names the bank file and the history file
    NadawcaEksportu nadawca;   // KontoFirmy and NadawcaOpis
    QString sciezkaKolmarDane; // SciezkaKolmarDane
    QString folderFirmyKolmar; // FolderFirmyKolmar
    QDate dzis;
    int nrPaczki = 0;                       // NrPaczki: the first question's number when no package is shown
    const PokazanaPaczka* paczka = nullptr; // the package shown; nullptr when none is
    QList<TekstyRekorduPaczki> przelewy;    // the contents grid's rows, in grid order, edits included
    RodzajPrzelewu rodzaj = RodzajPrzelewu::Przelew; // the kind selected in the window now, for every line
};

// DoECorponet/<short name><yyyymm>_<NN>.TXT of the package, a file there in another letter case being that
// file; std::nullopt when the short name cannot name a file.
std::optional<QString> SciezkaPlikuBanku(const QString& folderDanych, const QString& skrotFirmy,
                                         const NumerPaczki& nr);

class EksportPaczki {
  public:
    EksportPaczki(ZapisyPaczek& paczki, ZapisyEksportu& eksport) : paczki_(paczki), eksport_(eksport) {}

    struct Wynik {
        bool wyslana = false; // the bank file is in place and the package closed
        QString plikBanku;
        // The closing message, shown once the window shows the package closed: the success, or the
        // failure of an invoice, with the invoices left unmarked.
        std::optional<Komunikat> komunikat;
    };
    // The questions, the refusals and the failures that leave the package open are shown here, through the
    // message boxes, as they come.
    Wynik eksportuj(const DaneEksportu& dane);

  private:
    ZapisyPaczek& paczki_;
    ZapisyEksportu& eksport_;
};
