#include "shared/KwotaTolerancyjna.h"
#include "support/TestMain.h"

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
    }
}
} // namespace
