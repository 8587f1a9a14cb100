/*
 * Turns a package file into what the package window shows: the package number taken from a file
 * name, the frame title, the messages and a row model. CzytajWidokPaczki reads the whole file into
 * one buffer and hands it to WierszePaczki. That walks the records once, keeping only each
 * record's start offset, while it sums the amount paid, notes whether any record is closed and
 * records each column's longest cell. Cells are cut from the buffer and decoded only when asked
 * for, one cached row at a time. Edited rows keep their own cell texts, deletions drop rows, and
 * after either the widths are measured again.
 */
#include "transfers/PokazanaPaczka.h"

#include "shared/BladPliku.h"
#include "shared/CiecieElementu.h"
#include "shared/Kodowanie.h"
#include "shared/Kwota.h"
#include "shared/PlikDanych.h"
#include "shared/ProceduryPlikowe.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <QFileInfo>

namespace {
constexpr int DlugoscRozszerzenia = 4; // ".dta", ".TXT"
constexpr int DlugoscKoncowki = 9;     // yyyymm_NN
// The step that read failures are reported under, passed to KomunikatBleduPaczki and on to
// BladWLinii.
constexpr int KrokOdczytu = 60;

// Digits only: a name is part of a path.
std::optional<int> Cyfry(QStringView tekst) {
    // An empty text is refused as well; the value is built digit by digit, so "07" gives 7.
    if (tekst.isEmpty()) return std::nullopt;
    int wartosc = 0;
    for (QChar z : tekst) {
        if (z < QLatin1Char('0') || z > QLatin1Char('9')) return std::nullopt;
        wartosc = wartosc * 10 + (z.unicode() - '0');
    }
    return wartosc;
}

// Read from the item's bytes: a package's sum is of every transfer, and hardly any of them is drawn.
qint64 Grosze(const WidokElementu& e) {
    // An amount that cannot be read counts as 0, so one bad item does not stop the package's sum.
    return CzytajGrosze1250(e.bajty).value_or(0);
}

// Nearly every transfer pays its whole amount: the common rest is not formatted anew each time.
QString Reszta(qint64 grosze) {
    return grosze == 0 ? QStringLiteral("0") : KwotaNajkrotsza(grosze);
}

qsizetype Cyfr(quint64 liczba) {
    // Counts decimal digits: 0 to 9 give 1, 1000 gives 4.
    qsizetype cyfr = 1;
    for (; liczba >= 10; liczba /= 10)
        ++cyfr;
    return cyfr;
}

// The length of Reszta(grosze), without making the text.
qsizetype DlugoscReszty(qint64 grosze) {
    if (grosze == 0) return 1;
    // Negated in unsigned arithmetic, so the magnitude is right even for the most negative qint64.
    const quint64 bez = grosze < 0 ? 0 - quint64(grosze) : quint64(grosze);
    // Counts a sign for a negative amount and the whole units' digits, then, for nonzero
    // hundredths, a separator and one digit when the second is 0 or two otherwise. Thus -12345
    // gives 1 + 3 + 3 = 7, and 12340 gives 3 + 2 = 5.
    qsizetype dlugosc = (grosze < 0 ? 1 : 0) + Cyfr(bez / 100);
    const quint64 setne = bez % 100;
    if (setne != 0) dlugosc += setne % 10 == 0 ? 2 : 3;
    return dlugosc;
}

// The grid column of the rest to pay (PaczkaKwDoSplaty): from the list it is computed, from the
// export read as stored.
const int KolumnaReszty = KolumnaPolaPaczki(PaczkaKwDoSplaty);
} // namespace

std::optional<NumerPaczki> NumerZNazwyPliku(const QString& nazwa) {
    const QString plik = QFileInfo(nazwa).fileName();
    // A name shorter than the nine characters of yyyymm_NN plus a four-character extension is
    // refused. For example, ".../202403_07.dta" gives "202403_07", which has "_" at index 6 and
    // yields year 2024, month 3 and number 7.
    if (plik.size() < DlugoscRozszerzenia + DlugoscKoncowki) return std::nullopt;
    const QStringView koncowka =
        QStringView(plik).chopped(DlugoscRozszerzenia).last(DlugoscKoncowki); // yyyymm_NN
    if (koncowka[6] != QLatin1Char('_')) return std::nullopt;
    const std::optional<int> rok = Cyfry(koncowka.first(4));
    const std::optional<int> miesiac = Cyfry(koncowka.sliced(4, 2));
    const std::optional<int> numer = Cyfry(koncowka.last(2));
    if (!rok || !miesiac || !numer) return std::nullopt;
    return NumerPaczki{*rok, *miesiac, *numer};
}

