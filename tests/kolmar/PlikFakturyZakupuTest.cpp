/*
 * Tests for invoice files made of a header record followed by one record per line item. A damaged
 * record is listed with its file and line, and the records after it keep their real line numbers.
 * Writing a payment marker replaces only the header's first item and leaves every other byte
 * alone. It throws BladPliku, changing nothing, for a missing file, a missing folder, a file
 * without a header, or a link that leads outside the allowed write folders. Paths are found
 * whatever their letter case, and invoice or company names that could leave the invoice folder are
 * refused.
 */
#include "kolmar/PlikFakturyZakupu.h"
#include "kolmar/ZnacznikPlatnosci.h"
#include "shared/BladPliku.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString Faktura = QStringLiteral("Fz240700012.dat");
// The marker is 22 characters: batch number "03", the amount "   1234,56" padded to ten, then the
// date "2024-07-15".
const QString Znacznik = QStringLiteral("03   1234,562024-07-15");

class PlikFakturyZakupuTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QDir kolmar{katalog.path()};

    // Kolmar's folders as a Windows share may spell them.
    QString wlozFakture(const QString& fixture, const QString& nazwa = Faktura) {
        kolmar.mkpath("FIRMA/FAKTURY");
        const QString sciezka = kolmar.filePath("FIRMA/FAKTURY/" + nazwa);
        ZapiszPlik(sciezka, BajtyPliku(Fixture(fixture)));
        return sciezka;
    }
    // Lists only files, so that a copy or temporary file left beside the invoice would show up
    // here.
    QStringList plikiFaktur() const { return QDir(kolmar.filePath("FIRMA/FAKTURY")).entryList(QDir::Files); }
};

TEST_F(PlikFakturyZakupuTest, ReadsTheHeaderAndEveryLineRecord) {
    const PlikFakturyZakupu plik = CzytajFaktureZakupu(Fixture("kolmar/Fz240700012.dat"));
    EXPECT_EQ(plik.blad, 0);
    EXPECT_TRUE(plik.uszkodzone.isEmpty());
    ASSERT_TRUE(plik.naglowek);
    // The unmarked fixture's header starts with an empty marker item.
    EXPECT_EQ(plik.naglowek->tekst(NaglowekZnacznik), "");
    EXPECT_EQ(plik.naglowek->tekst(NaglowekNazwa1), QString::fromUtf8("Hurtownia Żuraw"));
    EXPECT_EQ(plik.naglowek->tekst(NaglowekSkrot), "ZURAW");
    // The due date is returned as the text stored in the file, in day-month-year order.
    EXPECT_EQ(plik.naglowek->tekst(NaglowekTermin), "15-07-2024");
    ASSERT_EQ(plik.pozycje.size(), 2);
    EXPECT_EQ(plik.pozycje[1].tekst(PozycjaNazwa), "Piasek, worek");
    EXPECT_EQ(plik.pozycje[1].tekst(PozycjaWartoscBrutto), "13,82");
    EXPECT_EQ(plik.pozycje[1].linia, 3);
}

TEST_F(PlikFakturyZakupuTest, DamagedLinesAreReportedWhereTheyAreAndShiftNothing) {
    const PlikFakturyZakupu plik = CzytajFaktureZakupu(Fixture("kolmar/Fz240700013.dat"));
    EXPECT_EQ(plik.blad, 0);
    ASSERT_EQ(plik.uszkodzone.size(), 2);
    EXPECT_EQ(plik.uszkodzone[0].linia, 2); // 18 items
    EXPECT_EQ(plik.uszkodzone[1].linia, 3); // a quote never closed
    EXPECT_EQ(plik.uszkodzone[1].plik, Fixture("kolmar/Fz240700013.dat"));
    ASSERT_EQ(plik.pozycje.size(), 2);
    EXPECT_EQ(plik.pozycje[0].linia, 4);
    EXPECT_EQ(plik.pozycje[0].tekst(PozycjaNazwa), "Cement 25 kg");
    EXPECT_EQ(plik.pozycje[1].linia, 6); // after a blank line, at the end without a line end
    EXPECT_EQ(plik.pozycje[1].tekst(PozycjaIndeks), "");
}

