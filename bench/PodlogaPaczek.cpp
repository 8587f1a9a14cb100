#include "PodlogaPaczek.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace podloga {
namespace {
// The file's bytes into `bufor`, which grows only for a file larger than any before; how many were read.
size_t CzytajDo(const char* sciezka, std::string& bufor) {
    const int fd = ::open(sciezka, O_RDONLY);
    if (fd < 0) return 0;
    size_t przeczytane = 0;
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        if (size_t(st.st_size) > bufor.size()) bufor.resize(size_t(st.st_size));
        while (przeczytane < size_t(st.st_size)) {
            const ssize_t r = ::read(fd, bufor.data() + przeczytane, size_t(st.st_size) - przeczytane);
            if (r <= 0) break;
            przeczytane += size_t(r);
        }
    }
    ::close(fd);
    return przeczytane;
}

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
        const size_t rozmiar = CzytajDo(sciezka.c_str(), bufor);
        lista.paczki.push_back(RozbierzPaczke(bufor.data(), rozmiar));
        lista.brutto = dodaj(lista.brutto, lista.paczki.back().brutto);
        lista.przelewow += lista.paczki.back().przelewow;
    }
    return lista;
}
} // namespace podloga