QString PokazanaPaczka::numerNN() const {
    return NumerPaczkiNN(nr.numer);
}

QString TytulRamkiZawartosci(const QString& sciezka, const QString& status) {
    return QStringLiteral("Zawartość paczki nr ") + sciezka + QStringLiteral("     Status Paczki = ") +
           status;
}

QString TytulRamkiBezPaczki() {
    return QStringLiteral("Zawartość paczki");
}

QString WidokPaczki::tytulRamki() const {
    // When no package is shown, the title carries an empty path.
    return TytulRamkiZawartosci(paczka ? paczka->sciezka : QString(), statusTekst);
}

QString WidokPaczki::razem() const {
    return GroszeNaTekst(splacono);
}

Komunikat KomunikatBleduPaczki(int numer, int krok) {
    return {BladWLinii(numer, krok)};
}

Komunikat KomunikatBleduPaczki(const BladPliku& blad, int krok) {
    // A damage text comes first, with the default icon. Next comes a described file error, with
    // the critical icon. Otherwise the numbered line message is shown, with the error's own
    // description on a new line when it has one.
    if (const std::optional<QString> uszkodzenie = TrescUszkodzenia(blad)) return {*uszkodzenie};
    if (const std::optional<QString> opis = OpisBleduPliku(blad)) return {*opis, Ikona::Krytyczna};
    Komunikat k = KomunikatBleduPaczki(blad.numer(), krok);
    if (!blad.opis().isEmpty()) k.tresc += QLatin1Char('\n') + blad.opis();
    return k;
}

QString PaczkaKrotszaNizPokazana(const QString& sciezka) {
    return QStringLiteral("Plik paczki %1 ma mniej przelewów, niż pokazano - paczka jest pokazana ponownie z "
                          "pliku; wskaż przelew jeszcze raz.")
        .arg(QDir::toNativeSeparators(sciezka));
}

Komunikat KomunikatBrakuPaczki() {
    return {QStringLiteral("Tej paczki nie ma w systemie !"), Ikona::Krytyczna, Przyciski::OK,
            QStringLiteral("Popraw licznik paczek")};
}

Komunikat KomunikatBrakuPokazanejPaczki() {
    return {QStringLiteral("Nie pokazano żadnej paczki - kliknij paczkę na liście paczek !"),
            Ikona::Krytyczna, Przyciski::OK, QStringLiteral(" Błąd")};
}

Komunikat KomunikatBleduKwoty() {
    return {QStringLiteral(" Błąd wpisanej kwoty "), Ikona::Krytyczna, Przyciski::OK,
            QStringLiteral(" Popraw")};
}

// Walks the records once, here. Before the walk, a 25 600-byte file reserves 25 600 / 256 + 16 =
// 116 rows.
WierszePaczki::WierszePaczki(QByteArray dane, bool zEksportu)
    : dane_(std::move(dane)), koniec_(KoniecTekstuPliku(dane_)), zEksportu_(zEksportu) {
    // Room for the rows at once, guessed from the file's size; a package of shorter records regrows it.
    wiersze_.reserve(size_t(dane_.size() / 256 + 16));
    // Each complete record becomes a row holding its start offset, as 32 bits, and w, its index
    // among the records read, which the running-number column shows plus 1. The paid sum grows
    // through DodajGrosze, the package counts as closed once any record's state is closed, and the
    // row's widths are measured; the walk's error, line and record count are kept for
    // CzytajWidokPaczki.
    przejscie_ =
        PrzejdzRekordyZPoczatkami(dane_, ElementowPaczki, [this](const WidokElementu* e, qsizetype poczatek) {
            const qsizetype w = size();
            wiersze_.push_back({quint32(poczatek), qint32(w), Niezmieniony});
            splacono_ = DodajGrosze(splacono_, Grosze(e[PaczkaSplacono]));
            zamknieta_ = zamknieta_ || StatusZamkniety1250(e[PaczkaStatus].bajty);
            zmierz(e, w, najdluzsze_);
        });
    // The running numbers grow down the rows: the first with the most digits.
    if (!wiersze_.empty()) {
        // Not every running number is measured: the first row whose number has the most digits
        // sits at the largest power of ten not above the row count. With 250 rows that is 100, at
        // row index 99, with 3 digits.
        qsizetype pierwszy = 1;
        while (pierwszy * 10 <= size())
            pierwszy *= 10;
        najdluzsze_[0] = {Cyfr(quint64(pierwszy)), pierwszy - 1};
    }
}

