#include "shared/KwotaSlownie.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
QString Blanki(int n) {
    return QString(n, QLatin1Char(' '));
}

// The joined words filled with blanks to the 94 characters of the slip's line.
QString Pole(const QString& slowa) {
    return slowa.leftJustified(94, QLatin1Char(' '));
}

struct Przypadek {
    const char* kwota;
    QString wynik;
};

void Sprawdz(const std::vector<Przypadek>& przypadki) {
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kwota);
        const QString kwota = QString::fromUtf8(p.kwota);
        EXPECT_EQ(KwotaSlownie(kwota), p.wynik);
    }
}

TEST(KwotaSlownie, WorkedExamples) {
    Sprawdz({
        {"0,00", Blanki(94)},
        {"0,01", Pole(Blanki(7) + "jeden gr.")},
        {"5,00", Pole(Blanki(5) + "pięć zł.")},
        {"12,34", Pole(Blanki(5) + "dwanaście zł. trzydzieści cztery gr.")},
        {"100,00", Pole(Blanki(3) + "sto zł.")},
        {"115,00", Pole(Blanki(3) + "sto" + Blanki(2) + "piętnaście zł.")},
        {"1000,50", Pole(Blanki(2) + "jeden tyś. zł." + Blanki(4) + "pięćdziesiąt gr.")},
        {"10000,00", Pole(Blanki(1) + "dziesięć" + Blanki(2) + "tyś. zł.")},
        {"21345,67",
         Pole(Blanki(1) + "dwadzieścia jeden tyś. trzysta czterdzieści pięć zł. sześćdziesiąt siedem gr.")},
        {"50000,00", Pole(Blanki(1) + "piędziesiąt" + Blanki(2) + "tyś. zł.")},
        {"100000,00", Pole("sto" + Blanki(2) + "tyś. zł.")},
    });
}

TEST(KwotaSlownie, EdgeCasesOfThePart) {
    Sprawdz({
        // The separator is never looked at.
        {"12.34", Pole(Blanki(5) + "dwanaście zł. trzydzieści cztery gr.")},
        // Teens in each group.
        {"11000,00", Pole(Blanki(2) + "jedynaście tyś. zł.")},
        {"19,19", Pole(Blanki(5) + "dziewiętnaście zł." + Blanki(2) + "dziewiętnaście gr.")},
        // Ten in each group has its own word.
        {"10,00", Pole(Blanki(4) + "dziesieć zł.")},
        {"0,10", Pole(Blanki(6) + "dziesięć gr.")},
        // The grosze never decide whether " zł." is written.
        {"1000,05", Pole(Blanki(2) + "jeden tyś. zł." + Blanki(5) + "pięć gr.")},
        {"101000,00", Pole("sto" + Blanki(2) + "jeden tyś. zł.")},
        {"120000,00", Pole("sto dwadzieścia" + Blanki(2) + "tyś. zł.")},
        {"1001,00", Pole(Blanki(2) + "jeden tyś." + Blanki(3) + "jeden zł.")},
        // Not an amount: no words.
        {"", Blanki(94)},
        {"abc", Blanki(94)},
        // A million does not reach the words: the caller refuses it.
        {"1000000,00", Blanki(94)},
    });
}

