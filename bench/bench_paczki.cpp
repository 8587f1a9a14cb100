// Building the month's package list over 99 packages of 500 transfers each, beside a plain read of the
// same files. The list should cost at most five plain reads.
#include "shared/Kodowanie.h"
#include "shared/PlikDanych.h"
#include "transfers/ListaPaczek.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int Paczek = NajwiekszyNumerPaczki;
constexpr int Przelewow = 500;
constexpr int Rok = 2020;
constexpr int Miesiac = 7;

QByteArray paczka(int numer) {
    QList<RekordPaczki> rekordy;
    for (int i = 1; i <= Przelewow; ++i) {
        PrzelewReczny p;
        p.nazwa1 = QString::fromUtf8("Przedsiębiorstwo Handlowe Żuraw %1").arg(i);
        p.nazwa2 = QString::fromUtf8("Spółka z ograniczoną odpowiedzialnością");
        p.konto = "12345678901234567890123456";
        p.kwotaNetto = QStringLiteral("%1,%2").arg(i * 7).arg(i % 100, 2, 10, QLatin1Char('0'));
        p.vat = "23";
        p.kwotaBrutto = QStringLiteral("%1,%2").arg(i * 9).arg(i % 100, 2, 10, QLatin1Char('0'));
        p.tytul = QStringLiteral("Faktura FV/%1/07/2020").arg(i);
        p.ulica = QString::fromUtf8("Długa");
        p.numerDomu = "15a";
        p.adres = QString::fromUtf8("Łódź");
        p.kod = "90-001";
        p.skrot = "ZURAW";
        p.bank = "PKO BP S.A.";
        p.nip = "1234563218";
        p.kodIden = "K1";
        rekordy.append(RekordPrzelewuRecznego(p, RodzajPrzelewu::Przelew, QDate(2020, 7, 8), numer, i, i == 1));
    }
    return ZlozRekordy(rekordy, Uklad::RekordWLinii);
}

struct Miesiac99 {
    QTemporaryDir katalog;
    QStringList pliki;
    Miesiac99() {
        QDir(katalog.path()).mkdir("Paczki");
        QList<LiniaNumeracji> linie = NowaNumeracja(TypNumeracji::Ciagla);
        linie[Miesiac - 1] = {Miesiac, 1, Paczek, 1, Paczek * Przelewow, "c"};
        ZapiszNumeracje(SciezkaNumeracji(katalog.path(), Rok), linie);
        for (int n = 1; n <= Paczek; ++n) {
            pliki.append(*SciezkaPlikuPaczki(katalog.path(), Rok, Miesiac, n));
            ZapiszBezpiecznie(pliki.last(), paczka(n));
        }
    }
};

Miesiac99& miesiac() {
    static Miesiac99 m;
    return m;
}

void ZwyklyOdczyt(benchmark::State& stan) {
    miesiac();
    for (auto _ : stan) {
        for (const QString& sciezka : miesiac().pliki) {
            QFile f(sciezka);
            f.open(QIODevice::ReadOnly);
            QByteArray b = f.readAll();
            benchmark::DoNotOptimize(b.data());
        }
    }
}

// The plain read the goal is measured against: every file decoded and cut into lines.
void OdczytLinii(benchmark::State& stan) {
    miesiac();
    for (auto _ : stan) {
        for (const QString& sciezka : miesiac().pliki) {
            QFile f(sciezka);
            f.open(QIODevice::ReadOnly);
            const QStringList linie = Dekoduj1250(f.readAll()).split(QStringLiteral("\r\n"));
            benchmark::DoNotOptimize(linie.data());
        }
    }
}

// The record reader alone, for telling its share from the list's own work.
void CzytanieRekordowPaczek(benchmark::State& stan) {
    miesiac();
    for (auto _ : stan) {
        for (const QString& sciezka : miesiac().pliki) {
            const OdczytRekordow o = CzytajPaczke(sciezka);
            benchmark::DoNotOptimize(o.rekordy.data());
        }
    }
}

void ListaPaczekMiesiaca(benchmark::State& stan) {
    miesiac();
    for (auto _ : stan) {
        const ListaPaczek lista = CzytajListePaczek(miesiac().katalog.path(), Rok, Miesiac, false);
        if (lista.przelewowMiesiaca != Paczek * Przelewow) stan.SkipWithError("wrong transfer count");
        benchmark::DoNotOptimize(lista.bruttoMiesiaca);
    }
}
} // namespace

BENCHMARK(ZwyklyOdczyt)->Unit(benchmark::kMillisecond);
BENCHMARK(OdczytLinii)->Unit(benchmark::kMillisecond);
BENCHMARK(CzytanieRekordowPaczek)->Unit(benchmark::kMillisecond);
BENCHMARK(ListaPaczekMiesiaca)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
