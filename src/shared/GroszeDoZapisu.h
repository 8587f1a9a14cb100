#pragma once

#include <QtGlobal>
#include <optional>

// Every amount written to a file as grosze (the bank line, the invoice's payment marker) goes through this
// one rule: the shared rounding routine applied once to the value, never a second time to a text already
// rounded, so that two files never disagree about the same payment.

// The largest amount the rule carries exactly to the grosz (9 999 999 999 999,99 zł): past it a double
// no longer holds every grosz of the whole part.
inline constexpr qint64 NajwiekszeGroszeDoZapisu = 999'999'999'999'999;

// std::nullopt for a value that is not finite or lies beyond the largest amount.
std::optional<qint64> GroszeDoZapisu(double kwota);
