// The contractor list over a register of 50 000 contractors: its load and a search that scans every cell,
// beside a plain read of the same file. Load and search together should cost at most five plain reads.
#include "contractors/PlikKontrahentow.h"
#include "contractors/frmKontrahenci.h"
#include "shared/Kodowanie.h"
#include "shared/Komunikaty.h"
#include "shared/PlikDanych.h"
#include "shared/modZmiene.h"
#include "shared/platforma/SiatkaWirtualna.h"

#include "GlownaZOknami.h"
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int Kontrahentow = 50000;
const QString Szukany = QStringLiteral("OSTATNI TYTUL");

QList<Rekord> rejestr() {
    QList<Rekord> rekordy;
    rekordy.reserve(Kontrahentow);
    for (int i = 1; i <= Kontrahentow; ++i) {
        Kontrahent k;
        k[PoleK::NrKol] = QString::number(i);
        k[PoleK::Nazwa] = QString::fromUtf8("Przedsiębiorstwo Handlowe Żuraw %1").arg(i);
        k[PoleK::Imie] = QString::fromUtf8("Spółka z o.o.");
        k[PoleK::Miejscowosc] = QString::fromUtf8("Łódź");
        k[PoleK::Ulica] = QString::fromUtf8("Długa");
        k[PoleK::Kod] = QStringLiteral("90-001");
        k[PoleK::Nip] = QStringLiteral("1234563218");
        k[PoleK::Svat] = QStringLiteral("V");
        k[PoleK::Poczta] = QString::fromUtf8("Łódź");
        k[PoleK::NrDomu] = QString::number(i % 200);
        k[PoleK::Konto] =
            QStringLiteral("12 3456 7890 1234 5678 9012 %1").arg(i % 10000, 4, 10, QLatin1Char('0'));
        k[PoleK::Skrot] = QStringLiteral("ZURAW%1").arg(i);
        k[PoleK::Bank] = QStringLiteral("PKO BP");
        k[PoleK::OstVat] = QStringLiteral("23");
        k[PoleK::OstKwota] = QStringLiteral("%1,50").arg(i);
        k[PoleK::Tytul] =
            (i == Kontrahentow ? Szukany : QStringLiteral("FAKTURA %1").arg(i)).leftJustified(105);
        k[PoleK::Waluta] = QStringLiteral("PLN");
        rekordy.append(NowyRekordKontrahenta(k));
    }
    return rekordy;
}

struct Folder {
    QTemporaryDir katalog;
    QString sciezka = katalog.filePath(NazwaPlikuKontrahentow);
    Folder() { ZapiszBezpiecznie(sciezka, ZlozRekordy(rejestr(), Uklad::ElementWLinii)); }
};

Folder& folder() {
    static Folder f;
    return f;
}

// The search's input box answers with the text sought; a match means no other box.
class OdpowiedziBench : public OknaDialogowe {
  public:
    Odpowiedz pokaz(const Komunikat&) override { return Odpowiedz::Nie; }
    std::optional<QString> zapytaj(const Zapytanie&) override { return Szukany; }
};

void OdczytLinii(benchmark::State& stan) {
    folder();
    for (auto _ : stan) {
        QFile f(folder().sciezka);
        f.open(QIODevice::ReadOnly);
        const QStringList linie = Dekoduj1250(f.readAll()).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(linie.data());
    }
}

void LadowanieListy(benchmark::State& stan) {
    Zm().SciezkaDanych = folder().katalog.path();
    for (auto _ : stan) {
        frmKontrahenci& lista = RejestrOkien::Zaladuj<frmKontrahenci>();
        if (lista.findChild<SiatkaWirtualna*>("MSFlexGrid4")->Rows() != Kontrahentow + 1)
            stan.SkipWithError("wrong row count");
        stan.PauseTiming();
        RejestrOkien::ZwolnijWszystkie();
        stan.ResumeTiming();
    }
}

void LadowanieIWyszukiwanie(benchmark::State& stan) {
    Zm().SciezkaDanych = folder().katalog.path();
    OdpowiedziBench okna;
    OknaDialogowe* poprzednie = UstawOknaDialogowe(&okna);
    for (auto _ : stan) {
        frmKontrahenci& lista = RejestrOkien::Zaladuj<frmKontrahenci>();
        lista.findChild<QPushButton*>("cmdZnajdzK")->click();
        if (lista.findChild<SiatkaWirtualna*>("MSFlexGrid4")->Row() != Kontrahentow)
            stan.SkipWithError("search did not end on the last row");
        stan.PauseTiming();
        RejestrOkien::ZwolnijWszystkie();
        stan.ResumeTiming();
    }
    UstawOknaDialogowe(poprzednie);
}
} // namespace

BENCHMARK(OdczytLinii)->Unit(benchmark::kMillisecond);
BENCHMARK(LadowanieListy)->Unit(benchmark::kMillisecond);
BENCHMARK(LadowanieIWyszukiwanie)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return UruchomZOknami(argc, argv);
}
