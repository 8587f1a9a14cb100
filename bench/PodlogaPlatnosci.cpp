#include "PodlogaPlatnosci.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace podloga {
namespace {
struct Wycinek {
    uint32_t poczatek, dlugosc;
};

// Cuts `d[0..n)` into `elementy` (cleared, its room kept); false when a quote is never closed.
bool potnij(const char* d, size_t n, std::vector<Wycinek>& elementy) {
    elementy.clear();
    return RozbierzElementy(d, n, [&](const PozycjaElementu& e) {
        elementy.push_back({e.poczatek, e.dlugosc});
    });
}

// The code page's characters, case-folded the simple way: what windows-1250 holds of Latin-1 and Latin
// Extended-A, and the micro sign.
char16_t zlozony(char16_t z) {
    if ((z >= u'A' && z <= u'Z') || (z >= 0xC0 && z <= 0xDE && z != 0xD7)) return char16_t(z + 0x20);
    if ((z >= 0x100 && z <= 0x137) || (z >= 0x14A && z <= 0x177)) return char16_t(z | 1);
    if (((z >= 0x139 && z <= 0x148) || (z >= 0x179 && z <= 0x17E)) && (z & 1)) return char16_t(z + 1);
    if (z == 0x178) return 0xFF;
    if (z == 0xB5) return 0x3BC;
    return z;
}

// Every byte decoded, and as the list's cell shows it case-folded.
struct Znaki1250 {
    char16_t znaki[256];
    char16_t zlozone[256];
    Znaki1250() {
        char wszystkie[256];
        for (int b = 0; b < 256; ++b)
            wszystkie[b] = char(b);
        const std::u16string tekst = Dekoduj1250(wszystkie, 256);
        for (int b = 0; b < 256; ++b) {
            const char16_t z = znaki[b] = tekst[size_t(b)];
            zlozone[b] = z == u'\t' || z == u'\r' || z == u'\n' ? u' ' : zlozony(z);
        }
    }
};

const Znaki1250& znaki1250() {
    static const Znaki1250 z;
    return z;
}

// Items of the invoice files.
constexpr int ElementowFaktury = 19;
constexpr int Znacznik = 0, Klucz = 12, Konto = 14, NumerFaktury = 15, DataZakupu = 16, Termin = 18;
constexpr int Nazwa1 = 1, Skrot = 9;
constexpr int WartoscNetto = 3, StawkaVat = 4, WartoscBrutto = 5, Kontrahent = 12;
} // namespace

