#pragma once

#include <QString>
#include <optional>

// Amount texts. One parser for the whole program: a decimal comma or point, an optional sign, no grouping.
// Sums are kept in whole grosze so that no grosz is lost on the way.

// The amount in grosze, rounded half away from zero when it has more than two decimals;
// std::nullopt for a text that is not an amount (empty, letters, grouping, two separators).
std::optional<qint64> CzytajGrosze(const QString& tekst);
std::optional<double> CzytajKwote(const QString& tekst);

// a + b, held at the largest amount instead of wrapping round when a damaged file holds absurd figures.
qint64 DodajGrosze(qint64 a, qint64 b);

// "1234,50": two decimals, decimal comma, no grouping.
QString GroszeNaTekst(qint64 grosze);
// "20", "12,5", "0,3", "-5": the shortest text of an amount, as the adding machine, the gross amount and
// the package list show it: a decimal comma, no trailing zeros, no grouping, never an exponent.
QString KwotaNajkrotsza(qint64 grosze);
