#include "shared/TekstPliku.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
TEST(TekstPliku, TellsWhatWindows1250Holds) {
    EXPECT_TRUE(Zapisywalny1250(QString::fromUtf8("Zażółć gęślą jaźń € ß ?")));
    EXPECT_FALSE(Zapisywalny1250(QString::fromUtf8("Жук")));
    EXPECT_FALSE(Zapisywalny1250(QString::fromUtf8("ok 😀")));
}

TEST(TekstPliku, UpperCaseKeepsLengthAndTheCodePage) {
    // "ß" must not grow into "SS", nor "µ" become a Greek capital the file cannot hold.
    EXPECT_EQ(WielkieLitery1250(QString::fromUtf8("faktura żółć ß µ 12/a")),
              QString::fromUtf8("FAKTURA ŻÓŁĆ ß µ 12/A"));
}

TEST(TekstPliku, LineBreaksAndBarsBecomeBlanks) {
    EXPECT_EQ(JednaLinia("a\r\nb\nc\rd"), "a b c d");
    EXPECT_EQ(BezKreski("a|b||c"), "a b  c");
    EXPECT_EQ(TekstDoCytatu("\"a\"\r\nb"), "''a'' b");
}
} // namespace
