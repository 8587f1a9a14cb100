#include "shared/Kwota.h"
#include "shared/Kodowanie.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
TEST(Kwota, ReadsEveryAmountFormTheWindowsAccept) {
    struct {
        const char* tekst;
        std::optional<qint64> grosze;
    } przypadki[] = {
        {"12,5", 1250},
        {"12.50", 1250},
        {"-3", -300},
        {"+3,01", 301},
        {" 7 ", 700},
        {",5", 50},
        {"5,", 500},
        {"0,125", 13},
        {"-0,125", -13},
        {"0,124", 12},
        {"1234567,89", 123456789},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1 000,00", std::nullopt},
        {"1.000,00", std::nullopt},
        {",", std::nullopt},
        {"12,5zł", std::nullopt},
        {"\u00a012,5\u00a0", 1250}, // no-break spaces around, as pasted from a web page
        {"١٢", std::nullopt},       // digits, but not ASCII ones
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(CzytajGrosze(QString::fromUtf8(p.tekst)), p.grosze);
        EXPECT_EQ(CzytajKwote(QString::fromUtf8(p.tekst)).has_value(), p.grosze.has_value());
        // The package list reads amounts from a file's bytes: the same rules on the windows-1250 form.
        EXPECT_EQ(CzytajGrosze1250(Koduj1250(QString::fromUtf8(p.tekst))), p.grosze);
    }
    EXPECT_DOUBLE_EQ(*CzytajKwote("-12,25"), -12.25);
}

TEST(Kwota, SumInGroszeKeepsEveryGrosz) {
    // 0,1 + 0,2 in floating point is not 0,3; whole grosze are.
    EXPECT_EQ(GroszeNaTekst(*CzytajGrosze("0,1") + *CzytajGrosze("0,2")), "0,30");
    EXPECT_EQ(GroszeNaTekst(*CzytajGrosze("1234567,89")), "1234567,89");
    EXPECT_EQ(GroszeNaTekst(-5), "-0,05");
    EXPECT_EQ(GroszeNaTekst(0), "0,00");
}
} // namespace

namespace {
TEST(Kwota, SumOfAbsurdFiguresIsHeldAtTheLimitInsteadOfWrapping) {
    const qint64 duza = std::numeric_limits<qint64>::max() - 5;
    EXPECT_EQ(DodajGrosze(duza, 10), std::numeric_limits<qint64>::max());
    EXPECT_EQ(DodajGrosze(-duza, -10), -std::numeric_limits<qint64>::max());
    EXPECT_EQ(GroszeNaTekst(DodajGrosze(-duza, -10)), "-92233720368547758,07");
    EXPECT_EQ(DodajGrosze(duza, -10), duza - 10);
    // A sum that lands exactly on -2^63 without overflowing could not be negated for display.
    const qint64 polowa = std::numeric_limits<qint64>::min() / 2;
    EXPECT_EQ(DodajGrosze(polowa, polowa), -std::numeric_limits<qint64>::max());
    EXPECT_EQ(GroszeNaTekst(std::numeric_limits<qint64>::min()), "-92233720368547758,08");
}

// An amount of sixteen digits before the comma could be written but was refused when read back; so could
// fifteen nines whose third decimal rounded them up into a sixteenth digit.
TEST(Kwota, AmountLongerThanFifteenDigitsBeforeTheCommaIsNoAmount) {
    const struct {
        const char* tekst;
        bool zaDluga;
        std::optional<qint64> grosze;
    } przypadki[] = {
        {"999999999999999,99", false, 99'999'999'999'999'999},
        {"-999999999999999", false, -99'999'999'999'999'900},
        {"999999999999999.994", false, 99'999'999'999'999'999},
        {"1000000000000000", true, std::nullopt},
        {"-1000000000000000,5", true, std::nullopt},
        {"0001234567890123456", true, std::nullopt},
        {"999999999999999.995", true, std::nullopt},
        {"-999999999999999,9951", true, std::nullopt},
        {"abc", false, std::nullopt},
        {"12345678901234567x", false, std::nullopt}, // no amount at all
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(KwotaZaDluga(p.tekst), p.zaDluga);
        EXPECT_EQ(CzytajGrosze(p.tekst), p.grosze);
        EXPECT_EQ(CzytajGrosze1250(p.tekst), p.grosze);
        if (p.grosze) {
            EXPECT_EQ(CzytajGrosze(GroszeNaTekst(*p.grosze)), p.grosze);
        }
    }
    EXPECT_TRUE(GroszeWZakresie(99'999'999'999'999'999));
    EXPECT_TRUE(GroszeWZakresie(-99'999'999'999'999'999));
    EXPECT_FALSE(GroszeWZakresie(100'000'000'000'000'000));
    EXPECT_FALSE(GroszeWZakresie(std::numeric_limits<qint64>::min()));
}
} // namespace

namespace {
TEST(KwotaNajkrotsza, HasACommaAndNoTrailingZeros) {
    const std::pair<qint64, const char*> przypadki[] = {
        {0, "0"},
        {1, "0,01"},
        {30, "0,3"},
        {100, "1"},
        {1000, "10"},
        {1250, "12,5"},
        {10050, "100,5"},
        {2000, "20"},
        {-500, "-5"},
        {-30, "-0,3"},
        {10000155, "100001,55"},
        {100000000000, "1000000000"},
        {std::numeric_limits<qint64>::max(), "92233720368547758,07"},
        {std::numeric_limits<qint64>::min(), "-92233720368547758,08"},
        {-std::numeric_limits<qint64>::max() + 7, "-92233720368547758"},
    };
    for (const auto& [grosze, tekst] : przypadki) {
        SCOPED_TRACE(grosze);
        EXPECT_EQ(KwotaNajkrotsza(grosze), QString::fromUtf8(tekst));
    }
}

TEST(KwotaNajkrotsza, PackageListSumsShowOnlyTheDecimalsTheyNeed) {
    struct Przypadek {
        qint64 grosze;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {0, "0"},      {30, "0,3"}, {1250, "12,5"}, {10000, "100"}, {123456789, "1234567,89"},
        {-50, "-0,5"}, {5, "0,05"}};
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(KwotaNajkrotsza(p.grosze), p.tekst) << p.grosze;
}
} // namespace
