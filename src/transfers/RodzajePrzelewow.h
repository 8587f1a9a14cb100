#pragma once

#include <QString>
#include <array>

// The six transfer kinds of the transfer window, in the order of its option buttons.
enum class RodzajPrzelewu { Przelew, Skarbowy, Wplata, Zus, PodzielonaPlatnosc, Zlecenie };

struct OpisRodzaju {
    RodzajPrzelewu rodzaj;
    const char* przycisk;     // objectName of the option button
    const char* podpis;       // UTF-8 caption
    const char* kod;          // KodTransakcji, item 25; "" for a kind never packaged
    const char* klasyfikacja; // KlasyfikacjaPrzelewu, item 26
};
extern const std::array<OpisRodzaju, 6> RodzajePrzelewow;

const OpisRodzaju& OpisRodzajuPrzelewu(RodzajPrzelewu rodzaj);
QString KodTransakcji(RodzajPrzelewu rodzaj);
QString KlasyfikacjaPrzelewu(RodzajPrzelewu rodzaj);
// A cash deposit is printed only, never stored in a package.
bool RodzajDoPaczki(RodzajPrzelewu rodzaj);

// What the payments window stores for every transfer it saves.
inline constexpr RodzajPrzelewu RodzajPlatnosciFakturowej = RodzajPrzelewu::Przelew;
