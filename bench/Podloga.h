#pragma once

// The floor every benchmark is measured against: what a tight reader of the same files does, in plain C++
// with no Qt and no sharing. One read of the file, items cut at commas and line ends with the record syntax's
// quoting rules, a windows-1250 table for the texts, amounts parsed from the bytes. The program's readers
// should cost at most a small multiple of it.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace podloga {

inline bool JestBialy(char c) {
    return c == ' ' || c == '\t';
}
inline bool JestKoncemElementu(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

enum class Rodzaj : uint8_t { Pusty, Tekst, Liczba };

struct PozycjaElementu {
    uint32_t poczatek, dlugosc; // the value
    Rodzaj rodzaj;
    bool przecinek; // its separator is a comma
};

// Cuts `d[0..n)` into items and hands each to `f`; false when a quote is never closed.
template <class F> bool RozbierzElementy(const char* d, size_t n, F&& f) {
    size_t pos = 0;
    bool poPrzecinku = false;
    while (pos < n || poPrzecinku) {
        size_t p = pos;
        while (p < n && JestBialy(d[p]))
            ++p;
        PozycjaElementu e;
        if (p < n && d[p] == '"') {
            const char* k = static_cast<const char*>(std::memchr(d + p + 1, '"', n - p - 1));
            if (!k) return false;
            e = {uint32_t(p + 1), uint32_t(k - d - p - 1), Rodzaj::Tekst, false};
            p = size_t(k - d) + 1;
            while (p < n && !JestKoncemElementu(d[p]))
                ++p;
        } else {
            const size_t t = p;
            while (p < n && !JestKoncemElementu(d[p]))
                ++p;
            size_t k = p;
            while (k > t && JestBialy(d[k - 1]))
                --k;
            e = {uint32_t(t), uint32_t(k - t), k == t ? Rodzaj::Pusty : Rodzaj::Liczba, false};
        }
        poPrzecinku = false;
        if (p < n) {
            if (d[p] == ',') {
                poPrzecinku = e.przecinek = true;
                ++p;
            } else {
                p += d[p] == '\r' && p + 1 < n && d[p + 1] == '\n' ? 2 : 1;
            }
        }
        f(e);
        pos = p;
    }
    return true;
}

// The whole file in one read; empty when it cannot be read.
std::string CzytajPlik(const std::string& sciezka);
// The whole file into `bufor`, sized to the file: a buffer kept from one file to the next keeps its room, so
// a floor reading many files allocates once. False when the file cannot be read whole.
bool CzytajDo(const char* sciezka, std::string& bufor);

// An item's value: the inside of the quotes or a bare item trimmed.
struct Element {
    uint32_t poczatek;
    uint32_t dlugosc;
    Rodzaj rodzaj;
};

struct Rekordy {
    std::string dane;
    std::vector<Element> elementy; // record r is items r * n to r * n + n - 1
    size_t rekordow = 0;
    bool uciety = false; // the last record is cut
};

// Every complete record of `n` items; blank lines and a Ctrl-Z after the last one end the file.
Rekordy CzytajRekordy(const std::string& sciezka, int n);

std::u16string Dekoduj1250(const char* bajty, size_t dlugosc);
// The same into `cel`, which holds at least `dlugosc` characters: for a reader that decodes many texts into
// one buffer.
void Dekoduj1250(const char* bajty, size_t dlugosc, char16_t* cel);
// An amount in grosze: optional sign, digits, a comma or point, digits; white space around; rounded half up
// at the third decimal; at most 15 digits before the comma.
std::optional<int64_t> Grosze(const char* bajty, size_t dlugosc);

// An item to write: text is quoted in windows-1250, a number bare, an empty item nothing.
struct Wartosc {
    Rodzaj rodzaj;
    std::u16string tekst;
};
// One record a line, CR LF; a double quote in a text becomes two apostrophes and a line break a blank.
std::string ZlozRekordy(const std::vector<std::vector<Wartosc>>& rekordy);
// A safe rewrite: `dane` into a new file beside `sciezka`, flushed to the disk, renamed over it, the
// folder flushed.
bool ZapiszBezpiecznie(const std::string& sciezka, const std::string& dane);

// One package file as the month's list shows it.
struct Paczka {
    int64_t netto = 0, vat = 0, brutto = 0, splacono = 0;
    size_t przelewow = 0;
    bool zamknieta = false;
    bool uciety = false;
    std::u16string terminSplaty, dataSplaty, nrPrzelewu; // of the last record
};
Paczka CzytajPaczke(const std::string& sciezka);
// The same from the bytes of a file already read.
Paczka RozbierzPaczke(const char* dane, size_t rozmiar);

struct Lista {
    std::vector<Paczka> paczki;
    int64_t brutto = 0;
    size_t przelewow = 0;
};
// Packages 1 to `paczek` of a month, in `folderPaczek`.
Lista CzytajListe(const std::string& folderPaczek, int rok, int miesiac, int paczek);

} // namespace podloga
