#include "PodlogaEksport.h"

#include "Podloga.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace podloga {
namespace {
constexpr int ElementowPaczki = 27;
constexpr int Status = 23;
// The history's last bytes read to find where its last record ends.
constexpr size_t OgonHistorii = 4096;

bool bialy(char c) {
    return c == ' ' || c == '\t';
}
bool koniecElementu(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

// Cuts d[0..n) into items with the record syntax's quoting rules and hands each item's bytes (its
// separator left out) to `f`; false when a quoted text is never closed or is followed by anything but a
// separator.
template <class F> bool elementy(const char* d, size_t n, F&& f) {
    size_t p = 0;
    bool poPrzecinku = false;
    while (p < n || poPrzecinku) {
        const size_t poczatek = p;
        while (p < n && bialy(d[p]))
            ++p;
        if (p < n && d[p] == '"') {
            const void* k = std::memchr(d + p + 1, '"', n - p - 1);
            if (!k) return false;
            p = size_t(static_cast<const char*>(k) - d) + 1;
            while (p < n && bialy(d[p]))
                ++p;
            if (p < n && !koniecElementu(d[p])) return false;
        } else {
            while (p < n && !koniecElementu(d[p]))
                ++p;
        }
        f(poczatek, p);
        poPrzecinku = p < n && d[p] == ',';
        if (p < n) p += d[p] == '\r' && p + 1 < n && d[p + 1] == '\n' ? 2 : 1;
    }
    return true;
}

std::string folder(const std::string& sciezka) {
    const size_t ukosnik = sciezka.find_last_of('/');
    return ukosnik == std::string::npos ? "." : sciezka.substr(0, ukosnik);
}

void synchronizujFolder(const std::string& sciezka) {
    const int fd = ::open(folder(sciezka).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool dopiszISynchronizuj(const std::string& sciezka, const std::string& dane) {
    const int fd = ::open(sciezka.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0) return false;
    bool dobrze = ::write(fd, dane.data(), dane.size()) == ssize_t(dane.size());
    dobrze = ::fsync(fd) == 0 && dobrze;
    return ::close(fd) == 0 && dobrze;
}

bool oznaczKrok(const std::string& dziennik, int krok) {
    char znak[16];
    std::snprintf(znak, sizeof znak, "Z %d\n", krok);
    return dopiszISynchronizuj(dziennik, znak);
}

void dodajTekst(std::string& cel, const std::string& tekst) {
    cel += std::to_string(tekst.size());
    cel += '\n';
    cel += tekst;
    cel += '\n';
}

// Appends after the history's last record, found in its last bytes: its last line cut into 27 whole items.
bool dopiszHistorie(const std::string& sciezka, const std::string& rekordy, std::string& bufor) {
    const int fd = ::open(sciezka.c_str(), O_RDWR);
    if (fd < 0) return false;
    struct stat st {};
    bool dobrze = ::fstat(fd, &st) == 0;
    const size_t dlugosc = dobrze ? size_t(st.st_size) : 0;
    const size_t od = dlugosc > OgonHistorii ? dlugosc - OgonHistorii : 0;
    bufor.resize(dlugosc - od);
    dobrze = dobrze && ::pread(fd, bufor.data(), bufor.size(), off_t(od)) == ssize_t(bufor.size());
    size_t koniec = bufor.size();
    while (koniec > 0 && (bufor[koniec - 1] == '\r' || bufor[koniec - 1] == '\n'))
        --koniec;
    const size_t lf = bufor.rfind('\n', koniec == 0 ? 0 : koniec - 1);
    dobrze = dobrze && (lf != std::string::npos || od == 0);
    const size_t poczatek = lf == std::string::npos ? 0 : lf + 1;
    int ile = 0;
    dobrze = dobrze && elementy(bufor.data() + poczatek, koniec - poczatek, [&](size_t, size_t) { ++ile; }) &&
             ile == ElementowPaczki;
    // After the record's line end; what follows it is cut away.
    size_t zostaje = koniec + (bufor.compare(koniec, 2, "\r\n") == 0 ? 2 : koniec < bufor.size() ? 1 : 0);
    zostaje += od;
    if (dobrze && zostaje < dlugosc) dobrze = ::ftruncate(fd, off_t(zostaje)) == 0;
    const std::string konca = zostaje > od && bufor[zostaje - od - 1] == '\n' ? "" : "\r\n";
    if (dobrze && !konca.empty())
        dobrze = ::pwrite(fd, konca.data(), konca.size(), off_t(zostaje)) == ssize_t(konca.size());
    dobrze = dobrze && ::pwrite(fd, rekordy.data(), rekordy.size(), off_t(zostaje + konca.size())) ==
                           ssize_t(rekordy.size());
    dobrze = dobrze && ::fsync(fd) == 0;
    return ::close(fd) == 0 && dobrze;
}

// The invoice read and every item of it cut, its first item (the payment marker) replaced.
bool oznaczFakture(const std::string& sciezka, const std::string& znacznik, std::string& bufor,
                   std::string& nowa) {
    if (!CzytajDo(sciezka.c_str(), bufor)) return false;
    size_t koniecPierwszego = std::string::npos;
    if (!elementy(bufor.data(), bufor.size(), [&](size_t, size_t koniec) {
            if (koniecPierwszego == std::string::npos) koniecPierwszego = koniec;
        }))
        return false;
    if (koniecPierwszego == std::string::npos) return false;
    nowa.assign(znacznik);
    nowa.append(bufor, koniecPierwszego);
    return ZapiszBezpiecznie(sciezka, nowa);
}
} // namespace

bool Eksportuj(const Eksport& e) {
    // The package read whole: it must hold the rows shown, still open.
    const Rekordy paczka = CzytajRekordy(e.paczka, ElementowPaczki);
    if (paczka.uciety || paczka.rekordow != size_t(e.przelewow)) return false;
    const Element& stan = paczka.elementy[Status];
    if (paczka.dane.compare(stan.poczatek, stan.dlugosc, "Zamknieta") == 0) return false;

    const std::string dziennik = e.folderDanych + "/Tramel.dziennik";
    const std::string tymczasowy = e.bank + ".tmp";
    std::string bajty = "TRAMEL DZIENNIK 1\r\n";
    for (const std::string* t : {&e.bank, &e.linieBanku, &tymczasowy, &e.historia, &e.rekordyHistorii,
                                 &e.paczka, &e.zamknieta, &paczka.dane})
        dodajTekst(bajty, *t);
    for (size_t i = 0; i < e.faktury.size(); ++i) {
        dodajTekst(bajty, e.faktury[i]);
        dodajTekst(bajty, e.znaczniki[i]);
    }
    bajty += "KONIEC\n";
    if (!ZapiszBezpiecznie(dziennik, bajty)) return false;

    if (!ZapiszBezpiecznie(tymczasowy, e.linieBanku) ||
        ::renameat2(AT_FDCWD, tymczasowy.c_str(), AT_FDCWD, e.bank.c_str(), RENAME_NOREPLACE) != 0)
        return false;
    synchronizujFolder(e.bank);
    if (!oznaczKrok(dziennik, 0)) return false;

    if (!dopiszHistorie(e.historia, e.rekordyHistorii, bajty) || !oznaczKrok(dziennik, 1)) return false;
    if (!ZapiszBezpiecznie(e.paczka, e.zamknieta) || !oznaczKrok(dziennik, 2)) return false;

    std::string nowa;
    for (size_t i = 0; i < e.faktury.size(); ++i)
        if (!oznaczFakture(e.faktury[i], e.znaczniki[i], bajty, nowa)) return false;

    if (::unlink(dziennik.c_str()) != 0) return false;
    synchronizujFolder(dziennik);
    return true;
}

} // namespace podloga
