/*
 * Keeps the listed invoices and the transfers chosen for them, and derives every shown figure from
 * both instead of storing it. An invoice row is its listing plus the sum of its chosen transfers,
 * and each transfer's position, remaining debt and mark are recounted from grid order. Choosing
 * takes two calls. przygotuj checks the row, the account, the invoice file and the next package
 * number, and returns an offer. przyjmij then reads the user's answer to that offer and appends
 * the transfer. Removing a transfer needs no other update, since nothing derived is kept.
 */
#include "invoices/WyborPlatnosci.h"

#include "shared/BladPliku.h"
#include "shared/Kwota.h"
#include "transfers/LiniaEksportu.h"
#include "transfers/RodzajePrzelewow.h"
#include "transfers/SciezkaPlikuPaczki.h"
#include "transfers/StatusPaczki.h"

namespace {
constexpr int NajkrotszeKonto = 26;
constexpr int NajdluzszeKonto = 33; // 26 digits in groups written with blanks
// These values are the second number in bladWyboru's message and are chosen by the step that
// failed: opening or reading the package numbering, reading the amount, or finding the invoice.
constexpr int KrokOtwarciaNumeracji = 112;
constexpr int KrokOdczytuNumeracji = 114;
constexpr int KrokKwoty = 115;
constexpr int KrokFaktury = 200;

Komunikat bladWyboru(int numer, int krok) {
    return {QStringLiteral("Błąd w nr = %1 w linii %2").arg(numer).arg(krok)};
}

Komunikat odmowaKwoty(const QString& tresc) {
    return {tresc, Ikona::Krytyczna, Przyciski::OK, TytulPytaniaOKwote};
}

// The account is first checked as typed, 26 to 33 characters, and must then come out of
// KontoDoEksportu as exactly 26 ASCII digits.
bool poprawneKonto(const QString& konto) {
    if (konto.size() < NajkrotszeKonto || konto.size() > NajdluzszeKonto) return false;
    const QString cyfry = KontoDoEksportu(konto);
    if (cyfry.size() != NajkrotszeKonto) return false;
    return std::ranges::all_of(cyfry, [](QChar z) { return z >= QLatin1Char('0') && z <= QLatin1Char('9'); });
}

QString dzien(const QDate& data) {
    return data.toString(QStringLiteral("dd-MM-yyyy"));
}
} // namespace

qint64 WyborPlatnosci::wybrane(const QString& plik) const {
    qint64 suma = 0;
    for (const PrzelewZFaktury& p : przelewy_)
        if (p.plik == plik) suma = DodajGrosze(suma, p.grosze);
    return suma;
}

// When transfers are chosen for the row's file, their sum is added to paid and taken from owed,
// clamped at 0, and the last of them supplies the date and numbers. For example, owed 1000,00 with
// transfers 400,00 and 600,00 shows 0 and Spłacono; with 400,00 alone it shows 600,00 and SplCz.
WierszFaktury WyborPlatnosci::wierszFaktury(qsizetype indeks) const {
    WierszFaktury w = lista_.wiersze[indeks];
    const PrzelewZFaktury* ostatni = nullptr;
    for (const PrzelewZFaktury& p : przelewy_)
        if (p.plik == w.plik) ostatni = &p;
    if (w.brak || !ostatni) return w;
    const qint64 suma = wybrane(w.plik);
    w.splacono = DodajGrosze(w.splacono, suma);
    w.doSplaty = qMax<qint64>(0, w.doSplaty - suma);
    w.komorki[FakturaSplacono] = KwotaNajkrotsza(w.splacono);
    w.komorki[FakturaDoSplaty] = KwotaNajkrotsza(w.doSplaty);
    w.komorki[FakturaDataSplaty] = dzien(ostatni->data);
    w.komorki[FakturaOznPrz] = w.doSplaty == 0 ? OznaczenieSplacono : OznaczenieSplCz;
    w.komorki[FakturaNrPaczki] = NumerPaczkiNN(ostatni->numerPaczki);
    w.komorki[FakturaNrPrzelewu] = QString::number(ostatni->numerPrzelewu);
    // This entry is appended last, so its green wins over the listing's colours from Termin to
    // OznPrz.
    w.kolory.append({FakturaTermin, FakturaOznPrz, KoloryFaktur::Zielony});
    return w;
}

