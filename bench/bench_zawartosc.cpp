// A package of 500 and of 5 000 transfers: showing its contents, and adding one more transfer to it, each
// beside its floor (PodlogaZawartosc.h).
#include "PodlogaZawartosc.h"
#include "Porownanie.h"
#include "shared/PlikDanych.h"
#include "transfers/DodawanieDoPaczki.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikPaczki.h"
#include "transfers/PokazanaPaczka.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <QTemporaryDir>
#include <map>

namespace {
const QDate Dzis(2020, 7, 8);
// More rows than the grid shows at once on the largest screen the window is made for.
constexpr int WierszyWidocznych = 40;

PrzelewReczny Przelew(int i) {
    PrzelewReczny p;
    p.nazwa1 = QString::fromUtf8("Zakład Usługowo-Handlowy „Śnieżka” nr %1").arg(i);
    p.nazwa2 = QString::fromUtf8("Spółka jawna");
    p.konto = "98765432109876543210987654";
    p.kwotaNetto = QStringLiteral("%1,50").arg(i * 3);
    p.vat = "0";
    p.kwotaBrutto = p.kwotaNetto;
    p.tytul = QString::fromUtf8("Zapłata za fakturę %1/07/2020").arg(i);
    p.ulica = QString::fromUtf8("Świętokrzyska");
    p.numerDomu = "12";
    p.adres = QString::fromUtf8("Kielce");
    p.kod = "25-001";
    p.skrot = "SNIEZKA";
    p.bank = "Bank Spółdzielczy";
    p.nip = "6771234567";
    return p;
}

// An open package of `przelewow` transfers, one record a line as appends leave it, the month's line of the
// numbering table naming it.
struct Paczka {
    QTemporaryDir katalog;
    int przelewow;
    QString sciezka;
    QString numeracja;
    QByteArray bajty;
    QByteArray bajtyNumeracji;
    explicit Paczka(int n) : przelewow(n) {
        QDir(katalog.path()).mkdir("Paczki");
        numeracja = SciezkaNumeracji(katalog.path(), Dzis.year());
        QList<LiniaNumeracji> linie = NowaNumeracja(TypNumeracji::Ciagla);
        linie[Dzis.month() - 1] = {Dzis.month(), 1, 1, 1, przelewow, "c"};
        ZapiszNumeracje(numeracja, linie);
        bajtyNumeracji = CzytajPlik(numeracja);
        sciezka = *SciezkaPlikuPaczki(katalog.path(), Dzis.year(), Dzis.month(), 1);
        QList<RekordPaczki> rekordy;
        for (int i = 1; i <= przelewow; ++i)
            rekordy.append(RekordPrzelewuRecznego(Przelew(i), RodzajPrzelewu::Przelew, Dzis, 1, i, i == 1));
        bajty = ZlozRekordy(rekordy, Uklad::RekordWLinii);
        przywroc();
    }
    void przywroc() const {
        ZapiszBezpiecznie(sciezka, bajty);
        ZapiszBezpiecznie(numeracja, bajtyNumeracji);
    }
};

const Paczka& paczka(int przelewow) {
    static std::map<int, Paczka> paczki;
    return paczki.try_emplace(przelewow, przelewow).first->second;
}

porownanie::Pomiar pokazaniePodloga(int przelewow) {
    return [przelewow](benchmark::State& stan) {
        const std::string sciezka = paczka(przelewow).sciezka.toStdString();
        for (auto _ : stan) {
            const podloga::PokazanaPaczka p = podloga::PokazPaczke(sciezka, WierszyWidocznych);
            if (p.przelewow != size_t(przelewow)) stan.SkipWithError("wrong row count");
            benchmark::DoNotOptimize(p.znakow);
        }
    };
}

// The columns the window fits to their longest text: all but the names, titles and addresses.
const QList<int>& kolumnyLiczbowe() {
    static const QList<int> k = [] {
        QList<int> wynik;
        for (int c = 0; c < KolumnSiatkiPaczki; ++c)
            if (!QList<int>{PaczkaNazwa1, PaczkaNazwa2, PaczkaTytulem, PaczkaUlica, PaczkaAdres, PaczkaBank}
                     .contains(KolumnySiatkiPaczki[size_t(c)].pole))
                wynik.append(c);
        return wynik;
    }();
    return k;
}

// What the window does to show a package: the view read, each column's width taken from its longest text,
// the rows in sight drawn.
porownanie::Pomiar pokazanieTramel(int przelewow) {
    return [przelewow](benchmark::State& stan) {
        const Paczka& p = paczka(przelewow);
        for (auto _ : stan) {
            const WidokPaczki widok = CzytajWidokPaczki(p.sciezka, {Dzis.year(), Dzis.month(), 1}, false);
            if (widok.wiersze.size() != przelewow) stan.SkipWithError("wrong row count");
            qsizetype znakow = 0;
            for (const QString& t : widok.wiersze.najdluzsze(kolumnyLiczbowe()))
                znakow += t.size();
            for (int w = 0; w < qMin(przelewow, WierszyWidocznych); ++w)
                for (int k = 0; k < KolumnSiatkiPaczki; ++k)
                    znakow += widok.wiersze.tekst(w, k).size();
            benchmark::DoNotOptimize(znakow);
            benchmark::DoNotOptimize(widok.splacono);
        }
    };
}

// The record the program appends, and the table it leaves, made once by the program's own writers.
struct Dopisek {
    std::string rekord;
    std::string numeracja;
};
Dopisek dopisekProgramu(int przelewow) {
    const Paczka& p = paczka(przelewow);
    const RekordPaczki rekord = RekordPrzelewuRecznego(Przelew(przelewow + 1), RodzajPrzelewu::Przelew, Dzis,
                                                       1, przelewow + 1, false);
    QList<LiniaNumeracji> linie = NowaNumeracja(TypNumeracji::Ciagla);
    linie[Dzis.month() - 1] = {Dzis.month(), 1, 1, 1, przelewow + 1, "c"};
    ZapiszNumeracje(p.numeracja, linie);
    Dopisek d{ZlozRekord(rekord, Uklad::RekordWLinii).toStdString(), CzytajPlik(p.numeracja).toStdString()};
    p.przywroc();
    return d;
}

porownanie::Pomiar dodaniePodloga(int przelewow) {
    return [przelewow](benchmark::State& stan) {
        const Paczka& p = paczka(przelewow);
        const Dopisek d = dopisekProgramu(przelewow);
        const std::string sciezka = p.sciezka.toStdString(), numeracja = p.numeracja.toStdString();
        for (auto _ : stan) {
            stan.PauseTiming();
            p.przywroc();
            stan.ResumeTiming();
            if (!podloga::DopiszDoPaczki(sciezka, numeracja, d.rekord, d.numeracja, WierszyWidocznych))
                stan.SkipWithError("not stored");
        }
        // The package as the showing benchmarks expect it, whichever runs next.
        p.przywroc();
    };
}

// The package read to decide the case, the record appended, the table rewritten, the package shown.
porownanie::Pomiar dodanieTramel(int przelewow) {
    return [przelewow](benchmark::State& stan) {
        const Paczka& p = paczka(przelewow);
        DodawanieDoPaczki dodawanie;
        DodawanieDoPaczki::Dane d;
        d.folderDanych = p.katalog.path();
        d.dzis = Dzis;
        d.dataDzis = "08-07-2020";
        d.przelew = Przelew(przelewow + 1);
        for (auto _ : stan) {
            stan.PauseTiming();
            p.przywroc();
            stan.ResumeTiming();
            const DodawanieDoPaczki::Wynik w = dodawanie.dodaj(d);
            if (!w.zapisano || w.widok->wiersze.size() != przelewow + 1) stan.SkipWithError("not stored");
            benchmark::DoNotOptimize(w.widok->splacono);
        }
        p.przywroc();
    };
}
} // namespace

int main(int argc, char** argv) {
    for (int przelewow : {500, 5000}) {
        const std::string rozmiar = std::to_string(przelewow);
        porownanie::Para("PokazaniePaczki/" + rozmiar, pokazaniePodloga(przelewow),
                         pokazanieTramel(przelewow));
        porownanie::Para("DodaniePrzelewu/" + rozmiar, dodaniePodloga(przelewow), dodanieTramel(przelewow));
    }
    return porownanie::Uruchom(argc, argv);
}
