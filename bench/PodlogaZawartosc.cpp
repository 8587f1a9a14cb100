#include "PodlogaZawartosc.h"

#include "Podloga.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace podloga {
namespace {
constexpr int ElementowPaczki = 27;
constexpr int KwotaB = 5, Splacono = 8, Status = 23;

bool zamknieta(const std::string& dane, const Element& e) {
    const char* d = dane.data() + e.poczatek;
    size_t i = 0, n = e.dlugosc;
    while (i < n && (d[i] == ' ' || d[i] == '\t'))
        ++i;
    while (n > i && (d[n - 1] == ' ' || d[n - 1] == '\t'))
        --n;
    return n - i == 9 && std::memcmp(d + i, "Zamknieta", 9) == 0;
}

int64_t dodaj(int64_t a, int64_t b) {
    int64_t suma = 0;
    if (__builtin_add_overflow(a, b, &suma)) return b > 0 ? INT64_MAX : -INT64_MAX;
    return suma;
}
} // namespace

PokazanaPaczka PokazPaczke(const std::string& sciezka, size_t wierszyWidocznych) {
    PokazanaPaczka p;
    const Rekordy r = CzytajRekordy(sciezka, ElementowPaczki);
    p.przelewow = r.rekordow;
    const char* d = r.dane.data();
    std::array<size_t, ElementowPaczki> najdluzszy{}; // the item, counted over the whole file
    for (size_t k = 0; k < najdluzszy.size(); ++k)
        najdluzszy[k] = k;
    for (size_t w = 0; w < r.rekordow; ++w) {
        const Element* e = r.elementy.data() + w * ElementowPaczki;
        p.splacono = dodaj(p.splacono, Grosze(d + e[Splacono].poczatek, e[Splacono].dlugosc).value_or(0));
        // The rest to pay is worked out for its column; its width follows the longest.
        const int64_t reszta = Grosze(d + e[KwotaB].poczatek, e[KwotaB].dlugosc).value_or(0) -
                               Grosze(d + e[Splacono].poczatek, e[Splacono].dlugosc).value_or(0);
        p.znakow += reszta != 0;
        p.zamknieta = p.zamknieta || zamknieta(r.dane, e[Status]);
        for (int k = 0; k < ElementowPaczki; ++k)
            if (e[k].dlugosc > r.elementy[najdluzszy[size_t(k)]].dlugosc)
                najdluzszy[size_t(k)] = w * ElementowPaczki + size_t(k);
    }
    std::vector<char16_t> bufor(64);
    const auto dekoduj = [&](const Element& e) {
        if (bufor.size() < e.dlugosc) bufor.resize(e.dlugosc);
        Dekoduj1250(d + e.poczatek, e.dlugosc, bufor.data());
        p.znakow += e.dlugosc;
    };
    if (r.rekordow > 0)
        for (size_t i : najdluzszy)
            dekoduj(r.elementy[i]);
    const size_t widocznych = std::min(wierszyWidocznych, r.rekordow);
    for (size_t i = 0; i < widocznych * ElementowPaczki; ++i)
        dekoduj(r.elementy[i]);
    return p;
}

bool DopiszDoPaczki(const std::string& sciezkaPaczki, const std::string& sciezkaNumeracji,
                    const std::string& rekord, const std::string& numeracja, size_t wierszyWidocznych) {
    if (CzytajPlik(sciezkaNumeracji).empty()) return false;
    const Rekordy przed = CzytajRekordy(sciezkaPaczki, ElementowPaczki);
    if (przed.uciety) return false;
    for (size_t w = 0; w < przed.rekordow; ++w)
        if (zamknieta(przed.dane, przed.elementy[w * ElementowPaczki + Status])) return false;
    const int fd = ::open(sciezkaPaczki.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0) return false;
    bool dobrze = ::write(fd, rekord.data(), rekord.size()) == ssize_t(rekord.size());
    dobrze = ::fsync(fd) == 0 && dobrze;
    dobrze = ::close(fd) == 0 && dobrze;
    if (!dobrze || !ZapiszBezpiecznie(sciezkaNumeracji, numeracja)) return false;
    return PokazPaczke(sciezkaPaczki, wierszyWidocznych).przelewow == przed.rekordow + 1;
}

} // namespace podloga
