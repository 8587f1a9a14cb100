#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct ZmianaOperacji;
// The marking of an invoice as an operation's plan holds it, checked before the operation writes
// anything. The payment marker goes only into an invoice that reads whole, its header and every line: one
// whose lines are cut would be counted paid now and called damaged at the next listing. It must also lie
// inside the folders the program writes in and take a write. Throws BladPliku, writing nothing: 62 naming
// the first damaged line, 75 for a file or folder that cannot be written.
ZmianaOperacji ZmianaOznaczeniaFaktury(const QString& sciezka, const QString& znacznik);

// An invoice paid by rows of a package, taken once: the marker of the last of them, as marking the rows one
// after another in their order would leave it, and the rows (from 0) that pay it.
struct FakturaWierszy {
    QString sciezka;
    QString znacznik;
    QList<int> wiersze;
};
// Row i pays the invoice at `sciezki[i]` with the marker `znaczniki[i]`; an empty path pays none.
QList<FakturaWierszy> FakturyWierszy(const QStringList& sciezki, const QStringList& znaczniki);

class BladPliku;
// Why an invoice was left unmarked, for the closing message: `brakPliku` for a missing file, a damaged
// invoice with its line, otherwise the error's number.
QString OpisNieoznaczonejFaktury(const BladPliku& b, const QString& brakPliku);