const WierszePaczki::Elementy& WierszePaczki::elementy(qsizetype wiersz) const {
    // Only one row's cut items are cached: the returned reference is overwritten when another row
    // is asked for, so it must not be held across calls, and usun drops the cache because row
    // indices shift.
    if (wiersz != pocietyWiersz_) {
        PotnijRekord(dane_.constData(), koniec_, wiersze_[size_t(wiersz)].poczatek, ElementowPaczki,
                     pociete_.data());
        pocietyWiersz_ = wiersz;
    }
    return pociete_;
}

qint64 WierszePaczki::reszta(const WidokElementu* rekord) const {
    // The gross amount minus the amount paid, in grosze, with each unreadable amount counted as 0.
    return Grosze(rekord[PaczkaKwotaB]) - Grosze(rekord[PaczkaSplacono]);
}

void WierszePaczki::zmierz(const WidokElementu* rekord, qsizetype wiersz, Najdluzsze& najdluzsze) const {
    // Only a strictly longer cell replaces the longest, so on equal lengths the earlier row is
    // kept.
    const auto zmierzKolumne = [&](int kolumna, qsizetype dlugosc) {
        Najdluzszy& n = najdluzsze[size_t(kolumna)];
        if (dlugosc > n.dlugosc) n = {dlugosc, wiersz};
    };
    // Column 0, the running number, is measured apart, and a stored item's byte length stands for
    // its width. From the export the rest column is measured as stored; otherwise the length of
    // the computed rest is used.
    for (int k = 1; k < KolumnSiatkiPaczki; ++k)
        if (k != KolumnaReszty || zEksportu_)
            zmierzKolumne(k, rekord[KolumnySiatkiPaczki[size_t(k)].pole].bajty.size());
    if (!zEksportu_) zmierzKolumne(KolumnaReszty, DlugoscReszty(reszta(rekord)));
}

WierszePaczki::Najdluzsze WierszePaczki::zmierzWiersze() const {
    Najdluzsze najdluzsze{};
    Elementy rekord;
    for (qsizetype i = 0; i < size(); ++i) {
        const Wiersz& w = wiersze_[size_t(i)];
        // An edited row is measured by its own cell texts, in every column including the running
        // number.
        if (w.zmieniony != Niezmieniony) {
            const QStringList& komorki = zmienione_[w.zmieniony];
            for (int k = 0; k < KolumnSiatkiPaczki; ++k) {
                Najdluzszy& n = najdluzsze[size_t(k)];
                if (komorki.value(k).size() > n.dlugosc) n = {komorki.value(k).size(), i};
            }
            continue;
        }
        PotnijRekord(dane_.constData(), koniec_, w.poczatek, ElementowPaczki, rekord.data());
        zmierz(rekord.data(), i, najdluzsze);
        // An unchanged row shows its stored record index plus 1, which a deletion does not
        // renumber, so that number is measured row by row.
        if (Cyfr(quint64(w.rekord) + 1) > najdluzsze[0].dlugosc)
            najdluzsze[0] = {Cyfr(quint64(w.rekord) + 1), i};
    }
    return najdluzsze;
}

QString WierszePaczki::tekst(qsizetype wiersz, int kolumna) const {
    // A row or column out of range gives an empty text.
    if (wiersz < 0 || wiersz >= size() || kolumna < 0 || kolumna >= KolumnSiatkiPaczki) return {};
    const Wiersz& w = wiersze_[size_t(wiersz)];
    // An edited row answers from its stored cells, and a column past their end gives an empty
    // text.
    if (w.zmieniony != Niezmieniony) return zmienione_[w.zmieniony].value(kolumna);
    const int pole = KolumnySiatkiPaczki[size_t(kolumna)].pole;
    if (pole == BezPola) return QString::number(w.rekord + 1);
    const Elementy& e = elementy(wiersz);
    // Outside the export, the rest to pay is computed from the amounts rather than read.
    if (kolumna == KolumnaReszty && !zEksportu_) return Reszta(reszta(e.data()));
    return Dekoduj1250(e[size_t(pole)].bajty);
}

QStringList WierszePaczki::operator[](qsizetype wiersz) const {
    QStringList komorki;
    komorki.reserve(KolumnSiatkiPaczki);
    for (int k = 0; k < KolumnSiatkiPaczki; ++k)
        komorki.append(tekst(wiersz, k));
    return komorki;
}

QStringList WierszePaczki::najdluzsze(const QList<int>& kolumny) const {
    // The widths measured while building serve until a row is edited or deleted; after that, every
    // row is measured again on each call. A column out of range, or one with no measured row,
    // gives an empty text.
    const Najdluzsze najdluzsze = zmienionoWiersze_ ? zmierzWiersze() : najdluzsze_;
    QStringList wynik;
    wynik.reserve(kolumny.size());
    for (int k : kolumny) {
        const bool jest = k >= 0 && k < KolumnSiatkiPaczki && najdluzsze[size_t(k)].wiersz >= 0;
        wynik.append(jest ? tekst(najdluzsze[size_t(k)].wiersz, k) : QString());
    }
    return wynik;
}

