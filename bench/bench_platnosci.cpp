// The payments window opened over a month of 1 000 Kolmar purchase invoices, beside a plain read of the
// same files. The opening should cost at most five plain reads.
#include "invoices/frmPlatnosciZ.h"
#include "kolmar/PlikFakturyZakupu.h"
#include "shared/Kodowanie.h"
#include "shared/PlikDanych.h"
#include "shared/ZegarStaly.h"
#include "shared/modZmiene.h"
#include "shared/platforma/SiatkaWirtualna.h"

#include "GlownaZOknami.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int Faktur = 1000;
constexpr int Pozycji = 5;

// An invoice as Kolmar writes it: a header and its lines, bare decimals and quoted texts.
QByteArray Faktura(int numer) {
    const QString nazwa = NazwaFakturyZakupu(2024, 7, numer);
    QString t =
        QStringLiteral("\"%1\",\"Przedsiębiorstwo Handlowe Żuraw %2\",\"Spółka z o.o.\",\"1234563218\","
                       "\"90-001\",\"Łódź\",\"Długa\",\"%3\",\"\",\"ZURAW%2\",0,1.5,\"V%4\",,"
                       "\"12 3456 7890 1234 5678 9012 3456 \",\"FV %2/07/2024\",\"03-07-2024\","
                       "\"Przelew 14 dni\",\"17-07-2024\"\r\n")
            .arg(numer % 3 ? QString() : QStringLiteral("01    100,002024-07-10"))
            .arg(numer)
            .arg(numer % 200)
            .arg(nazwa);
    for (int p = 1; p <= Pozycji; ++p)
        t += QStringLiteral(
                 "\"Cement %1 kg\",12.5,\"10\",125,\"23\",153.75,0,\"szt\",\"03-07-2024\",15,18.45,"
                 "\"FV %2/07/2024\",\"ZURAW%2\",\"BUD\",\"A\",\"\",\"K1/%1\",\"23.64.10\",\"C25\"\r\n")
                 .arg(p)
                 .arg(numer);
    return Koduj1250(t);
}

struct Kolmar {
    QTemporaryDir katalog;
    QString faktury = katalog.filePath("FIRMA/Faktury");
    Kolmar() {
        QDir(katalog.path()).mkpath("FIRMA/Faktury");
        QDir(katalog.path()).mkpath("FIRMA/Parametry");
        QByteArray numeracja;
        for (int m = 1; m <= 12; ++m)
            numeracja += QByteArray::number(m) + ",1," + QByteArray::number(m == 7 ? Faktur : 0) + "\r\n";
        ZapiszBezpiecznie(katalog.filePath("FIRMA/Parametry/NumZ24.dat"), numeracja);
        for (int n = 1; n <= Faktur; ++n)
            ZapiszBezpiecznie(QDir(faktury).filePath(NazwaFakturyZakupu(2024, 7, n)), Faktura(n));
    }
};

Kolmar& kolmar() {
    static Kolmar k;
    return k;
}

// What the goal is measured against: every invoice file read, decoded and cut into lines.
void OdczytFaktur(benchmark::State& stan) {
    const QDir folder(kolmar().faktury);
    for (auto _ : stan) {
        qsizetype linii = 0;
        for (int n = 1; n <= Faktur; ++n) {
            QFile f(folder.filePath(NazwaFakturyZakupu(2024, 7, n)));
            f.open(QIODevice::ReadOnly);
            linii += Dekoduj1250(f.readAll()).split(QStringLiteral("\r\n")).size();
        }
        benchmark::DoNotOptimize(linii);
    }
}

void OtwarcieOkna(benchmark::State& stan) {
    ZegarStaly zegar{QDateTime(QDate(2024, 7, 16), QTime(9, 0))};
    StanWspolny& z = Zm();
    z.SciezkaKolmar = kolmar().katalog.path();
    z.FolderFirmyKolmar = QStringLiteral("FIRMA");
    for (auto _ : stan) {
        frmPlatnosciZ& okno = RejestrOkien::Zaladuj<frmPlatnosciZ>();
        if (okno.findChild<SiatkaWirtualna*>("MSFlexGrid11")->Rows() != Faktur + 1)
            stan.SkipWithError("wrong row count");
        stan.PauseTiming();
        RejestrOkien::ZwolnijWszystkie();
        stan.ResumeTiming();
    }
}
} // namespace

BENCHMARK(OdczytFaktur)->Unit(benchmark::kMillisecond);
BENCHMARK(OtwarcieOkna)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return UruchomZOknami(argc, argv);
}
