#include "app/HasloDostepu.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
TEST(HasloDostepu, HashMatchesOnlyTheRightPassword) {
    const QString hash = ZahaszujHaslo(QString::fromUtf8("Zażółć, \"1\""));
    EXPECT_FALSE(hash.contains(QString::fromUtf8("Zażółć")));
    EXPECT_FALSE(hash.contains('"')); // it must stay one quoted item
    EXPECT_FALSE(HasloJawne(hash));
    EXPECT_TRUE(HasloPasuje(QString::fromUtf8("Zażółć, \"1\""), hash));
    EXPECT_FALSE(HasloPasuje(QString::fromUtf8("Zażółć, \"2\""), hash));
    EXPECT_FALSE(HasloPasuje("", hash));
}

TEST(HasloDostepu, NoPasswordMatchesOnlyEmptyAndAnOldPlainValueMatchesItself) {
    EXPECT_EQ(ZahaszujHaslo(""), "");
    EXPECT_TRUE(HasloPasuje("", ""));
    EXPECT_FALSE(HasloPasuje("x", ""));
    EXPECT_TRUE(HasloJawne("tajne"));
    EXPECT_TRUE(HasloPasuje("tajne", "tajne"));
    EXPECT_FALSE(HasloPasuje("tajn", "tajne"));
}
} // namespace
