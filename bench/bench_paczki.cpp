// The month's package list over 99 packages of 500 transfers, and the record reader alone over the same
// files, in both layouts the program writes (one record a line by appends, one item a line by rewrites), each
// beside its floor.
#include "Fixtury.h"
#include "Podloga.h"
#include "Porownanie.h"
#include "transfers/ListaPaczek.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
using fixtury::Miesiac;
using fixtury::Paczek;
using fixtury::Przelewow;
using fixtury::Rok;

struct Miesiace {
    QTemporaryDir katalog;
    Miesiace() {
        for (Uklad uklad : {Uklad::RekordWLinii, Uklad::ElementWLinii})
            fixtury::ZapiszMiesiac(folder(uklad), uklad);
    }
    QString folder(Uklad uklad) const { return katalog.filePath(fixtury::NazwaUkladu(uklad)); }
    QStringList pliki(Uklad uklad) const {
        QStringList wynik;
        for (int n = 1; n <= Paczek; ++n)
            wynik.append(*SciezkaPlikuPaczki(folder(uklad), Rok, Miesiac, n));
        return wynik;
    }
};

const Miesiace& miesiace() {
    static const Miesiace m;
    return m;
}

bool zgodne(const ListaPaczek& l, const podloga::Lista& p) {
    if (l.blad != 0 || l.paczki.size() != qsizetype(p.paczki.size()) || l.bruttoMiesiaca != p.brutto ||
        l.przelewowMiesiaca != qsizetype(p.przelewow))
        return false;
    for (qsizetype i = 0; i < l.paczki.size(); ++i) {
        const PaczkaNaLiscie& a = l.paczki[i];
        const podloga::Paczka& b = p.paczki[size_t(i)];
        if (a.netto != b.netto || a.vat != b.vat || a.brutto != b.brutto || a.splacono != b.splacono ||
            a.przelewow != qsizetype(b.przelewow) || (a.status == StatusPaczki::Zamknieta) != b.zamknieta ||
            a.terminSplaty != QStringView(b.terminSplaty) || a.dataSplaty != QStringView(b.dataSplaty) ||
            a.nrOstatniegoPrzelewu != QStringView(b.nrPrzelewu))
            return false;
    }
    return true;
}

porownanie::Pomiar listaPodloga(Uklad uklad) {
    return [uklad](benchmark::State& stan) {
        const std::string paczki = QDir(miesiace().folder(uklad)).filePath("Paczki").toStdString();
        for (auto _ : stan) {
            const podloga::Lista lista = podloga::CzytajListe(paczki, Rok, Miesiac, Paczek);
            benchmark::DoNotOptimize(lista.brutto);
        }
    };
}

porownanie::Pomiar listaTramel(Uklad uklad) {
    return [uklad](benchmark::State& stan) {
        const QString folder = miesiace().folder(uklad);
        const std::string paczki = QDir(folder).filePath("Paczki").toStdString();
        if (!zgodne(CzytajListePaczek(folder, Rok, Miesiac, false),
                    podloga::CzytajListe(paczki, Rok, Miesiac, Paczek)))
            stan.SkipWithError("the list and its floor disagree");
        for (auto _ : stan) {
            const ListaPaczek lista = CzytajListePaczek(folder, Rok, Miesiac, false);
            benchmark::DoNotOptimize(lista.bruttoMiesiaca);
        }
    };
}

porownanie::Pomiar czytaniePodloga(Uklad uklad) {
    return [uklad](benchmark::State& stan) {
        std::vector<std::string> pliki;
        for (const QString& p : miesiace().pliki(uklad))
            pliki.push_back(p.toStdString());
        for (auto _ : stan) {
            for (const std::string& p : pliki) {
                const podloga::Rekordy r = podloga::CzytajRekordy(p, ElementowPaczki);
                if (r.rekordow != Przelewow) stan.SkipWithError("wrong record count");
                benchmark::DoNotOptimize(r.elementy.data());
            }
        }
    };
}

porownanie::Pomiar czytanieTramel(Uklad uklad) {
    return [uklad](benchmark::State& stan) {
        const QStringList pliki = miesiace().pliki(uklad);
        for (auto _ : stan) {
            for (const QString& p : pliki) {
                const OdczytRekordow o = CzytajPaczke(p);
                if (o.rekordy.size() != Przelewow) stan.SkipWithError("wrong record count");
                benchmark::DoNotOptimize(o.rekordy.data());
            }
        }
    };
}
} // namespace

int main(int argc, char** argv) {
    for (Uklad uklad : {Uklad::RekordWLinii, Uklad::ElementWLinii}) {
        const std::string nazwa = fixtury::NazwaUkladu(uklad).toStdString();
        porownanie::Para("ListaPaczek/" + nazwa, listaPodloga(uklad), listaTramel(uklad));
        porownanie::Para("CzytaniePaczek/" + nazwa, czytaniePodloga(uklad), czytanieTramel(uklad));
    }
    return porownanie::Uruchom(argc, argv);
}
