// The numbering table: a table that reads whole can have one month's line rewritten, and every other line
// keeps its bytes; a table that does not read whole is never rewritten. Lines past December belong to no
// month: a repeated month there is kept as it is, never changed with the month.
#include "Wspolne.h"
#include "shared/BladPliku.h"
#include "shared/ZapisSekwencyjny.h"
#include "transfers/NumeracjaPaczek.h"

namespace {
// An item as it stands in the file: its bytes and the separator after it.
QByteArray surowy(const Element& e) {
    return e.bajty() + e.separator();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar < 1) return 0;
    const int miesiac = dane[0] % 12 + 1;
    const QByteArray przed = Bajty(dane + 1, rozmiar - 1);
    const QString sciezka = ZapiszRoboczy(QStringLiteral("NumP20.dat"), przed);

    const OdczytNumeracji odczyt = CzytajNumeracje(sciezka);
    const OdczytRekordow rekordyPrzed = RozbierzRekordy(przed, int(UkladNumeracji.size()));
    try {
        const LiniaNumeracji nowa = ZmienNumeracje(sciezka, miesiac, [](LiniaNumeracji l) {
            return ZmienionaLinia(l, ZmianaNumeracji::DoOtwartejPaczki);
        });
        WYMAGAJ(odczyt.blad == 0);
        const OdczytNumeracji po = CzytajNumeracje(sciezka);
        WYMAGAJ(po.blad == 0);
        WYMAGAJ(po.linie.size() == odczyt.linie.size());
        for (qsizetype i = 0; i < po.linie.size(); ++i) {
            if (i == miesiac - 1)
                WYMAGAJ(po.linie[i] == nowa);
            else
                WYMAGAJ(po.linie[i] == odczyt.linie[i]);
        }
        const OdczytRekordow rekordyPo = CzytajRekordy(sciezka, int(UkladNumeracji.size()));
        WYMAGAJ(rekordyPo.rekordy.size() == rekordyPrzed.rekordy.size());
        for (qsizetype r = MiesiecyNumeracji; r < rekordyPo.rekordy.size(); ++r) {
            for (qsizetype i = 0; i < rekordyPo.rekordy[r].size(); ++i)
                WYMAGAJ(surowy(rekordyPo.rekordy[r][i]) == surowy(rekordyPrzed.rekordy[r][i]));
        }
        WYMAGAJ(rekordyPo.ogon == rekordyPrzed.ogon);
    } catch (const BladPliku&) {
        WYMAGAJ(CzytajRoboczy(sciezka) == przed);
    }
    return 0;
}
