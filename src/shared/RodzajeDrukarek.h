#pragma once

#include <QString>

// The printer kinds of the settings file's item 3: the slips and the printed list lay themselves out for
// the kind set there.
struct RodzajDrukarki {
    const char* litera; // as stored, upper-case
    const char* nazwa;  // UTF-8, as the windows show it
};
inline constexpr RodzajDrukarki RodzajeDrukarek[] = {
    {"I", "Igłowa"}, {"A", "Atramentowa"}, {"L", "Laserowa"}};

// The name of a kind, "" for a letter that is none.
QString NazwaDrukarki(const QString& litera);
// The stored item as the program reads it: its first letter, upper-cased.
QString LiteraDrukarki(const QString& element);
