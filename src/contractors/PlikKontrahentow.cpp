#include "contractors/PlikKontrahentow.h"

#include "shared/BladPliku.h"
#include "shared/Kodowanie.h"
#include "shared/PlikDanych.h"
#include "shared/TekstPliku.h"

#include <algorithm>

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

const QByteArray KoniecLinii = QByteArrayLiteral("\r\n");

Kontrahent JakZapisany(Kontrahent k) {
    for (int i = 1; i <= ElementowKontrahenta; ++i)
        k[PoleK(i)] = TekstDoCytatu(k[PoleK(i)]);
    return k;
}

// A record remembered from what a window typed and the same record read back from the file are one
// contractor: their texts are compared as written. The number comes first and tells most records apart.
bool TeSameTeksty(const Rekord& rekord, const Kontrahent& zapisany) {
    for (int i = 1; i <= ElementowKontrahenta; ++i)
        if (TekstDoCytatu(Pole(rekord, PoleK(i))) != zapisany[PoleK(i)]) return false;
    return true;
}

bool SamePuste(const Rekord& r) {
    return std::ranges::all_of(r, [](const Element& e) { return e.rodzaj() == RodzajElementu::Pusty; });
}

// Items keep their bytes and the separators they had in the file. An item without one, made or replaced
// here, gets a line end, and so does one that ended the file when records now follow it. The register
// ends as it did, or in a line end where a comma would open one more, cut, record. A last record of
// nothing but empty items made here would be blank lines, read as the file's tail: the writer gives it
// its own form.
void dopiszJakWczytany(QByteArray& cel, const Rekord& r, bool ostatni) {
    if (ostatni && SamePuste(r) && !std::ranges::all_of(r, &Element::zPliku)) {
        cel += ZlozRekord(r, Uklad::ElementWLinii);
        return;
    }
    // Most records come back whole from the file: their bytes are copied in one go.
    const QByteArray koniecRekordu = r.isEmpty() ? QByteArray() : r.last().separator();
    if (std::ranges::all_of(r, &Element::zPliku) &&
        (ostatni ? koniecRekordu != "," : !koniecRekordu.isEmpty())) {
        cel += ZlozSurowo(r);
        return;
    }
    for (qsizetype i = 0; i < r.size(); ++i) {
        const Element& e = r[i];
        QByteArray separator = e.separator();
        const bool konczyPlik = ostatni && i + 1 == r.size();
        if ((separator.isEmpty() && !(konczyPlik && e.zPliku())) || (konczyPlik && separator == ","))
            separator = KoniecLinii;
        cel += e.bajty();
        cel += separator;
    }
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
    const QString zapisany = TekstDoCytatu(tekst);
    if (TekstDoCytatu(e.tekst()) == zapisany) return;
    SprawdzZnaki(pole, zapisany);
    e.zamien(Element::Tekst(zapisany));
}

Rekord NowyRekordKontrahenta(const Kontrahent& k) {
    Rekord r;
    r.reserve(ElementowKontrahenta);
    for (int i = 1; i <= ElementowKontrahenta; ++i) {
        const QString zapisany = TekstDoCytatu(k[PoleK(i)]);
        SprawdzZnaki(PoleK(i), zapisany);
        r.append(Element::Tekst(zapisany));
    }
    return r;
}

Element ElementZInnegoPliku(const Element& e) {
    const QString tekst = e.tekst();
    if (tekst.contains(QLatin1Char('"')) || tekst.contains(QLatin1Char('\r')) ||
        tekst.contains(QLatin1Char('\n')))
        return Element::Tekst(TekstDoCytatu(tekst));
    return e;
}

void Ponumeruj(QList<Rekord>& rekordy, int od) {
    for (Rekord& r : rekordy)
        r[Indeks(PoleK::NrKol)].zamien(Element::Liczba(qint64(od++)));
}

bool OtwieraNumerem(const Rekord& rekord) {
    if (rekord.isEmpty()) return false;
    const Element& numer = rekord.first();
    // A number read from the file is checked in its bytes, so that the list of a large register makes no
    // text for each record; a byte beyond ASCII goes the slow way, as the text the user sees.
    if (numer.zPliku()) {
        QByteArrayView b = numer.bajtyTekstu();
        if (std::ranges::all_of(b, [](char z) { return uchar(z) < 0x80; })) {
            b = b.trimmed();
            return !b.isEmpty() && std::ranges::all_of(b, [](char z) { return z >= '0' && z <= '9'; });
        }
    }
    const QString t = numer.tekst().trimmed();
    return !t.isEmpty() && std::ranges::all_of(t, [](QChar z) { return z.isDigit() && z.unicode() < 128; });
}

