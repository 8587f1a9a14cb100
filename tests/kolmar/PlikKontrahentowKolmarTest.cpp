/*
 * Tests for the company's KONTRAH file: finding its path whatever the letter case, refusing a
 * blank root or an unsafe company folder, and reading records of twenty-nine items. A record cut
 * off at the end gives KoniecPliku, and the complete records before it are still returned.
 */
#include "kolmar/PlikKontrahentowKolmar.h"
#include "shared/BladPliku.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(PlikKontrahentowKolmar, PathIsFoundWhateverTheCaseOfKolmarsFolders) {
    QTemporaryDir kolmar;
    ASSERT_TRUE(QDir(kolmar.path()).mkpath("FIRMA/KONTRAH"));
    ZapiszPlik(kolmar.filePath("FIRMA/KONTRAH/Kontrah.DTA"), "");
    // An existing file is returned with the spelling found on disk.
    EXPECT_EQ(SciezkaKontrahentowKolmar(kolmar.path(), "FIRMA"),
              kolmar.filePath("FIRMA/KONTRAH/Kontrah.DTA"));
    // A file that is not there keeps the spelling asked for, so the read reports it missing.
    EXPECT_EQ(SciezkaKontrahentowKolmar(kolmar.path(), "INNA"), kolmar.filePath("INNA/kontrah/kontrah.dta"));
}

TEST(PlikKontrahentowKolmar, NoPathWithoutKolmarFolderOrWithAnUnsafeCompanyFolder) {
    const struct {
        const char* kolmar;
        const char* firma;
    } przypadki[] = {{"", "FIRMA"}, {"  ", "FIRMA"}, {"/kolmar", ""}, {"/kolmar", ".."}, {"/kolmar", "../X"}};
    for (const auto& p : przypadki)
        EXPECT_FALSE(SciezkaKontrahentowKolmar(p.kolmar, p.firma).has_value()) << p.kolmar << "|" << p.firma;
}

TEST(PlikKontrahentowKolmar, ReadsRecordsOfTwentyNineItemsWhateverTheLineLayout) {
    const OdczytRekordow odczyt = CzytajKontrahentowKolmar(Fixture("kolmar/kontrah_kolmar.dta"));
    EXPECT_EQ(odczyt.blad, 0);
    ASSERT_EQ(odczyt.rekordy.size(), 3);
    // The third record's name item, and item 13 kept whole at 32 characters.
    EXPECT_EQ(odczyt.rekordy[2][1].tekst(), "Kolmar C");
    EXPECT_EQ(odczyt.rekordy[2][13].tekst(), QString(32, QLatin1Char('6')));
}

TEST(PlikKontrahentowKolmar, CutRecordIsReportedWithTheCompleteOnesKept) {
    const OdczytRekordow ucieta = CzytajKontrahentowKolmar(Fixture("kolmar/kontrah_kolmar_uciety.dta"));
    EXPECT_EQ(ucieta.blad, NrBledu::KoniecPliku);
    // The three complete records survive the cut one. A file that does not exist in an empty
    // folder gives BrakPliku instead.
    EXPECT_EQ(ucieta.rekordy.size(), 3);
    QTemporaryDir pusty;
    EXPECT_EQ(CzytajKontrahentowKolmar(pusty.filePath("kontrah.dta")).blad, NrBledu::BrakPliku);
}
} // namespace