TEST_F(PlikFakturyZakupuTest, WithoutAReadableHeaderTheFileIsError62) {
    // Empty data, only blank lines, and a first record too short to be a header all give
    // KoniecPliku and no header.
    for (const QByteArray& dane : {QByteArray(), QByteArray("\r\n  \r\n"), QByteArray("\"03\",1,2\r\n")}) {
        SCOPED_TRACE(dane.toStdString());
        const PlikFakturyZakupu plik = RozbierzFaktureZakupu(dane);
        EXPECT_EQ(plik.blad, NrBledu::KoniecPliku);
        EXPECT_FALSE(plik.naglowek);
    }
}

// After the write, the file matches the marked fixture byte for byte, only the invoice remains in
// the folder, and the marker reads back as batch 3 and 123456 grosze.
TEST_F(PlikFakturyZakupuTest, MarkerRewriteChangesHeaderItemOneOnlyAndLeavesNoCopy) {
    const QString sciezka = wlozFakture("kolmar/Fz240700012.dat");
    ZapiszZnacznikPlatnosci(sciezka, Znacznik);
    EXPECT_EQ(BajtyPliku(sciezka), BajtyPliku(Fixture("kolmar/Fz240700012_oznaczona.dat")));
    EXPECT_EQ(plikiFaktur(), QStringList{Faktura});
    const ZnacznikPlatnosci z =
        OdczytajZnacznikPlatnosci(CzytajFaktureZakupu(sciezka).naglowek->tekst(NaglowekZnacznik));
    EXPECT_EQ(z.numerPaczki, 3);
    EXPECT_EQ(z.grosze, 123456);
}

TEST_F(PlikFakturyZakupuTest, MarkerRewriteKeepsDamagedLinesAndLineEndsByteForByte) {
    const QByteArray przed = BajtyPliku(Fixture("kolmar/Fz240700013.dat"));
    const QString sciezka = wlozFakture("kolmar/Fz240700013.dat", "Fz240700013.dat");
    ZapiszZnacznikPlatnosci(sciezka, Znacznik);
    const QByteArray po = BajtyPliku(sciezka);
    // Everything from the quote that closes header item one onward stays unchanged, including the
    // damaged lines and their line ends. Only the text after the opening quote is replaced.
    const qsizetype poZnaczniku = przed.indexOf("\",\"Hurtownia");
    EXPECT_EQ(po, "\"" + Znacznik.toLatin1() + przed.mid(poZnaczniku));
}

// Each case has to throw BladPliku with its own number. Falling through to ADD_FAILURE means the
// write returned normally.
TEST_F(PlikFakturyZakupuTest, MarkerRewriteRefusesAMissingOrHeaderlessInvoiceAndTouchesNothing) {
    const QString bezNaglowka = wlozFakture("kolmar/Fz240700012.dat", "Fz240700099.dat");
    // A one-record file that is too short to be a header, stored in place of the copied fixture.
    ZapiszPlik(bezNaglowka, "\"krotki\",1\r\n");
    const struct {
        QString sciezka;
        int blad;
    } przypadki[] = {
        {kolmar.filePath("FIRMA/FAKTURY/Fz240700001.dat"), NrBledu::BrakPliku},
        {kolmar.filePath("FIRMA/Brak/Fz240700001.dat"), NrBledu::BrakSciezki},
        {bezNaglowka, NrBledu::KoniecPliku},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sciezka.toStdString());
        try {
            ZapiszZnacznikPlatnosci(p.sciezka, Znacznik);
            ADD_FAILURE() << "no error";
        } catch (const BladPliku& b) {
            EXPECT_EQ(b.numer(), p.blad);
        }
    }
    // After the refusals, the headerless file keeps its bytes, no file was created for the missing
    // invoice, and the missing folder was not made.
    EXPECT_EQ(plikiFaktur(), QStringList{"Fz240700099.dat"});
    EXPECT_EQ(BajtyPliku(bezNaglowka), "\"krotki\",1\r\n");
    EXPECT_FALSE(kolmar.exists("FIRMA/Brak"));
}

