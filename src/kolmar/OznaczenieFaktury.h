#pragma once

#include <QString>

// The payment marker goes only into an invoice that reads whole, its header and every line: one whose lines
// are cut would be counted paid now and called damaged at the next listing. Throws BladPliku: 62 naming the
// first damaged line (the file is not touched), otherwise as ZapiszZnacznikPlatnosci.
void OznaczFakture(const QString& sciezka, const QString& znacznik);

struct KrokOperacji;
// The marking of an invoice as an operation's journal holds it, checked before the operation writes
// anything: the invoice reads whole (as OznaczFakture checks it), lies inside the folders the program
// writes in and can be written. Throws BladPliku as OznaczFakture would (75 for a file or folder that
// cannot be written), writing nothing.
KrokOperacji KrokOznaczeniaFaktury(const QString& sciezka, const QString& znacznik);

class BladPliku;
// Why an invoice was left unmarked, for the closing message: `brakPliku` for a missing file, a damaged
// invoice with its line, otherwise the error's number.
QString OpisNieoznaczonejFaktury(const BladPliku& b, const QString& brakPliku);

// The header's item 1 holds `znacznik` already: an interrupted operation marked this invoice.
bool FakturaOznaczona(const QString& sciezka, const QString& znacznik);
