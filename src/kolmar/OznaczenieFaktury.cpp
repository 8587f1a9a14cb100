#include "kolmar/OznaczenieFaktury.h"

#include "kolmar/PlikFakturyZakupu.h"
#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"

void OznaczFakture(const QString& sciezka, const QString& znacznik) {
    // One read serves the check and the rewrite.
    const QByteArray dane = CzytajPlik(sciezka);
    const PlikFakturyZakupu plik = RozbierzFaktureZakupu(dane, sciezka);
    if (plik.blad != 0) throw BladPliku(plik.blad, sciezka);
    if (!plik.uszkodzone.isEmpty()) {
        const UszkodzonaLinia& l = plik.uszkodzone.first();
        throw BladPliku(l.numer, sciezka, OpisUszkodzonejLinii(l));
    }
    ZapiszZnacznikPlatnosci(sciezka, dane, znacznik);
}

QString OpisNieoznaczonejFaktury(const BladPliku& b, const QString& brakPliku) {
    if (b.numer() == NrBledu::BrakPliku || b.numer() == NrBledu::BrakSciezki) return brakPliku;
    if (b.numer() == NrBledu::KoniecPliku && !b.opis().isEmpty())
        return QStringLiteral("uszkodzona: ") + b.opis();
    return QStringLiteral("błąd nr %1").arg(b.numer());
}

bool FakturaOznaczona(const QString& sciezka, const QString& znacznik) {
    const PlikFakturyZakupu plik = CzytajFaktureZakupu(sciezka);
    return plik.naglowek && plik.naglowek->tekst(NaglowekZnacznik) == znacznik;
}