void OdetnijPrzesuniete(OdczytRekordow& odczyt, QList<MiejsceElementu>* miejsca) {
    QList<Rekord>& rekordy = odczyt.rekordy;
    const auto przesuniety = std::ranges::find_if_not(rekordy, OtwieraNumerem);
    if (przesuniety == rekordy.end()) return;
    // The line that shifted the records may lie in the record above the first shifted one, which still
    // opens with its number but holds a neighbour's items: it is not shown as whole either.
    const qsizetype zostaje = std::max<qsizetype>(0, przesuniety - rekordy.begin() - 1);
    if (miejsca) miejsca->resize(zostaje * rekordy.first().size());
    odczyt.blad = NrBledu::NiezgodnyTyp;
    odczyt.liniaBledu = przesuniety->first().linia() + 1;
    Rekord reszta;
    for (auto it = rekordy.begin() + zostaje; it != rekordy.end(); ++it)
        reszta.append(std::move(*it));
    reszta.append(std::move(odczyt.reszta));
    odczyt.reszta = std::move(reszta);
    rekordy.resize(zostaje);
}

OdczytRekordow RozbierzKontrahentow(const QByteArray& dane) {
    OdczytRekordow odczyt = RozbierzRekordy(dane, ElementowKontrahenta);
    OdetnijPrzesuniete(odczyt);
    return odczyt;
}

OdczytRekordow CzytajKontrahentow(const QString& sciezka) {
    OdczytRekordow odczyt = CzytajRekordy(sciezka, ElementowKontrahenta);
    OdetnijPrzesuniete(odczyt);
    return odczyt;
}

OdczytRekordow CzytajKontrahentow(const QString& sciezka, QByteArray& dane, QList<MiejsceElementu>& miejsca) {
    OdczytRekordow odczyt = CzytajRekordy(sciezka, ElementowKontrahenta, dane, miejsca);
    OdetnijPrzesuniete(odczyt, &miejsca);
    return odczyt;
}

QList<Rekord> CalyRejestr(const QString& sciezka) {
    OdczytRekordow odczyt = CzytajKontrahentow(sciezka);
    if (odczyt.blad != 0) throw BladOdczytu(odczyt, sciezka);
    return std::move(odczyt.rekordy);
}

QByteArray ZlozKontrahentow(const QList<Rekord>& rekordy, const QByteArray& ogon) {
    QByteArray wynik;
    for (qsizetype i = 0; i < rekordy.size(); ++i)
        dopiszJakWczytany(wynik, rekordy[i], i + 1 == rekordy.size());
    return wynik + ogon;
}

void ZapiszKontrahentow(const QString& sciezka, const QList<Rekord>& rekordy, const QByteArray& ogon) {
    ZapiszBezpiecznie(sciezka, ZlozKontrahentow(rekordy, ogon));
}

void ZapiszNowyRejestr(const QString& sciezka, const QList<Rekord>& rekordy) {
    ZapiszBezpiecznie(sciezka, ZlozRekordy(rekordy, Uklad::ElementWLinii));
}

QList<Rekord> DopiszKontrahentow(const QString& sciezka,
                                 const std::function<QList<Rekord>(int obecnych)>& nowe) {
    // A missing register is created by the append; the numbering counts what the file layer reads as
    // records, so the tail it cuts away before appending never counts.
    const OdczytRekordow odczyt = CzytajKontrahentow(sciezka);
    if (odczyt.blad != 0 && odczyt.blad != NrBledu::BrakPliku) throw BladOdczytu(odczyt, sciezka);
    const QList<Rekord> rekordy = nowe(int(odczyt.rekordy.size()));
    if (!rekordy.isEmpty()) DopiszRekordy(sciezka, ElementowKontrahenta, rekordy, Uklad::ElementWLinii);
    return rekordy;
}

std::optional<Rekord> ZmienKontrahenta(const QString& sciezka, const Kontrahent& zaladowany,
                                       const std::function<void(Rekord&)>& zmien) {
    OdczytRekordow odczyt = CzytajKontrahentow(sciezka);
    if (odczyt.blad != 0) throw BladOdczytu(odczyt, sciezka);
    QList<Rekord>& rekordy = odczyt.rekordy;
    const Kontrahent zapisany = JakZapisany(zaladowany);
    qsizetype znaleziony = -1;
    for (qsizetype i = 0; i < rekordy.size(); ++i) {
        if (!TeSameTeksty(rekordy[i], zapisany)) continue;
        if (znaleziony >= 0) return std::nullopt;
        znaleziony = i;
    }
    if (znaleziony < 0) return std::nullopt;
    zmien(rekordy[znaleziony]);
    ZapiszKontrahentow(sciezka, rekordy, odczyt.ogon);
    return rekordy[znaleziony];
}
