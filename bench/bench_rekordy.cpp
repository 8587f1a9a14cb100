// Reading and writing a 50 000-record contractor register (29 items a record) with the record reader and
// writer, beside a plain read of the same bytes. The parse should cost at most five plain reads.
#include "shared/Kodowanie.h"
#include "shared/PlikDanych.h"
#include "shared/ZapisSekwencyjny.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int Rekordow = 50000;
constexpr int Elementow = 29;

QList<Rekord> rejestr() {
    QList<Rekord> rekordy;
    rekordy.reserve(Rekordow);
    for (int r = 0; r < Rekordow; ++r) {
        Rekord rek;
        for (int i = 0; i < Elementow; ++i) {
            if (i % 7 == 3)
                rek.append(Element::Pusty());
            else if (i % 5 == 1)
                rek.append(Element::Liczba(double(r) + 0.25 * i));
            else
                rek.append(Element::Tekst(
                    QString::fromUtf8("Przedsiębiorstwo Łódzkie %1, ul. Żółta %2").arg(r).arg(i)));
        }
        rekordy.append(rek);
    }
    return rekordy;
}

struct Plik {
    QTemporaryDir katalog;
    QString sciezka = katalog.filePath("kontrah.dta");
    Plik() { ZapiszBezpiecznie(sciezka, ZlozRekordy(rejestr(), Uklad::RekordWLinii)); }
};

Plik& plik() {
    static Plik p;
    return p;
}

void ZwyklyOdczyt(benchmark::State& stan) {
    plik();
    for (auto _ : stan) {
        QFile f(plik().sciezka);
        f.open(QIODevice::ReadOnly);
        QByteArray b = f.readAll();
        benchmark::DoNotOptimize(b.data());
        stan.SetBytesProcessed(stan.bytes_processed() + b.size());
    }
}

// A plain text read: the same bytes decoded and cut into lines, one string a line.
void OdczytLinii(benchmark::State& stan) {
    plik();
    for (auto _ : stan) {
        QFile f(plik().sciezka);
        f.open(QIODevice::ReadOnly);
        const QStringList linie = Dekoduj1250(f.readAll()).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(linie.data());
    }
}

void CzytanieRekordow(benchmark::State& stan) {
    plik();
    for (auto _ : stan) {
        const OdczytRekordow o = CzytajRekordy(plik().sciezka, Elementow);
        if (o.rekordy.size() != Rekordow) stan.SkipWithError("wrong record count");
        benchmark::DoNotOptimize(o.rekordy.data());
    }
}

void PisanieRekordow(benchmark::State& stan) {
    const QList<Rekord> rekordy = rejestr();
    QTemporaryDir katalog;
    for (auto _ : stan)
        ZapiszBezpiecznie(katalog.filePath("kontrah.dta"), ZlozRekordy(rekordy, Uklad::RekordWLinii));
}
} // namespace

BENCHMARK(ZwyklyOdczyt)->Unit(benchmark::kMillisecond);
BENCHMARK(OdczytLinii)->Unit(benchmark::kMillisecond);
BENCHMARK(CzytanieRekordow)->Unit(benchmark::kMillisecond);
BENCHMARK(PisanieRekordow)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
