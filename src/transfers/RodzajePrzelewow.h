#pragma once

#include <QString>
#include <array>

// The six transfer kinds of the transfer window, in the order of its option buttons.
enum class RodzajPrzelewu { Przelew, Skarbowy, Wplata, Zus, PodzielonaPlatnosc, Zlecenie };

// What choosing a kind does to a group of the window's controls.
enum class Widocznosc { BezZmian, Pokaz, Ukryj };

// The shared kind value (`RodzajPrzelewu` of the shared state) knows only the three kinds that the slip
// printing tells apart; the other kinds leave it as it was.
namespace KodRodzaju {
inline constexpr qint16 BezZmiany = 0;
inline constexpr qint16 Zwykly = 1;
inline constexpr qint16 Skarbowy = 2;
inline constexpr qint16 Wplata = 3;
} // namespace KodRodzaju

struct OpisRodzaju {
    RodzajPrzelewu rodzaj;
    const char* przycisk;     // objectName of the option button
    const char* podpis;       // UTF-8 caption
    const char* kod;          // KodTransakcji, item 25; "" for a kind never packaged
    const char* klasyfikacja; // KlasyfikacjaPrzelewu, item 26
    qint16 kodWspolny;        // the shared kind value the choice sets, KodRodzaju::BezZmiany for none
    Widocznosc kontakt;       // telephone and e-mail
    Widocznosc podatek;       // the tax-period boxes and their legend
    Widocznosc banknoty;      // the banknote frame of a cash deposit
    bool presetPodatku;       // the tax boxes get this year, "M" and "VAT7"
    const char* tytul;        // UTF-8 preset title; nullptr: the title stays
    bool tytulZData;          // the working date follows the preset title
};
extern const std::array<OpisRodzaju, 6> RodzajePrzelewow;

const OpisRodzaju& OpisRodzajuPrzelewu(RodzajPrzelewu rodzaj);
// The kind that sets the shared kind value given; nullptr for 0 or an unknown value.
const OpisRodzaju* OpisKoduWspolnego(qint16 kodWspolny);
QString KodTransakcji(RodzajPrzelewu rodzaj);
QString KlasyfikacjaPrzelewu(RodzajPrzelewu rodzaj);
// A cash deposit is printed only, never stored in a package.
bool RodzajDoPaczki(RodzajPrzelewu rodzaj);

// What the payments window stores for every transfer it saves.
inline constexpr RodzajPrzelewu RodzajPlatnosciFakturowej = RodzajPrzelewu::Przelew;
