// The numbering table: a table that reads whole can have one month's line rewritten, and every other line
// keeps its bytes; a table that does not read whole is never rewritten.
#include "Wspolne.h"
#include "shared/BladPliku.h"
#include "transfers/NumeracjaPaczek.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar < 1) return 0;
    const int miesiac = dane[0] % 12 + 1;
    const QByteArray przed = Bajty(dane + 1, rozmiar - 1);
    const QString sciezka = ZapiszRoboczy(QStringLiteral("NumP20.dat"), przed);

    const OdczytNumeracji odczyt = CzytajNumeracje(sciezka);
    try {
        const LiniaNumeracji nowa = ZmienNumeracje(sciezka, miesiac, [](LiniaNumeracji l) {
            return ZmienionaLinia(l, ZmianaNumeracji::DoOtwartejPaczki);
        });
        WYMAGAJ(odczyt.blad == 0);
        const OdczytNumeracji po = CzytajNumeracje(sciezka);
        WYMAGAJ(po.blad == 0);
        WYMAGAJ(po.linie.size() == odczyt.linie.size());
        for (qsizetype i = 0; i < po.linie.size(); ++i) {
            if (odczyt.linie[i].miesiac == miesiac)
                WYMAGAJ(po.linie[i] == nowa);
            else
                WYMAGAJ(po.linie[i] == odczyt.linie[i]);
        }
    } catch (const BladPliku&) {
        WYMAGAJ(CzytajRoboczy(sciezka) == przed);
    }
    return 0;
}
