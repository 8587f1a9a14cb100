/*
 * Implements the floor readers and writers with plain POSIX calls and fixed tables. CzytajDo reads
 * a file whole, RozbierzElementy cuts it into items, and the items become record counts, decoded
 * texts and amounts in grosze. ZlozRekordy goes the other way, through a reverse table built from
 * Gorne1250. CzytajRekordy and RozbierzPaczke share one end-of-file rule: items after the last
 * non-blank item are dropped, and rekordowPrzed counts what is left. RozbierzPaczke keeps no
 * items, summing amounts record by record, and CzytajListe repeats it over a month's files.
 */
#include "Podloga.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace podloga {
namespace {
// Bytes 0x80 to 0xFF of windows-1250; 0xFFFD where the code page has no character.
constexpr char16_t Gorne1250[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// White space of the amount parser: ASCII blanks and controls 9 to 13, and the no-break space.
bool bialyKwoty(unsigned char c) {
    return c == ' ' || (c >= 9 && c <= 13) || c == 0xA0;
}

// Returns the length with one trailing Ctrl-Z left out. Only the final byte is checked, so
// "ab\x1a" gives 2 and an empty string gives 0.
size_t bezCtrlZ(const std::string& dane) {
    return !dane.empty() && dane.back() == '\x1a' ? dane.size() - 1 : dane.size();
}

// The records a file keeps of `wszystkich` items: items after the last one that is not a blank line are its
// tail. Sets `uciety` when the last record kept is not complete.
size_t rekordowPrzed(size_t wszystkich, long ostatniNiepusty, int n, bool& uciety) {
    // Rounds up to the record of the last non-blank item. With n = 27 and ostatniNiepusty = 30,
    // (30 + 27) / 27 = 2 records; if only 40 items exist, 54 > 40, so the record is cut and 40 /
    // 27 = 1 is kept. With no non-blank item, (-1 + 27) / 27 gives 0.
    const size_t zostaje = size_t(ostatniNiepusty + n) / size_t(n);
    if (zostaje * size_t(n) > wszystkich) {
        uciety = true;
        return wszystkich / size_t(n);
    }
    return zostaje;
}
} // namespace

// Sizes the buffer from fstat and reads until the buffer is full. A read returning 0 or an error
// stops early; the buffer then shrinks to what was read and the result is false. If the file fails
// to open, bufor is left empty.
bool CzytajDo(const char* sciezka, std::string& bufor) {
    bufor.clear();
    const int fd = ::open(sciezka, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool dobrze = ::fstat(fd, &st) == 0;
    if (dobrze) {
        bufor.resize(size_t(st.st_size));
        size_t przeczytane = 0;
        while (przeczytane < bufor.size()) {
            const ssize_t r = ::read(fd, bufor.data() + przeczytane, bufor.size() - przeczytane);
            if (r <= 0) break;
            przeczytane += size_t(r);
        }
        dobrze = przeczytane == bufor.size();
        bufor.resize(przeczytane);
    }
    ::close(fd);
    return dobrze;
}

// The result of CzytajDo is dropped, so a file read only in part yields its first bytes rather
// than nothing.
std::string CzytajPlik(const std::string& sciezka) {
    std::string dane;
    CzytajDo(sciezka.c_str(), dane);
    return dane;
}

Rekordy CzytajRekordy(const std::string& sciezka, int n) {
    Rekordy wynik;
    wynik.dane = CzytajPlik(sciezka);
    // Room for the items, counted in the first 8 KiB and scaled to the file, an eighth more for safety.
    const size_t probka = std::min<size_t>(wynik.dane.size(), 8192);
    size_t wProbce = 0;
    RozbierzElementy(wynik.dane.data(), probka, [&](const PozycjaElementu&) { ++wProbce; });
    // For example, 300 items in the first 8192 bytes of an 819200-byte file reserve 300 * 819200 /
    // 8192 * 9 / 8 + 16 = 33766 entries. An empty file reserves 16.
    wynik.elementy.reserve(wProbce * wynik.dane.size() / std::max<size_t>(probka, 1) * 9 / 8 + 16);
    long ostatniNiepusty = -1;
    bool poprzedniPrzecinek = false;
    const bool zamkniety =
        RozbierzElementy(wynik.dane.data(), bezCtrlZ(wynik.dane), [&](const PozycjaElementu& e) {
            // An empty item still counts as data when it ends in a comma or follows one. So ",,"
            // keeps its record, and only blank lines form the tail.
            if (e.rodzaj != Rodzaj::Pusty || e.przecinek || poprzedniPrzecinek)
                ostatniNiepusty = long(wynik.elementy.size());
            poprzedniPrzecinek = e.przecinek;
            wynik.elementy.push_back({e.poczatek, e.dlugosc, e.rodzaj});
        });
    // An unclosed quote marks the file as cut, and only the records completed before that quote
    // are counted.
    wynik.uciety = !zamkniety;
    if (zamkniety)
        wynik.rekordow = rekordowPrzed(wynik.elementy.size(), ostatniNiepusty, n, wynik.uciety);
    else
        wynik.rekordow = wynik.elementy.size() / size_t(n);
    return wynik;
}

// Produces one UTF-16 unit per byte, so the result is always dlugosc long. Bytes below 0x80 pass
// through unchanged; the rest go through Gorne1250.
std::u16string Dekoduj1250(const char* bajty, size_t dlugosc) {
    std::u16string wynik(dlugosc, u'\0');
    for (size_t i = 0; i < dlugosc; ++i) {
        const unsigned char b = static_cast<unsigned char>(bajty[i]);
        wynik[i] = b < 0x80 ? char16_t(b) : Gorne1250[b - 0x80];
    }
    return wynik;
}

void Dekoduj1250(const char* bajty, size_t dlugosc, char16_t* cel) {
    for (size_t i = 0; i < dlugosc; ++i) {
        const unsigned char b = static_cast<unsigned char>(bajty[i]);
        cel[i] = b < 0x80 ? char16_t(b) : Gorne1250[b - 0x80];
    }
}

// Examples: " -12,345 " trims, takes 34 hundredths and rounds up on the 5, giving -1235. "7,5"
// gives 750. "1,0049" gives 100, because only the third decimal is looked at. ",5" gives 50 and
// "1," gives 100, while "-" or "" is rejected.
std::optional<int64_t> Grosze(const char* bajty, size_t dlugosc) {
    const auto* d = reinterpret_cast<const unsigned char*>(bajty);
    size_t i = 0, n = dlugosc;
    while (i < n && bialyKwoty(d[i]))
        ++i;
    while (n > i && bialyKwoty(d[n - 1]))
        --n;
    bool ujemna = false;
    if (i < n && (d[i] == '+' || d[i] == '-')) ujemna = d[i++] == '-';
    int64_t grosze = 0;
    size_t calych = 0, ulamka = 0;
    for (; i < n && d[i] >= '0' && d[i] <= '9'; ++i, ++calych)
        if (calych < 15) grosze = grosze * 10 + (d[i] - '0');
    int64_t setne = 0;
    bool wGore = false;
    if (i < n && (d[i] == ',' || d[i] == '.')) {
        for (++i; i < n && d[i] >= '0' && d[i] <= '9'; ++i, ++ulamka) {
            if (ulamka < 2) setne = setne * 10 + (d[i] - '0');
            if (ulamka == 2) wGore = d[i] >= '5';
        }
    }
    // Anything left after the digits, such as a second comma or a letter, rejects the whole item.
    if (i != n || (calych == 0 && ulamka == 0) || calych > 15) return std::nullopt;
    if (ulamka == 1) setne *= 10;
    grosze = grosze * 100 + setne + (wGore ? 1 : 0);
    return ujemna ? -grosze : grosze;
}

namespace {
// A 64 KiB reverse table indexed by UTF-16 unit. ASCII maps to itself, each unit Gorne1250 lists
// maps back to its byte, and everything else becomes '?'.
struct Kodowanie1250 {
    char bajty[65536];
    Kodowanie1250() {
        for (int z = 0; z < 65536; ++z)
            bajty[z] = z < 0x80 ? char(z) : '?';
        for (int b = 0x80; b < 0x100; ++b)
            if (Gorne1250[b - 0x80] != 0xFFFD) bajty[Gorne1250[b - 0x80]] = char(b);
    }
};
} // namespace

std::string ZlozRekordy(const std::vector<std::vector<Wartosc>>& rekordy) {
    static const Kodowanie1250 kodowanie;
    std::string wynik;
    for (const auto& rekord : rekordy) {
        for (size_t i = 0; i < rekord.size(); ++i) {
            const Wartosc& w = rekord[i];
            // Only Tekst items get quotes. A Liczba's characters are written bare, and an item
            // with empty text writes nothing between its separators.
            if (w.rodzaj == Rodzaj::Tekst) wynik += '"';
            const std::u16string& t = w.tekst;
            for (size_t k = 0; k < t.size(); ++k) {
                if (t[k] == u'"') {
                    wynik += "''";
                } else if (t[k] == u'\r' || t[k] == u'\n') {
                    wynik += ' ';
                    // A CR LF pair becomes a single blank: adding the bool to k skips the LF.
                    k += t[k] == u'\r' && k + 1 < t.size() && t[k + 1] == u'\n';
                } else {
                    wynik += kodowanie.bajty[t[k]];
                }
            }
            if (w.rodzaj == Rodzaj::Tekst) wynik += '"';
            // A record with no items writes nothing, not even a line end.
            wynik += i + 1 < rekord.size() ? "," : "\r\n";
        }
    }
    return wynik;
}

bool ZapiszBezpiecznie(const std::string& sciezka, const std::string& dane) {
    const std::string nowy = sciezka + ".nowy";
    const int fd = ::open(nowy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool dobrze = ::write(fd, dane.data(), dane.size()) == ssize_t(dane.size());
    dobrze = ::fsync(fd) == 0 && dobrze;
    dobrze = ::close(fd) == 0 && dobrze;
    if (!dobrze || ::rename(nowy.c_str(), sciezka.c_str()) != 0) return false;
    const size_t ukosnik = sciezka.find_last_of('/');
    const std::string folder = ukosnik == std::string::npos ? "." : sciezka.substr(0, ukosnik);
    const int katalog = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (katalog >= 0) {
        ::fsync(katalog);
        ::close(katalog);
    }
    return true;
}

namespace {
// Items of a package record the list reads.
constexpr int ElementowPaczki = 27;
constexpr int KwotaN = 3, Vat = 4, KwotaB = 5, TerminSplaty = 7, Splacono = 8, DataSplaty = 10, NrPrzel = 20,
              Status = 23;

// Saturating add clamped to plus or minus INT64_MAX, never INT64_MIN, so a sum can always be
// negated; INT64_MAX + 1 gives INT64_MAX.
int64_t dodaj(int64_t a, int64_t b) {
    int64_t suma = 0;
    if (__builtin_add_overflow(a, b, &suma)) return b > 0 ? INT64_MAX : -INT64_MAX;
    return suma < -INT64_MAX ? -INT64_MAX : suma;
}

// True only for the exact, case-sensitive text Zamknieta after amount white space is trimmed. For
// a quoted item, e already excludes the quotes.
bool zamknieta(const char* d, PozycjaElementu e) {
    size_t i = e.poczatek, n = e.poczatek + e.dlugosc;
    const auto* b = reinterpret_cast<const unsigned char*>(d);
    while (i < n && bialyKwoty(b[i]))
        ++i;
    while (n > i && bialyKwoty(b[n - 1]))
        --n;
    return n - i == 9 && std::memcmp(d + i, "Zamknieta", 9) == 0;
}
} // namespace

Paczka CzytajPaczke(const std::string& sciezka) {
    const std::string dane = CzytajPlik(sciezka);
    return RozbierzPaczke(dane.data(), dane.size());
}

Paczka RozbierzPaczke(const char* d, size_t rozmiar) {
    Paczka p;
    const size_t koniec = rozmiar > 0 && d[rozmiar - 1] == '\x1a' ? rozmiar - 1 : rozmiar;
    struct Teksty {
        PozycjaElementu termin{}, data{}, nr{};
    } biezacy, ostatniPelny, ostatniNiepusty;
    // Per-record amounts wait in rekordu and reach sumy only when a record's 27th item arrives, so
    // a cut record adds nothing.
    int64_t sumy[4] = {}, rekordu[4] = {};
    bool zamknietyRekord = false, niepustyRekord = false, poprzedniPrzecinek = false;
    size_t elementow = 0, pelnych = 0;
    long niepusty = -1;
    const bool zamkniety = RozbierzElementy(d, koniec, [&](const PozycjaElementu& e) {
        const int i = int(elementow % ElementowPaczki);
        if (e.rodzaj != Rodzaj::Pusty || e.przecinek || poprzedniPrzecinek) {
            niepusty = long(elementow);
            niepustyRekord = true;
        }
        poprzedniPrzecinek = e.przecinek;
        switch (i) {
        case KwotaN:
        case Vat:
        case KwotaB:
        case Splacono:
            // KwotaN, Vat and KwotaB map to 0, 1 and 2 by subtracting 3, and Splacono maps to 3.
            // An amount that Grosze rejects counts as 0.
            rekordu[i == Splacono ? 3 : i - KwotaN] = Grosze(d + e.poczatek, e.dlugosc).value_or(0);
            break;
        case TerminSplaty:
            biezacy.termin = e;
            break;
        case DataSplaty:
            biezacy.data = e;
            break;
        case NrPrzel:
            biezacy.nr = e;
            break;
        case Status:
            zamknietyRekord = zamknieta(d, e);
            break;
        }
        if (++elementow % ElementowPaczki == 0) {
            for (int k = 0; k < 4; ++k)
                sumy[k] = dodaj(sumy[k], rekordu[k]);
            // The package counts as closed when the status of any complete record says so.
            p.zamknieta = p.zamknieta || zamknietyRekord;
            ++pelnych;
            ostatniPelny = biezacy;
            // Only records with a non-blank item update ostatniNiepusty, so whole records made of
            // trailing blank lines do not supply the texts.
            if (niepustyRekord) ostatniNiepusty = biezacy;
            niepustyRekord = false;
        }
    });
    p.uciety = !zamkniety;
    // With an unclosed quote, the count is the complete records seen. Otherwise the end-of-file
    // rule decides, and it may also set uciety.
    p.przelewow = zamkniety ? rekordowPrzed(elementow, niepusty, ElementowPaczki, p.uciety) : pelnych;
    p.netto = sumy[0];
    p.vat = sumy[1];
    p.brutto = sumy[2];
    p.splacono = sumy[3];
    if (p.przelewow > 0) {
        // When the last kept record is cut, its texts may be incomplete, so the texts of the last
        // complete record are used instead.
        const Teksty& t = p.uciety ? ostatniPelny : ostatniNiepusty;
        p.terminSplaty = Dekoduj1250(d + t.termin.poczatek, t.termin.dlugosc);
        p.dataSplaty = Dekoduj1250(d + t.data.poczatek, t.data.dlugosc);
        p.nrPrzelewu = Dekoduj1250(d + t.nr.poczatek, t.nr.dlugosc);
    }
    return p;
}

// A missing or empty package file parses to zero records and zero amounts, so it adds nothing
// rather than failing the list.
Lista CzytajListe(const std::string& folderPaczek, int rok, int miesiac, int paczek) {
    Lista lista;
    lista.paczki.reserve(size_t(paczek));
    char nazwa[64];
    for (int n = 1; n <= paczek; ++n) {
        // For 2020, month 7 and package 3, the name is "/Paczka202007_03.dta", appended to the
        // folder.
        std::snprintf(nazwa, sizeof nazwa, "/Paczka%04d%02d_%02d.dta", rok, miesiac, n);
        lista.paczki.push_back(CzytajPaczke(folderPaczek + nazwa));
        lista.brutto = dodaj(lista.brutto, lista.paczki.back().brutto);
        lista.przelewow += lista.paczki.back().przelewow;
    }
    return lista;
}

} // namespace podloga
