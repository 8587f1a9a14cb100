/*
 * Tests the companies file: creating it, reading it into records indexed by item constants,
 * rewriting it, finding and deleting records, and building the sender description. Each fixture
 * test works on a file in its own temporary folder, and written files are compared with fixtures
 * byte for byte.
 */
#include "shared/PlikMojejFirmy.h"
#include "shared/BladPliku.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray bajty(const QString& sciezka) {
    return BajtyPliku(sciezka);
}

class PlikMojejFirmyTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString plik = katalog.filePath(NazwaPlikuMojejFirmy);
};

TEST_F(PlikMojejFirmyTest, CreatedFileHasEmptyLinesForFourItems) {
    // The short name "abc" is stored upper case in the one record, which is numbered " 1"; the
    // items from FirmaNazwa1 on stay empty.
    UtworzPlikFirm(plik, "abc");
    EXPECT_EQ(bajty(plik), bajty(Fixture("app/mojafirma_utworzona.txt")));
    const OdczytFirm odczyt = CzytajFirmy(plik);
    ASSERT_EQ(odczyt.firmy.size(), 1);
    EXPECT_EQ(odczyt.firmy[0][FirmaNr], " 1");
    EXPECT_EQ(odczyt.firmy[0][FirmaSkrot], "ABC");
    for (int i = FirmaNazwa1; i < ElementowFirmy; ++i)
        EXPECT_EQ(odczyt.firmy[0][i], "") << i;
}

TEST_F(PlikMojejFirmyTest, AddRenumbersAndAppendsNowyWithTheLastFolders) {
    const OdczytFirm odczyt = CzytajFirmy(Fixture("app/mojafirma_dwie.txt"));
    ASSERT_EQ(odczyt.blad, 0);
    ASSERT_EQ(odczyt.firmy.size(), 2);
    EXPECT_EQ(odczyt.firmy[0][FirmaNazwa1], QString::fromUtf8("Spółka"));
    // Adding goes through FirmyZNowym, which builds the new list; ZapiszFirmy then writes that
    // whole list.
    ZapiszFirmy(plik, FirmyZNowym(odczyt.firmy));
    EXPECT_EQ(bajty(plik), bajty(Fixture("app/mojafirma_po_dodaniu.txt")));
}

TEST_F(PlikMojejFirmyTest, RewriteKeepsEveryByteOfAnUnchangedFile) {
    // Reading and writing with no change must give back the same bytes.
    ZapiszFirmy(plik, CzytajFirmy(Fixture("app/mojafirma_dwie.txt")).firmy);
    EXPECT_EQ(bajty(plik), bajty(Fixture("app/mojafirma_dwie.txt")));
}

TEST_F(PlikMojejFirmyTest, RecordsAreMatchedByNumberValueAndShortNameInAnyCase) {
    const QList<RekordMojejFirmy> firmy = CzytajFirmy(Fixture("app/mojafirma_dwie.txt")).firmy;
    // Numbers match by value, so "7" and " 1" both find their record; a number or short name not
    // found gives -1.
    EXPECT_EQ(ZnajdzFirmePoNumerze(firmy, "7"), 1);
    EXPECT_EQ(ZnajdzFirmePoNumerze(firmy, " 1"), 0);
    EXPECT_EQ(ZnajdzFirmePoNumerze(firmy, "2"), -1);
    EXPECT_EQ(ZnajdzFirmePoSkrocie(firmy, "XYZ"), 1);
    EXPECT_EQ(ZnajdzFirmePoSkrocie(firmy, "brak"), -1);
}

TEST_F(PlikMojejFirmyTest, DeleteRemovesEveryRecordWithTheShortNameAndRenumbers) {
    QList<RekordMojejFirmy> firmy(3);
    const char* skroty[] = {"ABC", "XYZ", "abc"};
    for (int i = 0; i < 3; ++i)
        firmy[i][FirmaSkrot] = skroty[i];
    // "Abc" removes both "ABC" and "abc" whatever their case, and the one record left is
    // renumbered " 1".
    const QList<RekordMojejFirmy> zostaja = FirmyBezSkrotu(firmy, "Abc");
    ASSERT_EQ(zostaja.size(), 1);
    EXPECT_EQ(zostaja[0][FirmaSkrot], "XYZ");
    EXPECT_EQ(zostaja[0][FirmaNr], " 1");
}

TEST_F(PlikMojejFirmyTest, EmptyFileIsNoRecordAndNoErrorButACutRecordIs62) {
    // The temporary QFile closes at the end of the statement, leaving a zero-length file, which
    // reads as no records and error 0.
    QFile(plik).open(QIODevice::WriteOnly);
    EXPECT_EQ(CzytajFirmy(plik).blad, 0);
    EXPECT_TRUE(CzytajFirmy(plik).firmy.isEmpty());
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Cutting the last 10 bytes breaks the second record: the first is still returned, along with
    // the error.
    f.write(bajty(Fixture("app/mojafirma_dwie.txt")).chopped(10));
    f.close();
    const OdczytFirm odczyt = CzytajFirmy(plik);
    EXPECT_EQ(odczyt.blad, NrBledu::KoniecPliku);
    EXPECT_EQ(odczyt.firmy.size(), 1);
}

TEST(OpisNadawcy, JoinsNamesWithBarsAndAddressWithBlanks) {
    // The short name and the two names are joined with bars, and the address parts with blanks; a
    // bar inside any part becomes a blank.
    EXPECT_EQ(OpisNadawcy("ABC", QString::fromUtf8("Spółka"), "00-950", "Warszawa",
                          QString::fromUtf8("Długa"), "5"),
              QString::fromUtf8("ABC|Spółka|00-950 Warszawa Długa 5"));
    // A bar typed into a part is a blank: the bank would read it as a line break.
    EXPECT_EQ(OpisNadawcy("A|B", "C", "00-950", "W|wa", "D", "5|7"), "A B|C|00-950 W wa D 5 7");
}
} // namespace
