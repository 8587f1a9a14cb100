#include "transfers/Banknoty.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
TEST(BanknotyTest, CountIsAWholeNumberOfAtLeastZero) {
    const std::pair<const char*, qint64> przypadki[] = {
        {"0", 0},
        {"3", 3},
        {"12", 12},
        {"9999", 9999},
        {"007", 7},
        {" 4 ", 4},
        {"123456789", 123456789},
        // The old reader took the number at the start: 1,5 and 3x were 1 and 3, -1 lowered the total.
        {"", 0},
        {"1,5", 0},
        {"1.5", 0},
        {"3x", 0},
        {"-1", 0},
        {"+2", 0},
        {"x3", 0},
        {"1 0", 0},
        {"1e2", 0},
        {"٣", 0},
        {"1234567890", 0},
    };
    for (const auto& [tekst, sztuk] : przypadki) {
        SCOPED_TRACE(tekst);
        EXPECT_EQ(LiczbaSztuk(QString::fromUtf8(tekst)), sztuk);
    }
}

TEST(BanknotyTest, ValuesPiecesAndTotalFollowTheCounts) {
    using Liczby = std::array<QString, 8>;
    const struct {
        const char* opis;
        Liczby liczby;
        std::array<qint64, 8> wartosci;
        qint64 sztuk;
        qint64 razem;
    } przypadki[] = {
        {"2 x 200 and 3 x 10", {"", "", "", "3", "", "", "", "2"}, {0, 0, 0, 30, 0, 0, 0, 400}, 5, 430},
        {"nothing counted", {}, {}, 0, 0},
        {"one of each", {"1", "1", "1", "1", "1", "1", "1", "1"}, {1, 2, 5, 10, 20, 50, 100, 200}, 8, 388},
        {"a count that is not a number",
         {"", "", "", "", "", "-1", "12", "1.5"},
         {0, 0, 0, 0, 0, 0, 1200, 0},
         12,
         1200},
        {"the most a box takes",
         {"9999", "9999", "9999", "9999", "9999", "9999", "9999", "9999"},
         {9999, 19998, 49995, 99990, 199980, 499950, 999900, 1999800},
         79992,
         3879612},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const WynikBanknotow w = PrzeliczBanknoty(p.liczby);
        EXPECT_EQ(w.wartosci, p.wartosci);
        EXPECT_EQ(w.sztuk, p.sztuk);
        EXPECT_EQ(w.razem, p.razem);
    }
}

TEST(BanknotyTest, DepositTitleCarriesTodaysDateYearFirst) {
    EXPECT_EQ(TytulWplaty(QDate(2024, 3, 15)), "Wpłata własna 2024-03-15");
    EXPECT_EQ(TytulWplaty(QDate(2025, 12, 1)), "Wpłata własna 2025-12-01");
}
} // namespace
