/*
 * Tests for the 22-character payment marker: a two-digit batch number, the amount in grosze
 * written as ten characters with a decimal comma, and an ISO date. Building it refuses anything
 * that would not fit rather than cutting it. Reading accepts several date and separator forms,
 * keeps the date text even when no date can be made of it, and treats a batch number above zero as
 * paid.
 */
#include "kolmar/ZnacznikPlatnosci.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
TEST(ZnacznikPlatnosci, WritesNumberAmountAndDateInTwentyTwoCharacters) {
    const struct {
        int numer;
        qint64 grosze;
        QDate data;
        std::optional<QString> znacznik;
    } przypadki[] = {
        {3, 123456, QDate(2024, 7, 15), QString("03   1234,562024-07-15")},
        {12, 50, QDate(2024, 1, 2), QString("12      0,502024-01-02")},
        {99, 999999999, QDate(2024, 7, 15), QString("999999999,992024-07-15")},
        // Refused rather than cut: the amount field would lose digits, the number its meaning.
        {1, 1000000000, QDate(2024, 7, 15), std::nullopt},
        {0, 100, QDate(2024, 7, 15), std::nullopt},
        {100, 100, QDate(2024, 7, 15), std::nullopt},
        {1, 100, QDate(), std::nullopt},
        {1, 100, QDate(12024, 7, 15), std::nullopt},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.numer);
        EXPECT_EQ(ZlozZnacznikPlatnosci(p.numer, p.grosze, p.data), p.znacznik);
    }
}

// Empty and blank markers read as all zero and unpaid. Day-first dates, with dashes or dots, parse
// too, and a dot in the amount is read like the comma.
TEST(ZnacznikPlatnosci, ReadsEveryFormItMeets) {
    const struct {
        const char* znacznik;
        int numer;
        qint64 grosze;
        const char* tekstDaty;
        QDate data;
    } przypadki[] = {
        {"", 0, 0, "", QDate()},
        {"                      ", 0, 0, "          ", QDate()},
        {"03   1234,562024-07-15", 3, 123456, "2024-07-15", QDate(2024, 7, 15)},
        {"03   1234,5615-07-2024", 3, 123456, "15-07-2024", QDate(2024, 7, 15)},
        {"05    100.5015.07.2024", 5, 10050, "15.07.2024", QDate(2024, 7, 15)},
        {"05    100.5015 lipca  ", 5, 10050, "15 lipca  ", QDate()},
        {"0712,5", 7, 0, "", QDate()}, // not 22 characters: only the number counts
        {"ab   1234,562024-07-15", 0, 123456, "2024-07-15", QDate(2024, 7, 15)},
        {"01       abc2024-02-30", 1, 0, "2024-02-30", QDate()},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.znacznik);
        const ZnacznikPlatnosci z = OdczytajZnacznikPlatnosci(QString::fromUtf8(p.znacznik));
        EXPECT_EQ(z.numerPaczki, p.numer);
        // zaplacona is true exactly when the batch number read is above zero.
        EXPECT_EQ(z.zaplacona(), p.numer > 0);
        EXPECT_EQ(z.grosze, p.grosze);
        EXPECT_EQ(z.tekstDaty, QString::fromUtf8(p.tekstDaty));
        EXPECT_EQ(z.data, p.data);
    }
}
} // namespace
