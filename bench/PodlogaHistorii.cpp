#include "PodlogaHistorii.h"

#include "Podloga.h"

#include <cstring>
#include <optional>

namespace podloga {
namespace {
constexpr int ElementowRekordu = 27;
constexpr int Splacono = 8, NrPrzel = 20;
constexpr int LiniiWpisu = 5;

struct Przedzial {
    size_t poczatek, koniec;
    bool tekst; // quoted
};

bool bialy(char c) {
    return c == ' ' || c == '\t';
}
bool koniecElementu(char c) {
    return c == ',' || c == '\r';
}

// The items of the line [a, n): at most `miejsc` kept, the count stopping at one more; -1 for a quote never
// closed or followed by more than a separator.
int tnij(const char* d, size_t a, size_t n, Przedzial* el, int miejsc) {
    int elementow = 0;
    size_t pos = a;
    bool poPrzecinku = false;
    while (n > a && (pos < n || poPrzecinku)) {
        if (elementow == miejsc) return elementow + 1;
        size_t p = pos;
        while (p < n && bialy(d[p]))
            ++p;
        Przedzial& e = el[elementow++];
        if (p < n && d[p] == '"') {
            const char* k = static_cast<const char*>(std::memchr(d + p + 1, '"', n - p - 1));
            if (!k) return -1;
            e = {p + 1, size_t(k - d), true};
            p = e.koniec + 1;
            while (p < n && bialy(d[p]))
                ++p;
            if (p < n && !koniecElementu(d[p])) return -1;
        } else {
            e.poczatek = p;
            e.tekst = false;
            while (p < n && !koniecElementu(d[p]))
                ++p;
            size_t k = p;
            while (k > e.poczatek && bialy(d[k - 1]))
                --k;
            e.koniec = k;
        }
        poPrzecinku = p < n && d[p] == ',';
        pos = p < n ? p + 1 : p;
    }
    return elementow;
}

bool data(const char* d, Przedzial w) {
    if (w.koniec - w.poczatek != 10) return false;
    for (size_t i = 0; i < 10; ++i) {
        const char c = d[w.poczatek + i];
        if (i == 2 || i == 5 ? c != ',' : c < '0' || c > '9') return false;
    }
    return true;
}

struct Tablica1250 {
    char16_t znaki[256];
    Tablica1250() {
        char bajty[256];
        for (int b = 0; b < 256; ++b)
            bajty[b] = char(b);
        const std::u16string z = Dekoduj1250(bajty, 256);
        std::memcpy(znaki, z.data(), sizeof znaki);
    }
};
} // namespace

Historia CzytajHistorie(const std::string& sciezka, bool dekoduj) {
    static const Tablica1250 tablica;
    Historia h;
    const std::string dane = CzytajPlik(sciezka);
    const char* d = dane.data();
    size_t n = dane.size();
    while (n > 0 && (bialy(d[n - 1]) || d[n - 1] == '\r' || d[n - 1] == '\n'))
        --n;
    n = n > 0 && d[n - 1] == '\x1a' ? n - 1 : dane.size();
    std::u16string bufor(4096, u'\0');
    Przedzial el[ElementowRekordu + 1];
    size_t pos = 0;
    int linieWpisu = 0;
    while (pos < n) {
        const char* lf = static_cast<const char*>(std::memchr(d + pos, '\n', n - pos));
        const size_t poLinii = lf ? size_t(lf - d) + 1 : n;
        size_t koniec = lf ? poLinii - 1 : n;
        if (lf && koniec > pos && d[koniec - 1] == '\r') --koniec;
        const size_t a = pos;
        pos = poLinii;
        if (linieWpisu > 0) {
            --linieWpisu;
            continue;
        }
        size_t b = a;
        while (b < koniec && bialy(d[b]))
            ++b;
        if (b == koniec) continue;
        const int elementow = tnij(d, a, koniec, el, ElementowRekordu);
        if (elementow == 1 && el[0].tekst && data(d, el[0])) {
            linieWpisu = LiniiWpisu - 1;
            continue;
        }
        if (elementow != ElementowRekordu) {
            h.uszkodzona = true;
            break;
        }
        ++h.rekordow;
        if (const std::optional<int64_t> g =
                Grosze(d + el[Splacono].poczatek, el[Splacono].koniec - el[Splacono].poczatek))
            h.suma += *g;
        if (!dekoduj) continue;
        for (int i = 0; i < ElementowRekordu; ++i) {
            if (i == NrPrzel) continue;
            const size_t dl = el[i].koniec - el[i].poczatek;
            if (dl > bufor.size()) bufor.resize(dl);
            const auto* z = reinterpret_cast<const unsigned char*>(d + el[i].poczatek);
            for (size_t k = 0; k < dl; ++k)
                bufor[k] = tablica.znaki[z[k]];
            h.znakow += dl;
        }
    }
    return h;
}

} // namespace podloga