// The rest starts from the debt stored with the invoice's first chosen transfer, then subtracts
// each of its transfers up to this one in grid order. For example, owed 1000,00 with 400,00 at
// index 0 and 600,00 at index 2 gives rests of 600,00 (SplCz) and 0 (Spłacono).
TekstyRekorduPaczki WyborPlatnosci::przelew(qsizetype indeks) const {
    const PrzelewZFaktury& p = przelewy_[indeks];
    qint64 reszta = -1;
    for (qsizetype i = 0; i <= indeks; ++i) {
        const PrzelewZFaktury& q = przelewy_[i];
        if (q.plik != p.plik) continue;
        if (reszta < 0) reszta = q.doSplatyFaktury;
        reszta -= q.grosze;
    }
    reszta = qMax<qint64>(0, reszta);
    TekstyRekorduPaczki t = p.teksty;
    // The position is the index plus 1, so removing a transfer renumbers every transfer after it.
    t[PaczkaNrPrzel] = QString::number(indeks + 1);
    t[PaczkaKwDoSplaty] = KwotaNajkrotsza(reszta);
    t[PaczkaOznPrz] = reszta == 0 ? OznaczenieSplacono : OznaczenieSplCz;
    return t;
}

QList<PrzelewZFaktury> WyborPlatnosci::przelewy() const {
    QList<PrzelewZFaktury> wynik = przelewy_;
    for (qsizetype i = 0; i < wynik.size(); ++i)
        wynik[i].teksty = przelew(i);
    return wynik;
}

qint64 WyborPlatnosci::sumaPaczki() const {
    qint64 suma = 0;
    for (const PrzelewZFaktury& p : przelewy_)
        suma = DodajGrosze(suma, p.grosze);
    return suma;
}

QString WyborPlatnosci::tekstSumy(SumyListyFaktur::Pole pole) const {
    // With no transfers chosen, every label is the listing's own.
    if (przelewy_.isEmpty()) return lista_.sumy.tekst(pole);
    if (pole == SumyListyFaktur::Splacono) return KwotaNajkrotsza(sumaPaczki());
    if (pole == SumyListyFaktur::DoSplaty) return KwotaNajkrotsza(lista_.sumy.brutto - sumaPaczki());
    return lista_.sumy.tekst(pole);
}

// Checks run in order and the first failure becomes the refusal. Using wierszFaktury means
// transfers already chosen count as paid, so an invoice they fully cover is refused as settled.
WyborPlatnosci::Oferta WyborPlatnosci::przygotuj(qsizetype indeks, const std::optional<KolmarFirmy>& kolmar,
                                                 const QString& folderDanych, const QDate& dzis) const {
    Oferta o;
    const WierszFaktury w = wierszFaktury(indeks);
    if (w.brak) {
        o.odmowa = bladWyboru(NrBledu::BrakPliku, KrokFaktury);
        return o;
    }
    if (!poprawneKonto(w.komorki[FakturaKonto])) {
        o.odmowa = Komunikat{
            QStringLiteral(
                "Konto wydaje się być nieprawidłowe - przelew nie zostanie zaimportowany do Eliksir"),
            Ikona::Krytyczna, Przyciski::OK, QStringLiteral("Popraw kontow fakturze")};
        return o;
    }
    if (w.doSplaty <= 0) {
        o.odmowa = Komunikat{QStringLiteral("Należności z tej faktury zostały spłacone w dniu ") +
                                 w.komorki[FakturaDataSplaty],
                             Ikona::Krytyczna, Przyciski::OK, QStringLiteral(" Zastanów się co robisz !")};
        return o;
    }
    if (!kolmar) {
        o.odmowa = KomunikatBrakuDostepuDoKolmar();
        return o;
    }
    // The invoice must still be there to be paid: a file gone since the listing is not paid blind.
    const std::optional<QString> sciezka = kolmar->faktura(w.plik);
    const PlikFakturyZakupu plik = sciezka ? CzytajFaktureZakupu(*sciezka) : PlikFakturyZakupu{};
    if (!sciezka || !plik.naglowek) {
        // A file that exists but cannot be read reports its own error number; a file that is not
        // found reports BrakPliku.
        o.odmowa = bladWyboru(sciezka ? plik.blad : NrBledu::BrakPliku, KrokFaktury);
        return o;
    }
    o.numer = UstalNumerNowejPaczki(folderDanych, dzis, false);
    if (!o.numer.przyjety()) {
        // A description from the numbering is shown as given. Without one, the error number is
        // shown, and the step separates a read that hit the end of the file from any other
        // failure.
        o.odmowa = o.numer.opis.isEmpty() ? bladWyboru(o.numer.blad, o.numer.blad == NrBledu::KoniecPliku
                                                                         ? KrokOdczytuNumeracji
                                                                         : KrokOtwarciaNumeracji)
                                          : Komunikat{o.numer.opis, Ikona::Krytyczna};
        return o;
    }
    // The offered amount is the whole rest still owed.
    o.kwota = KwotaNajkrotsza(w.doSplaty);
    return o;
}