ListaFaktur CzytajFaktury(const std::string& folderFirmy, int rok, int miesiac) {
    ListaFaktur lista;
    std::string bufor;
    std::vector<Wycinek> e;
    std::u16string tekst;
    const Znaki1250& z = znaki1250();
    char sciezka[4096];
    std::snprintf(sciezka, sizeof sciezka, "%s/Parametry/NumZ%02d.dat", folderFirmy.c_str(), rok % 100);
    if (!CzytajDo(sciezka, bufor) || !potnij(bufor.data(), bufor.size(), e) || e.size() < size_t(3 * miesiac))
        return lista;
    const Wycinek ile = e[size_t(3 * (miesiac - 1) + 2)];
    const int faktur = std::atoi(std::string(bufor, ile.poczatek, ile.dlugosc).c_str());
    const auto dekoduj = [&](const Wycinek& w) {
        tekst.resize(w.dlugosc);
        for (uint32_t i = 0; i < w.dlugosc; ++i)
            tekst[i] = z.znaki[static_cast<unsigned char>(bufor[w.poczatek + i])];
        lista.znakow += tekst.size();
    };
    const auto grosze = [&](const Wycinek& w) {
        return Grosze(bufor.data() + w.poczatek, w.dlugosc).value_or(0);
    };
    for (int n = 1; n <= faktur; ++n) {
        std::snprintf(sciezka, sizeof sciezka, "%s/Faktury/Fz%02d%02d%05d.dat", folderFirmy.c_str(),
                      rok % 100, miesiac, n);
        if (!CzytajDo(sciezka, bufor) || !potnij(bufor.data(), bufor.size(), e) ||
            e.size() < ElementowFaktury)
            continue;
        // The texts a row shows, the header's key compared with the file's name, the amounts of the lines.
        for (int i : {Znacznik, Nazwa1, Nazwa1 + 1, Nazwa1 + 2, Nazwa1 + 3, Nazwa1 + 4, Nazwa1 + 5,
                      Nazwa1 + 6, Nazwa1 + 7, Skrot, Konto, NumerFaktury, DataZakupu, Termin})
            dekoduj(e[size_t(i)]);
        const Wycinek klucz = e[Klucz];
        if (klucz.dlugosc < 15 || std::memcmp(bufor.data() + klucz.poczatek + klucz.dlugosc - 15,
                                              std::strrchr(sciezka, '/') + 1, 15) != 0)
            continue;
        int64_t netto = 0, vat = 0, brutto = 0;
        const size_t pozycji = e.size() / ElementowFaktury;
        for (size_t p = 1; p < pozycji; ++p) {
            const Wycinek* pozycja = &e[p * ElementowFaktury];
            const int64_t wartosc = grosze(pozycja[WartoscNetto]);
            netto += wartosc;
            brutto += grosze(pozycja[WartoscBrutto]);
            const int64_t stawka = grosze(pozycja[StawkaVat]);
            vat += (stawka * wartosc + 5000) / 10000;
        }
        if (pozycji > 1) dekoduj(e[(pozycji - 1) * ElementowFaktury + Kontrahent]);
        lista.netto += netto;
        lista.vat += vat;
        lista.brutto += brutto;
        ++lista.faktur;
    }
    return lista;
}

KomorkiRejestru Komorki(const Rekordy& rekordy, int n, const std::vector<int>& pola) {
    KomorkiRejestru k;
    k.dane = rekordy.dane.data();
    k.rekordow = rekordy.rekordow;
    k.kolumn = pola.size();
    k.miejsca.reserve(k.rekordow * k.kolumn);
    for (size_t r = 0; r < rekordy.rekordow; ++r)
        for (int pole : pola) {
            const Element& e = rekordy.elementy[r * size_t(n) + size_t(pole)];
            k.miejsca.push_back({e.poczatek, e.dlugosc});
        }
    return k;
}

Szukanie Szukaj(const KomorkiRejestru& komorki, const std::u16string& szukany) {
    const Znaki1250& tablica = znaki1250();
    std::u16string igla(szukany.size(), u'\0');
    for (size_t i = 0; i < szukany.size(); ++i)
        igla[i] = zlozony(szukany[i]);
    const size_t m = igla.size();
    // The bytes that fold to the first character sought: the others start no match.
    bool pierwszy[256] = {};
    for (int b = 0; b < 256; ++b)
        pierwszy[b] = m > 0 && tablica.zlozone[b] == igla[0];
    const auto* d = reinterpret_cast<const unsigned char*>(komorki.dane);
    Szukanie wynik;
    size_t kolumnaPierwszego = komorki.kolumn;
    for (size_t r = 0; r < komorki.rekordow; ++r) {
        const KomorkiRejestru::Miejsce* rekord = &komorki.miejsca[r * komorki.kolumn];
        for (size_t k = 0; k < komorki.kolumn; ++k) {
            // A cell of fewer characters than the text sought cannot hold it.
            if (rekord[k].dlugosc < m) continue;
            const unsigned char* c = d + rekord[k].poczatek;
            bool jest = m == 0;
            for (size_t i = 0, ostatni = rekord[k].dlugosc - m; !jest && i <= ostatni; ++i) {
                if (!pierwszy[c[i]]) continue;
                size_t j = 1;
                while (j < m && tablica.zlozone[c[i + j]] == igla[j])
                    ++j;
                jest = j == m;
            }
            if (!jest) continue;
            if (k < kolumnaPierwszego) {
                kolumnaPierwszego = k;
                wynik.pierwszy = r + 1;
            }
            ++wynik.znalezionych;
            break;
        }
    }
    return wynik;
}

} // namespace podloga
