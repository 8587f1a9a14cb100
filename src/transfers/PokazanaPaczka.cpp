#include "transfers/PokazanaPaczka.h"

#include "shared/BladPliku.h"
#include "shared/Kwota.h"
#include "shared/ProceduryPlikowe.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QFileInfo>

namespace {
constexpr int DlugoscRozszerzenia = 4; // ".dta", ".TXT"
constexpr int DlugoscKoncowki = 9;     // yyyymm_NN
constexpr int KrokOdczytu = 60;

// Digits only: a name is part of a path.
std::optional<int> Cyfry(QStringView tekst) {
    if (tekst.isEmpty()) return std::nullopt;
    int wartosc = 0;
    for (QChar z : tekst) {
        if (z < QLatin1Char('0') || z > QLatin1Char('9')) return std::nullopt;
        wartosc = wartosc * 10 + (z.unicode() - '0');
    }
    return wartosc;
}

// Read from the item's bytes: a package's sum is of every transfer, and hardly any of them is drawn.
qint64 Grosze(const Element& e) {
    return (e.zPliku() ? CzytajGrosze1250(e.bajtyTekstu()) : CzytajGrosze(e.tekst())).value_or(0);
}

// Nearly every transfer pays its whole amount: the common rest is not formatted anew each time.
QString Reszta(qint64 grosze) {
    return grosze == 0 ? QStringLiteral("0") : KwotaNajkrotsza(grosze);
}

qsizetype Cyfr(quint64 liczba) {
    qsizetype cyfr = 1;
    for (; liczba >= 10; liczba /= 10)
        ++cyfr;
    return cyfr;
}

// The length of Reszta(grosze), without making the text.
qsizetype DlugoscReszty(qint64 grosze) {
    if (grosze == 0) return 1;
    const quint64 bez = grosze < 0 ? 0 - quint64(grosze) : quint64(grosze);
    qsizetype dlugosc = (grosze < 0 ? 1 : 0) + Cyfr(bez / 100);
    const quint64 setne = bez % 100;
    if (setne != 0) dlugosc += setne % 10 == 0 ? 2 : 3;
    return dlugosc;
}

const int KolumnaReszty = KolumnaPolaPaczki(PaczkaKwDoSplaty);
} // namespace

std::optional<NumerPaczki> NumerZNazwyPliku(const QString& nazwa) {
    const QString plik = QFileInfo(nazwa).fileName();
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
    return TytulRamkiZawartosci(paczka ? paczka->sciezka : QString(), statusTekst);
}

QString WidokPaczki::razem() const {
    return GroszeNaTekst(splacono);
}

Komunikat KomunikatBleduPaczki(int numer, int krok) {
    return {BladWLinii(numer, krok)};
}

