#include "contractors/KartaKontrahenta.h"

#include "shared/Procedury.h"
#include "shared/TekstPliku.h"
#include "shared/modZmiene.h"

namespace {
// The fields the card's boxes edit; the others have no box and are carried as read.
constexpr PoleK PolaKarty[] = {
    PoleK::Nazwa,  PoleK::Imie,  PoleK::Miejscowosc, PoleK::Ulica,    PoleK::Telefon,     PoleK::Kod,
    PoleK::Nip,    PoleK::Svat,  PoleK::Poczta,      PoleK::NrDomu,   PoleK::Wojewodztwo, PoleK::Konto2,
    PoleK::Konto,  PoleK::Uwagi, PoleK::Skrot,       PoleK::KodIden,  PoleK::Mail,        PoleK::WWW,
    PoleK::Powiat, PoleK::Gmina, PoleK::Regon,       PoleK::NrLokalu, PoleK::Waluta,
};
} // namespace

QString NazwaZWielkiejLitery(const QString& nazwa) {
    QString wynik = ZamienCudzyslow(nazwa);
    if (wynik.size() >= 2) wynik.replace(0, 1, WielkieLitery1250(wynik.first(1)));
    return wynik;
}

QString DomyslnySkrot(const QString& nazwa) {
    return WielkieLitery1250(nazwa).leftJustified(DlugoscDomyslnegoSkrotu, QLatin1Char(' '), true);
}

Kontrahent WartosciDoZapisu(Kontrahent karta, bool nowy) {
    for (PoleK p : PolaKarty)
        karta[p] = TekstDoCytatu(karta[p]);
    karta[PoleK::Nazwa] = NazwaZWielkiejLitery(karta[PoleK::Nazwa]);
    karta[PoleK::Imie] = NazwaZWielkiejLitery(karta[PoleK::Imie]);
    karta[PoleK::Skrot] = WielkieLitery1250(ZamienCudzyslow(karta[PoleK::Skrot]));
    if (nowy && karta[PoleK::Skrot].isEmpty()) karta[PoleK::Skrot] = DomyslnySkrot(karta[PoleK::Nazwa]);
    if (karta[PoleK::Miejscowosc].isEmpty() && !karta[PoleK::Poczta].isEmpty())
        karta[PoleK::Miejscowosc] = karta[PoleK::Poczta];
    return karta;
}

Rekord DopiszNowegoKontrahenta(const QString& sciezka, const Kontrahent& wartosci) {
    const QList<Rekord> dopisane = DopiszKontrahentow(sciezka, [&](int obecnych) {
        Kontrahent k;
        for (PoleK p : PolaKarty)
            k[p] = wartosci[p];
        k[PoleK::NrKol] = QString::number(obecnych + 1);
        k[PoleK::OstKwota] = QStringLiteral("0");
        return QList<Rekord>{NowyRekordKontrahenta(k)};
    });
    return dopisane.first();
}

std::optional<Rekord> ZapiszZmianyKontrahenta(const QString& sciezka, const Kontrahent& zaladowany,
                                              const Kontrahent& wartosci) {
    return ZmienKontrahenta(sciezka, zaladowany, [&](Rekord& r) {
        for (PoleK p : PolaKarty)
            UstawPole(r, p, wartosci[p]);
    });
}

void UstawKontrahentaWDrodze(const Kontrahent& k) {
    StanWspolny& z = Zm();
    z.KontrNr = k[PoleK::NrKol];
    z.KontrNazwa1 = k[PoleK::Nazwa];
    z.KontrNazwa2 = k[PoleK::Imie];
    z.KontrUlica = k[PoleK::Ulica];
    z.KontrKod = k[PoleK::Kod];
    z.KontrNumerDomu = k[PoleK::NrDomu];
    z.KontrSkrot = k[PoleK::Skrot];
    z.KontrKodIden = k[PoleK::KodIden];
    z.KontrBank = k[PoleK::Bank];
    z.KontrKwota = k[PoleK::OstKwota];
    z.KontrTytul = k[PoleK::Tytul];
}
