/*
 * Handles a click on a cell of the package grid in two calls. zacznij decides from the shown
 * package, the row and the column whether to do nothing, select the number or ask a question
 * prefilled with the cell's text. zapisz takes that answer, rereads the package file, changes the
 * record of the clicked row and rewrites the whole file through the ZapisyPaczek it holds. Editing
 * the VAT column recomputes VAT, gross, paid and amount due from the row's net amount; every other
 * edited column replaces one item with the cleaned answer. StawkaVat and KwotaVat do the rate
 * parsing and the rounding.
 */
#include "transfers/EdycjaKomorkiPaczki.h"

#include "shared/BladPliku.h"
#include "shared/Kwota.h"
#include "shared/PlikDanych.h"
#include "shared/Procedury.h"
#include "transfers/PlikPaczki.h"
#include "transfers/ZapisyPaczek.h"

#include <QRegularExpression>
#include <array>

namespace {
// The step number shown in every file failure inside zapisz.
constexpr int KrokZapisuPaczki = 6;

struct PytanieKolumny {
    int kolumna;
    const char* etykieta;
    const char* prosba;
    const char* tytul;
};
// Only these columns ask a question; Pytanie finds no entry for any other, so zacznij returns Nic
// for it and zapisz writes nothing.
constexpr std::array<PytanieKolumny, 6> PytaniaKolumn = {{
    {1, ".Aktualna nazwa Kontrahenta = ", "Wpisz nową nazwę Kontrahenta!", " Zmiana Kontrahenta poz."},
    {2, ".Aktualna nazwa Kontrahenta = ", "Wpisz nową nazwę Kontrahenta!", " Zmiana Kontrahenta poz."},
    {3, ".Aktualny nr Konta = ", "Wpisz nową nowe konto!", " Zmiana Konta poz."},
    {4, ".Aktualny nr Konta = ", "Wpisz nową kwote netto!", " Zmiana kwoty netto."},
    {5, ".Aktualny nr Konta = ", "Wpisz nową stawke VAT !", " Zmiana stawki VATa poz."},
    {7, ".Aktualny tytuł przelewu = ", "Wpisz nową tytuł przelewu ", " Zmiana tytułu przelewu poz."},
}};

// A linear search over the six entries that returns null for a column without a question.
const PytanieKolumny* Pytanie(int kolumna) {
    for (const PytanieKolumny& p : PytaniaKolumn)
        if (p.kolumna == kolumna) return &p;
    return nullptr;
}

// The VAT column is looked up through the field mapping rather than taken from the question table.
int KolumnaVat() {
    return KolumnaPolaPaczki(PaczkaVat);
}

Komunikat Zamknieta() {
    return {QStringLiteral(" Paczka zamknieta - brak mozliwosci zmian -tylko w programie bankowym po "
                           "zaimportowaniu "),
            Ikona::Krytyczna, Przyciski::OK, QStringLiteral(" Paczka zamknieta")};
}

Komunikat BladStawki() {
    return {QStringLiteral(" Błąd wpisanej stawki VAT "), Ikona::Krytyczna, Przyciski::OK,
            QStringLiteral(" Popraw")};
}

// A typed answer as its item will hold it, so that the grid shows what the file has.
QString Oczyszczona(QString odpowiedz) {
    // Quotes are replaced first. Each line break of any style then becomes one space, so "a\r\nb"
    // is stored as "a b".
    ZamienCudzyslow(odpowiedz);
    static const QRegularExpression KoniecLinii(QStringLiteral("\r\n|\r|\n"));
    return odpowiedz.replace(KoniecLinii, QStringLiteral(" "));
}

void Zamien(Element& element, const Element& nowy) {
    // An item is replaced only when its kind or its text differs, so items left unchanged keep
    // their exact form in the file.
    if (element.rodzaj() != nowy.rodzaj() || element.tekst() != nowy.tekst()) element.zamien(nowy);
}

// An empty item of an amount is nothing yet to pay.
bool TaSamaKwota(const Element& element, qint64 grosze) {
    const QString tekst = element.tekst();
    // A blank item counts as 0. An unreadable one yields no value, which equals no amount, so it
    // is always rewritten.
    return (tekst.trimmed().isEmpty() ? 0 : CzytajGrosze(tekst)) == grosze;
}

// An amount as a bare number of the file: "123", "123.5".
Element LiczbaKwoty(qint64 grosze) {
    // Written through KwotaNajkrotsza, which gives the shortest form shown in the comment above.
    return Element::Liczba(KwotaNajkrotsza(grosze));
}
} // namespace

