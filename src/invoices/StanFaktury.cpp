/*
 * Turns a purchase invoice that has been read into its grid row for one kind of listing.
 * ObliczKwotyFaktury sums the lines into whole grosze. ObliczStanFaktury then works out what is
 * paid and owed from the payment method and the header's payment marker, fills the cells in
 * KolumnaFaktury order and appends colour ranges for the listing kind. The row's paid and owed
 * amounts may differ from the splaconoDoSum and doSplatyDoSum it returns for the totals. The
 * remaining helpers read Kolmar's dd-mm-yyyy dates, show stored numbers with a decimal comma, and
 * give an error text or a placeholder row for a file that is damaged or missing.
 */
#include "invoices/StanFaktury.h"

#include "kolmar/ZnacznikPlatnosci.h"
#include "shared/BladPliku.h"
#include "shared/GroszeDoZapisu.h"
#include "shared/Kodowanie.h"
#include "shared/Kwota.h"
#include "shared/KwotaTolerancyjna.h"
#include "shared/ProceduryPlikowe.h"

#include <QDir>

// There is one entry per KolumnaFaktury value, in the enum's order. Headers and widths are looked
// up by column index, so an entry moved or left out shifts every column after it.
const std::array<OpisKolumnyFaktur, KolumnListyFaktur> KolumnyListyFaktur = {{
    {"Nrkol", 400, "9999"},
    {"Nazwa Kontrahenta ", 3000, ""},
    {"Imie Kontrahenta ", 2000, ""},
    {"KwotaN", 1000, "9999999,99"},
    {"VAT", 950, "9999999,99"},
    {"KwotaB", 800, "9999999,99"},
    {"Tytulem", 2500, ""},
    {"DataZakupu", 1000, "2024-07-31"},
    {"TerminSpł", 900, "2024-07-31"},
    {"Spłacono", 900, "9999999,99"},
    {"KwDoSplaty", 900, "9999999,99"},
    {"DataSplaty", 900, "2024-07-31"},
    {"OznPrz", 900, "DoPrzelewu"},
    {"Ulica", 1100, ""},
    {"NrDomu", 600, "99/99"},
    {"Adres", 1500, ""},
    {"Kod", 600, "99-999"},
    {" Skrót ", 900, ""},
    {"Bank", 2500, "99999999999999999999999999"},
    {"NrKolFakt", 1100, "Fz240700001.dat"},
    {"NrPaczki", 500, "99"},
    {"NrPrzelewu", 600, "999"},
    {"Konto", 900, "99999999999999999999999999"},
    {"Nip ", 1100, "9999999999"},
}};

namespace {
// Only an account of exactly this length is squeezed for the grid; any other length is shown as
// stored.
constexpr int DlugoscKontaZOdstepami = 33;

// Positions are not bounds-checked, so the caller must check the length first.
bool cyfry(const QString& tekst, std::initializer_list<int> pozycje) {
    for (int i : pozycje)
        if (tekst[i] < QLatin1Char('0') || tekst[i] > QLatin1Char('9')) return false;
    return true;
}

std::optional<qint64> grosze(double kwota) {
    return GroszeDoZapisu(kwota);
}

// After trimming and lower-casing, "np", "zw", "0" and an empty text carry no VAT. Anything else
// is read leniently, so "23" gives 23, which ObliczKwotyFaktury divides by 100.
double stawkaVat(const QString& tekst) {
    const QString t = tekst.trimmed().toLower();
    if (t.isEmpty() || t == QLatin1String("np") || t == QLatin1String("zw") || t == QLatin1String("0"))
        return 0;
    return CzytajKwoteTolerancyjnie(t);
}

// An invoice line's amount and rate, read from the item's bytes where it still has them: a month's list
// reads every line of a thousand invoices.
double kwota(const Element& e) {
    return e.zPliku() ? CzytajKwoteTolerancyjnie(e.bajtyTekstu()) : CzytajKwoteTolerancyjnie(e.tekst());
}

// Applies the same rule as the text version, but to trimmed code-page 1250 bytes, so an item still
// backed by its file is not decoded to text.
double stawkaVat(const Element& e) {
    if (!e.zPliku()) return stawkaVat(e.tekst());
    const QByteArrayView t = Przytnij1250(e.bajtyTekstu());
    // No character of the code page but the ASCII letters lower-cases to one.
    if (t.isEmpty() || t.compare("np", Qt::CaseInsensitive) == 0 ||
        t.compare("zw", Qt::CaseInsensitive) == 0 || t == "0")
        return 0;
    return CzytajKwoteTolerancyjnie(t);
}

// The cash mark the filters colour by: the package number of a marker of full length, else the payment
// method's first letter; a marker without a number gives the method's letter upper-cased.
bool znakGotowki(const QString& znacznik, const QString& sposob) {
    QString znak = znacznik.size() == DlugoscZnacznikaPlatnosci ? znacznik.left(2) : sposob.left(1);
    if (znak == QLatin1String("  ")) znak = sposob.left(1).toUpper();
    return znak == QLatin1String("G");
}
} // namespace