Komunikat KomunikatBleduPaczki(const BladPliku& blad, int krok) {
    if (const std::optional<QString> uszkodzenie = TrescUszkodzenia(blad)) return {*uszkodzenie};
    Komunikat k = KomunikatBleduPaczki(blad.numer(), krok);
    if (!blad.opis().isEmpty()) k.tresc += QLatin1Char('\n') + blad.opis();
    return k;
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

WierszePaczki::WierszePaczki(ElementyPaczki elementy, bool zEksportu)
    : elementy_(std::move(elementy)), zEksportu_(zEksportu) {
    wiersze_.resize(size_t(elementy_.rekordow));
    for (size_t r = 0; r < wiersze_.size(); ++r)
        wiersze_[r] = {qint32(r), Niezmieniony};
}

qint64 WierszePaczki::reszta(const Element* rekord) const {
    return Grosze(rekord[PaczkaKwotaB]) - Grosze(rekord[PaczkaSplacono]);
}

QString WierszePaczki::tekst(qsizetype wiersz, int kolumna) const {
    if (wiersz < 0 || wiersz >= size() || kolumna < 0 || kolumna >= KolumnSiatkiPaczki) return {};
    const Wiersz& w = wiersze_[size_t(wiersz)];
    if (w.zmieniony != Niezmieniony) return zmienione_[w.zmieniony].value(kolumna);
    const int pole = KolumnySiatkiPaczki[size_t(kolumna)].pole;
    if (pole == BezPola) return QString::number(w.rekord + 1);
    const Element* e = elementy_.rekord(w.rekord);
    if (kolumna == KolumnaReszty && !zEksportu_) return Reszta(reszta(e));
    return e[pole].tekst();
}

QStringList WierszePaczki::operator[](qsizetype wiersz) const {
    QStringList komorki;
    komorki.reserve(KolumnSiatkiPaczki);
    for (int k = 0; k < KolumnSiatkiPaczki; ++k)
        komorki.append(tekst(wiersz, k));
    return komorki;
}

QStringList WierszePaczki::najdluzsze(const QList<int>& kolumny) const {
    struct Najdluzszy {
        int kolumna;
        int pole;
        qsizetype dlugosc = -1;
        qsizetype wiersz = -1;
    };
    std::vector<Najdluzszy> szukane;
    for (int k : kolumny)
        szukane.push_back(
            {k, k >= 0 && k < KolumnSiatkiPaczki ? KolumnySiatkiPaczki[size_t(k)].pole : BezPola});
    const auto dlugosc = [this](const Wiersz& w, const Najdluzszy& n) -> qsizetype {
        if (n.kolumna < 0 || n.kolumna >= KolumnSiatkiPaczki) return 0;
        if (w.zmieniony != Niezmieniony) return zmienione_[w.zmieniony].value(n.kolumna).size();
        if (n.pole == BezPola) return Cyfr(quint64(w.rekord) + 1);
        const Element* rekord = elementy_.rekord(w.rekord);
        if (n.kolumna == KolumnaReszty && !zEksportu_) return DlugoscReszty(reszta(rekord));
        const Element& e = rekord[n.pole];
        return e.zPliku() ? e.bajtyTekstu().size() : e.tekst().size(); // one byte a character
    };
    for (qsizetype i = 0; i < size(); ++i) {
        const Wiersz& w = wiersze_[size_t(i)];
        for (Najdluzszy& n : szukane) {
            const qsizetype d = dlugosc(w, n);
            if (d > n.dlugosc) {
                n.dlugosc = d;
                n.wiersz = i;
            }
        }
    }
    QStringList wynik;
    for (const Najdluzszy& n : szukane)
        wynik.append(n.wiersz < 0 ? QString() : tekst(n.wiersz, n.kolumna));
    return wynik;
}

void WierszePaczki::zamien(qsizetype wiersz, const QStringList& komorki) {
    if (wiersz < 0 || wiersz >= size()) return;
    Wiersz& w = wiersze_[size_t(wiersz)];
    if (w.zmieniony == Niezmieniony) {
        w.zmieniony = qint32(zmienione_.size());
        zmienione_.append(komorki);
    } else {
        zmienione_[w.zmieniony] = komorki;
    }
}

void WierszePaczki::usun(qsizetype wiersz) {
    if (wiersz >= 0 && wiersz < size()) wiersze_.erase(wiersze_.begin() + wiersz);
}

WidokPaczki CzytajWidokPaczki(const QString& sciezka, const NumerPaczki& nr, bool zEksportu) {
    WidokPaczki widok;
    widok.numer = nr.numer;
    widok.kolorSplacono = zEksportu ? KoloryZawartosci::SplaconoZEksportu : KoloryZawartosci::SplaconoZListy;
    ElementyPaczki odczyt = CzytajElementyPaczki(sciezka);
    if (odczyt.blad == NrBledu::BrakPliku || odczyt.blad == NrBledu::BrakSciezki) {
        widok.komunikat = KomunikatBrakuPaczki();
        return widok;
    }
    // A damaged file still shows its complete records: the operations read it again and refuse.
    if (odczyt.blad != 0)
        widok.komunikat =
            KomunikatBleduPaczki(BladOdczytu(odczyt.blad, odczyt.liniaBledu, sciezka), KrokOdczytu);

    // Only the sum and the state are needed now; the cells are decoded when the grid draws them.
    bool zamknieta = false;
    for (qsizetype r = 0; r < odczyt.rekordow; ++r) {
        const Element* e = odczyt.rekord(r);
        widok.splacono = DodajGrosze(widok.splacono, Grosze(e[PaczkaSplacono]));
        zamknieta = zamknieta || StatusZamkniety(e[PaczkaStatus]);
    }
    const StatusPaczki status = StanPaczki(odczyt.rekordow, zamknieta);
    widok.statusTekst = odczyt.rekordow == 0 ? QString() : TekstStatusu(status);
    widok.paczka = PokazanaPaczka{sciezka, nr, status, zEksportu};
    widok.wiersze = WierszePaczki(std::move(odczyt), zEksportu);
    return widok;
}

WidokPaczki WidokZListy(const QString& folderDanych, const QString& sciezkaZListy) {
    const std::optional<NumerPaczki> nr = NumerZNazwyPliku(sciezkaZListy);
    const std::optional<QString> sciezka =
        nr ? SciezkaPlikuPaczki(folderDanych, nr->rok, nr->miesiac, nr->numer) : std::nullopt;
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
    if (!sciezka) {
        WidokPaczki widok;
        widok.kolorSplacono = KoloryZawartosci::SplaconoZEksportu;
        return widok; // no package can be named: nothing is shown and nothing said
    }
    return CzytajWidokPaczki(*sciezka, *nr, true);
}