void WierszePaczki::zamien(qsizetype wiersz, const QStringList& komorki) {
    if (wiersz < 0 || wiersz >= size()) return;
    Wiersz& w = wiersze_[size_t(wiersz)];
    // A row's first edit takes a new slot in zmienione_, and later edits overwrite that slot, so a
    // row never holds more than one.
    if (w.zmieniony == Niezmieniony) {
        w.zmieniony = qint32(zmienione_.size());
        zmienione_.append(komorki);
    } else {
        zmienione_[w.zmieniony] = komorki;
    }
    zmienionoWiersze_ = true;
}

void WierszePaczki::usun(qsizetype wiersz) {
    if (wiersz < 0 || wiersz >= size()) return;
    // Later rows move up, keeping their own offset and record index.
    wiersze_.erase(wiersze_.begin() + wiersz);
    zmienionoWiersze_ = true;
    pocietyWiersz_ = -1;
}

WidokPaczki CzytajWidokPaczki(const QString& sciezka, const NumerPaczki& nr, bool zEksportu) {
    WidokPaczki widok;
    widok.numer = nr.numer;
    widok.kolorSplacono = zEksportu ? KoloryZawartosci::SplaconoZEksportu : KoloryZawartosci::SplaconoZListy;
    QByteArray dane;
    int bladPliku = 0;
    try {
        dane = CzytajPlik(sciezka);
    } catch (const BladPliku& b) {
        // A missing file or path shows only the package-missing message, with no rows and no
        // package.
        if (b.numer() == NrBledu::BrakPliku || b.numer() == NrBledu::BrakSciezki) {
            widok.komunikat = KomunikatBrakuPaczki();
            return widok;
        }
        // Any other read error leaves the data empty: the view shows no rows, but it still names
        // the package and reports the error.
        bladPliku = b.numer();
    }
    // Only the sum, the state and the columns' widths are needed now; the cells are decoded when the grid
    // draws them.
    widok.wiersze = WierszePaczki(std::move(dane), zEksportu);
    const PrzejscieRekordow& przejscie = widok.wiersze.przejscie();
    // A damaged file still shows its complete records: the operations read it again and refuse.
    if (bladPliku != 0)
        widok.komunikat = KomunikatBleduPaczki(BladOdczytu(bladPliku, 0, sciezka), KrokOdczytu);
    else if (przejscie.blad != 0)
        widok.komunikat =
            KomunikatBleduPaczki(BladOdczytu(przejscie.blad, przejscie.liniaBledu, sciezka), KrokOdczytu);
    widok.splacono = widok.wiersze.splacono();
    // The state follows from the number of records read and whether any was closed; a package with
    // no records shows no state text.
    const StatusPaczki status = StanPaczki(przejscie.rekordow, widok.wiersze.zamknieta());
    widok.statusTekst = przejscie.rekordow == 0 ? QString() : TekstStatusu(status);
    widok.paczka = PokazanaPaczka{sciezka, nr, status, zEksportu};
    return widok;
}

WidokPaczki WidokZListy(const QString& folderDanych, const QString& sciezkaZListy) {
    const std::optional<NumerPaczki> nr = NumerZNazwyPliku(sciezkaZListy);
    const std::optional<QString> sciezka =
        nr ? SciezkaPlikuPaczki(folderDanych, nr->rok, nr->miesiac, nr->numer) : std::nullopt;
    // The list's name must equal the file name of the path built from the number it yields.
    // Otherwise the package-missing message is shown, even when the number parses.
    if (!sciezka || QFileInfo(*sciezka).fileName() != QFileInfo(sciezkaZListy).fileName()) {
        WidokPaczki widok;
        widok.komunikat = KomunikatBrakuPaczki();
        return widok;
    }
    return CzytajWidokPaczki(*sciezka, *nr, false);
}

WidokPaczki WidokZEksportu(const QString& folderDanych, const QString& nazwaPliku) {
    const std::optional<NumerPaczki> nr = NumerZNazwyPliku(nazwaPliku);
    const std::optional<QString> sciezka =
        nr ? SciezkaPlikuPaczki(folderDanych, nr->rok, nr->miesiac, nr->numer) : std::nullopt;
    // Unlike the list's name, the export's name is not compared with the built path's file name.
    if (!sciezka) {
        WidokPaczki widok;
        widok.kolorSplacono = KoloryZawartosci::SplaconoZEksportu;
        return widok; // no package can be named: nothing is shown and nothing said
    }
    return CzytajWidokPaczki(*sciezka, *nr, true);
}
