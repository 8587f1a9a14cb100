// The month's package list over 99 packages of 50 and of 500 transfers (x1, x10), the record reader alone
// over the same files, in both layouts the program writes (one record a line by appends, one item a line by
// rewrites), and the transfer window opened over the month, each beside its floor. They run in one process,
// in turn, so the list is measured after the other benchmarks have left the heap as they leave it.
#include "Fixtury.h"
#include "Podloga.h"
#include "PodlogaPaczek.h"
#include "Porownanie.h"
#include "shared/PlikDanych.h"
#include "shared/ZegarStaly.h"
#include "shared/modZmiene.h"
#include "shared/platforma/RejestrOkien.h"
#include "shared/platforma/Siatka.h"
#include "transfers/ListaPaczek.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"
#include "transfers/frmPrzelewB.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {
using fixtury::Miesiac;
using fixtury::Paczek;
using fixtury::Rok;

struct Rozmiar {
    const char* nazwa;
    int przelewow; // in each package
};
constexpr Rozmiar Rozmiary[] = {{"x1", 50}, {"x10", 500}};

// Each layout and size in a data folder of its own, with what the transfer window needs to load.
struct Miesiace {
    QTemporaryDir katalog;
    Miesiace() {
        for (const Rozmiar& r : Rozmiary) {
            for (Uklad uklad : {Uklad::RekordWLinii, Uklad::ElementWLinii}) {
                const QDir dane(folder(uklad, r));
                fixtury::ZapiszMiesiac(dane.path(), uklad, r.przelewow);
                dane.mkpath(QStringLiteral("DoECorponet"));
                ZapiszBezpiecznie(dane.filePath(QStringLiteral("instalka.dat")),
                                  "\"\",\"" + dane.path().toUtf8() +
                                      "\",\"l\",\"\",\"1\",\"1\",\"F-ra nr.\"\r\n");
                QByteArray firma;
                for (const char* pole :
                     {" 1", "FIRMA", "Nazwa FIRMA", "Druga", "32-400", "Myslenice", "Dluga", "5",
                      "11234563218", "21234563218", "", "41234563218", "N", "1234563218", "", "/ecoFIRMA"})
                    firma += QByteArray("\"") + pole + "\"\r\n";
                ZapiszBezpiecznie(dane.filePath(QStringLiteral("MojaFirma.txt")), firma);
            }
        }
    }
    QString folder(Uklad uklad, const Rozmiar& r) const {
        return katalog.filePath(fixtury::NazwaUkladu(uklad) + QLatin1Char('_') + QLatin1String(r.nazwa));
    }
    std::string paczki(Uklad uklad, const Rozmiar& r) const {
        return QDir(folder(uklad, r)).filePath(QStringLiteral("Paczki")).toStdString();
    }
    QStringList pliki(Uklad uklad, const Rozmiar& r) const {
        QStringList wynik;
        for (int n = 1; n <= Paczek; ++n)
            wynik.append(*SciezkaPlikuPaczki(folder(uklad, r), Rok, Miesiac, n));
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

porownanie::Pomiar listaPodloga(Uklad uklad, Rozmiar r) {
    return [uklad, r](benchmark::State& stan) {
        const std::string paczki = miesiace().paczki(uklad, r);
        for (auto _ : stan) {
            const podloga::Lista lista = podloga::CzytajListeJednymBuforem(paczki, Rok, Miesiac, Paczek);
            benchmark::DoNotOptimize(lista.brutto);
        }
    };
}

porownanie::Pomiar listaTramel(Uklad uklad, Rozmiar r) {
    return [uklad, r](benchmark::State& stan) {
        const QString folder = miesiace().folder(uklad, r);
        if (!zgodne(CzytajListePaczek(folder, Rok, Miesiac, false),
                    podloga::CzytajListeJednymBuforem(miesiace().paczki(uklad, r), Rok, Miesiac, Paczek)))
            stan.SkipWithError("the list and its floor disagree");
        for (auto _ : stan) {
            const ListaPaczek lista = CzytajListePaczek(folder, Rok, Miesiac, false);
            benchmark::DoNotOptimize(lista.bruttoMiesiaca);
        }
    };
}

porownanie::Pomiar czytaniePodloga(Uklad uklad, Rozmiar r) {
    return [uklad, r](benchmark::State& stan) {
        std::vector<std::string> pliki;
        for (const QString& p : miesiace().pliki(uklad, r))
            pliki.push_back(p.toStdString());
        for (auto _ : stan) {
            for (const std::string& p : pliki) {
                const podloga::Rekordy rekordy = podloga::CzytajRekordy(p, ElementowPaczki);
                if (rekordy.rekordow != size_t(r.przelewow)) stan.SkipWithError("wrong record count");
                benchmark::DoNotOptimize(rekordy.elementy.data());
            }
        }
    };
}

porownanie::Pomiar czytanieTramel(Uklad uklad, Rozmiar r) {
    return [uklad, r](benchmark::State& stan) {
        const QStringList pliki = miesiace().pliki(uklad, r);
        for (auto _ : stan) {
            for (const QString& p : pliki) {
                const OdczytRekordow o = CzytajPaczke(p);
                if (o.rekordy.size() != r.przelewow) stan.SkipWithError("wrong record count");
                benchmark::DoNotOptimize(o.rekordy.data());
            }
        }
    };
}

// The window's load on 8 July 2020 with company 1 current: the list read, its rows put in the grid.
porownanie::Pomiar oknoTramel(Rozmiar r) {
    return [r](benchmark::State& stan) {
        ZegarStaly zegar{QDateTime(QDate(Rok, Miesiac, 8), QTime(10, 0))};
        StanWspolny& z = Zm();
        z.SciezkaDanych = miesiace().folder(Uklad::RekordWLinii, r);
        z.NrFirmy = QStringLiteral(" 1");
        z.SkrotFirmy = QStringLiteral("FIRMA");
        z.DataDzis = QStringLiteral("08-07-2020");
        z.DataPrzelewu = QStringLiteral("10-07-2020");
        for (auto _ : stan) {
            frmPrzelewB& okno = RejestrOkien::Zaladuj<frmPrzelewB>();
            if (okno.findChild<Siatka*>(QStringLiteral("MSFlexGrid2"))->Rows() != Paczek + 1)
                stan.SkipWithError("wrong row count");
            stan.PauseTiming();
            RejestrOkien::ZwolnijWszystkie();
            stan.ResumeTiming();
        }
    };
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    for (const Rozmiar& r : Rozmiary) {
        for (Uklad uklad : {Uklad::RekordWLinii, Uklad::ElementWLinii}) {
            const std::string nazwa = fixtury::NazwaUkladu(uklad).toStdString() + "/" + r.nazwa;
            porownanie::Para("ListaPaczek/" + nazwa, listaPodloga(uklad, r), listaTramel(uklad, r));
            porownanie::Para("CzytaniePaczek/" + nazwa, czytaniePodloga(uklad, r), czytanieTramel(uklad, r));
        }
        porownanie::Para(std::string("OknoPrzelewow/") + r.nazwa, listaPodloga(Uklad::RekordWLinii, r),
                         oknoTramel(r));
    }
    return porownanie::Uruchom(argc, argv);
}
