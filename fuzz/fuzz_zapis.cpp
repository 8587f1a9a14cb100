// The record reader and writer: what is read is written back byte for byte, and what the writer writes reads
// back as the same items, in either layout.
#include "Wspolne.h"
#include "shared/ZapisSekwencyjny.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar < 1) return 0;
    const int elementow = dane[0] % 32 + 1;
    const QByteArray plik = Bajty(dane + 1, rozmiar - 1);

    const OdczytRekordow odczyt = RozbierzRekordy(plik, elementow);
    WYMAGAJ(ZlozSurowo(odczyt) == plik);

    for (Uklad uklad : {Uklad::RekordWLinii, Uklad::ElementWLinii}) {
        const OdczytRekordow znowu = RozbierzRekordy(ZlozRekordy(odczyt.rekordy, uklad), elementow);
        WYMAGAJ(znowu.blad == 0);
        WYMAGAJ(znowu.rekordy.size() == odczyt.rekordy.size());
        for (qsizetype r = 0; r < odczyt.rekordy.size(); ++r) {
            for (int i = 0; i < elementow; ++i) {
                const Element& przed = odczyt.rekordy[r][i];
                const Element& po = znowu.rekordy[r][i];
                // An empty item may come back as "" (a record of empty items only keeps its last one so).
                if (przed.rodzaj() == RodzajElementu::Pusty)
                    WYMAGAJ(po.tekst().isEmpty());
                else
                    WYMAGAJ(po.rodzaj() == przed.rodzaj());
                if (przed.rodzaj() == RodzajElementu::Tekst)
                    WYMAGAJ(po.tekst() == JakZapisany(przed.tekst()));
            }
        }
    }
    return 0;
}