// The rate is read as a two-decimal amount, which gives hundredths of a per cent: "23" gives 2300
// and "8,5" gives 850. A single trailing "%" is dropped, and a negative or unreadable rate gives
// no value.
std::optional<qint64> StawkaVat(const QString& odpowiedz) {
    QString tekst = odpowiedz.trimmed();
    if (tekst.isEmpty()) return 0;
    if (tekst.endsWith(QLatin1Char('%'))) tekst.chop(1);
    const std::optional<qint64> stawka = CzytajGrosze(tekst);
    if (!stawka || *stawka < 0) return std::nullopt;
    return stawka;
}

// The product is in grosze times hundredths of a per cent, so dividing by 10 000 gives grosze. For
// example, 12 345 grosze at 2300 gives 28 393 500; the quotient is 2839 with remainder 3500, which
// rounds down to 2839 grosze. Overflow of the product yields no value.
std::optional<qint64> KwotaVat(qint64 netto, qint64 stawkaSetnych) {
    qint64 iloczyn = 0;
    if (__builtin_mul_overflow(netto, stawkaSetnych, &iloczyn)) return std::nullopt;
    const qint64 reszta = iloczyn % 10000;
    qint64 vat = iloczyn / 10000;
    // C++ division truncates toward zero and the remainder keeps the sign of the product, so these
    // two tests round halves away from zero for both negative and positive amounts.
    if (reszta >= 5000) ++vat;
    if (reszta <= -5000) --vat;
    return vat;
}

EdycjaKomorkiPaczki::Poczatek EdycjaKomorkiPaczki::zacznij(const PokazanaPaczka* paczka, int wiersz,
                                                           int kolumna, const QString& tekstKomorki) {
    Poczatek p;
    // The header row returns Nic without any message.
    if (wiersz < 1) return p; // the header
    if (!paczka) {
        p.odmowa = KomunikatBrakuPokazanejPaczki();
        return p;
    }
    if (paczka->status != StatusPaczki::Otwarta) {
        p.odmowa = Zamknieta();
        return p;
    }
    // Column 0 selects the number without asking anything, but only in an open package.
    if (kolumna == 0) {
        p.rodzaj = Rodzaj::ZaznaczNumer;
        return p;
    }
    const PytanieKolumny* pytanie = Pytanie(kolumna);
    if (!pytanie) return p;
    p.rodzaj = Rodzaj::Pytanie;
    // The question shows the package number, the column's label, the cell's current text and the
    // request; the title ends with the grid row.
    p.pytanie.tresc = QStringLiteral("Poz.") + QString::number(paczka->nr.numer) +
                      QString::fromUtf8(pytanie->etykieta) + tekstKomorki + QLatin1Char('\n') +
                      QString::fromUtf8(pytanie->prosba);
    p.pytanie.tytul = QString::fromUtf8(pytanie->tytul) + QString::number(wiersz);
    p.pytanie.domyslne = tekstKomorki;
    return p;
}

