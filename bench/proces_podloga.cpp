// The floor of proces_tramel, run the same way and with the same arguments (no "przygotuj"); plain C++ only,
// so that its process starts as fast as a process can.
#include "Podloga.h"
#include "PodlogaHistorii.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
constexpr int RekordowRejestru = 50000, ElementowRejestru = 29;
constexpr int Paczek = 99, Przelewow = 500, Rok = 2020, Miesiac = 7;
constexpr int RekordowHistorii = 100000;
} // namespace

int main(int argc, char** argv) {
    const auto tryb = [&](const char* nazwa, int argumentow) {
        return argc == 2 + argumentow && std::strcmp(argv[1], nazwa) == 0;
    };
    if (tryb("nic", 0)) return 0;
    if (tryb("rejestr", 1)) {
        const podloga::Rekordy r =
            podloga::CzytajRekordy(std::string(argv[2]) + "/kontrah.dta", ElementowRejestru);
        return !r.uciety && r.rekordow == RekordowRejestru ? 0 : 1;
    }
    if (tryb("lista", 2)) {
        const podloga::Lista lista =
            podloga::CzytajListe(std::string(argv[2]) + "/" + argv[3] + "/Paczki", Rok, Miesiac, Paczek);
        return lista.przelewow == size_t(Paczek) * Przelewow ? 0 : 1;
    }
    if (tryb("historia", 1)) {
        const podloga::Historia h = podloga::CzytajHistorie(std::string(argv[2]) + "/FIRMA.dat", true);
        return !h.uszkodzona && h.rekordow == RekordowHistorii ? 0 : 1;
    }
    std::fprintf(stderr, "usage: %s rejestr|historia FOLDER, lista FOLDER UKLAD, nic\n", argv[0]);
    return 2;
}
