/*
 * Tests for the table of twelve monthly counts: parsing it from bytes, naming it by year, finding
 * it under a company's PARAMETRY folder whatever the letter case, and creating it when only the
 * file is missing. Parse failures report an error number together with the record that failed.
 * Reads from disk also report whether the table was just made. A missing PARAMETRY folder is an
 * error, and nothing gets created in that case.
 */
#include "kolmar/NumeracjaFakturZakupu.h"
#include "shared/BladPliku.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(NumeracjaFakturZakupu, CountsOfTheTwelveMonths) {
    // The fixture holds counts only for months 3, 6 and 7, so index 6 in the array stands for
    // July.
    const NumeracjaFakturZakupu n = RozbierzNumeracjeFakturZakupu(BajtyPliku(Fixture("invoices/NumZ24.dat")));
    EXPECT_EQ(n.blad, 0);
    const std::array<int, 12> liczby{0, 0, 2, 0, 0, 1, 6, 0, 0, 0, 0, 0};
    EXPECT_EQ(n.liczby, liczby);
    // The name keeps only the last two digits of the year, zero-padded, so 2009 gives "09".
    EXPECT_EQ(NazwaNumeracjiFakturZakupu(2024), "NumZ24.dat");
    EXPECT_EQ(NazwaNumeracjiFakturZakupu(2009), "NumZ09.dat");
}

// Each damaged copy of the good fixture has to yield both the expected error number and the record
// where reading stopped.
TEST(NumeracjaFakturZakupu, ADamagedTableNamesItsRecord) {
    const QByteArray dobra = BajtyPliku(Fixture("invoices/NumZ24.dat"));
    const struct {
        const char* opis;
        QByteArray dane;
        int blad;
        int linia;
    } przypadki[] = {
        {"eleven months", dobra.left(dobra.indexOf("12,")), NrBledu::KoniecPliku, 12},
        {"a month out of its place", QByteArray(dobra).replace("3,1,2", "4,1,2"), NrBledu::KoniecPliku, 3},
        {"a count of letters", QByteArray(dobra).replace("7,4,6", "7,4,\"sz\""), NrBledu::NiezgodnyTyp, 7},
        {"a negative count", QByteArray(dobra).replace("7,4,6", "7,4,-6"), NrBledu::NiezgodnyTyp, 7},
        {"a cut record", "1,1,0\r\n2,1", NrBledu::KoniecPliku, 2},
    };
    // linia is the record number: cutting the data before "12," ends the file at record 12, and
    // renumbering record 3 as month 4 stops the read at record 3.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const NumeracjaFakturZakupu n = RozbierzNumeracjeFakturZakupu(p.dane);
        EXPECT_EQ(n.blad, p.blad);
        EXPECT_EQ(n.linia, p.linia);
    }
}

// Each test gets an empty temporary folder that acts as the Kolmar root, and kolmar addresses
// paths inside it.
class NumeracjaFakturZakupuPlikTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QDir kolmar{katalog.path()};
};

// The company is asked for as "firma" but found as FIRMA. The path is returned even though the
// file does not exist yet.
TEST_F(NumeracjaFakturZakupuPlikTest, AMissingTableIsMadeWhenItsFolderExists) {
    kolmar.mkpath("FIRMA/PARAMETRY");
    const std::optional<QString> sciezka = SciezkaNumeracjiFakturZakupu(katalog.path(), "firma", 2024);
    ASSERT_TRUE(sciezka);
    EXPECT_EQ(*sciezka, kolmar.filePath("FIRMA/PARAMETRY/NumZ24.dat"));
    // The first read creates the file with twelve zero counts, byte-equal to the new-table
    // fixture. The second read finds it already there, so utworzona is false.
    const NumeracjaFakturZakupu n = CzytajNumeracjeFakturZakupu(*sciezka);
    EXPECT_EQ(n.blad, 0);
    EXPECT_TRUE(n.utworzona);
    EXPECT_EQ(n.liczby, (std::array<int, 12>{}));
    EXPECT_EQ(BajtyPliku(*sciezka), BajtyPliku(Fixture("invoices/NumZ_nowa.dat")));
    EXPECT_FALSE(CzytajNumeracjeFakturZakupu(*sciezka).utworzona);
}

// With FIRMA present but PARAMETRY missing, the path still resolves but the read fails with
// BrakSciezki.
TEST_F(NumeracjaFakturZakupuPlikTest, WithoutItsFolderNothingIsMade) {
    kolmar.mkpath("FIRMA");
    const QString sciezka = *SciezkaNumeracjiFakturZakupu(katalog.path(), "FIRMA", 2024);
    EXPECT_EQ(CzytajNumeracjeFakturZakupu(sciezka).blad, NrBledu::BrakSciezki);
    // No folder or file is created, either at the root or inside FIRMA.
    EXPECT_EQ(kolmar.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"FIRMA"});
    EXPECT_EQ(QDir(kolmar.filePath("FIRMA")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{});
}

// The table is stored in mixed-case folders with a lower-case name and an upper-case extension,
// yet it is still read: July's count of 6 comes through.
TEST_F(NumeracjaFakturZakupuPlikTest, FoundWhateverItsLetterCaseAndNeverOutsideTheCompany) {
    kolmar.mkpath("Firma/parametry");
    ZapiszPlik(kolmar.filePath("Firma/parametry/numz24.DAT"), BajtyPliku(Fixture("invoices/NumZ24.dat")));
    const NumeracjaFakturZakupu n =
        CzytajNumeracjeFakturZakupu(*SciezkaNumeracjiFakturZakupu(katalog.path(), "FIRMA", 2024));
    EXPECT_FALSE(n.utworzona);
    EXPECT_EQ(n.liczby[6], 6);
    // An empty company name, "..", or one containing a separator never yields a path.
    for (const char* firma : {"", "..", "A/B"})
        EXPECT_EQ(SciezkaNumeracjiFakturZakupu(katalog.path(), firma, 2024), std::nullopt) << firma;
}
} // namespace
