#pragma once

#include "invoices/KolmarFirmy.h"
#include "invoices/WyborPlatnosci.h"
#include "shared/Komunikaty.h"
#include "transfers/LiniaEksportu.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// "Przenieś paczkę do Ecorponet": the transfers chosen in the payments window go straight to the bank
// folder, without a package: a bank file <short name><yyyymm>_<NN>.dta, a print entry for each in the
// history file, and the payment marker in each paid invoice (once, with the last row's marker, for an
// invoice paid in several rows). Everything is checked before anything is written; one operation
// (OperacjaNaPlikach) writes the history and the invoices, and the bank file last.
struct DanePrzeniesieniaDoECorponet {
    QString folderDanych;
    QString skrotFirmy;
    NadawcaEksportu nadawca;
    std::optional<KolmarFirmy> kolmar;
    QDate dzis;                      // the date of the print entries
    QList<PrzelewZFaktury> przelewy; // in grid order, items complete
};

struct WynikPrzeniesieniaDoECorponet {
    QList<Komunikat> komunikaty; // a refusal, a failure (every file as before), or the success
    bool wyslano = false;        // every file is written: the transfers are gone
};

WynikPrzeniesieniaDoECorponet PrzeniesDoECorponet(const DanePrzeniesieniaDoECorponet& dane);

// The first box: the user may still stop here.
Komunikat PytanieOPrzeniesienie();
// The bank file of the transfers: DoECorponet/<short name><yyyymm>_<NN>.dta; std::nullopt when the short
// name cannot name a file.
std::optional<QString> SciezkaPlikuDoECorponet(const QString& folderDanych, const QString& skrotFirmy,
                                               const QDate& data, int numerPaczki);