// An invoice that is a link to a file elsewhere had that file rewritten by the payment.
TEST_F(PlikFakturyZakupuTest, MarkerIsNeverWrittenThroughALinkOutOfKolmarsFolder) {
    // The test's write folders are limited to kolmar's path, so the link's target in obcy lies
    // outside them.
    const FolderyZapisuTestu foldery({kolmar.path()});
    QTemporaryDir obcy;
    const QString poza = QDir(obcy.path()).filePath(Faktura);
    const QByteArray przed = BajtyPliku(Fixture("kolmar/Fz240700012.dat"));
    ZapiszPlik(poza, przed);
    kolmar.mkpath("FIRMA/FAKTURY");
    const QString link = kolmar.filePath("FIRMA/FAKTURY/" + Faktura);
    ASSERT_TRUE(QFile::link(poza, link));
    try {
        ZapiszZnacznikPlatnosci(link, Znacznik);
        ADD_FAILURE() << "no error";
    } catch (const BladPliku& b) {
        // The refusal is BladDostepu. It names the link path as given, and its description shows
        // that path with native separators.
        EXPECT_EQ(b.numer(), NrBledu::BladDostepu);
        EXPECT_EQ(b.sciezka(), link);
        EXPECT_TRUE(b.opis().contains(QDir::toNativeSeparators(link))) << b.opis().toStdString();
    }
    // The file the link leads to keeps its bytes, nothing new appears beside it, and the link is
    // not replaced by a regular file.
    EXPECT_EQ(BajtyPliku(poza), przed);
    EXPECT_EQ(QDir(obcy.path()).entryList(QDir::Files), QStringList{Faktura});
    EXPECT_TRUE(QFileInfo(link).isSymbolicLink());
}

TEST_F(PlikFakturyZakupuTest, MarkerIsWrittenThroughALinkThatStaysInKolmarsFolder) {
    const FolderyZapisuTestu foldery({kolmar.path()});
    kolmar.mkpath("FIRMA/FAKTURY");
    kolmar.mkpath("FIRMA/ARCHIWUM");
    const QString plik = kolmar.filePath("FIRMA/ARCHIWUM/" + Faktura);
    ZapiszPlik(plik, BajtyPliku(Fixture("kolmar/Fz240700012.dat")));
    const QString link = kolmar.filePath("FIRMA/FAKTURY/" + Faktura);
    // The relative target is resolved from FAKTURY, which leads to ARCHIWUM inside kolmar, so the
    // write is allowed and goes through the link.
    ASSERT_TRUE(QFile::link("../ARCHIWUM/" + Faktura, link));
    ZapiszZnacznikPlatnosci(link, Znacznik);
    EXPECT_EQ(BajtyPliku(link), BajtyPliku(Fixture("kolmar/Fz240700012_oznaczona.dat")));
    EXPECT_EQ(plikiFaktur(), QStringList{Faktura});
}

TEST_F(PlikFakturyZakupuTest, PathIsFoundWhateverTheLetterCaseOfKolmarFolders) {
    const QString sciezka = wlozFakture("kolmar/Fz240700012.dat");
    // The returned path uses the spelling found on disk, even when both the company and the file
    // name are asked for in other letter cases.
    EXPECT_EQ(SciezkaFakturyZakupu(katalog.path(), "FIRMA", Faktura), sciezka);
    EXPECT_EQ(SciezkaFakturyZakupu(katalog.path(), "firma", "fz240700012.DAT"), sciezka);
}

// Only names of the form "Fz", nine digits and ".dat" are accepted. Eight digits, ten digits, a
// letter, path parts, an extra suffix, or a drive prefix all give no path, as do the company names
// "..", "A/B" and "".
TEST_F(PlikFakturyZakupuTest, UnsafeNamesNeverBecomeAPath) {
    // A package record's invoice name must never lead outside the invoice folder.
    const struct {
        const char* firma;
        const char* nazwa;
    } przypadki[] = {
        {"FIRMA", ""},
        {"FIRMA", "Fz24070001.dat"},
        {"FIRMA", "Fz2407000123.dat"},
        {"FIRMA", "Fz2407000a2.dat"},
        {"FIRMA", "../Fz240700012.dat"},
        {"FIRMA", "Faktury/Fz240700012.dat"},
        {"FIRMA", "Fz240700012.dat.bak"},
        {"FIRMA", "C:Fz240700012.dat"},
        {"..", "Fz240700012.dat"},
        {"A/B", "Fz240700012.dat"},
        {"", "Fz240700012.dat"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.firma) + " " + p.nazwa);
        EXPECT_EQ(SciezkaFakturyZakupu(katalog.path(), p.firma, p.nazwa), std::nullopt);
    }
}

TEST(NazwaFakturyZakupu, YearMonthAndNumberInFifteenCharacters) {
    // Two-digit year, two-digit month and a five-digit number: 2024, 7, 12 gives "Fz" "24" "07"
    // "00012" ".dat", fifteen characters in all.
    EXPECT_EQ(NazwaFakturyZakupu(2024, 7, 12), "Fz240700012.dat");
    EXPECT_EQ(NazwaFakturyZakupu(2009, 12, 12345), "Fz091212345.dat");
}
} // namespace
