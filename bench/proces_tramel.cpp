// One read in a fresh process, timed from outside as a whole process by scripts/bench-procesy beside
// proces_podloga, the floor run the same way:
//   proces_tramel przygotuj FOLDER           writes the benchmarks' files into FOLDER
//   proces_tramel rejestr FOLDER             reads the contractor register
//   proces_tramel lista FOLDER UKLAD         builds the month's package list (UKLAD: rekord_w_linii or
//                                            element_w_linii), as the transfer window's load does
//   proces_tramel historia FOLDER            builds the history window's list over 100 000 records
//   proces_tramel nic                        starts and ends: the program's own baseline
// Exit status 0 when what was read is what was written.
#include "FixturaHistorii.h"
#include "Fixtury.h"
#include "history/ListaHistorii.h"
#include "shared/PlikDanych.h"
#include "transfers/ListaPaczek.h"

#include <QDir>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const auto tryb = [&](const char* nazwa, int argumentow) {
        return argc == 2 + argumentow && std::strcmp(argv[1], nazwa) == 0;
    };
    if (tryb("nic", 0)) return 0;
    if (tryb("przygotuj", 1)) {
        fixtury::Przygotuj(QString::fromLocal8Bit(argv[2]));
        ZapiszBezpiecznie(QDir(QString::fromLocal8Bit(argv[2])).filePath(fixtury::NazwaHistorii()),
                          fixtury::PlikHistorii(fixtury::RekordowHistorii));
        return 0;
    }
    if (tryb("rejestr", 1)) {
        const QString sciezka = QDir(QString::fromLocal8Bit(argv[2])).filePath(fixtury::NazwaRejestru());
        const OdczytRekordow odczyt = CzytajRekordy(sciezka, fixtury::ElementowRejestru);
        return odczyt.blad == 0 && odczyt.rekordy.size() == fixtury::RekordowRejestru ? 0 : 1;
    }
    if (tryb("lista", 2)) {
        const QString folder =
            QDir(QString::fromLocal8Bit(argv[2])).filePath(QString::fromLocal8Bit(argv[3]));
        const ListaPaczek lista = CzytajListePaczek(folder, fixtury::Rok, fixtury::Miesiac, false);
        return lista.blad == 0 && lista.przelewowMiesiaca == fixtury::Paczek * fixtury::Przelewow ? 0 : 1;
    }
    if (tryb("historia", 1)) {
        const QString sciezka = QDir(QString::fromLocal8Bit(argv[2])).filePath(fixtury::NazwaHistorii());
        const ListaHistorii lista = CzytajListeHistorii(sciezka, PlikListy::Biezacy);
        return lista.blad == 0 && lista.wiersze.size() == fixtury::RekordowHistorii ? 0 : 1;
    }
    std::fprintf(stderr, "usage: %s przygotuj|rejestr|historia FOLDER, lista FOLDER UKLAD, nic\n", argv[0]);
    return 2;
}
