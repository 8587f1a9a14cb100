#include "transfers/DodawanieDoPaczki.h"

#include "shared/BladPliku.h"
#include "shared/Kwota.h"
#include "shared/DokonczenieOperacji.h"
#include "shared/OperacjaNaPlikach.h"
#include "shared/PlikDanych.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Steps of the operation, named in its failure messages.
constexpr int KrokNumeracji = 1;
constexpr int KrokPaczki = 6;
constexpr int KrokZapisuPaczki = 9;
constexpr int KrokZmianyNumeracji = 13;

enum class Przypadek {
    PierwszaPaczka,   // the month has no package yet
    DoOtwartej,       // the current package is open
    OdnowionaPaczka,  // the current package's file was deleted: it starts again under its number
    NowaPoZamknietej, // the current package has gone to the bank: the next number
};

constexpr ZmianaNumeracji ZmianaDla(Przypadek p) {
    switch (p) {
    case Przypadek::PierwszaPaczka:
        return ZmianaNumeracji::PierwszaPaczka;
    case Przypadek::NowaPoZamknietej:
        return ZmianaNumeracji::NowaPoZamknietej;
    default:
        return ZmianaNumeracji::DoOtwartejPaczki;
    }
}

Komunikat Krytyczny(const QString& tresc, const QString& tytul = {}) {
    return {tresc, Ikona::Krytyczna, Przyciski::OK, tytul};
}

// The highest number of the month that has a file: a table made again, or lowered by hand, must not
// send a transfer into a package under a position it already holds. One listing of the folder, not a
// look for every number.
int NajwyzszaIstniejaca(const QString& folderDanych, int rok, int miesiac) {
    const QStringList pliki =
        QDir(FolderPaczek(folderDanych)).entryList({QStringLiteral("*.dta")}, QDir::Files);
    int najwyzszy = 0;
    for (const QString& plik : pliki) {
        const std::optional<NumerPaczki> nr = NumerZNazwyPliku(plik);
        const std::optional<QString> sciezka =
            nr ? SciezkaPlikuPaczki(folderDanych, rok, miesiac, nr->numer) : std::nullopt;
        if (sciezka && nr->rok == rok && nr->miesiac == miesiac && QFileInfo(*sciezka).fileName() == plik)
            najwyzszy = qMax(najwyzszy, nr->numer);
    }
    return najwyzszy;
}

// What the current package's file says: how many complete records, and whether one is closed.
struct StanBiezacej {
    qsizetype rekordow = 0;
    bool zamknieta = false;
};
StanBiezacej CzytajStan(const QString& sciezka, const QByteArray& bajty) {
    const OdczytRekordow odczyt = RozbierzPaczke(bajty);
    if (odczyt.blad != 0) throw BladOdczytu(odczyt, sciezka);
    StanBiezacej stan;
    stan.rekordow = odczyt.rekordy.size();
    for (qsizetype r = 0; r < stan.rekordow && !stan.zamknieta; ++r)
        stan.zamknieta = StatusZamkniety(odczyt.rekordy[r][PaczkaStatus]);
    return stan;
}
} // namespace

