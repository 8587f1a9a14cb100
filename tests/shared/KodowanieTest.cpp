/*
 * Tests that Polish letters encode to Windows-1250 bytes and decode back, and that a character
 * missing from that code page becomes '?'.
 */
#include "shared/Kodowanie.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
TEST(Kodowanie, PolishLettersUseTheWindows1250Bytes) {
    const QString litery = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    const QByteArray bajty("\xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf\xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf");
    EXPECT_EQ(Koduj1250(litery), bajty);
    EXPECT_EQ(Dekoduj1250(bajty), litery);
}

TEST(Kodowanie, CharacterOutsideTheCodePageBecomesAQuestionMark) {
    EXPECT_EQ(Koduj1250(QString::fromUtf8("a€b中")), QByteArray("a\x80"
                                                                "b?"));
}
} // namespace
