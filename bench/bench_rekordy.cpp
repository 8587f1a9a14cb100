// The record reader and writer on a contractor register of 5 000 and of 50 000 records of 29 items (4.5 and
// 45 MB), each beside its floor: a tight reader, and a tight writer with the same safe rewrite.
#include "Fixtury.h"
#include "Podloga.h"
#include "Porownanie.h"
#include "shared/PlikDanych.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace {
struct Plik {
    int rekordow;
    QTemporaryDir katalog;
    QString sciezka = katalog.filePath(fixtury::NazwaRejestru());
    QByteArray bajty = fixtury::PlikRejestru(rekordow);
    explicit Plik(int n) : rekordow(n) { ZapiszBezpiecznie(sciezka, bajty); }
};

// The register of `rekordow` records, written once for every benchmark of that size.
Plik& plik(int rekordow) {
    static std::map<int, Plik> pliki;
    return pliki.try_emplace(rekordow, rekordow).first->second;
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

void CzytaniePodloga(benchmark::State& stan, int rekordow) {
    const std::string sciezka = plik(rekordow).sciezka.toStdString();
    for (auto _ : stan) {
        const podloga::Rekordy p = podloga::CzytajRekordy(sciezka, fixtury::ElementowRejestru);
        benchmark::DoNotOptimize(p.elementy.data());
    }
}

void CzytanieTramel(benchmark::State& stan, int rekordow) {
    const QString& sciezka = plik(rekordow).sciezka;
    if (!zgodne(CzytajRekordy(sciezka, fixtury::ElementowRejestru),
                podloga::CzytajRekordy(sciezka.toStdString(), fixtury::ElementowRejestru)))
        stan.SkipWithError("the readers disagree");
    for (auto _ : stan) {
        const OdczytRekordow o = CzytajRekordy(sciezka, fixtury::ElementowRejestru);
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

void PisaniePodloga(benchmark::State& stan, int rekordow) {
    const auto rekordy = wartosciPodlogi(fixtury::Rejestr(rekordow));
    if (podloga::ZlozRekordy(rekordy) != plik(rekordow).bajty.toStdString())
        stan.SkipWithError("the writers disagree");
    QTemporaryDir katalog;
    const std::string sciezka = katalog.filePath("kontrah.dta").toStdString();
    for (auto _ : stan)
        if (!podloga::ZapiszBezpiecznie(sciezka, podloga::ZlozRekordy(rekordy)))
            stan.SkipWithError("write failed");
}

void PisanieTramel(benchmark::State& stan, int rekordow) {
    const QList<Rekord> rekordy = fixtury::Rejestr(rekordow);
    QTemporaryDir katalog;
    for (auto _ : stan)
        ZapiszBezpiecznie(katalog.filePath("kontrah.dta"), ZlozRekordy(rekordy, Uklad::RekordWLinii));
}
} // namespace

int main(int argc, char** argv) {
    for (const int rekordow : {fixtury::RekordowRejestru / 10, fixtury::RekordowRejestru}) {
        const std::string rozmiar = "/" + std::to_string(rekordow);
        const auto przy = [rekordow](void (*pomiar)(benchmark::State&, int)) {
            return [rekordow, pomiar](benchmark::State& stan) { pomiar(stan, rekordow); };
        };
        porownanie::Para("CzytanieRejestru" + rozmiar, przy(CzytaniePodloga), przy(CzytanieTramel));
        porownanie::Para("PisanieRejestru" + rozmiar, przy(PisaniePodloga), przy(PisanieTramel));
    }
    return porownanie::Uruchom(argc, argv);
}
