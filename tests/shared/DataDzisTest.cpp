#include "shared/DataDzis.h"
#include "shared/ZegarStaly.h"
#include "shared/modZmiene.h"
#include "support/WypisQt.h"

#include <gtest/gtest.h>

namespace {
// The windows keep the date the program took at start, even past midnight; where no start-up set it,
// or it is not a "dd-MM-yyyy" date, the clock's today is taken and kept.
TEST(DataDzis, StartDateWinsOverTheClockUnlessItIsNoDate) {
    ZegarStaly zegar(QDateTime(QDate(2026, 12, 14), QTime(23, 59)));
    const std::pair<const char*, QDate> przypadki[] = {
        {"08-07-2020", QDate(2020, 7, 8)},
        {"", QDate(2026, 12, 14)},
        {"2020-07-08", QDate(2026, 12, 14)},
        {"8-7-2020", QDate(2026, 12, 14)},
    };
    for (const auto& [tekst, data] : przypadki) {
        SCOPED_TRACE(tekst);
        ZerujStan();
        Zm().DataDzis = QString::fromLatin1(tekst);
        EXPECT_EQ(DataDzis(), data);
        EXPECT_EQ(Zm().DataDzis, data.toString(QStringLiteral("dd-MM-yyyy")));
    }
    ZerujStan();
}
} // namespace
