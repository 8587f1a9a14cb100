#pragma once

#include "shared/ZapisSekwencyjny.h"

#include <QtEndian>
#include <QtGlobal>
#include <cstring>

// The one cut of an item of a record file, for every reader that walks a file's bytes itself: blanks around
// an item are not its own, a quoted text runs to the next quote, a comma or a line end ends an item.

inline bool JestBialy(char c) {
    return c == ' ' || c == '\t';
}
inline bool JestKoncemElementu(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

// One item cut from where it starts: its value, where its separator starts, its form.
struct SkanElementu {
    qsizetype poczatekTekstu = 0;
    qsizetype koniecTekstu = 0;
    qsizetype koniec = 0;
    RodzajElementu rodzaj = RodzajElementu::Pusty;
    bool uciety = false; // a quote never closed, or closed before something other than a separator: no item
};

// The first double quote in d[p..n), or n. Items' texts are short: eight bytes at a time, without a call.
inline qsizetype NastepnyCudzyslow(const char* d, qsizetype p, qsizetype n) {
    constexpr quint64 Jedynki = 0x0101010101010101ull;
    for (; p + 8 <= n; p += 8) {
        quint64 slowo;
        std::memcpy(&slowo, d + p, 8);
        const quint64 x = qFromLittleEndian(slowo) ^ (Jedynki * '"');
        // The lowest byte of x that is zero sets its high bit here (the bytes above it may too).
        const quint64 zera = (x - Jedynki) & ~x & (Jedynki * 0x80);
        if (zera) return p + qCountTrailingZeroBits(zera) / 8;
    }
    while (p < n && d[p] != '"')
        ++p;
    return p;
}

// `n` is where items end: a final Ctrl-Z belongs to none. windows-1250 is one byte per character, so the
// delimiters are plain bytes.
Q_ALWAYS_INLINE SkanElementu SkanujElement(const char* d, qsizetype n, qsizetype p) {
    SkanElementu s;
    while (p < n && JestBialy(d[p]))
        ++p;
    if (p < n && d[p] == '"') {
        const qsizetype cudzyslow = NastepnyCudzyslow(d, p + 1, n);
        if (cudzyslow == n) {
            s.uciety = true;
            return s;
        }
        s.rodzaj = RodzajElementu::Tekst;
        s.poczatekTekstu = p + 1;
        s.koniecTekstu = cudzyslow;
        p = s.koniecTekstu + 1;
        while (p < n && JestBialy(d[p]))
            ++p;
        // A quote inside a quoted text ("Kowalski "Kowal" Jan"): the item cannot be told from what follows,
        // and cutting it there would lose the rest of the text at the next rewrite.
        if (p < n && !JestKoncemElementu(d[p])) {
            s.uciety = true;
            return s;
        }
    } else {
        s.poczatekTekstu = p;
        while (p < n && !JestKoncemElementu(d[p]))
            ++p;
        qsizetype koniecTekstu = p;
        while (koniecTekstu > s.poczatekTekstu && JestBialy(d[koniecTekstu - 1]))
            --koniecTekstu;
        s.koniecTekstu = koniecTekstu;
        s.rodzaj = koniecTekstu == s.poczatekTekstu ? RodzajElementu::Pusty : RodzajElementu::Liczba;
    }
    s.koniec = p;
    return s;
}

// Past the separator an item ends at (`p`, its SkanElementu::koniec): a comma, CR LF, or a lone CR or LF.
// `poPrzecinku` says whether it was a comma, after which one more item follows even at the text's end.
inline qsizetype ZaSeparatorem(const char* d, qsizetype n, qsizetype p, bool& poPrzecinku) {
    poPrzecinku = false;
    if (p >= n) return p;
    if (d[p] == ',')
        poPrzecinku = true;
    else if (d[p] == '\r' && p + 1 < n && d[p + 1] == '\n')
        ++p;
    return p + 1;
}

// The `elementow` items of a record cut again from its first byte `p`, as PrzejdzRekordyZPoczatkami tells
// it, into `cel`: the same views the walk handed over. `n` as SkanujElement's.
inline void PotnijRekord(const char* d, qsizetype n, qsizetype p, int elementow, WidokElementu* cel) {
    bool poPrzecinku = false;
    for (int i = 0; i < elementow; ++i) {
        const SkanElementu s = SkanujElement(d, n, p);
        cel[i] = {QByteArrayView(d + s.poczatekTekstu, s.koniecTekstu - s.poczatekTekstu), s.rodzaj};
        p = ZaSeparatorem(d, n, s.koniec, poPrzecinku);
    }
}
