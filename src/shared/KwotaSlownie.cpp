#include "shared/KwotaSlownie.h"

#include <array>

namespace {
using Slowa = std::array<const char16_t*, 10>; // index: the digit; 0 has no word

// The words as the slips have always printed them, their spelling included.
constexpr Slowa Setki = {u"",        u"sto",      u"dwieście",  u"trzysta",  u"czterysta",
                         u"pięćset", u"sześćset", u"siedemset", u"osiemset", u"dziewięćset"};
constexpr Slowa DziesiatkiTysiecy = {u"",
                                     u"dziesięć",
                                     u"dwadzieścia",
                                     u"trzydzieści",
                                     u"czterdzieści",
                                     u"piędziesiąt",
                                     u"sześćdziesiąt",
                                     u"siedemdziesiąt",
                                     u"osiemdziesiąt",
                                     u"dziewięćdziesiąt"};
constexpr Slowa DziesiatkiZlotych = {u"",
                                     u"dziesieć",
                                     u"dwadzieścia",
                                     u"trzydzieści",
                                     u"czterdzieści",
                                     u"pięćdziesiąt",
                                     u"sześćdziesiąt",
                                     u"siedemdziesiąt",
                                     u"osiemdziesiąt",
                                     u"dziewięćdziesiąt"};
constexpr Slowa DziesiatkiGroszy = {u"",
                                    u"dziesięć",
                                    u"dwadzieścia",
                                    u"trzydzieści",
                                    u"czterdzieści",
                                    u"pięćdziesiąt",
                                    u"sześćdziesiąt",
                                    u"siedemdziesiąt",
                                    u"osiemdziesiąt",
                                    u"dziewięćdziesiąt"};
constexpr Slowa Nascie = {u"",           u"jedynaście", u"dwanaście",    u"trzynaście",  u"czternaście",
                          u"piętnaście", u"szesnaście", u"siedemnaście", u"osiemnaście", u"dziewiętnaście"};
constexpr Slowa Jednosci = {u"",     u"jeden", u"dwa",    u"trzy",  u"cztery",
                            u"pięć", u"sześć", u"siedem", u"osiem", u"dziewięć"};

const QString Tys = QStringLiteral(" tyś.");
const QString Zl = QStringLiteral(" zł.");
const QString Gr = QStringLiteral(" gr.");
constexpr qsizetype SzerokoscPola = 94;

// 1-9 for the characters "1" to "9"; 0 for a blank, "0" or anything else.
int Cyfra(QChar c) {
    return c >= QLatin1Char('1') && c <= QLatin1Char('9') ? c.unicode() - u'0' : 0;
}

bool Zero(QChar c) {
    return c == QLatin1Char('0');
}

QString Slowo(const Slowa& tabela, int cyfra) {
    return QString::fromUtf16(tabela[cyfra]);
}
// The tens and units of złoty or of grosze: a teen takes the units slot and empties the tens slot.
void DziesiatkiIJednosci(QChar dziesiatki, QChar jednosci, const Slowa& tabelaDziesiatek,
                         const QString& koncowka, QString& slotDziesiatek, QString& slotJednosci) {
    if (int c = Cyfra(dziesiatki)) {
        slotDziesiatek = Slowo(tabelaDziesiatek, c);
        if (Zero(jednosci)) slotDziesiatek += koncowka;
    }
    if (dziesiatki == QLatin1Char('1') && Cyfra(jednosci)) {
        slotDziesiatek.clear();
        slotJednosci = Slowo(Nascie, Cyfra(jednosci)) + koncowka;
    } else if (int c = Cyfra(jednosci)) {
        slotJednosci = Slowo(Jednosci, c) + koncowka;
    }
}
} // namespace

QString KwotaSlownie(const QString& kwota) {
    // Positions 1-9 of the frame; position 7 (the separator) is never looked at.
    const QString r = (QString(9, QLatin1Char(' ')) + kwota).right(9);
    const auto p = [&r](int pozycja) { return r.at(pozycja - 1); };
    const bool zeroZlotych = Zero(p(4)) && Zero(p(5)) && Zero(p(6));
    std::array<QString, 9> s; // slots 1-8; s[0] unused

    // Thousands.
    bool tysiaceGotowe = false;
    if (int c = Cyfra(p(1))) {
        s[1] = Slowo(Setki, c);
        if (Zero(p(2)) && Zero(p(3))) {
            s[1] += QLatin1Char(' ') + Tys;
            if (zeroZlotych) s[1] += Zl;
            tysiaceGotowe = true;
        }
    }
    if (!tysiaceGotowe) {
        if (int c = Cyfra(p(2))) {
            s[2] = Slowo(DziesiatkiTysiecy, c);
            if (Zero(p(3))) {
                s[2] += QLatin1Char(' ') + Tys;
                if (zeroZlotych) s[2] += Zl;
                tysiaceGotowe = true;
            }
        }
    }
    if (!tysiaceGotowe) {
        const int c = Cyfra(p(3));
        if (p(2) == QLatin1Char('1') && c) {
            s[2].clear();
            s[3] = Slowo(Nascie, c) + Tys;
        } else if (c) {
            s[3] = Slowo(Jednosci, c) + Tys;
        }
        if (!s[3].isEmpty() && zeroZlotych) s[3] += Zl;
    }

    // Zloty below a thousand.
    if (int c = Cyfra(p(4))) {
        s[4] = Slowo(Setki, c);
        if (Zero(p(5)) && Zero(p(6))) s[4] += Zl;
    }
    DziesiatkiIJednosci(p(5), p(6), DziesiatkiZlotych, Zl, s[5], s[6]);

    // Grosze.
    DziesiatkiIJednosci(p(8), p(9), DziesiatkiGroszy, Gr, s[7], s[8]);

    // One blank between every two slots, empty or not.
    QString wynik = s[1];
    for (int i = 2; i <= 8; ++i)
        wynik += QLatin1Char(' ') + s[i];
    // Cutting at 94 characters would end the longest amounts mid-word; a whole amount printed a little
    // past the field is better than a truncated one.
    return wynik.size() >= SzerokoscPola ? wynik : wynik.leftJustified(SzerokoscPola, QLatin1Char(' '));
}