WyborPlatnosci::Wybor WyborPlatnosci::przyjmij(qsizetype indeks, const std::optional<QString>& odpowiedz,
                                               const Oferta& oferta, const QDate& dzis) {
    Wybor wynik;
    // A cancelled box, a refused offer or an offer without an accepted number ends here with no
    // message.
    if (!odpowiedz || oferta.odmowa || !oferta.numer.przyjety()) return wynik;
    const QString tekst = odpowiedz->trimmed();
    const std::optional<double> kwota = CzytajKwote(tekst);
    if (!kwota) {
        wynik.komunikaty.append(bladWyboru(NrBledu::NiezgodnyTyp, KrokKwoty));
        return wynik;
    }
    // A parsed zero is ignored silently, like Cancel, while text that does not parse at all is
    // reported as an error.
    if (*kwota == 0) return wynik;
    const std::optional<qint64> grosze = GroszeDoEksportu(tekst);
    if (!grosze) {
        wynik.komunikaty.append(odmowaKwoty(QStringLiteral(
            "Kwota do przelania musi być większa od zera i mieć najwyżej dwa miejsca po przecinku.")));
        return wynik;
    }
    const WierszFaktury w = wierszFaktury(indeks);
    // The comparison uses the row as shown now, so transfers already chosen for this invoice lower
    // the limit.
    if (*grosze > w.doSplaty) {
        wynik.komunikaty.append(odmowaKwoty(
            QStringLiteral("Kwota do przelania jest większa od kwoty do spłaty z tej faktury (%1).")
                .arg(KwotaNajkrotsza(w.doSplaty))));
        return wynik;
    }
    // A smaller amount is still added; this message only informs.
    if (*grosze != w.doSplaty) {
        wynik.komunikaty.append({QStringLiteral("Wpłacasz kwotę inną niż w fakturze"), Ikona::Informacja,
                                 Przyciski::OK, QStringLiteral("Wstaw dodatkowy opis")});
    }

    PrzelewZFaktury p;
    p.plik = w.plik;
    p.grosze = *grosze;
    p.doSplatyFaktury = w.doSplaty;
    // Every transfer of one invoice carries the debt stored by the first one chosen. w.doSplaty is
    // already lowered by earlier transfers, so using it here would make przelew() subtract them
    // twice.
    for (const PrzelewZFaktury& q : przelewy_)
        if (q.plik == w.plik) {
            p.doSplatyFaktury = q.doSplatyFaktury;
            break;
        }
    // The package and transfer numbers are fixed from the offer at the moment the transfer is
    // chosen.
    p.numerPaczki = oferta.numer.numer;
    p.numerPrzelewu = oferta.numer.przelew;
    p.data = dzis;
    const auto& k = w.komorki;
    TekstyRekorduPaczki& t = p.teksty;
    // The record copies the row's cells; position, rest and mark are left for przelew() to fill
    // in.
    t[PaczkaNazwa1] = k[FakturaNazwa1];
    t[PaczkaNazwa2] = k[FakturaNazwa2];
    t[PaczkaKonto] = KontoDoEksportu(k[FakturaKonto]);
    t[PaczkaKwotaN] = k[FakturaKwotaN];
    t[PaczkaVat] = k[FakturaVat];
    t[PaczkaKwotaB] = k[FakturaKwotaB];
    t[PaczkaTytulem] = k[FakturaTytulem];
    t[PaczkaTerminSplaty] = k[FakturaTermin];
    t[PaczkaSplacono] = KwotaNajkrotsza(p.grosze);
    t[PaczkaDataSplaty] = dzien(dzis);
    t[PaczkaUlica] = k[FakturaUlica];
    t[PaczkaNrDomu] = k[FakturaNrDomu];
    t[PaczkaAdres] = k[FakturaAdres];
    t[PaczkaKod] = k[FakturaKod];
    t[PaczkaSkrot] = k[FakturaSkrot];
    t[PaczkaBank] = k[FakturaBank];
    t[PaczkaNrKolFakt] = w.plik;
    t[PaczkaNrPaczki] = NumerPaczkiNN(p.numerPaczki);
    t[PaczkaDataZakupu] = k[FakturaDataZakupu];
    t[PaczkaNip] = k[FakturaNip];
    t[PaczkaStatus] = TekstStatusu(StatusPaczki::Otwarta);
    t[PaczkaTypZlec] = KodTransakcji(RodzajPlatnosciFakturowej);
    t[PaczkaTypDok] = KlasyfikacjaPrzelewu(RodzajPlatnosciFakturowej);
    // The identification code is a contractor's: an invoice's transfer has none of its own.
    t[PaczkaKodIden] = QString();
    przelewy_.append(p);
    wynik.dodano = true;
    return wynik;
}

bool WyborPlatnosci::usun(qsizetype indeks) {
    // Removing an invoice's first transfer keeps its rests correct, because every later transfer
    // of that invoice carries the same starting debt.
    if (indeks < 0 || indeks >= przelewy_.size()) return false;
    przelewy_.removeAt(indeks);
    return true;
}
