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
    std::string dane;
    CzytajDo(sciezka.c_str(), dane);
    const char* d = dane.data();
    const size_t koniec = !dane.empty() && dane.back() == '\x1a' ? dane.size() - 1 : dane.size();
    // One pass, nothing kept per item: the longest item of each column so far, by its place, and the rows
    // in sight decoded as they are met. (A record cut at the end would count in the widths: the files
    // measured are whole.)
    struct Najdluzszy {
        uint32_t poczatek = 0, dlugosc = 0;
    };
    std::array<Najdluzszy, ElementowPaczki> najdluzszy{};
    size_t najdluzszaReszta = 0;
    std::vector<char16_t> bufor(256);
    const auto dekoduj = [&](uint32_t poczatek, uint32_t dlugosc) {
        if (bufor.size() < dlugosc) bufor.resize(dlugosc);
        Dekoduj1250(d + poczatek, dlugosc, bufor.data());
        p.znakow += dlugosc;
    };
    int64_t kwotaB = 0, splacono = 0;
    bool zamknietyRekord = false, poprzedniPrzecinek = false;
    size_t elementow = 0, pelnych = 0;
    long niepusty = -1;
    const bool zamkniety = RozbierzElementy(d, koniec, [&](const PozycjaElementu& e) {
        const size_t i = elementow % ElementowPaczki;
        if (e.rodzaj != Rodzaj::Pusty || e.przecinek || poprzedniPrzecinek) niepusty = long(elementow);
        poprzedniPrzecinek = e.przecinek;
        if (e.dlugosc > najdluzszy[i].dlugosc) najdluzszy[i] = {e.poczatek, e.dlugosc};
        if (pelnych < wierszyWidocznych) dekoduj(e.poczatek, e.dlugosc);
        if (i == KwotaB) kwotaB = Grosze(d + e.poczatek, e.dlugosc).value_or(0);
        if (i == Splacono) splacono = Grosze(d + e.poczatek, e.dlugosc).value_or(0);
        if (i == Status) zamknietyRekord = zamknieta(dane, {e.poczatek, e.dlugosc, e.rodzaj});
        if (++elementow % ElementowPaczki == 0) {
            p.splacono = dodaj(p.splacono, splacono);
            p.zamknieta = p.zamknieta || zamknietyRekord;
            // The rest to pay is worked out for its column; its width follows the longest.
            const int64_t reszta = kwotaB - splacono;
            const uint64_t bez = uint64_t(reszta < 0 ? -reszta : reszta);
            size_t cyfr = reszta < 0 ? 2 : 1;
            for (uint64_t r = bez / 100; r >= 10; r /= 10)
                ++cyfr;
            if (bez % 100 != 0) cyfr += bez % 10 == 0 ? 2 : 3;
            najdluzszaReszta = std::max(najdluzszaReszta, cyfr);
            ++pelnych;
        }
    });
    p.przelewow = pelnych;
    if (zamkniety) {
        // Blank lines after the last record are the file's tail.
        const size_t zostaje = size_t(niepusty + ElementowPaczki) / ElementowPaczki;
        p.przelewow = std::min(pelnych, zostaje);
    }
    p.znakow += najdluzszaReszta;
    if (p.przelewow > 0)
        for (const Najdluzszy& n : najdluzszy)
            dekoduj(n.poczatek, n.dlugosc);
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
