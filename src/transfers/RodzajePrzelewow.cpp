#include "transfers/RodzajePrzelewow.h"

const std::array<OpisRodzaju, 6> RodzajePrzelewow = {{
    {RodzajPrzelewu::Przelew, "OpRodzaj1", "Przelew", "110", "51"},
    {RodzajPrzelewu::Skarbowy, "opRodzaj2", "Skarbowy", "114", "71"},
    {RodzajPrzelewu::Wplata, "opRodzaj3", "Wpłata", "", ""},
    {RodzajPrzelewu::Zus, "opRodzaj4", "ZUS", "120", "51"},
    {RodzajPrzelewu::PodzielonaPlatnosc, "opRodzaj5", "F-ra Podzielona Płayt", "110", "53"},
    {RodzajPrzelewu::Zlecenie, "OpRodzaj6", "Zlecenie", "210", "01"},
}};

const OpisRodzaju& OpisRodzajuPrzelewu(RodzajPrzelewu rodzaj) {
    return RodzajePrzelewow[static_cast<int>(rodzaj)];
}

QString KodTransakcji(RodzajPrzelewu rodzaj) {
    return QString::fromLatin1(OpisRodzajuPrzelewu(rodzaj).kod);
}

QString KlasyfikacjaPrzelewu(RodzajPrzelewu rodzaj) {
    return QString::fromLatin1(OpisRodzajuPrzelewu(rodzaj).klasyfikacja);
}

bool RodzajDoPaczki(RodzajPrzelewu rodzaj) {
    return *OpisRodzajuPrzelewu(rodzaj).kod != '\0';
}
