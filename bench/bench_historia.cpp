// Listing a history file of 100 000 records (with a print entry after every tenth), beside a plain read of
// the same file. The list should cost at most five plain reads.
#include "history/FiltrHistorii.h"
#include "history/ListaHistorii.h"
#include "shared/Kodowanie.h"
#include "shared/PlikDanych.h"
#include "transfers/PlikHistorii.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int Rekordow = 100000;

struct Historia {
    QTemporaryDir katalog;
    QString plik = katalog.filePath("FIRMA.dat");
    Historia() {
        QByteArray dane;
        for (int i = 1; i <= Rekordow; ++i) {
            TekstyRekorduPaczki t;
            t[PaczkaNazwa1] = QString::fromUtf8("Przedsiębiorstwo Handlowe Żuraw %1").arg(i);
            t[PaczkaNazwa2] = QString::fromUtf8("Spółka z ograniczoną odpowiedzialnością");
            t[PaczkaKonto] = "12345678901234567890123456";
            t[PaczkaKwotaN] = QStringLiteral("%1,%2").arg(i * 7).arg(i % 100, 2, 10, QLatin1Char('0'));
            t[PaczkaVat] = "23";
            t[PaczkaKwotaB] = QStringLiteral("%1,%2").arg(i * 9).arg(i % 100, 2, 10, QLatin1Char('0'));
            t[PaczkaSplacono] = t[PaczkaKwotaB];
            t[PaczkaTytulem] = QStringLiteral("Faktura FV/%1/07/2020").arg(i);
            t[PaczkaTerminSplaty] = "2020-07-15";
            t[PaczkaDataSplaty] = QStringLiteral("2020-%1-08").arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
            t[PaczkaUlica] = QString::fromUtf8("Długa");
            t[PaczkaNrDomu] = "15a";
            t[PaczkaAdres] = QString::fromUtf8("Łódź");
            t[PaczkaKod] = "90-001";
            t[PaczkaSkrot] = i % 2 ? "ZURAW" : "ABC";
            t[PaczkaBank] = "PKO BP S.A.";
            t[PaczkaNrPaczki] = "03";
            t[PaczkaNip] = "1234563218";
            dane += ZlozRekordyHistorii({RekordHistorii(t, i % 500 + 1)});
            if (i % 10 == 0)
                dane += ZlozRekord(
                    ElementyWpisuWydruku({QDate(2020, 7, 8), "ZURAW", "12 3456", "12,50", "Zaliczka"}),
                    Uklad::ElementWLinii);
        }
        ZapiszBezpiecznie(plik, dane);
    }
};

Historia& historia() {
    static Historia h;
    return h;
}

// The plain read the goal is measured against: the file decoded and cut into lines.
void OdczytLinii(benchmark::State& stan) {
    for (auto _ : stan) {
        QFile f(historia().plik);
        f.open(QIODevice::ReadOnly);
        const QStringList linie = Dekoduj1250(f.readAll()).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(linie.data());
    }
}

// The history file's reader alone, for telling its share from the list's own work.
void CzytanieHistorii(benchmark::State& stan) {
    for (auto _ : stan) {
        const PlikHistorii h = CzytajHistorie(historia().plik);
        benchmark::DoNotOptimize(h.wpisy.data());
    }
}

void ListaHistoriiCala(benchmark::State& stan) {
    for (auto _ : stan) {
        const ListaHistorii lista = CzytajListeHistorii(historia().plik, PlikListy::Biezacy);
        if (lista.wiersze.size() != Rekordow) stan.SkipWithError("wrong record count");
        benchmark::DoNotOptimize(lista.suma);
    }
}

void ListaHistoriiWybrana(benchmark::State& stan) {
    const auto filtr = FiltrHistorii::Utworz("zur", "01-03-2020", "30-09-2020");
    for (auto _ : stan) {
        const ListaHistorii lista = CzytajListeHistorii(historia().plik, PlikListy::Biezacy, &*filtr);
        benchmark::DoNotOptimize(lista.suma);
    }
}
} // namespace

BENCHMARK(OdczytLinii)->Unit(benchmark::kMillisecond);
BENCHMARK(CzytanieHistorii)->Unit(benchmark::kMillisecond);
BENCHMARK(ListaHistoriiCala)->Unit(benchmark::kMillisecond);
BENCHMARK(ListaHistoriiWybrana)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
