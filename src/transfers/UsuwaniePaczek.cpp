#include "transfers/UsuwaniePaczek.h"

#include "shared/BladPliku.h"
#include "shared/DokonczenieOperacji.h"
#include "shared/Kwota.h"
#include "shared/OperacjaNaPlikach.h"
#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"
#include "transfers/FolderDoECorponet.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"
#include "transfers/ZapisyPaczek.h"

#include <QFileInfo>

namespace {
// Steps named in the failure messages.
constexpr int KrokUsunieciaPaczki = 4;
constexpr int KrokUsunieciaPliku = 2;
constexpr int KrokNumeracji = 4;
constexpr int KrokPaczki = 6;
constexpr int KrokZmianyNumeracji = 8;

Komunikat Krytyczny(const QString& tresc, const QString& tytul) {
    return {tresc, Ikona::Krytyczna, Przyciski::OK, tytul};
}

bool Brak(int blad) {
    return blad == NrBledu::BrakPliku || blad == NrBledu::BrakSciezki;
}

// A name from the folder's list, used as one: nothing that leaves the folder.
bool NazwaWFolderze(const QString& nazwa) {
    return !nazwa.isEmpty() && nazwa != QLatin1String(".") && nazwa != QLatin1String("..") &&
           !nazwa.contains(QLatin1Char('/')) && !nazwa.contains(QLatin1Char('\\'));
}
} // namespace

Komunikat UsuwaniePaczek::PytanieOPaczke() {
    return {QStringLiteral("Czy napewno chcesz usunąć wskazaną paczkę z aktualnych wpisów ?"), Ikona::Pytanie,
            Przyciski::OKAnuluj, QStringLiteral("Pytanie")};
}

Komunikat UsuwaniePaczek::PytanieOPlikEksportu() {
    return {QStringLiteral("Czy napewno chcesz usunąć wskazaną paczkę z Katalogu Paczek  ?"), Ikona::Pytanie,
            Przyciski::OKAnuluj, QStringLiteral("Pytanie")};
}

Komunikat UsuwaniePaczek::BrakWskazanejPaczki() {
    return Krytyczny(QStringLiteral("Wskaż na liście paczkę do usunięcia !"), QStringLiteral(" Bład !"));
}

Komunikat UsuwaniePaczek::BrakWskazanegoPliku() {
    return Krytyczny(QStringLiteral("Wskaż na liście paczek wysłanych plik do usunięcia !"),
                     QStringLiteral(" Usuwanie"));
}

UsuwaniePaczek::Wynik UsuwaniePaczek::usunPaczke(const QString& folderDanych, const QString& sciezkaZListy) {
    Wynik w;
    const std::optional<NumerPaczki> nr = NumerZNazwyPliku(sciezkaZListy);
    const std::optional<QString> sciezka =
        nr ? SciezkaPlikuPaczki(folderDanych, nr->rok, nr->miesiac, nr->numer) : std::nullopt;
    if (!sciezka || QFileInfo(*sciezka).fileName() != QFileInfo(sciezkaZListy).fileName()) {
        w.komunikaty.append(KomunikatBrakuPaczki());
        return w;
    }
    try {
        // A file that does not read whole may hide closed records behind its damage: it is never deleted
        // as an open package. A closed record read before the damage, or in the cut one, still tells.
        const OdczytRekordow odczyt = RozbierzPaczke(CzytajPlik(*sciezka));
        const bool zamknieta =
            StanPaczki(odczyt.rekordy) == StatusPaczki::Zamknieta || RekordZamkniety(odczyt.reszta);
        if (zamknieta) {
            Komunikat k =
                Krytyczny(QStringLiteral("Paczka zamknieta i wysłana do Ecorponet - nie można usunąć!"),
                          QStringLiteral(" Bład !"));
            if (odczyt.blad != 0)
                k.tresc += QLatin1Char('\n') +
                           KomunikatBleduPaczki(BladOdczytu(odczyt, *sciezka), KrokUsunieciaPaczki).tresc;
            w.komunikaty.append(k);
            return w;
        }
        if (odczyt.blad != 0) {
            Komunikat k = KomunikatBleduPaczki(BladOdczytu(odczyt, *sciezka), KrokUsunieciaPaczki);
            k.tresc.prepend(
                QStringLiteral("Paczki nie usunięto - jej uszkodzony plik może ukrywać, że została "
                               "już wysłana do Ecorponet.\n"));
            w.komunikaty.append(k);
            return w;
        }
        zapisy_.usun(*sciezka);
    } catch (const BladPliku& b) {
        w.komunikaty.append(Brak(b.numer()) ? KomunikatBrakuPaczki()
                                            : KomunikatBleduPaczki(b, KrokUsunieciaPaczki));
        return w;
    }
    w.usunieto = true;
    w.komunikaty.append({QStringLiteral(" Paczkę usunięto !"), Ikona::Informacja});
    return w;
}

UsuwaniePaczek::Wynik UsuwaniePaczek::usunPlikEksportu(const QString& folderDanych, const QString& nazwa) {
    Wynik w;
    try {
        if (!NazwaWFolderze(nazwa)) throw BladPliku(NrBledu::NieprawidlowyArgument, nazwa);
        zapisy_.usun(Sciezka(FolderDoECorponet(folderDanych), nazwa));
    } catch (const BladPliku& b) {
        w.komunikaty.append(KomunikatBleduPaczki(b, KrokUsunieciaPliku));
        return w;
    }
    w.usunieto = true;
    w.komunikaty.append(
        {QStringLiteral("Paczkę usunieto !"), Ikona::Informacja, Przyciski::OK, QStringLiteral(" Usuwanie")});
    return w;
}

