#include "shared/KwotaTolerancyjna.h"
#include "shared/Kodowanie.h"
#include "support/TestMain.h"

#include <bit>
#include <gtest/gtest.h>

namespace {
TEST(KwotaTolerancyjna, TakesTheLeadingNumberAndZeroForNone) {
    // A Kolmar amount that does not read must count as 0, never stop the listing of the invoices.
    const struct {
        const char* tekst;
        double wartosc;
    } przypadki[] = {
        {"12,5", 12.5},    {"12.5", 12.5},      {"  153.75  ", 153.75},
        {"-3,25", -3.25},  {"+7", 7.0},         {",5", 0.5},
        {"-.5", -0.5},     {"5.", 5.0},         {"7 zł", 7.0},
        {"1 234,56", 1.0}, {"1,234,56", 1.234}, {"12e5", 12.0},
        {"", 0.0},         {"abc", 0.0},        {"-", 0.0},
        {",", 0.0},        {"np", 0.0},         {"0012", 12.0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_DOUBLE_EQ(CzytajKwoteTolerancyjnie(QString::fromUtf8(p.tekst)), p.wartosc);
        EXPECT_DOUBLE_EQ(CzytajKwoteTolerancyjnie(Koduj1250(QString::fromUtf8(p.tekst))), p.wartosc);
    }
}

TEST(KwotaTolerancyjna, BytesReadAsTheirTextBitForBit) {
    // The short way over the bytes must round as the text's own conversion does, also where it hands over
    // to it: more digits than a double holds exactly, a long fraction, a no-break space around the number.
    const char* przypadki[] = {
        "0.1",
        "0,3",
        "-0",
        "153.75",
        "999999999999999",
        "9999999999999999",
        "0.000000000000000000001",
        "0.00000000000000000000001",
        "123456789012.345",
        "1.7976931348623157e308",
        "1"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
        "\xa0"
        "12,5"
        "\xa0",
        "\t-7.25\r\n",
        "000000000000000000000001.5",
        ".0000000000000000000000001",
    };
    for (const char* p : przypadki) {
        SCOPED_TRACE(p);
        const QByteArray bajty(p);
        EXPECT_EQ(std::bit_cast<quint64>(CzytajKwoteTolerancyjnie(bajty)),
                  std::bit_cast<quint64>(CzytajKwoteTolerancyjnie(Dekoduj1250(bajty))));
    }
}
} // namespace
