#include "transfers/KwotaHistorii.h"
#include "shared/Kodowanie.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
// The list sums the amounts from the file's bytes; an amount read so must count as its text counts.
TEST(KwotaHistorii, AmountFromTheBytesIsTheAmountOfItsText) {
    const char* kwoty[] = {"1000,10",
                           "234.46",
                           " 12,5 ",
                           "-7",
                           "",
                           "   ",
                           "100+50",
                           "12,50+7",
                           "1 000,00",
                           "abc",
                           "h",
                           "1,2,3",
                           "\xa0"
                           "5,00",
                           "12,345",
                           "9999999999999999"};
    for (const char* k : kwoty) {
        SCOPED_TRACE(k);
        EXPECT_EQ(GroszeHistorii1250(k), GroszeHistorii(Dekoduj1250(k)));
    }
    EXPECT_EQ(GroszeHistorii1250("100+50"), 15000);
    EXPECT_EQ(GroszeHistorii1250("abc"), std::nullopt);
}
} // namespace
