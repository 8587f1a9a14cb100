#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class PrzeniesBezZastepowaniaTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString tu(const QString& nazwa) const { return QDir(katalog.path()).filePath(nazwa); }
    int blad(const QString& z, const QString& na) {
        try {
            PrzeniesBezZastepowania(z, na);
        } catch (const BladPliku& b) {
            return b.numer();
        }
        return 0;
    }
};

TEST_F(PrzeniesBezZastepowaniaTest, TheFileTakesAFreeName) {
    ZapiszPlik(tu("T.dta"), "nowa");
    EXPECT_EQ(blad(tu("T.dta"), tu("P.dta")), 0);
    EXPECT_EQ(BajtyPliku(tu("P.dta")), "nowa");
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList{"P.dta"});
}

TEST_F(PrzeniesBezZastepowaniaTest, AFileOfThatNameIsNeverReplaced) {
    // A package saved meanwhile under the same number must survive a second save.
    ZapiszPlik(tu("T.dta"), "nowa");
    ZapiszPlik(tu("P.dta"), "stara");
    EXPECT_EQ(blad(tu("T.dta"), tu("P.dta")), NrBledu::PlikJuzIstnieje);
    EXPECT_EQ(BajtyPliku(tu("P.dta")), "stara");
    EXPECT_EQ(BajtyPliku(tu("T.dta")), "nowa");
}

TEST_F(PrzeniesBezZastepowaniaTest, MissingFileOrFolderIsTheirErrorNumber) {
    ZapiszPlik(tu("T.dta"), "nowa");
    EXPECT_EQ(blad(tu("X.dta"), tu("P.dta")), NrBledu::BrakPliku);
    EXPECT_EQ(blad(tu("brak/X.dta"), tu("P.dta")), NrBledu::BrakSciezki);
    EXPECT_EQ(blad(tu("T.dta"), tu("brak/P.dta")), NrBledu::BrakSciezki);
    EXPECT_EQ(BajtyPliku(tu("T.dta")), "nowa");
}
} // namespace
