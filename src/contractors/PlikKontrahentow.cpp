#include "contractors/PlikKontrahentow.h"

#include "shared/BladPliku.h"
#include "shared/Kodowanie.h"
#include "shared/PlikDanych.h"

namespace {
constexpr const char* NazwyPol[ElementowKontrahenta] = {
    "Nr.kol",
    "Nazwa kontrahenta   ",
    "Imie kontrahenta   ",
    "Miejscowosc",
    "Ulica     ",
    "Telefon   ",
    "Kod",
    "NipKontr",
    "Svat",
    "Poczta",
    "NrDomu",
    "Wojewodztwo",
    "Konto2K",
    "NrRachunku1K",
    "UwagiK",
    "skrótK",
    "KodIden",
    "Płatność",
    "BankK",
    "OstVatK",
    "MailK",
    "WWWK",
    "PowiatK",
    "GminaK",
    "OstKwotaK",
    "RegonK",
    "NrLokaluK",
    "TytulK",
    "WalutaKh",
};

qsizetype Indeks(PoleK pole) {
    return qsizetype(pole) - 1;
}

void SprawdzZnaki(PoleK pole, const QString& tekst) {
    const QByteArray bajty = Koduj1250(tekst);
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (bajty[i] == '?' && tekst[i] != QLatin1Char('?')) throw BladZnakuKontrahenta(pole, tekst[i]);
}

struct KoniecRejestru {
    int rekordow = 0;
    QByteArray poczatekDopisania; // a line end for a last item without one
};

// A record glued onto this end would be read shifted: the end must close a whole record.
KoniecRejestru SprawdzKoniec(const QString& sciezka) {
    QByteArray dane;
    try {
        dane = CzytajPlik(sciezka);
    } catch (const BladPliku& b) {
        if (b.numer() == NrBledu::BrakPliku) return {}; // the append creates it
        throw;
    }
    const OdczytRekordow odczyt = RozbierzRekordy(dane, ElementowKontrahenta);
    if (odczyt.blad != 0) throw BladPliku(odczyt.blad, sciezka);
    KoniecRejestru wynik{int(odczyt.rekordy.size()), {}};
    if (!dane.isEmpty() && !dane.endsWith('\n') && !dane.endsWith('\r'))
        wynik.poczatekDopisania = QByteArrayLiteral("\r\n");
    return wynik;
}
} // namespace

QString NazwaPola(PoleK pole) {
    return QString::fromUtf8(NazwyPol[Indeks(pole)]);
}

Kontrahent::Kontrahent(const Rekord& rekord) {
    for (qsizetype i = 0; i < ElementowKontrahenta && i < rekord.size(); ++i)
        pola_[size_t(i)] = rekord[i].tekst();
}

int Kontrahent::numer() const {
    return (*this)[PoleK::NrKol].trimmed().toInt();
}

QString Pole(const Rekord& rekord, PoleK pole) {
    return rekord[Indeks(pole)].tekst();
}

int NumerKontrahenta(const Rekord& rekord) {
    return Pole(rekord, PoleK::NrKol).trimmed().toInt();
}

QString BladZnakuKontrahenta::komunikat() const {
    return QStringLiteral("Znaku \"%1\" w polu %2 nie można zapisać w zbiorze kontrahentów - popraw !")
        .arg(znak_)
        .arg(NazwaPola(pole_).trimmed());
}

void UstawPole(Rekord& rekord, PoleK pole, const QString& tekst) {
    Element& e = rekord[Indeks(pole)];
    if (e.tekst() == tekst) return;
    SprawdzZnaki(pole, tekst);
    e.zamien(Element::Tekst(tekst));
}

Rekord NowyRekordKontrahenta(const Kontrahent& k) {
    Rekord r;
    r.reserve(ElementowKontrahenta);
    for (int i = 1; i <= ElementowKontrahenta; ++i) {
        SprawdzZnaki(PoleK(i), k[PoleK(i)]);
        r.append(Element::Tekst(k[PoleK(i)]));
    }
    return r;
}

void Ponumeruj(QList<Rekord>& rekordy, int od) {
    for (Rekord& r : rekordy)
        r[Indeks(PoleK::NrKol)].zamien(Element::Liczba(qint64(od++)));
}

OdczytRekordow CzytajKontrahentow(const QString& sciezka) {
    return CzytajRekordy(sciezka, ElementowKontrahenta);
}

QList<Rekord> CalyRejestr(const QString& sciezka) {
    OdczytRekordow odczyt = CzytajKontrahentow(sciezka);
    if (odczyt.blad != 0) throw BladPliku(odczyt.blad, sciezka);
    return std::move(odczyt.rekordy);
}

void ZapiszKontrahentow(const QString& sciezka, const QList<Rekord>& rekordy) {
    ZapiszBezpiecznie(sciezka, ZlozRekordy(rekordy, Uklad::ElementWLinii));
}

QList<Rekord> DopiszKontrahentow(const QString& sciezka,
                                 const std::function<QList<Rekord>(int obecnych)>& nowe) {
    const KoniecRejestru koniec = SprawdzKoniec(sciezka);
    const QList<Rekord> rekordy = nowe(koniec.rekordow);
    if (!rekordy.isEmpty())
        DopiszDoPliku(sciezka, koniec.poczatekDopisania + ZlozRekordy(rekordy, Uklad::ElementWLinii));
    return rekordy;
}

std::optional<Rekord> ZmienKontrahenta(const QString& sciezka, const Kontrahent& zaladowany,
                                       const std::function<void(Rekord&)>& zmien) {
    QList<Rekord> rekordy = CalyRejestr(sciezka);
    qsizetype znaleziony = -1;
    for (qsizetype i = 0; i < rekordy.size(); ++i) {
        if (Pole(rekordy[i], PoleK::NrKol) != zaladowany[PoleK::NrKol] ||
            Kontrahent(rekordy[i]) != zaladowany)
            continue;
        if (znaleziony >= 0) return std::nullopt;
        znaleziony = i;
    }
    if (znaleziony < 0) return std::nullopt;
    zmien(rekordy[znaleziony]);
    ZapiszKontrahentow(sciezka, rekordy);
    return rekordy[znaleziony];
}
