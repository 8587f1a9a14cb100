#include "invoices/PrzeniesienieDoECorponet.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
// The builder trusted its one caller to have checked the short name that becomes the bank file's name.
TEST(SciezkaPlikuDoECorponet, AShortNameThatCannotNameAFileGivesNoPath) {
    const QDate lipiec(2024, 7, 16);
    EXPECT_EQ(SciezkaPlikuDoECorponet("/dane", "FIRMA", lipiec, 3), "/dane/DoECorponet/FIRMA202407_03.dta");
    for (const char* skrot : {"", ".", "..", "../FIRMA", "A/B", "A\\B", "C:", "FIRMA\n"})
        EXPECT_EQ(SciezkaPlikuDoECorponet("/dane", skrot, lipiec, 3), std::nullopt) << skrot;
}
} // namespace