TEST(KwotaSlownie, EveryWordOfTheTables) {
    // The words as the slips have always printed them, "dziesieć", "piędziesiąt" and "jedynaście" included.
    Sprawdz({
        {"200000,00", Pole("dwieście" + Blanki(2) + "tyś. zł.")},
        {"300000,00", Pole("trzysta" + Blanki(2) + "tyś. zł.")},
        {"400000,00", Pole("czterysta" + Blanki(2) + "tyś. zł.")},
        {"500000,00", Pole("pięćset" + Blanki(2) + "tyś. zł.")},
        {"600000,00", Pole("sześćset" + Blanki(2) + "tyś. zł.")},
        {"700000,00", Pole("siedemset" + Blanki(2) + "tyś. zł.")},
        {"800000,00", Pole("osiemset" + Blanki(2) + "tyś. zł.")},
        {"900000,00", Pole("dziewięćset" + Blanki(2) + "tyś. zł.")},
        {"23000,00", Pole(" dwadzieścia trzy tyś. zł.")},
        {"34000,00", Pole(" trzydzieści cztery tyś. zł.")},
        {"45000,00", Pole(" czterdzieści pięć tyś. zł.")},
        {"56000,00", Pole(" piędziesiąt sześć tyś. zł.")},
        {"67000,00", Pole(" sześćdziesiąt siedem tyś. zł.")},
        {"78000,00", Pole(" siedemdziesiąt osiem tyś. zł.")},
        {"89000,00", Pole(" osiemdziesiąt dziewięć tyś. zł.")},
        {"91000,00", Pole(" dziewięćdziesiąt jeden tyś. zł.")},
        {"12000,00", Pole("  dwanaście tyś. zł.")},
        {"13000,00", Pole("  trzynaście tyś. zł.")},
        {"14000,00", Pole("  czternaście tyś. zł.")},
        {"15000,00", Pole("  piętnaście tyś. zł.")},
        {"16000,00", Pole("  szesnaście tyś. zł.")},
        {"17000,00", Pole("  siedemnaście tyś. zł.")},
        {"18000,00", Pole("  osiemnaście tyś. zł.")},
        {"19000,00", Pole("  dziewiętnaście tyś. zł.")},
        {"250,00", Pole("   dwieście pięćdziesiąt zł.")},
        {"30,00", Pole("    trzydzieści zł.")},
        {"40,00", Pole("    czterdzieści zł.")},
        {"50,00", Pole("    pięćdziesiąt zł.")},
        {"60,00", Pole("    sześćdziesiąt zł.")},
        {"70,00", Pole("    siedemdziesiąt zł.")},
        {"80,00", Pole("    osiemdziesiąt zł.")},
        {"90,00", Pole("    dziewięćdziesiąt zł.")},
        {"11,00", Pole("     jedynaście zł.")},
        {"0,11", Pole("       jedynaście gr.")},
        {"2,00", Pole("     dwa zł.")},
        {"3,00", Pole("     trzy zł.")},
        {"4,00", Pole("     cztery zł.")},
        {"6,00", Pole("     sześć zł.")},
        {"7,00", Pole("     siedem zł.")},
        {"8,00", Pole("     osiem zł.")},
        {"9,00", Pole("     dziewięć zł.")},
        {"0,20", Pole("      dwadzieścia gr.")},
        {"0,50", Pole("      pięćdziesiąt gr.")},
    });
}

TEST(KwotaSlownie, LongWordsAreNeverCut) {
    // Cut at the 94th character, 999999,99 would end mid-word in "dziewięćd".
    Sprawdz({
        {"999999,99", "dziewięćset dziewięćdziesiąt dziewięć tyś. dziewięćset dziewięćdziesiąt dziewięć zł. "
                      "dziewięćdziesiąt dziewięć gr."},
        {"21999,99", " dwadzieścia jeden tyś. dziewięćset dziewięćdziesiąt dziewięć zł. "
                     "dziewięćdziesiąt dziewięć gr."},
    });
    EXPECT_EQ(KwotaSlownie(QStringLiteral("999999,99")).size(), 114);
    EXPECT_EQ(KwotaSlownie(QStringLiteral("21999,99")).size(), 95);
}

TEST(KwotaSlownie, EveryAmountThatFitsIsExactly94Characters) {
    // With 00 grosze nothing in range passes 94 characters; with 99 grosze 21999,99 is the first.
    for (int zl = 0; zl <= 999999; zl += 7) {
        const QString kwota = QString::number(zl) + QStringLiteral(",00");
        ASSERT_EQ(KwotaSlownie(kwota).size(), 94) << kwota.toStdString();
    }
    for (int zl = 0; zl < 21999; ++zl) {
        const QString kwota = QString::number(zl) + QStringLiteral(",99");
        ASSERT_EQ(KwotaSlownie(kwota).size(), 94) << kwota.toStdString();
    }
}
} // namespace
