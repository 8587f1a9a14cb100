#pragma once

#include <QString>

// The payment marker goes only into an invoice that reads whole, its header and every line: one whose lines
// are cut would be counted paid now and called damaged at the next listing. Throws BladPliku: 62 naming the
// first damaged line (the file is not touched), otherwise as ZapiszZnacznikPlatnosci.
void OznaczFakture(const QString& sciezka, const QString& znacznik);

// The header's item 1 holds `znacznik` already: an interrupted operation marked this invoice.
bool FakturaOznaczona(const QString& sciezka, const QString& znacznik);
