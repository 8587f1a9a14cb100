#include "kolmar/OznaczenieFaktury.h"

#include "kolmar/PlikFakturyZakupu.h"
#include "shared/BladPliku.h"

void OznaczFakture(const QString& sciezka, const QString& znacznik) {
    const PlikFakturyZakupu plik = CzytajFaktureZakupu(sciezka);
    if (plik.blad != 0) throw BladPliku(plik.blad, sciezka);
    if (!plik.uszkodzone.isEmpty()) {
        const UszkodzonaLinia& l = plik.uszkodzone.first();
        throw BladPliku(l.numer, sciezka, OpisUszkodzonejLinii(l));
    }
    ZapiszZnacznikPlatnosci(sciezka, znacznik);
}

bool FakturaOznaczona(const QString& sciezka, const QString& znacznik) {
    const PlikFakturyZakupu plik = CzytajFaktureZakupu(sciezka);
    return plik.naglowek && plik.naglowek->tekst(NaglowekZnacznik) == znacznik;
}