EdycjaKomorkiPaczki::Wynik EdycjaKomorkiPaczki::zapisz(const PokazanaPaczka& paczka, int wiersz, int kolumna,
                                                       const QStringList& wierszSiatki,
                                                       const std::optional<QString>& odpowiedz) {
    Wynik w;
    // Cancel, a column without a question or a row with too few cells ends the call with an empty
    // result, and the file is not read.
    if (!odpowiedz || !Pytanie(kolumna) || wierszSiatki.size() < KolumnSiatkiPaczki) return w;
    try {
        // The file is read again rather than trusting the grid; read errors are thrown as
        // BladPliku and handled at the end.
        OdczytRekordow odczyt = RozbierzPaczke(CzytajPlik(paczka.sciezka));
        if (odczyt.blad != 0) throw BladOdczytu(odczyt, paczka.sciezka);
        // A row outside the file's records means the grid is stale, so the failure also asks for
        // the package to be shown again.
        if (wiersz < 1 || wiersz > odczyt.rekordy.size())
            throw BladPliku(NrBledu::KoniecPliku, paczka.sciezka, PaczkaKrotszaNizPokazana(paczka.sciezka));
        // The package may have been closed on disk since it was shown, so the grid is redrawn from
        // the file.
        if (StanPaczki(odczyt.rekordy) != StatusPaczki::Otwarta) {
            w.komunikat = Zamknieta();
            w.pokazPonownie = true;
            return w;
        }
        RekordPaczki& rekord = odczyt.rekordy[wiersz - 1];
        // The result row starts as the grid row; only the cells that change are overwritten.
        QStringList nowy = wierszSiatki;

        if (kolumna == KolumnaVat()) {
            const std::optional<qint64> stawka = StawkaVat(*odpowiedz);
            if (!stawka) {
                w.komunikat = BladStawki();
                return w;
            }
            // The net amount is taken from the grid row, not from the file's record.
            const std::optional<qint64> netto = CzytajGrosze(wierszSiatki[KolumnaPolaPaczki(PaczkaKwotaN)]);
            const std::optional<qint64> vat = netto ? KwotaVat(*netto, *stawka) : std::nullopt;
            if (!vat) {
                w.komunikat = KomunikatBleduKwoty();
                return w;
            }
            const qint64 brutto = DodajGrosze(*netto, *vat);
            // A part payment keeps what it pays; only a full payment follows the new gross.
            const std::optional<qint64> stareBrutto = CzytajGrosze(rekord[PaczkaKwotaB].tekst());
            const std::optional<qint64> splacono = CzytajGrosze(rekord[PaczkaSplacono].tekst());
            // A payment counts as full when the old gross or the paid amount is unreadable, or
            // when paid is at least the old gross. For example, with a gross of 123,00 fully paid
            // and a new gross of 150,00, paid becomes 150,00 and 0 is due. With only 50,00 paid,
            // paid stays 50,00 and 100,00 is due.
            const bool calosc = !stareBrutto || !splacono || *splacono >= *stareBrutto;
            const qint64 nowoSplacono = calosc ? brutto : *splacono;
            // When all four amounts already hold these values, the call returns with nothing
            // written and no message.
            if (TaSamaKwota(rekord[PaczkaVat], *vat) && TaSamaKwota(rekord[PaczkaKwotaB], brutto) &&
                TaSamaKwota(rekord[PaczkaSplacono], nowoSplacono) &&
                TaSamaKwota(rekord[PaczkaKwDoSplaty], brutto - nowoSplacono))
                return w;

            // VAT is stored as text while gross, paid and amount due are stored as numbers.
            Zamien(rekord[PaczkaVat], Element::Tekst(GroszeNaTekst(*vat)));
            Zamien(rekord[PaczkaKwotaB], LiczbaKwoty(brutto));
            if (calosc) Zamien(rekord[PaczkaSplacono], LiczbaKwoty(brutto));
            Zamien(rekord[PaczkaKwDoSplaty], LiczbaKwoty(brutto - nowoSplacono));
            nowy[KolumnaVat()] = GroszeNaTekst(*vat);
            nowy[KolumnaPolaPaczki(PaczkaKwotaB)] = GroszeNaTekst(brutto);
            if (calosc) nowy[KolumnaPolaPaczki(PaczkaSplacono)] = GroszeNaTekst(brutto);
            // The amount due is shown in its shortest form, as the file holds it, while the other
            // cells use GroszeNaTekst.
            nowy[KolumnaPolaPaczki(PaczkaKwDoSplaty)] = KwotaNajkrotsza(brutto - nowoSplacono);
        } else {
            const QString tekst = Oczyszczona(*odpowiedz);
            // An empty answer, "0" or the text already in the cell changes nothing.
            if (tekst.isEmpty() || tekst == QLatin1String("0") || tekst == wierszSiatki[kolumna]) return w;
            // Only the net amount column requires the answer to read as an amount.
            if (kolumna == KolumnaPolaPaczki(PaczkaKwotaN) && !CzytajGroszeWpisane(tekst)) {
                w.komunikat = KomunikatBleduKwoty();
                return w;
            }
            // The record field is chosen through the grid column's mapping.
            Zamien(rekord[KolumnySiatkiPaczki[size_t(kolumna)].pole], Element::Tekst(tekst));
            nowy[kolumna] = tekst;
        }
        // Every stored change also renumbers the record to its row and marks it open.
        Zamien(rekord[PaczkaNrPrzel], Element::Liczba(qint64(wiersz)));
        Zamien(rekord[PaczkaStatus], Element::Tekst(TekstStatusu(StatusPaczki::Otwarta)));
        // The whole file is rebuilt from the parsed records and written in one call.
        zapisy_.zapisz(paczka.sciezka, ZlozSurowo(odczyt));
        w.zapisano = true;
        w.wiersz = nowy;
        // The package total of paid amounts, with each unreadable item counted as 0.
        for (const RekordPaczki& r : odczyt.rekordy)
            w.splacono = DodajGrosze(w.splacono, CzytajGrosze(r[PaczkaSplacono].tekst()).value_or(0));
        w.komunikat = Komunikat{QStringLiteral("Dane w paczce zostaly zmienione"), Ikona::Informacja,
                                Przyciski::OK, QStringLiteral(" Sukces")};
    } catch (const BladPliku& b) {
        // Any file failure reports the step and asks for the grid to be redrawn from the file.
        w.komunikat = KomunikatBleduPaczki(b, KrokZapisuPaczki);
        w.pokazPonownie = true;
    }
    return w;
}
