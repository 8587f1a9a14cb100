/*
 * Tests reading, rewriting and repairing the settings file, each fixture test working in its own
 * temporary folder. CzytajInstalke reports a state, an item count, an error number and the record
 * as far as it was read. UaktualnionaInstalka, InstalkaZOdczytu and UzupelnionaInstalka each build
 * a record to write from such a read, filling what the file lacked from another record.
 * ZapiszInstalke writes a record, and the tests compare the result with fixture files byte for
 * byte.
 */
#include "shared/PlikInstalki.h"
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
void zapisz(const QString& sciezka, const QByteArray& b) {
    ZapiszPlik(sciezka, b);
}

// Each test gets a fresh folder that is removed with the fixture; plik is built from katalog, so
// katalog must stay declared first, since members are initialised in declaration order.
class PlikInstalkiTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString plik = katalog.filePath(NazwaPlikuInstalki);
};

TEST_F(PlikInstalkiTest, ReadsAndWritesTheSevenItemLine) {
    const OdczytInstalki odczyt = CzytajInstalke(Fixture("app/instalka_7.dat"));
    ASSERT_EQ(odczyt.stan, StanInstalki::Odczytany);
    EXPECT_EQ(odczyt.rekord.SciezkaDanych, "C:\\Tramel");
    EXPECT_EQ(odczyt.rekord.TekstSeryjny, "F-ra nr.");
    // Writing back the record just read must reproduce the fixture exactly, so reading drops
    // nothing the writer needs.
    ZapiszInstalke(plik, odczyt.rekord);
    EXPECT_EQ(bajty(plik), bajty(Fixture("app/instalka_7.dat")));
}

TEST_F(PlikInstalkiTest, NewFileCarriesPrintSettingsAndSerialText) {
    ZapiszInstalke(plik, RekordInstalki::Nowy("/dane/Tramel"));
    EXPECT_EQ(bajty(plik), bajty(Fixture("app/instalka_nowa.dat")));
}

// A file of one or two items, or cut inside a text, was taken for a missing one, and the new file written
// in its place dropped the password hash and the data folder.
TEST_F(PlikInstalkiTest, ItemCountDecidesBetweenReadUpgradeAndDamaged) {
    // The item count chooses the state: 3 or 6 items are the old layout, 7 are read even with a
    // blank line and Ctrl-Z after them, and 2 or fewer are damaged. A text cut inside is not
    // counted: "\"h\",\"/da" gives 1 item.
    struct {
        QByteArray dane;
        StanInstalki stan;
        int elementow;
    } przypadki[] = {
        {"\"h\",\"/d\",\"L\"\r\n", StanInstalki::StaryUklad, 3},
        {"\"h\",\"/d\",\"L\",\"G\",\"2\",\"1\"\r\n", StanInstalki::StaryUklad, 6},
        {"\"h\",\"/d\",\"L\",\"\",\"1\",\"1\",\"F\"\r\n\r\n\x1a", StanInstalki::Odczytany, 7},
        {"\"h\",\"/d\"\r\n", StanInstalki::Uszkodzony, 2},
        {"\"h\"", StanInstalki::Uszkodzony, 1},
        {"\"h\",", StanInstalki::Uszkodzony, 1},
        {"\"h\",\"/da", StanInstalki::Uszkodzony, 1},
        {"\"h\",\"/d\",\"L\",\"\",\"1", StanInstalki::Uszkodzony, 4},
        {"", StanInstalki::Uszkodzony, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.dane.constData());
        zapisz(plik, p.dane);
        const OdczytInstalki odczyt = CzytajInstalke(plik);
        EXPECT_EQ(odczyt.stan, p.stan);
        EXPECT_EQ(odczyt.elementow, p.elementow);
        EXPECT_EQ(odczyt.blad, p.stan == StanInstalki::Uszkodzony ? NrBledu::KoniecPliku : 0);
        // The first item survives on every path that read it, damaged files included.
        EXPECT_EQ(odczyt.rekord.Haslo, p.elementow > 0 ? "h" : "");
    }
    // A missing file is its own state with its own error, not a damaged one.
    QFile::remove(plik);
    EXPECT_EQ(CzytajInstalke(plik).stan, StanInstalki::Brak);
    EXPECT_EQ(CzytajInstalke(plik).blad, NrBledu::BrakPliku);
}

TEST_F(PlikInstalkiTest, UpgradeKeepsTheOldItemsAndEmptiesTheBoldFlag) {
    zapisz(plik, "\"h\",\"/d\",\"L\",\"G\",\"2\"\r\n");
    RekordInstalki trzymana;
    trzymana.UstawienieDruku = "0";
    trzymana.TekstSeryjny = "TXT";
    trzymana.DrukGruby = "G";
    // Items from the file are kept, print setting and serial text come from trzymana, and the bold
    // flag is emptied even though trzymana holds "G".
    const RekordInstalki r = UaktualnionaInstalka(CzytajInstalke(plik), trzymana);
    EXPECT_EQ(r.Haslo, "h");
    EXPECT_EQ(r.RodzajDrukarki, "L");
    EXPECT_EQ(r.DrukGruby, "");
    EXPECT_EQ(r.TrybDruku, "2");
    EXPECT_EQ(r.UstawienieDruku, "0");
    EXPECT_EQ(r.TekstSeryjny, "TXT");
}

// A settings file the program writes must open the transfer window (which refuses empty or "0" print
// settings), and must keep what the user set.
TEST(PlikInstalki, MissingItemsComeFromANewRecord) {
    RekordInstalki r;
    r.Haslo = "hash";
    r.SciezkaDanych = "/d";
    r.TrybDruku = "0";
    r.UstawienieDruku = "2";
    // A print mode of "0" is replaced with "1", while the print setting "2" is kept; an empty
    // serial text is taken from a new record.
    const RekordInstalki u = UzupelnionaInstalka(r);
    EXPECT_EQ(u.Haslo, "hash");
    EXPECT_EQ(u.TrybDruku, "1");
    EXPECT_EQ(u.UstawienieDruku, "2");
    EXPECT_EQ(u.TekstSeryjny, RekordInstalki::Nowy("/d").TekstSeryjny);
    r.TekstSeryjny = "FV";
    EXPECT_EQ(UzupelnionaInstalka(r).TekstSeryjny, "FV");
}

TEST_F(PlikInstalkiTest, DamagedFileKeepsEveryItemReadAndTakesOnlyTheMissingOnes) {
    zapisz(plik, "\"$argon2id$hash\",\"/dane\",\"I\",\"G\",\"2");
    // Four items are read, and the fifth is cut inside its text; from the print mode on, items
    // come from the new record, while the data folder stays "/dane" rather than "/inny".
    const RekordInstalki r = InstalkaZOdczytu(CzytajInstalke(plik), RekordInstalki::Nowy("/inny"));
    EXPECT_EQ(r.Haslo, "$argon2id$hash");
    EXPECT_EQ(r.SciezkaDanych, "/dane");
    EXPECT_EQ(r.RodzajDrukarki, "I");
    EXPECT_EQ(r.DrukGruby, "G");
    EXPECT_EQ(r.TrybDruku, "1"); // cut inside: not read
    EXPECT_EQ(r.UstawienieDruku, "1");
    EXPECT_EQ(r.TekstSeryjny, "F-ra nr.");
}
} // namespace
