#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// Amount texts. One parser for the whole program: a decimal comma or point, an optional sign, no grouping.
// Sums are kept in whole grosze so that no grosz is lost on the way.

// Digits an amount may have before its comma: a longer one would be written and then refused when read.
inline constexpr int NajwiecejCyfrKwoty = 15;

// The amount in grosze, rounded half away from zero when it has more than two decimals;
// std::nullopt for a text that is not an amount (empty, letters, grouping, two separators) or that has
// more than NajwiecejCyfrKwoty digits before the comma, also once rounded.
std::optional<qint64> CzytajGrosze(const QString& tekst);
// A typed amount that is stored as it stands: std::nullopt also for more than two decimals, which no
// transfer can pay and the bank export would refuse only later.
std::optional<qint64> CzytajGroszeWpisane(const QString& tekst);
// The same of an amount as a file holds it, in windows-1250, without decoding it first.
std::optional<qint64> CzytajGrosze1250(QByteArrayView tekst);
std::optional<double> CzytajKwote(const QString& tekst);

// An amount in the parser's form, but with more than NajwiecejCyfrKwoty digits before the comma, also once
// rounded.
bool KwotaZaDluga(const QString& tekst);
// Whether a sum still makes an amount that reads back: at most NajwiecejCyfrKwoty digits before the comma.
bool GroszeWZakresie(qint64 grosze);

// a + b, held within ±(2^63 - 1) instead of wrapping round when a damaged file holds absurd figures, so
// that every sum can be negated for display.
qint64 DodajGrosze(qint64 a, qint64 b);

// "1234,50": two decimals, decimal comma, no grouping.
QString GroszeNaTekst(qint64 grosze);
// "20", "12,5", "0,3", "-5": the shortest text of an amount, as the adding machine, the gross amount and
// the package list show it: a decimal comma, no trailing zeros, no grouping, never an exponent.
QString KwotaNajkrotsza(qint64 grosze);
