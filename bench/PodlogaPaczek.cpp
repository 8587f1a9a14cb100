#include "PodlogaPaczek.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace podloga {
namespace {
int64_t dodaj(int64_t a, int64_t b) {
    int64_t suma = 0;
    if (__builtin_add_overflow(a, b, &suma)) return b > 0 ? INT64_MAX : -INT64_MAX;
    return suma < -INT64_MAX ? -INT64_MAX : suma;
}
} // namespace

Lista CzytajListeJednymBuforem(const std::string& folderPaczek, int rok, int miesiac, int paczek) {
    Lista lista;
    lista.paczki.reserve(size_t(paczek));
    std::string bufor;
    std::string sciezka = folderPaczek + "/Paczka000000_00.dta";
    const size_t nazwa = folderPaczek.size() + 1;
    for (int n = 1; n <= paczek; ++n) {
        std::snprintf(sciezka.data() + nazwa, sciezka.size() - nazwa + 1, "Paczka%04d%02d_%02d.dta", rok,
                      miesiac, n);
        CzytajDo(sciezka.c_str(), bufor);
        lista.paczki.push_back(RozbierzPaczke(bufor.data(), bufor.size()));
        lista.brutto = dodaj(lista.brutto, lista.paczki.back().brutto);
        lista.przelewow += lista.paczki.back().przelewow;
    }
    return lista;
}
} // namespace podloga
