#include "shared/KwotaGrupowana.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
TEST(KwotaGrupowana, GroupsThousandsWithABlankAndShowsTwoDecimals) {
    const std::pair<qint64, const char*> przypadki[] = {
        {0, "0,00"},
        {5, "0,05"},
        {-5, "-0,05"},
        {99999, "999,99"},
        {100000, "1 000,00"},
        {123450, "1 234,50"},
        {-123450, "-1 234,50"},
        {100000000000, "1 000 000 000,00"},
        {-12345678901, "-123 456 789,01"},
        {std::numeric_limits<qint64>::max(), "92 233 720 368 547 758,07"},
    };
    for (const auto& [grosze, tekst] : przypadki)
        EXPECT_EQ(KwotaGrupowana(grosze), QString::fromUtf8(tekst)) << grosze;
}

TEST(KwotaGrupowana, TextThatIsNoAmountStaysAsItStands) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"1234,5", "1 234,50"},   {"1234.5", "1 234,50"}, {" 7 ", "7,00"}, {"0,125", "0,13"},
        {"100+50", "100+50"},     {"12,50+7", "12,50+7"}, {"", ""},        {"abc", "abc"},
        {"1 000,00", "1 000,00"},
    };
    for (const auto& [tekst, wynik] : przypadki)
        EXPECT_EQ(KwotaGrupowana(QString::fromUtf8(tekst)), QString::fromUtf8(wynik)) << tekst;
}
} // namespace
