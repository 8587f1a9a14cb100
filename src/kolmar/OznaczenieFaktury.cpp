#include "kolmar/OznaczenieFaktury.h"

#include "kolmar/PlikFakturyZakupu.h"
#include "shared/BladPliku.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/DziennikOperacji.h"
#include "shared/PlikDanych.h"

#include <QFileInfo>

namespace {
// The invoice's bytes, once they read whole.
QByteArray czytajCala(const QString& sciezka) {
    const QByteArray dane = CzytajPlik(sciezka);
    const PlikFakturyZakupu plik = RozbierzFaktureZakupu(dane, sciezka);
    if (plik.blad != 0) throw BladPliku(plik.blad, sciezka);
    if (!plik.uszkodzone.isEmpty()) {
        const UszkodzonaLinia& l = plik.uszkodzone.first();
        throw BladPliku(l.numer, sciezka, OpisUszkodzonejLinii(l));
    }
    return dane;
}
} // namespace

void OznaczFakture(const QString& sciezka, const QString& znacznik) {
    // One read serves the check and the rewrite.
    ZapiszZnacznikPlatnosci(sciezka, czytajCala(sciezka), znacznik);
}

KrokOperacji KrokOznaczeniaFaktury(const QString& sciezka, const QString& znacznik) {
    const QByteArray dane = czytajCala(sciezka);
    SprawdzCelZapisu(sciezka);
    // The marker replaces the file in one step: the file and its folder must both take a write.
    const QFileInfo info(sciezka);
    if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable())
        throw BladPliku(NrBledu::BladDostepu, sciezka);
    KrokOperacji k = KrokZastapienia(sciezka, ZOznaczeniemPlatnosci(sciezka, dane, znacznik), Cofniecie::Brak, dane);
    k.rodzaj = RodzajKroku::Znacznik;
    return k;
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
