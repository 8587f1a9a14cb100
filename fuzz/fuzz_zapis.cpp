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

    for (Uklad uklad : {Uklad::RekordWLinii, Uklad::ElementWLinii})
        SprawdzZapisRekordow(odczyt, elementow, uklad);
    return 0;
}
