#include "shared/NowyPlik.h"
#include "shared/BladPliku.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
const QByteArray Dane = "110,20200708,00000000000123456\r\n";

QStringList pliki(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class NowyPlikTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString tu(const QString& nazwa) const { return katalog.filePath(nazwa); }
};

TEST_F(NowyPlikTest, WritesTheWholeFileUnderItsNameAndLeavesNoCopy) {
    ZapiszPlik(tu("FIRMA202007_01.TXT.tmp"), "left by an interrupted run");
    ZapiszNowyPlik(tu("FIRMA202007_01.TXT"), Dane);
    EXPECT_EQ(BajtyPliku(tu("FIRMA202007_01.TXT")), Dane);
    EXPECT_EQ(pliki(katalog.path()), QStringList{"FIRMA202007_01.TXT"});
}

// Two exports of one package number must never overwrite each other, whichever way the name is taken.
TEST_F(NowyPlikTest, ATakenNameIsRefusedWith58AndItsFileStaysAsItWas) {
    const struct {
        const char* opis;
        std::function<void(const QString&, const QString&)> przenies;
    } sposoby[] = {
        {"ZapiszNowyPlik", [](const QString&, const QString& na) { ZapiszNowyPlik(na, Dane); }},
        {"rename without replacing", PrzeniesBezZastepowania},
        {"hard link", PrzeniesPrzezDowiazanie},
    };
    for (const auto& s : sposoby) {
        SCOPED_TRACE(s.opis);
        QTemporaryDir folder;
        const QString z = folder.filePath("A.TXT.tmp");
        const QString na = folder.filePath("A.TXT");
        ZapiszPlik(z, Dane);
        ZapiszPlik(na, "sent yesterday");
        EXPECT_EQ(NumerBleduPliku([&] { s.przenies(z, na); }), NrBledu::PlikJuzIstnieje);
        EXPECT_EQ(BajtyPliku(na), "sent yesterday");

        QFile::remove(na);
        EXPECT_EQ(NumerBleduPliku([&] { s.przenies(z, na); }), 0);
        EXPECT_EQ(BajtyPliku(na), Dane);
        EXPECT_EQ(pliki(folder.path()), QStringList{"A.TXT"});
    }
}

TEST_F(NowyPlikTest, MissingFolderOrSourceAreTheirErrors) {
    EXPECT_EQ(NumerBleduPliku([&] { ZapiszNowyPlik(tu("brak/A.TXT"), Dane); }), NrBledu::BrakSciezki);
    EXPECT_EQ(NumerBleduPliku([&] { PrzeniesBezZastepowania(tu("brak.tmp"), tu("A.TXT")); }),
              NrBledu::BrakPliku);
    ZapiszPlik(tu("A.tmp"), Dane);
    EXPECT_EQ(NumerBleduPliku([&] { PrzeniesPrzezDowiazanie(tu("A.tmp"), tu("brak/A.TXT")); }),
              NrBledu::BrakSciezki);
    EXPECT_EQ(pliki(katalog.path()), QStringList{"A.tmp"});
}

TEST_F(NowyPlikTest, FullDiskLeavesNeitherTheFileNorItsCopy) {
    SprawdzNaPelnychDyskach(katalog.path(), "inny.TXT", "another package", [](const PelnyDysk& dysk) {
        const std::shared_ptr<void> pelny = dysk.zapelnij();
        const int numer = NumerBleduPliku([&] { ZapiszNowyPlik(QDir(dysk.folder).filePath("A.TXT"), Dane); });
        EXPECT_EQ(numer, NrBledu::PelnyDysk);
    });
}
} // namespace