DodawanieDoPaczki::Wynik DodawanieDoPaczki::dodaj(const Dane& d) {
    Wynik w;
    // The package and the table are judged only once an operation a crash interrupted is finished, and no
    // other copy changes them meanwhile.
    const std::optional<BlokadaOperacji> blokada = ZacznijOperacje(d.folderDanych);
    if (!blokada) return w;
    const int rok = d.dzis.year();
    const int miesiac = d.dzis.month();

    // 1. The month's line; a missing table is made and the transfer still goes in.
    const QString plikNumeracji = SciezkaNumeracji(d.folderDanych, rok);
    const OdczytNumeracji numeracja = CzytajLubUtworzNumeracje(plikNumeracji, TypNumeracji::Ciagla);
    const std::optional<LiniaNumeracji> linia = LiniaMiesiaca(numeracja.linie, miesiac);
    if (numeracja.blad != 0 || !linia) {
        w.komunikaty.append(
            KomunikatBleduPaczki(BladPliku(numeracja.blad ? numeracja.blad : NrBledu::NiezgodnyTyp, plikNumeracji),
                                 KrokNumeracji));
        return w;
    }

    // 2 and 6. The current package, and from its own records whether the transfer joins it.
    const int biezaca = qMax(linia->koniecPacz, NajwyzszaIstniejaca(d.folderDanych, rok, miesiac));
    Przypadek przypadek = Przypadek::PierwszaPaczka;
    int numer = 1;
    int pozycja = 1;
    if (biezaca > NajwiekszyNumerPaczki) {
        w.komunikaty.append(Krytyczny(KomunikatWyczerpanejNumeracji()));
        return w;
    }
    if (biezaca > 0) {
        const QString sciezka = *SciezkaPlikuPaczki(d.folderDanych, rok, miesiac, biezaca);
        numer = biezaca;
        try {
            const StanBiezacej stan = CzytajStan(sciezka, CzytajPlik(sciezka));
            if (stan.zamknieta) {
                przypadek = Przypadek::NowaPoZamknietej;
                numer = biezaca + 1;
            } else {
                przypadek = Przypadek::DoOtwartej;
                pozycja = int(stan.rekordow) + 1;
            }
        } catch (const BladPliku& b) {
            if (b.numer() != NrBledu::BrakPliku && b.numer() != NrBledu::BrakSciezki) {
                w.komunikaty.append(KomunikatBleduPaczki(b, KrokPaczki));
                return w;
            }
            przypadek = Przypadek::OdnowionaPaczka;
        }
    }
    const bool nowaPaczka = pozycja == 1;

    // 3 and 7. An account of another length is refused only where a new package would start with it.
    const PrzelewReczny& p = d.przelew;
    if (p.konto.size() != DlugoscKonta) {
        if (przypadek == Przypadek::NowaPoZamknietej) {
            w.komunikaty.append(
                Krytyczny(QStringLiteral("Konto nieprawidłowe "), QStringLiteral(" Konto nieprawidlowe")));
            return w;
        }
        w.komunikaty.append(
            Krytyczny(QStringLiteral("Konto nieprawidłowe "), QStringLiteral(" Konto nieprawidlowe") +
                                                                  QStringLiteral(" Ilość znaków =") +
                                                                  QString::number(p.konto.size())));
    }
    // 4-5.
    if (p.kwotaBrutto.isEmpty()) {
        w.komunikaty.append(
            Krytyczny(QStringLiteral("Brak wpisanej kwoty przelewu brutto "), QStringLiteral(" Brak Kwoty")));
        return w;
    }
    if (p.nazwa1.isEmpty()) {
        w.komunikaty.append(
            Krytyczny(QStringLiteral(" Brak nazwy beneficjenta "), QStringLiteral(" Wpisz Nazwę")));
        return w;
    }
    // Amounts: an unfinished sum in the amount box, a gross left from an earlier VAT, or a third decimal
    // is not stored.
    const std::optional<qint64> netto = CzytajGroszeWpisane(p.kwotaNetto);
    const std::optional<qint64> vat = CzytajGrosze(p.vat);
    const std::optional<qint64> brutto = CzytajGroszeWpisane(p.kwotaBrutto);
    if ((!p.kwotaNetto.trimmed().isEmpty() && !netto) || !brutto) {
        w.komunikaty.append(KomunikatBleduKwoty());
        return w;
    }
    if (netto && vat && DodajGrosze(*netto, *vat) != *brutto) {
        w.komunikaty.append(Krytyczny(
            QStringLiteral(" Kwota brutto nie zgadza się z kwotą netto i VAT - naciśnij Enter w polu VAT "),
            QStringLiteral(" Popraw")));
        return w;
    }
    // 8. A cash deposit is printed, never packaged.
    if (!RodzajDoPaczki(d.rodzaj)) return w;

    // A new number never takes the name of a file that exists, nor goes past the last one.
    if (przypadek == Przypadek::PierwszaPaczka || przypadek == Przypadek::NowaPoZamknietej) {
        const NowaPaczka nowa = NowaPaczkaNr(d.folderDanych, rok, miesiac, numer);
        if (!nowa.przyjeta()) {
            w.komunikaty.append(Krytyczny(nowa.komunikat));
            return w;
        }
    }
    const QString sciezka = *SciezkaPlikuPaczki(d.folderDanych, rok, miesiac, numer);

    // 9 and 13. One operation: the record appended, then the line naming the package the record went to
    // written last. A failure or a crash before the line takes the record back, so that pressing the
    // button again does not store the transfer twice, nor leave a package the table does not name.
    const Przypadek przyp = przypadek;
    const auto zmiana = [przyp, numer](LiniaNumeracji l) {
        l = ZmienionaLinia(l, ZmianaDla(przyp));
        l.koniecPacz = numer;
        if (l.poczatPaczk == 0) {
            l.poczatPaczk = 1;
            l.poczatPrzel = 1;
        }
        return l;
    };
    PlanOperacji plan;
    plan.nazwa = QStringLiteral("dopisanie przelewu do paczki %1").arg(QFileInfo(sciezka).fileName());
    plan.folderDanych = d.folderDanych;
    int krok = KrokZapisuPaczki;
    try {
        UtworzFolder(QFileInfo(sciezka).absolutePath());
        plan.zmiany.append(ZmianaDopisania(
            sciezka, PlanDopisaniaDoPaczki(sciezka, RekordPrzelewuRecznego(p, d.rodzaj, d.dzis, numer, pozycja,
                                                                         nowaPaczka))));
        krok = KrokZmianyNumeracji;
        const QByteArray tabela = CzytajPlik(plikNumeracji);
        plan.zmiany.append(ZatwierdzenieZastapienia(plikNumeracji, tabela,
                                                    NumeracjaPoZmianie(plikNumeracji, tabela, miesiac, zmiana),
                                                    plikNumeracji + QStringLiteral(".tmp")));
    } catch (const BladPliku& b) {
        w.komunikaty.append(KomunikatBleduPaczki(b, krok));
        return w;
    }
    const WynikOperacji wynik = WykonajOperacje(plan);
    if (wynik.stan != WynikOperacji::Stan::Wykonana) {
        Komunikat k = KomunikatBleduPaczki(*wynik.blad, wynik.zmiana == 0 ? KrokZapisuPaczki : KrokZmianyNumeracji);
        DopiszDoOdmowy(k, wynik, QStringLiteral("Przelewu nie dopisano do paczki."));
        w.komunikaty.append(k);
        return w;
    }

    // 10-12. The package as its file now reads.
    w.zapisano = true;
    w.widok = CzytajWidokPaczki(sciezka, {rok, miesiac, numer}, false);
    // 14.
    w.potwierdzenie =
        Komunikat{QStringLiteral("Paczka została uzupełniona"), Ikona::Wykrzyknik, Przyciski::OK,
                  QStringLiteral("Dopisanie do paczki ") + NumerPaczkiNN(numer) +
                      QStringLiteral(" na  dzien ") + d.dataDzis};
    return w;
}
