// The history list over 10 000 and 100 000 records (a print entry after every tenth), each beside the
// tight floor that reads the same file and decodes every item the list shows into one reused buffer; the
// same list beside a floor that decodes nothing; the filtered view, the list as it was built before and
// the reader that makes every item beside the decoding floor; and the history window opened over each file,
// loaded and also drawn once, beside the list alone (the "floor" of those pairs), since the window should
// cost little more than its list.
#include "history/FiltrHistorii.h"
#include "history/ListaHistorii.h"
#include "history/frmHistoria.h"
#include "shared/Kwota.h"
#include "shared/PlikDanych.h"
#include "shared/modZmiene.h"
#include "shared/platforma/RejestrOkien.h"
#include "shared/platforma/SiatkaWirtualna.h"
#include "transfers/KwotaHistorii.h"
#include "transfers/PlikHistorii.h"

#include "FixturaHistorii.h"
#include "PodlogaHistorii.h"
#include "Porownanie.h"

#include <QApplication>
#include <QTemporaryDir>
#include <map>

namespace {
struct Historia {
    QTemporaryDir katalog;
    QString plik = katalog.filePath(fixtury::NazwaHistorii());
    explicit Historia(int rekordow) { ZapiszBezpiecznie(plik, fixtury::PlikHistorii(rekordow)); }
};

Historia& historia(int rekordow) {
    static std::map<int, Historia> pliki;
    return pliki.try_emplace(rekordow, rekordow).first->second;
}

void Podloga(benchmark::State& stan, int rekordow, bool dekoduj) {
    const std::string sciezka = historia(rekordow).plik.toStdString();
    for (auto _ : stan) {
        const podloga::Historia h = podloga::CzytajHistorie(sciezka, dekoduj);
        if (h.rekordow != size_t(rekordow)) stan.SkipWithError("wrong record count");
        benchmark::DoNotOptimize(h.suma);
    }
}

void Lista(benchmark::State& stan, int rekordow) {
    for (auto _ : stan) {
        const ListaHistorii lista = CzytajListeHistorii(historia(rekordow).plik, PlikListy::Biezacy);
        if (lista.wiersze.size() != rekordow) stan.SkipWithError("wrong record count");
        benchmark::DoNotOptimize(lista.suma);
    }
}

void Wybrane(benchmark::State& stan, int rekordow) {
    const auto filtr = FiltrHistorii::Utworz("zur", "01-03-2020", "30-09-2020");
    for (auto _ : stan) {
        const ListaHistorii lista = CzytajListeHistorii(historia(rekordow).plik, PlikListy::Biezacy, &*filtr);
        benchmark::DoNotOptimize(lista.suma);
    }
}

// The file's reader that makes every item, which the deletion and the archive use.
void Czytnik(benchmark::State& stan, int rekordow) {
    for (auto _ : stan) {
        const PlikHistorii h = CzytajHistorie(historia(rekordow).plik);
        benchmark::DoNotOptimize(h.wpisy.data());
    }
}

// The list as it was built before it read the file's bytes in place, for the figures before and after:
// every entry's items made by the reader, then a string per cell and a copy of its lines per row.
void ListaDawniej(benchmark::State& stan, int rekordow) {
    for (auto _ : stan) {
        const PlikHistorii plik = CzytajHistorie(historia(rekordow).plik);
        QList<std::pair<QStringList, QByteArray>> wiersze;
        qint64 suma = 0;
        int numer = 0;
        for (const WpisHistorii& w : plik.wpisy) {
            if (w.rodzaj != RodzajWpisuHistorii::Rekord) continue;
            ++numer;
            suma = DodajGrosze(suma, GroszeHistorii(w.elementy[PaczkaSplacono].tekst()).value_or(0));
            wiersze.append({KomorkiWpisu(w, numer), w.surowe});
        }
        if (wiersze.size() != rekordow) stan.SkipWithError("wrong record count");
        benchmark::DoNotOptimize(suma);
    }
}

// Loaded as the main window opens it (as the other windows' benchmarks load theirs); with `rysuj` also
// drawn once, so the cells on screen are made and painted.
void Okno(benchmark::State& stan, int rekordow, bool rysuj) {
    Zm().SciezkaDanych = historia(rekordow).katalog.path();
    Zm().SkrotFirmy = QStringLiteral("FIRMA");
    for (auto _ : stan) {
        frmHistoria& okno = RejestrOkien::Zaladuj<frmHistoria>();
        if (okno.findChild<SiatkaWirtualna*>("MSFlexGrid1")->Rows() != rekordow + 1)
            stan.SkipWithError("wrong row count");
        if (rysuj) benchmark::DoNotOptimize(okno.grab());
        stan.PauseTiming();
        RejestrOkien::ZwolnijWszystkie();
        stan.ResumeTiming();
    }
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int n : {10000, 100000}) {
        const std::string r = std::to_string(n);
        porownanie::Para(
            "lista " + r, [n](benchmark::State& s) { Podloga(s, n, true); },
            [n](benchmark::State& s) { Lista(s, n); });
        porownanie::Para(
            "lista " + r + " bez dekodowania", [n](benchmark::State& s) { Podloga(s, n, false); },
            [n](benchmark::State& s) { Lista(s, n); });
        porownanie::Para(
            "wybrane " + r, [n](benchmark::State& s) { Podloga(s, n, true); },
            [n](benchmark::State& s) { Wybrane(s, n); });
        porownanie::Para(
            "lista dawniej " + r, [n](benchmark::State& s) { Podloga(s, n, true); },
            [n](benchmark::State& s) { ListaDawniej(s, n); });
        porownanie::Para(
            "czytnik " + r, [n](benchmark::State& s) { Podloga(s, n, true); },
            [n](benchmark::State& s) { Czytnik(s, n); });
        porownanie::Para(
            "okno " + r, [n](benchmark::State& s) { Lista(s, n); },
            [n](benchmark::State& s) { Okno(s, n, false); });
        porownanie::Para(
            "okno narysowane " + r, [n](benchmark::State& s) { Lista(s, n); },
            [n](benchmark::State& s) { Okno(s, n, true); });
    }
    return porownanie::Uruchom(argc, argv);
}
