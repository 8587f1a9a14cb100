#pragma once

#include <QString>

// Amounts with their thousands grouped, as the history window, its printed list and the year's archive
// show them: "1 234 567,50". One formatter for all of them, so a total and its rows never differ in form.
// The grouping character is a plain blank: the printed list and the archive lines are laid out in columns
// of a fixed-pitch font, and the decimal sign is the comma whatever the locale.

// Two decimals, thousands grouped, a minus before a negative amount.
QString KwotaGrupowana(qint64 grosze);
// A text that reads as one amount (comma or point, no grouping) in the form above; any other text, an
// adding-machine sum such as "100+50" included, comes back as it stands.
QString KwotaGrupowana(const QString& tekst);
