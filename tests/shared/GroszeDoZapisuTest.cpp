/*
 * Tests the conversion of an amount to whole grosze, including the largest amount accepted, and
 * that amounts beyond that limit, infinity and NaN give no value.
 */
#include "shared/GroszeDoZapisu.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
TEST(GroszeDoZapisu, RoundsOnceWithTheSharedRoundingRoutine) {
    // The same value must give the same grosze in the bank line and in the invoice's marker.
    const struct {
        double kwota;
        qint64 grosze;
    } przypadki[] = {
        {1234.56, 123456},
        {0.5, 50},
        {0.1 + 0.2, 30},
        {2.345, 235},
        {1.005, 101},
        {0.12499, 13},
        {-1.235, -123},
        {0.0, 0},
        {12345678.91, 1234567891},
        {9999999999999.99, NajwiekszeGroszeDoZapisu},
    };
    // For example, 0.1 + 0.2 is not exactly 0.3 as a double, yet it must still give 30.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kwota);
        EXPECT_EQ(GroszeDoZapisu(p.kwota), p.grosze);
    }
}

TEST(GroszeDoZapisu, RefusesWhatCannotBeCarriedToTheGrosz) {
    for (double kwota : {1e13, 9999999999999.999, -1e13, 1e300, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(kwota);
        EXPECT_EQ(GroszeDoZapisu(kwota), std::nullopt);
    }
}
} // namespace
