#include "shared/LiniePliku.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
TEST(LiniePliku, SplitsAtCrLfAndLoneLfKeepingEveryByte) {
    const QByteArray dane = "a,1\r\n\r\n  \nb\rc\r\nlast";
    const QList<LiniaPliku> linie = PodzielNaLinie(dane);
    ASSERT_EQ(linie.size(), 5);
    const struct {
        QByteArray tresc, koniec;
        bool pusta;
    } oczekiwane[] = {
        {"a,1", "\r\n", false},  {"", "\r\n", true},  {"  ", "\n", true},
        {"b\rc", "\r\n", false}, {"last", "", false},
    };
    QByteArray razem;
    for (qsizetype i = 0; i < linie.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(linie[i].tresc.toByteArray(), oczekiwane[i].tresc);
        EXPECT_EQ(linie[i].koniec.toByteArray(), oczekiwane[i].koniec);
        EXPECT_EQ(linie[i].pusta(), oczekiwane[i].pusta);
        EXPECT_EQ(linie[i].numer, i + 1);
        EXPECT_EQ(dane.mid(linie[i].poczatek, linie[i].bajty().size()), linie[i].bajty().toByteArray());
        razem += linie[i].bajty().toByteArray();
    }
    EXPECT_EQ(razem, dane);
    EXPECT_TRUE(PodzielNaLinie("").isEmpty());
}

TEST(LiniePliku, DamagedLineIsDescribedWithNumberLineAndFile) {
    EXPECT_EQ(OpisUszkodzonejLinii({"dane/Fz240700012.dat", 3, 62}),
              QString::fromUtf8("Błąd nr 62 w linii 3 pliku dane/Fz240700012.dat"));
}
} // namespace
