// The amount parser and the adding machine: every amount the program writes reads back as the same grosze.
// Kolmar's tolerant reader gives the same double, bit for bit, from an item's bytes as from its text.
#include "Wspolne.h"
#include "shared/Kodowanie.h"
#include "shared/Kwota.h"
#include "shared/KwotaTolerancyjna.h"
#include "transfers/SumowanieKwot.h"

#include <bit>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QString tekst = QString::fromLatin1(Bajty(dane, rozmiar));
    // The package list parses amounts from a file's bytes: the same answer as for their decoded text.
    WYMAGAJ(CzytajGrosze1250(Bajty(dane, rozmiar)) == CzytajGrosze(Dekoduj1250(Bajty(dane, rozmiar))));
    WYMAGAJ(std::bit_cast<quint64>(CzytajKwoteTolerancyjnie(QByteArrayView(Bajty(dane, rozmiar)))) ==
            std::bit_cast<quint64>(CzytajKwoteTolerancyjnie(Dekoduj1250(Bajty(dane, rozmiar)))));

    if (const std::optional<qint64> grosze = CzytajGrosze(tekst)) {
        WYMAGAJ(CzytajGrosze(GroszeNaTekst(*grosze)) == grosze);
        WYMAGAJ(CzytajGrosze(KwotaNajkrotsza(*grosze)) == grosze);
    }
    const WynikSumowania suma = SumowanieKwot(tekst);
    if (suma.stan == WynikSumowania::Stan::Wynik && !suma.tekst.isEmpty()) {
        const std::optional<qint64> grosze = CzytajGrosze(suma.tekst);
        WYMAGAJ(grosze.has_value());
        WYMAGAJ(KwotaNajkrotsza(*grosze) == suma.tekst);
    }
    return 0;
}