UsuwaniePaczek::WynikRekordu UsuwaniePaczek::usunRekord(const QString& folderDanych,
                                                        const PokazanaPaczka* paczka, int wiersz,
                                                        const QString& dataDzis) {
    WynikRekordu w;
    if (!paczka) {
        w.komunikaty.append(KomunikatBrakuPokazanejPaczki());
        return w;
    }
    if (wiersz < 1) {
        w.komunikaty.append(Krytyczny(QStringLiteral("Wskaż w zawartości paczki przelew do usunięcia !"),
                                      QStringLiteral(" Błąd")));
        return w;
    }
    // The package and the table are judged only once an operation a crash interrupted is finished, and no
    // other copy changes them meanwhile.
    const std::optional<BlokadaOperacji> blokada = ZacznijOperacje(folderDanych);
    if (!blokada) return w;
    QByteArray przed;
    QList<RekordPaczki> rekordy;
    try {
        przed = CzytajPlik(paczka->sciezka);
        const OdczytRekordow odczyt = RozbierzPaczke(przed);
        if (odczyt.blad != 0) throw BladOdczytu(odczyt, paczka->sciezka);
        rekordy = odczyt.rekordy;
        if (wiersz > rekordy.size()) throw BladPliku(NrBledu::KoniecPliku, paczka->sciezka, PaczkaKrotszaNizPokazana(paczka->sciezka));
    } catch (const BladPliku& b) {
        w.komunikaty.append(Brak(b.numer()) ? KomunikatBrakuPaczki() : KomunikatBleduPaczki(b, KrokPaczki));
        w.pokazPonownie = true;
        return w;
    }
    // 2-3. Always by the package's own records.
    if (rekordy.size() == 1) {
        w.komunikaty.append(Krytyczny(
            QStringLiteral("Wstaw drugą pozycję wówczas możesz usunąć pierwszą!"),
            QStringLiteral("Błąd- nie można usunać jedynej pozycji z paczki - mozesz usunąć paczkę")));
        return w;
    }
    if (StanPaczki(rekordy) != StatusPaczki::Otwarta) {
        w.komunikaty.append(
            Krytyczny(QStringLiteral("Ta paczka jest już zamknięta - Nie można usunąć z niej rekordu ! "),
                      QStringLiteral(" Błąd")));
        return w;
    }
    // 4. The table must be able to follow before the package is touched.
    const QString plikNumeracji = SciezkaNumeracji(folderDanych, paczka->nr.rok);
    const OdczytNumeracji numeracja = CzytajNumeracje(plikNumeracji);
    if (numeracja.blad != 0 || !LiniaMiesiaca(numeracja.linie, paczka->nr.miesiac)) {
        w.komunikaty.append(
            KomunikatBleduPaczki(BladPliku(numeracja.blad ? numeracja.blad : NrBledu::NiezgodnyTyp, plikNumeracji),
                                 KrokNumeracji));
        return w;
    }
    // 5-7. The rest, renumbered, one item a line.
    rekordy.removeAt(wiersz - 1);
    QList<RekordPaczki> nowe;
    qint64 splacono = 0;
    for (const RekordPaczki& r : rekordy) {
        TekstyRekorduPaczki t = TekstyRekordu(r);
        t[PaczkaNrPrzel] = QString::number(nowe.size() + 1);
        splacono = DodajGrosze(splacono, CzytajGrosze(t[PaczkaSplacono]).value_or(0));
        nowe.append(RekordZTekstow(t));
    }
    // 5-8. One operation: the package rewritten, then the month's count last.
    PlanOperacji plan;
    plan.nazwa = QStringLiteral("usunięcie przelewu z paczki %1").arg(QFileInfo(paczka->sciezka).fileName());
    plan.folderDanych = folderDanych;
    plan.zmiany.append(ZmianaZastapienia(paczka->sciezka, przed, ZlozPaczke(nowe)));
    try {
        const QByteArray tabela = CzytajPlik(plikNumeracji);
        plan.zmiany.append(ZatwierdzenieZastapienia(
            plikNumeracji, tabela,
            NumeracjaPoZmianie(plikNumeracji, tabela, paczka->nr.miesiac,
                               [](LiniaNumeracji l) { return ZmienionaLinia(l, ZmianaNumeracji::UsuniecieRekordu); }),
            plikNumeracji + QStringLiteral(".tmp")));
    } catch (const BladPliku& b) {
        w.komunikaty.append(KomunikatBleduPaczki(b, KrokZmianyNumeracji));
        return w;
    }
    const WynikOperacji wynik = WykonajOperacje(plan);
    if (wynik.stan != WynikOperacji::Stan::Wykonana) {
        Komunikat k = KomunikatBleduPaczki(*wynik.blad, wynik.zmiana == 0 ? KrokPaczki : KrokZmianyNumeracji);
        DopiszDoOdmowy(k, wynik, QStringLiteral("Przelewu nie usunięto z paczki."));
        w.komunikaty.append(k);
        w.pokazPonownie = true;
        return w;
    }
    w.splacono = splacono;
    // 9.
    w.usunieto = true;
    w.komunikaty.append(
        {QStringLiteral("Rekord zostal usuniety z Paczki"), Ikona::Wykrzyknik, Przyciski::OK,
         QStringLiteral("Korekta paczki ") + paczka->numerNN() + QStringLiteral(" na  dzien ") + dataDzis});
    return w;
}
