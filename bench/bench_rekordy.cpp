// The record reader and writer on a contractor register of 50 000 records of 29 items (45 MB), each beside
// its floor: a tight reader, and a tight writer with the same safe rewrite.
#include "Fixtury.h"
#include "Podloga.h"
#include "Porownanie.h"
#include "shared/PlikDanych.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
struct Plik {
    QTemporaryDir katalog;
    QString sciezka = katalog.filePath(fixtury::NazwaRejestru());
    QByteArray bajty = fixtury::PlikRejestru();
    Plik() { ZapiszBezpiecznie(sciezka, bajty); }
};

Plik& plik() {
    static Plik p;
    return p;
}

// The two readers must agree, or the comparison means nothing.
bool zgodne(const OdczytRekordow& o, const podloga::Rekordy& p) {
    if (o.blad != 0 || p.uciety || qsizetype(p.rekordow) != o.rekordy.size()) return false;
    for (qsizetype r = 0; r < o.rekordy.size(); r += 997) {
        for (int i = 0; i < fixtury::ElementowRejestru; ++i) {
            const podloga::Element& e = p.elementy[size_t(r) * fixtury::ElementowRejestru + size_t(i)];
            const std::u16string tekst = podloga::Dekoduj1250(p.dane.data() + e.poczatek, e.dlugosc);
            if (o.rekordy[r][i].tekst() != QStringView(tekst)) return false;
        }
    }
    return true;
}

void CzytaniePodloga(benchmark::State& stan) {
    const std::string sciezka = plik().sciezka.toStdString();
    for (auto _ : stan) {
        const podloga::Rekordy p = podloga::CzytajRekordy(sciezka, fixtury::ElementowRejestru);
        benchmark::DoNotOptimize(p.elementy.data());
    }
}

void CzytanieTramel(benchmark::State& stan) {
    if (!zgodne(CzytajRekordy(plik().sciezka, fixtury::ElementowRejestru),
                podloga::CzytajRekordy(plik().sciezka.toStdString(), fixtury::ElementowRejestru)))
        stan.SkipWithError("the readers disagree");
    for (auto _ : stan) {
        const OdczytRekordow o = CzytajRekordy(plik().sciezka, fixtury::ElementowRejestru);
        benchmark::DoNotOptimize(o.rekordy.data());
    }
}

// The floor's writer starts from the same values in its own form.
std::vector<std::vector<podloga::Wartosc>> wartosciPodlogi(const QList<Rekord>& rekordy) {
    std::vector<std::vector<podloga::Wartosc>> wynik;
    for (const Rekord& r : rekordy) {
        wynik.emplace_back();
        for (const Element& e : r)
            wynik.back().push_back({podloga::Rodzaj(e.rodzaj()), e.tekst().toStdU16String()});
    }
    return wynik;
}

void PisaniePodloga(benchmark::State& stan) {
    const auto rekordy = wartosciPodlogi(fixtury::Rejestr());
    if (podloga::ZlozRekordy(rekordy) != plik().bajty.toStdString())
        stan.SkipWithError("the writers disagree");
    QTemporaryDir katalog;
    const std::string sciezka = katalog.filePath("kontrah.dta").toStdString();
    for (auto _ : stan)
        if (!podloga::ZapiszBezpiecznie(sciezka, podloga::ZlozRekordy(rekordy)))
            stan.SkipWithError("write failed");
}

void PisanieTramel(benchmark::State& stan) {
    const QList<Rekord> rekordy = fixtury::Rejestr();
    QTemporaryDir katalog;
    for (auto _ : stan)
        ZapiszBezpiecznie(katalog.filePath("kontrah.dta"), ZlozRekordy(rekordy, Uklad::RekordWLinii));
}
} // namespace

int main(int argc, char** argv) {
    porownanie::Para("CzytanieRejestru", CzytaniePodloga, CzytanieTramel);
    porownanie::Para("PisanieRejestru", PisaniePodloga, PisanieTramel);
    return porownanie::Uruchom(argc, argv);
}