QString NaglowekKolumnyFaktur(int kolumna) {
    return QString::fromUtf8(KolumnyListyFaktur[kolumna].naglowek);
}

// Day, month and year are cut by position after trimming: "05-03-2024" gives 5 March 2024. QDate
// makes an impossible day such as "31-02-2024" an invalid date.
QDate DataKolmaru(const QString& tekst) {
    const QString t = tekst.trimmed();
    if (t.size() != 10 || !cyfry(t, {0, 1, 3, 4, 6, 7, 8, 9})) return {};
    return QDate(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
}

// Only the first ten characters are reordered, untrimmed and unchecked: "05-03-2024" gives
// "2024-03-05".
QString DataKolmaruRMD(const QString& tekst) {
    if (tekst.size() < 10) return tekst;
    const QChar* z = tekst.constData();
    const QChar rmd[] = {z[6], z[7], z[8], z[9], QLatin1Char('-'), z[3], z[4], QLatin1Char('-'), z[0], z[1]};
    return QString(rmd, 10);
}

// The early return keeps a number without a point as it is, so "100" keeps its zeros while
// "100.00" becomes "100".
QString TekstElementu(const Element& element) {
    QString tekst = element.tekst();
    if (element.rodzaj() != RodzajElementu::Liczba || !tekst.contains(QLatin1Char('.'))) return tekst;
    tekst.replace(QLatin1Char('.'), QLatin1Char(','));
    while (tekst.endsWith(QLatin1Char('0')))
        tekst.chop(1);
    if (tekst.endsWith(QLatin1Char(','))) tekst.chop(1);
    return tekst;
}

// The letter is upper-cased first, so a method beginning with "g" also counts as cash.
bool FakturaGotowkowa(const NaglowekFakturyZakupu& naglowek) {
    return naglowek.tekst(NaglowekSposobPlatnosci).left(1).toUpper() == QLatin1String("G");
}

// Net and gross are summed as doubles and rounded once at the end, but each line's VAT is rounded
// before it is added. The invoice VAT can therefore differ by a grosz or more from the rate
// applied to the net total. Any line whose VAT cannot be held in grosze ends the whole
// computation.
std::optional<KwotyFaktury> ObliczKwotyFaktury(const QList<PozycjaFakturyZakupu>& pozycje) {
    double netto = 0;
    double brutto = 0;
    KwotyFaktury kwoty;
    for (const PozycjaFakturyZakupu& p : pozycje) {
        const double wartosc = kwota(p.elementy.value(PozycjaWartoscNetto));
        netto += wartosc;
        brutto += kwota(p.elementy.value(PozycjaWartoscBrutto));
        const std::optional<qint64> vat = grosze(stawkaVat(p.elementy.value(PozycjaVat)) * wartosc / 100);
        if (!vat) return std::nullopt;
        kwoty.vat = DodajGrosze(kwoty.vat, *vat);
    }
    const std::optional<qint64> n = grosze(netto);
    const std::optional<qint64> b = grosze(brutto);
    if (!n || !b) return std::nullopt;
    kwoty.netto = *n;
    kwoty.brutto = *b;
    return kwoty;
}

std::optional<StanFaktury> ObliczStanFaktury(const PlikFakturyZakupu& plik, const QString& nazwa,
                                             RodzajListy rodzaj, const QDate& dzis) {
    // The header is dereferenced unchecked, so only files read with a header may be passed in.
    const NaglowekFakturyZakupu& h = *plik.naglowek;
    const std::optional<KwotyFaktury> kwoty = ObliczKwotyFaktury(plik.pozycje);
    if (!kwoty) return std::nullopt;
    const auto tekst = [&h](PoleNaglowkaFaktury pole) { return TekstElementu(h.elementy.value(pole)); };

    StanFaktury s;
    WierszFaktury& w = s.wiersz;
    w.plik = nazwa;
    w.netto = kwoty->netto;
    w.vat = kwoty->vat;
    w.brutto = kwoty->brutto;
    const QString dataZakupu = h.tekst(NaglowekDataZakupu);
    const QString znacznikTekst = h.tekst(NaglowekZnacznik);
    const ZnacznikPlatnosci znacznik = OdczytajZnacznikPlatnosci(znacznikTekst);
    const bool gotowka = FakturaGotowkowa(h);
    const QDate termin = DataKolmaru(h.tekst(NaglowekTermin));
    const bool poTerminie = termin.isValid() && termin < dzis;

    // What was paid, for the totals and for the row; the row may count more as paid than the totals do.
    qint64 splacone = gotowka ? w.brutto : znacznik.grosze;
    const qint64 reszta = qMax<qint64>(0, w.brutto - splacone);
    QString stan = gotowka ? StanGotowka : StanDoPrzelewu;
    QString dataSplaty = gotowka ? dataZakupu : znacznik.tekstDaty;
    QString nrPaczki;
    // A marker saying paid overrides the method: the state becomes Spłacona, the payment date
    // becomes the purchase date, and the package number becomes the marker's first two characters.
    if (znacznik.zaplacona()) {
        stan = StanSplacona;
        dataSplaty = dataZakupu;
        nrPaczki = znacznikTekst.left(2);
    }
    // The totals take these values for every listing; the switch below changes only what the row
    // shows.
    s.splaconoDoSum = splacone;
    s.doSplatyDoSum = reszta;
    switch (rodzaj) {
    case RodzajListy::Otwarcie:
    case RodzajListy::Miesiac:
    case RodzajListy::OdMiesiaca:
        // These listings show all or nothing. A partly paid transfer invoice shows 0 paid and its
        // whole gross owed, though its totals count the partial payment.
        w.splacono = gotowka || znacznik.zaplacona() ? w.brutto : 0;
        // At opening, an invoice due before PoczatekZnacznikow shows as paid on its purchase date
        // even without a marker; the totals stay as computed above.
        if (rodzaj == RodzajListy::Otwarcie && termin.isValid() && termin < PoczatekZnacznikow) {
            w.splacono = w.brutto;
            dataSplaty = dataZakupu;
            stan = StanSplacona;
        }
        w.doSplaty = w.brutto - w.splacono;
        break;
    // Shows the true rest, and marks every row DoPrzelewu with no payment date or package, even
    // when the marker says paid.
    case RodzajListy::Niesplacone:
        w.doSplaty = reszta;
        w.splacono = w.brutto - reszta;
        stan = StanDoPrzelewu;
        dataSplaty.clear();
        nrPaczki.clear();
        break;
    // The row agrees with the totals here. The date is set again, so a paid marker shows the
    // marker's own date instead of the purchase date chosen above.
    case RodzajListy::NaDzien:
        w.splacono = splacone;
        w.doSplaty = reszta;
        dataSplaty = gotowka ? dataZakupu : znacznik.tekstDaty;
        break;
    }

    QString nrDomu = tekst(NaglowekNrDomu);
    // A flat number is appended after a slash: house 12, flat 3 gives "12/3".
    if (!tekst(NaglowekNrLokalu).isEmpty()) nrDomu += QLatin1Char('/') + tekst(NaglowekNrLokalu);
    QString konto = tekst(NaglowekKonto);
    if (konto.size() == DlugoscKontaZOdstepami) konto = ScisnijNumerKonta(konto);
    // The short name comes from the last line's contractor item; the header's is used only when
    // there are no lines.
    const QString skrot = plik.pozycje.isEmpty()
                              ? tekst(NaglowekSkrot)
                              : TekstElementu(plik.pozycje.last().elementy.value(PozycjaKontrahent));

    // Column 0 and NrPrzelewu are left empty here, and the account is written to both the Bank and
    // Konto columns.
    w.komorki = {QString(),
                 tekst(NaglowekNazwa1),
                 tekst(NaglowekNazwa2),
                 KwotaNajkrotsza(w.netto),
                 KwotaNajkrotsza(w.vat),
                 KwotaNajkrotsza(w.brutto),
                 tekst(NaglowekNumerFaktury),
                 DataKolmaruRMD(dataZakupu),
                 DataKolmaruRMD(h.tekst(NaglowekTermin)),
                 KwotaNajkrotsza(w.splacono),
                 KwotaNajkrotsza(w.doSplaty),
                 dataSplaty,
                 stan,
                 tekst(NaglowekUlica),
                 nrDomu,
                 tekst(NaglowekMiejscowosc),
                 tekst(NaglowekKod),
                 skrot,
                 konto,
                 nazwa,
                 nrPaczki,
                 QString(),
                 konto,
                 tekst(NaglowekNip)};

    using namespace KoloryFaktur;
    const bool znakG = znakGotowki(znacznikTekst, h.tekst(NaglowekSposobPlatnosci));
    switch (rodzaj) {
    case RodzajListy::Otwarcie:
        // An overdue invoice with nothing paid turns only its gross cell red.
        if (poTerminie && w.splacono == 0) w.kolory.append({FakturaKwotaB, FakturaKwotaB, Czerwony});
        if (stan == StanSplacona) w.kolory.append({FakturaKwotaB, FakturaOznPrz, JasnoZielony});
        if (stan == StanGotowka) w.kolory.append({FakturaKwotaB, FakturaOznPrz, Zielony});
        break;
    case RodzajListy::Miesiac:
    case RodzajListy::OdMiesiaca:
        w.kolory.append({FakturaTytulem, FakturaTytulem, JasnoZielony});
        // Cash takes precedence over overdue; a row that is neither gets no colour on its payment
        // columns.
        if (znakG)
            w.kolory.append({FakturaSplacono, FakturaDataSplaty, Zielony});
        else if (poTerminie)
            w.kolory.append({FakturaSplacono, FakturaDataSplaty, JasnoCzerwony});
        break;
    case RodzajListy::Niesplacone:
        w.kolory.append({FakturaTytulem, FakturaTytulem, JasnoZielony});
        break;
    case RodzajListy::NaDzien:
        w.kolory.append({FakturaTytulem, FakturaTytulem, JasnoZielony});
        if (znakG) {
            w.kolory.append({FakturaSplacono, FakturaDataSplaty, Zielony});
        } else {
            // Light red covers Spłacono to Ulica, but the next, later entry paints the
            // payment-date cell inside that range light green again.
            if (poTerminie && w.splacono == 0)
                w.kolory.append({FakturaSplacono, FakturaUlica, JasnoCzerwony});
            w.kolory.append({FakturaDataSplaty, FakturaDataSplaty, JasnoZielony});
        }
        break;
    }
    return s;
}

QString OpisBleduPliku(const UszkodzonaLinia& blad) {
    // A line number above zero gets the line's own description. Otherwise the shared file-error
    // text is used, and a number with no text gets a generic one with the path in native
    // separators.
    if (blad.linia > 0) return OpisUszkodzonejLinii(blad);
    return ::OpisBleduPliku(BladPliku(blad.numer, blad.plik))
        .value_or(QStringLiteral("Błąd nr %1 pliku %2").arg(blad.numer).arg(QDir::toNativeSeparators(blad.plik)));
}

WierszFaktury WierszBrakujacejFaktury(const QString& nazwa) {
    WierszFaktury w;
    w.plik = nazwa;
    // With brak set and the amounts left at zero, wierszFaktury adds no transfers to this row and
    // przygotuj refuses to pay it.
    w.brak = true;
    w.komorki[FakturaNazwa1] = BrakFaktury;
    w.komorki[FakturaKwotaN] = w.komorki[FakturaVat] = w.komorki[FakturaKwotaB] = QStringLiteral("0");
    w.komorki[FakturaNrKolFakt] = nazwa;
    return w;
}
