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

// "Paczka &Do Ecorponet": the package shown in the contents grid handed to the bank's e-banking program.
// Every row, the package file, the history and every invoice to mark are checked before anything is
// written; then the history records are appended, the package is rewritten as closed, the invoices the
// transfers pay are marked (an invoice paid by several rows once, with the last row's marker), and last the
// bank file appears in DoECorponet. One operation (OperacjaNaPlikach): a failure before the bank file takes
// everything back, and the bank never sees a file whose package may still be reopened.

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
    struct Wynik {
        bool wyslana = false; // the bank file is in place, the package closed, the invoices marked
        QString plikBanku;
        // The closing message, shown once the window shows the package closed.
        std::optional<Komunikat> komunikat;
    };
    // The questions, the refusals and the failures, after which every file is as before, are shown here,
    // through the message boxes, as they come.
    Wynik eksportuj(const DaneEksportu& dane);
};
