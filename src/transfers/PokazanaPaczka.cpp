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

qint64 Grosze(const QString& kwota) {
    return CzytajGrosze(kwota).value_or(0);
}

// Nearly every transfer pays its whole amount: the common rest is not formatted anew each time.
QString Reszta(qint64 grosze) {
    return grosze == 0 ? QStringLiteral("0") : KwotaNajkrotsza(grosze);
}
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

WidokPaczki CzytajWidokPaczki(const QString& sciezka, const NumerPaczki& nr, bool zEksportu) {
    WidokPaczki widok;
    widok.numer = nr.numer;
    widok.kolorSplacono = zEksportu ? KoloryZawartosci::SplaconoZEksportu : KoloryZawartosci::SplaconoZListy;
    const ElementyPaczki odczyt = CzytajElementyPaczki(sciezka);
    if (odczyt.blad == NrBledu::BrakPliku || odczyt.blad == NrBledu::BrakSciezki) {
        widok.komunikat = KomunikatBrakuPaczki();
        return widok;
    }
    // A damaged file still shows its complete records: the operations read it again and refuse.
    if (odczyt.blad != 0)
        widok.komunikat =
            KomunikatBleduPaczki(BladOdczytu(odczyt.blad, odczyt.liniaBledu, sciezka), KrokOdczytu);

    // Each item is decoded once, straight into its cell: a package may hold hundreds of transfers.
    const int kolumnaBrutto = KolumnaPolaPaczki(PaczkaKwotaB);
    const int kolumnaSplacono = KolumnaPolaPaczki(PaczkaSplacono);
    const int kolumnaReszty = KolumnaPolaPaczki(PaczkaKwDoSplaty);
    const int kolumnaStatusu = KolumnaPolaPaczki(PaczkaStatus);
    const QString tekstZamknietej = TekstStatusu(StatusPaczki::Zamknieta);
    bool zamknieta = false;
    widok.wiersze.reserve(odczyt.rekordow);
    for (qsizetype r = 0; r < odczyt.rekordow; ++r) {
        const Element* e = odczyt.rekord(r);
        QStringList wiersz;
        wiersz.reserve(KolumnSiatkiPaczki);
        for (const KolumnaSiatkiPaczki& k : KolumnySiatkiPaczki)
            wiersz.append(k.pole == BezPola ? QString::number(r + 1) : e[k.pole].tekst());
        const qint64 splacono = Grosze(wiersz[kolumnaSplacono]);
        widok.splacono = DodajGrosze(widok.splacono, splacono);
        // From the list the rest is worked out; a package sent to the bank shows what it stored.
        if (!zEksportu) wiersz[kolumnaReszty] = Reszta(Grosze(wiersz[kolumnaBrutto]) - splacono);
        zamknieta = zamknieta || wiersz[kolumnaStatusu].trimmed() == tekstZamknietej;
        widok.wiersze.append(std::move(wiersz));
    }
    const StatusPaczki status = StanPaczki(odczyt.rekordow, zamknieta);
    widok.statusTekst = odczyt.rekordow == 0 ? QString() : TekstStatusu(status);
    widok.paczka = PokazanaPaczka{sciezka, nr, status, zEksportu};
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
