// A package of 500 transfers: showing its contents, and adding one more transfer to it, each beside a
// plain read of the same file. Either should cost at most five plain reads.
#include "shared/Kodowanie.h"
#include "shared/PlikDanych.h"
#include "transfers/DodawanieDoPaczki.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikPaczki.h"
#include "transfers/PokazanaPaczka.h"
#include "transfers/SciezkaPlikuPaczki.h"
#include "transfers/ZapisyPaczek.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int Przelewow = 500;
const QDate Dzis(2020, 7, 8);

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

struct Paczka500 {
    QTemporaryDir katalog;
    QString sciezka;
    QByteArray bajty;
    QByteArray numeracja;
    Paczka500() {
        QDir(katalog.path()).mkdir("Paczki");
        QList<LiniaNumeracji> linie = NowaNumeracja(TypNumeracji::Ciagla);
        linie[Dzis.month() - 1] = {Dzis.month(), 1, 1, 1, Przelewow, "c"};
        ZapiszNumeracje(SciezkaNumeracji(katalog.path(), Dzis.year()), linie);
        numeracja = CzytajPlik(SciezkaNumeracji(katalog.path(), Dzis.year()));
        sciezka = *SciezkaPlikuPaczki(katalog.path(), Dzis.year(), Dzis.month(), 1);
        QList<RekordPaczki> rekordy;
        for (int i = 1; i <= Przelewow; ++i)
            rekordy.append(RekordPrzelewuRecznego(Przelew(i), RodzajPrzelewu::Przelew, Dzis, 1, i, i == 1));
        bajty = ZlozRekordy(rekordy, Uklad::RekordWLinii);
        przywroc();
    }
    void przywroc() const {
        ZapiszBezpiecznie(sciezka, bajty);
        ZapiszBezpiecznie(SciezkaNumeracji(katalog.path(), Dzis.year()), numeracja);
    }
};

Paczka500& paczka() {
    static Paczka500 p;
    return p;
}

// What the goal is measured against: the file read, decoded and cut into lines.
void OdczytPaczki(benchmark::State& stan) {
    for (auto _ : stan) {
        QFile f(paczka().sciezka);
        f.open(QIODevice::ReadOnly);
        const QStringList linie = Dekoduj1250(f.readAll()).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(linie.data());
    }
}

// The record reader with every item decoded, and nothing else: what showing a package stands on, for
// telling the reader's share from the view's own work.
void CzytanieElementow(benchmark::State& stan) {
    for (auto _ : stan) {
        const ElementyPaczki elementy = CzytajElementyPaczki(paczka().sciezka);
        qsizetype znakow = 0;
        for (const Element& e : elementy.odczyt.elementy)
            znakow += e.tekst().size();
        benchmark::DoNotOptimize(znakow);
    }
}

void PokazaniePaczki(benchmark::State& stan) {
    for (auto _ : stan) {
        const WidokPaczki widok = CzytajWidokPaczki(paczka().sciezka, {Dzis.year(), Dzis.month(), 1}, false);
        if (widok.wiersze.size() != Przelewow) stan.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(widok.splacono);
    }
}

// The package read to decide the case, the record appended, the table rewritten, the package shown.
void DodaniePrzelewu(benchmark::State& stan) {
    ZapisyPaczek zapisy;
    DodawanieDoPaczki dodawanie(zapisy);
    DodawanieDoPaczki::Dane d;
    d.folderDanych = paczka().katalog.path();
    d.dzis = Dzis;
    d.dataDzis = "08-07-2020";
    d.przelew = Przelew(Przelewow + 1);
    for (auto _ : stan) {
        stan.PauseTiming();
        paczka().przywroc();
        stan.ResumeTiming();
        const DodawanieDoPaczki::Wynik w = dodawanie.dodaj(d);
        if (!w.zapisano || w.widok->wiersze.size() != Przelewow + 1) stan.SkipWithError("not stored");
        benchmark::DoNotOptimize(w.widok->splacono);
    }
}
} // namespace

BENCHMARK(OdczytPaczki)->Unit(benchmark::kMicrosecond);
BENCHMARK(CzytanieElementow)->Unit(benchmark::kMicrosecond);
BENCHMARK(PokazaniePaczki)->Unit(benchmark::kMicrosecond);
BENCHMARK(DodaniePrzelewu)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
