/*
 * Holds one table row per transfer kind and answers lookups on it: by kind, by the shared kind
 * value, and for a kind's transaction code and classification. A kind whose code is empty is never
 * packaged.
 */
#include "transfers/RodzajePrzelewow.h"

namespace {
constexpr Widocznosc Bez = Widocznosc::BezZmian;
constexpr Widocznosc Tak = Widocznosc::Pokaz;
constexpr Widocznosc Nie = Widocznosc::Ukryj;
} // namespace

// Rows must follow the enum order of RodzajPrzelewu, because OpisRodzajuPrzelewu indexes this
// array by the enum's value.
const std::array<OpisRodzaju, 6> RodzajePrzelewow = {{
    {RodzajPrzelewu::Przelew, "OpRodzaj1", "Przelew", "110", "51", KodRodzaju::Zwykly, Tak, Nie, Nie, false,
     nullptr, false},
    {RodzajPrzelewu::Skarbowy, "opRodzaj2", "Skarbowy", "114", "71", KodRodzaju::Skarbowy, Tak, Tak, Nie,
     true, nullptr, false},
    {RodzajPrzelewu::Wplata, "opRodzaj3", "Wpłata", "", "", KodRodzaju::Wplata, Nie, Bez, Tak, false,
     "Wpłata własna ", true},
    {RodzajPrzelewu::Zus, "opRodzaj4", "ZUS", "120", "51", KodRodzaju::BezZmiany, Tak, Bez, Nie, false,
     " Wpłata składek ZUS za miesiąc ", false},
    {RodzajPrzelewu::PodzielonaPlatnosc, "opRodzaj5", "F-ra Podzielona Płayt", "110", "53",
     KodRodzaju::BezZmiany, Tak, Bez, Nie, false, nullptr, false},
    {RodzajPrzelewu::Zlecenie, "OpRodzaj6", "Zlecenie", "210", "01", KodRodzaju::BezZmiany, Tak, Bez, Nie,
     false, nullptr, false},
}};

const OpisRodzaju& OpisRodzajuPrzelewu(RodzajPrzelewu rodzaj) {
    return RodzajePrzelewow[static_cast<int>(rodzaj)];
}

const OpisRodzaju* OpisKoduWspolnego(qint16 kodWspolny) {
    // Three rows carry BezZmiany; without this return a 0 would find the ZUS row, the first of
    // them.
    if (kodWspolny == KodRodzaju::BezZmiany) return nullptr;
    for (const OpisRodzaju& r : RodzajePrzelewow)
        if (r.kodWspolny == kodWspolny) return &r;
    return nullptr;
}

QString KodTransakcji(RodzajPrzelewu rodzaj) {
    return QString::fromLatin1(OpisRodzajuPrzelewu(rodzaj).kod);
}

QString KlasyfikacjaPrzelewu(RodzajPrzelewu rodzaj) {
    return QString::fromLatin1(OpisRodzajuPrzelewu(rodzaj).klasyfikacja);
}

bool RodzajDoPaczki(RodzajPrzelewu rodzaj) {
    // Only the cash deposit has an empty code, so it alone returns false.
    return *OpisRodzajuPrzelewu(rodzaj).kod != '\0';
}
