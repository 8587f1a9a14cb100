/*
 * Tests the naming of monthly package files and the choice of a path for a new package.
 * SciezkaPlikuPaczki yields an empty result for a refused number and otherwise a path under the
 * Paczki subfolder. NowaPaczkaNr adds a refusal message and also refuses a number whose file
 * already exists on disk.
 */
#include "transfers/SciezkaPlikuPaczki.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(SciezkaPlikuPaczki, NamesThePackageInsideThePackageFolder) {
    // The year takes four digits, and the month and the number are each padded to two and joined
    // by an underscore: month 7, number 7 gives "202007_07".
    EXPECT_EQ(SciezkaPlikuPaczki("/dane", 2020, 7, 7), "/dane/Paczki/Paczka202007_07.dta");
    EXPECT_EQ(SciezkaPlikuPaczki("/dane", 2020, 12, 99), "/dane/Paczki/Paczka202012_99.dta");
    // An empty data folder gives a relative path with no leading slash.
    EXPECT_EQ(SciezkaPlikuPaczki("", 2021, 1, 1), "Paczki/Paczka202101_01.dta");
}

TEST(SciezkaPlikuPaczki, RefusesNumbersWhoseNameWouldRepeatAnother) {
    // Package 100 would be named like package 00, 101 like package 01.
    for (int numer : {0, -1, 100, 101})
        EXPECT_FALSE(SciezkaPlikuPaczki("/dane", 2020, 7, numer)) << numer;
    // Month 13 is refused even with a valid number.
    EXPECT_FALSE(SciezkaPlikuPaczki("/dane", 2020, 13, 1));
}

class NowaPaczkaTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
};

TEST_F(NowaPaczkaTest, TheHundredthPackageOfAMonthIsRefusedWithAMessage) {
    // The fresh temporary folder has no Paczki subfolder, so only the number decides this refusal.
    const NowaPaczka p = NowaPaczkaNr(katalog.path(), 2020, 7, 100);
    EXPECT_FALSE(p.przyjeta());
    EXPECT_EQ(p.komunikat, KomunikatWyczerpanejNumeracji());
    EXPECT_TRUE(p.komunikat.contains("99"));
}

TEST_F(NowaPaczkaTest, AnExistingFileIsNeverTakenForANewPackage) {
    // The numbering table may lag behind the folder; the old package must not be extended.
    QDir(katalog.path()).mkdir("Paczki");
    QFile f(QDir(katalog.path()).filePath("Paczki/Paczka202007_03.dta"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const NowaPaczka zajeta = NowaPaczkaNr(katalog.path(), 2020, 7, 3);
    EXPECT_FALSE(zajeta.przyjeta());
    EXPECT_TRUE(zajeta.komunikat.contains("Paczka202007_03.dta"));
    // Number 4 has no file yet, so it is accepted, and its path lies in the same Paczki subfolder.
    const NowaPaczka wolna = NowaPaczkaNr(katalog.path(), 2020, 7, 4);
    EXPECT_TRUE(wolna.przyjeta());
    EXPECT_EQ(wolna.sciezka, QDir(katalog.path()).filePath("Paczki/Paczka202007_04.dta"));
}
} // namespace
