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
constexpr int LiniiWydruku = 5; // a print entry: its date line and four lines of one item
// The history is read in pieces of this, as the program reads it.
constexpr size_t KawalekHistorii = 64 * 1024;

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


void dodajTekst(std::string& cel, const std::string& tekst) {
    cel += std::to_string(tekst.size());
    cel += '\n';
    cel += tekst;
    cel += '\n';
}

// The whole lines of `d[0..n)` walked as an append must walk the history: every line a record of 27 items
// or a date line opening a print entry of five one-item lines, blank lines between entries passed over.
// Returns how many bytes are whole entries (`koniec`); false at a line of neither kind, or, at the file's
// end, an entry cut short.
bool wpisyHistorii(const char* d, size_t n, bool ostatni, size_t& koniec) {
    koniec = 0;
    int wWydruku = 0; // lines of a print entry read so far
    for (size_t p = 0; p < n;) {
        const void* lf = std::memchr(d + p, '\n', n - p);
        const size_t poLinii = lf ? size_t(static_cast<const char*>(lf) - d) + 1 : n;
        size_t k = lf ? poLinii - 1 : n;
        if (k > p && d[k - 1] == '\r') --k;
        size_t t = p;
        while (t < k && bialy(d[t]))
            ++t;
        const size_t linia = p;
        p = poLinii;
        if (t == k && wWydruku == 0) continue;
        int ile = 0;
        if (t < k && !elementy(d + linia, k - linia, [&](size_t, size_t) { ++ile; })) return false;
        if (wWydruku > 0) {
            if (ile > 1) return false;
            if (++wWydruku == LiniiWydruku) {
                wWydruku = 0;
                koniec = p;
            }
        } else if (ile == ElementowPaczki) {
            koniec = p;
        } else if (ile == 1 && k - t == 12 && d[t] == '"' && d[t + 3] == ',' && d[t + 6] == ',') {
            wWydruku = 1;
        } else {
            return false;
        }
    }
    return wWydruku == 0 || !ostatni;
}

// Appends after the history's last entry, the file read once in pieces through `bufor` and every line of it
// walked; what follows that entry is cut away.
bool dopiszHistorie(const std::string& sciezka, const std::string& rekordy, std::string& bufor) {
    const int fd = ::open(sciezka.c_str(), O_RDWR);
    if (fd < 0) return false;
    bufor.resize(KawalekHistorii);
    size_t wBuforze = 0, od = 0, zostaje = 0;
    bool dobrze = true;
    for (;;) {
        const ssize_t r = ::read(fd, bufor.data() + wBuforze, bufor.size() - wBuforze);
        if (r < 0) {
            dobrze = false;
            break;
        }
        wBuforze += size_t(r);
        const bool ostatni = r == 0;
        const void* lf = ostatni ? nullptr : ::memrchr(bufor.data(), '\n', wBuforze);
        const size_t linie = ostatni ? wBuforze
                             : lf    ? size_t(static_cast<const char*>(lf) - bufor.data()) + 1
                                     : 0;
        size_t koniec = 0;
        if (!wpisyHistorii(bufor.data(), linie, ostatni, koniec)) {
            dobrze = false;
            break;
        }
        zostaje = od + koniec;
        if (ostatni) break;
        std::memmove(bufor.data(), bufor.data() + koniec, wBuforze - koniec);
        wBuforze -= koniec;
        od += koniec;
        if (wBuforze == bufor.size()) bufor.resize(bufor.size() * 2);
    }
    const size_t dlugosc = od + wBuforze;
    if (dobrze && zostaje < dlugosc) dobrze = ::ftruncate(fd, off_t(zostaje)) == 0;
    char ostatniZnak = '\n';
    if (dobrze && zostaje > 0) dobrze = ::pread(fd, &ostatniZnak, 1, off_t(zostaje - 1)) == 1;
    const std::string konca = ostatniZnak == '\n' ? "" : "\r\n";
    if (dobrze && !konca.empty())
        dobrze = ::pwrite(fd, konca.data(), konca.size(), off_t(zostaje)) == ssize_t(konca.size());
    dobrze = dobrze && ::pwrite(fd, rekordy.data(), rekordy.size(), off_t(zostaje + konca.size())) ==
                           ssize_t(rekordy.size());
    dobrze = dobrze && ::fsync(fd) == 0;
    return ::close(fd) == 0 && dobrze;
}

// The invoice read and every item of it cut, its first item (the payment marker) replaced in `nowa`.
bool oznaczonaFaktura(const std::string& sciezka, const std::string& znacznik, std::string& bufor,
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
    return true;
}
} // namespace

bool Eksportuj(const Eksport& e) {
    // The package read whole: it must hold the rows shown, still open.
    const Rekordy paczka = CzytajRekordy(e.paczka, ElementowPaczki);
    if (paczka.uciety || paczka.rekordow != size_t(e.przelewow)) return false;
    const Element& stan = paczka.elementy[Status];
    if (paczka.dane.compare(stan.poczatek, stan.dlugosc, "Zamknieta") == 0) return false;

    // Every invoice read and marked before the first write: the journal keeps each one's old bytes.
    std::vector<std::string> stare(e.faktury.size()), nowe(e.faktury.size());
    for (size_t i = 0; i < e.faktury.size(); ++i)
        if (!oznaczonaFaktura(e.faktury[i], e.znaczniki[i], stare[i], nowe[i])) return false;

    const std::string dziennik = e.folderDanych + "/Tramel.dziennik";
    const std::string tymczasowy = e.bank + ".tmp";
    std::string bajty = "TRAMEL DZIENNIK 3\r\n";
    for (const std::string* t : {&e.bank, &tymczasowy, &e.historia, &e.rekordyHistorii, &e.paczka, &paczka.dane})
        dodajTekst(bajty, *t);
    for (size_t i = 0; i < e.faktury.size(); ++i) {
        dodajTekst(bajty, e.faktury[i]);
        dodajTekst(bajty, stare[i]);
    }
    if (!ZapiszBezpiecznie(dziennik, bajty)) return false;
    if (!ZapiszBezpiecznie(tymczasowy, e.linieBanku) || !dopiszISynchronizuj(dziennik, "GOTOWY\n")) return false;

    if (!dopiszHistorie(e.historia, e.rekordyHistorii, bajty)) return false;
    if (!ZapiszBezpiecznie(e.paczka, e.zamknieta)) return false;
    for (size_t i = 0; i < e.faktury.size(); ++i)
        if (!ZapiszBezpiecznie(e.faktury[i], nowe[i])) return false;

    // The bank file last, given its name only where none is.
    if (::renameat2(AT_FDCWD, tymczasowy.c_str(), AT_FDCWD, e.bank.c_str(), RENAME_NOREPLACE) != 0) return false;
    synchronizujFolder(e.bank);
    if (::unlink(dziennik.c_str()) != 0) return false;
    synchronizujFolder(dziennik);
    return true;
}

} // namespace podloga
