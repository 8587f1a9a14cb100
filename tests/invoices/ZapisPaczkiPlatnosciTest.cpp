/*
 * Tests the saving of a payment package in two steps. przygotuj checks the transfer count and the
 * month's line in the numbering table and may refuse. zapisz then writes the package into the
 * Paczki folder and advances the table. Every test starts from a month line with nothing numbered
 * and three chosen transfers. The tests check that refusals and failed writes leave the files as
 * they were and that an existing package file is not overwritten. They also check that a save
 * which cannot be taken back keeps its journal until the next start undoes it.
 */
#include "invoices/ZapisPaczkiPlatnosci.h"
#include "PlatnosciTestowe.h"
#include "shared/DokonczenieOperacji.h"
#include "transfers/SciezkaPlikuPaczki.h"
#include "shared/DziennikOperacji.h"
#include "support/AwariaPlikow.h"
#include "support/PelnyDysk.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Builds on PlatnosciTestowe, whose dane folder, tu paths and wybor choice the helpers below use.
class ZapisPaczkiPlatnosciTest : public PlatnosciTestowe {
  protected:
    // Initialised from inherited members, which is sound because base subobjects are constructed
    // before this member.
    ZapisPaczkiPlatnosci zapis{dane.path(), dzis};

    void SetUp() override {
        PlatnosciTestowe::SetUp();
        // The month 7 line starts with every count at zero, so the first package of the month gets
        // number 01.
        numeracja("7,0,0,0,0,\"c\"");
        // Invoice 1 in full, part of invoice 5, invoice 6 in full.
        zaplac(0, "203,75");
        zaplac(4, "100");
        zaplac(5, "80");
    }
    // Builds the whole twelve-line table with CRLF endings and every month zeroed except month 7,
    // which takes the given text. Tests compare file bytes against this, so the endings must match
    // exactly.
    static QByteArray tabela(const QByteArray& lipiec) {
        QByteArray b;
        for (int m = 1; m <= 12; ++m)
            b += m == 7 ? lipiec + "\r\n" : QByteArray::number(m) + ",0,0,0,0,\"c\"\r\n";
        return b;
    }
    // NumP24.dat is the table that both przygotuj reads and zapisz advances.
    void numeracja(const QByteArray& lipiec) { ZapiszPlik(tu("NumP24.dat"), tabela(lipiec)); }
    // Collects the record texts of the chosen transfers in the order wybor lists them; these are
    // what zapisz writes as the package's records.
    QList<TekstyRekorduPaczki> przelewy() const {
        QList<TekstyRekorduPaczki> t;
        for (const PrzelewZFaktury& p : wybor.przelewy())
            t << p.teksty;
        return t;
    }
    // Runs both steps as the window does. A refusal from przygotuj is returned without calling
    // zapisz, and an empty string means both steps succeeded.
    QString zapisz() {
        const ZapisPaczkiPlatnosci::Przygotowanie p = zapis.przygotuj(wybor.przelewow());
        if (p.odmowa) return p.odmowa->tresc;
        const std::optional<Komunikat> blad = zapis.zapisz(p, przelewy());
        return blad ? blad->tresc : QString();
    }
    // Lists files only, so a missing Paczki folder gives an empty list.
    QStringList paczki() const { return QDir(tu("Paczki")).entryList(QDir::Files); }
};

TEST_F(ZapisPaczkiPlatnosciTest, TheTransfersBecomeTheMonthsNextPackageRecordByRecord) {
    // The three payments made in SetUp give one transfer each.
    ASSERT_EQ(wybor.przelewow(), 3);
    EXPECT_EQ(zapisz(), ""); // the package folder is made on the way
    EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka202407_01.dta")),
              BajtyPliku(Fixture("invoices/Paczka202407_01.dta")));
    // After one package of three transfers the month line reads 7,1,1,0,3. The second field is set
    // to 1, the third counts packages and the fifth totals transfers.
    EXPECT_EQ(BajtyPliku(tu("NumP24.dat")), tabela("7,1,1,0,3,\"c\""));
    // A second save in the month never continues the first package, open as it is.
    EXPECT_EQ(zapisz(), "");
    EXPECT_EQ(paczki(), (QStringList{"Paczka202407_01.dta", "Paczka202407_02.dta"}));
    // The second save raises the package count from 1 to 2 and the transfer total from 3 to 6.
    EXPECT_EQ(BajtyPliku(tu("NumP24.dat")), tabela("7,1,2,0,6,\"c\""));
    // The second package holds the same records; only its quoted number field changes from 01 to
    // 02.
    EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka202407_02.dta")),
              BajtyPliku(Fixture("invoices/Paczka202407_01.dta")).replace("\"01\",", "\"02\","));
}

TEST_F(ZapisPaczkiPlatnosciTest, AMissingNumberingTableIsMadeAndThePackageIsTheFirst) {
    // With no table at all, the save creates one whose month 7 line equals the line after a first
    // save.
    QFile::remove(tu("NumP24.dat"));
    EXPECT_EQ(zapisz(), "");
    EXPECT_EQ(paczki(), QStringList{"Paczka202407_01.dta"});
    QByteArray oczekiwana = tabela("7,1,1,0,3,\"c\"");
    EXPECT_EQ(BajtyPliku(tu("NumP24.dat")), oczekiwana);
}

TEST_F(ZapisPaczkiPlatnosciTest, APackageOfThatNumberIsNeverReplaced) {
    folder.mkdir("Paczki");
    ZapiszPlik(tu("Paczki/Paczka202407_01.dta"), "stara");
    const QString tresc = " Ten numer paczki " + QDir::toNativeSeparators(tu("Paczki/Paczka202407_01.dta")) +
                          " juz istnieje w systemie ";
    EXPECT_EQ(zapisz(), tresc);
    // The same when the file appears between the question and the write.
    QFile::remove(tu("Paczki/Paczka202407_01.dta"));
    // Prepared while the name is still free, then the file appears, so the refusal here has to
    // come from zapisz itself.
    const ZapisPaczkiPlatnosci::Przygotowanie p = zapis.przygotuj(3);
    ZapiszPlik(tu("Paczki/Paczka202407_01.dta"), "stara");
    EXPECT_EQ(zapis.zapisz(p, przelewy())->tresc, tresc);
    // The old file keeps its bytes, no second package appears and the table is not advanced.
    EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka202407_01.dta")), "stara");
    EXPECT_EQ(paczki(), QStringList{"Paczka202407_01.dta"});
    EXPECT_EQ(BajtyPliku(tu("NumP24.dat")), tabela("7,0,0,0,0,\"c\""));
}

TEST_F(ZapisPaczkiPlatnosciTest, RefusalsLeaveEveryFileAsItWas) {
    // The cases are a zero transfer count, a month already at 99 packages, and a month line whose
    // second field is 3, which the message names as PoczatPaczk. Each must be refused.
    const struct {
        const char* opis;
        QByteArray lipiec;
        qsizetype przelewow;
        QString tresc;
    } przypadki[] = {
        {"no transfer", "7,0,0,0,0,\"c\"", 0, "Paczka nie zawiera przelewów"},
        {"99 packages", "7,1,99,1,300,\"c\"", 3, KomunikatWyczerpanejNumeracji()},
        {"a month line of another type", "7,3,2,1,3,\"c\"", 3,
         "Numeracja paczek " + QDir::toNativeSeparators(tu("NumP24.dat")) +
             " nie daje numeru nowej paczki w miesiącu 7 (PoczatPaczk = 3) - popraw ją w oknie numeracji "
             "paczek."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        numeracja(p.lipiec);
        const ZapisPaczkiPlatnosci::Przygotowanie z = zapis.przygotuj(p.przelewow);
        // Every case must be refused already at preparation, before anything is written.
        ASSERT_TRUE(z.odmowa);
        EXPECT_EQ(z.odmowa->tresc, p.tresc);
        // Handing a refused preparation to zapisz returns the same refusal instead of writing.
        EXPECT_EQ(zapis.zapisz(z, przelewy())->tresc, z.odmowa->tresc);
        EXPECT_EQ(BajtyPliku(tu("NumP24.dat")), tabela(p.lipiec));
        // The Paczki folder is not even created when the save is refused.
        EXPECT_FALSE(folder.exists("Paczki"));
    }
}

TEST_F(ZapisPaczkiPlatnosciTest, AFailedWriteLeavesNoPackageAndTheTableAsItWas) {
    // Each case makes one step fail for one file of the save: the journal, the package under its
    // temporary PaczkaT name, the table, or the rename to the final name.
    const struct {
        const char* opis;
        KrokZapisu krok;
        const char* plik;
        QString tresc;
    } przypadki[] = {
        {"the journal cannot be written", KrokZapisu::Zapis, "Tramel.dziennik",
         TekstPelnegoDysku(tu("Tramel.dziennik"))},
        {"the package's temporary cannot be written", KrokZapisu::Zapis, "PaczkaT202407_01.dta",
         TekstPelnegoDysku(tu("Paczki/PaczkaT202407_01.dta"))},
        {"the table cannot be written", KrokZapisu::Zapis, "NumP24.dat", TekstPelnegoDysku(tu("NumP24.dat"))},
        // The table was written: it is put back when the package cannot be given its name.
        {"the package cannot be given its name", KrokZapisu::Przeniesienie, "Paczka202407_01.dta",
         TekstBrakuDostepu(tu("Paczki/Paczka202407_01.dta"))},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        {
            // AwariaPlikow injects the failure only while this block lasts, and exactly one failed
            // operation is expected.
            AwariaPlikow awaria({p.krok}, {p.plik});
            EXPECT_EQ(zapisz(), p.tresc);
            EXPECT_EQ(awaria.nieudanych(), 1);
        }
        EXPECT_EQ(paczki(), QStringList{});
        EXPECT_EQ(BajtyPliku(tu("NumP24.dat")), tabela("7,0,0,0,0,\"c\""));
        // Afterwards the test folder holds only the table, hidden files included, so no journal
        // and no temporary file is left behind.
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"NumP24.dat"});
    }
}

// The package could not be given its name and the table could not be put back either (the disk filled
// up): the journal stays, the user is told, and the next start takes the save back.
TEST_F(ZapisPaczkiPlatnosciTest, ASaveThatCannotBeTakenBackIsLeftToTheNextStart) {
    {
        // pelny stays false until the package rename fails. From then on every write fails too,
        // which stops the table from being written back.
        bool pelny = false;
        AwariaPlikow awaria([&](KrokZapisu krok, const QString& nazwa) {
            const bool paczka = krok == KrokZapisu::Przeniesienie && nazwa == "Paczka202407_01.dta";
            if (paczka) pelny = true;
            return paczka || (pelny && krok == KrokZapisu::Zapis);
        });
        const QString tresc = zapisz();
        // The message starts with the rename's access error on a line of its own. It then names
        // the table and says the next start will undo the save.
        EXPECT_TRUE(tresc.startsWith(TekstBrakuDostepu(tu("Paczki/Paczka202407_01.dta")) + "\n"))
            << tresc.toStdString();
        EXPECT_TRUE(tresc.contains(QDir::toNativeSeparators(tu("NumP24.dat")))) << tresc.toStdString();
        EXPECT_TRUE(tresc.contains("program cofnie ją przy następnym uruchomieniu")) << tresc.toStdString();
    }
    // The package's new bytes wait under their temporary name, with the journal that names them.
    EXPECT_EQ(paczki(), QStringList{"PaczkaT202407_01.dta"});
    EXPECT_TRUE(QFileInfo::exists(SciezkaDziennika(dane.path())));
    // Run as it would be at the next start, this reads the journal and undoes the save. The
    // temporary package and the journal go, and the table is back to zero.
    EXPECT_EQ(DokonczPrzerwanaOperacje(dane.path()).stan, StanDokonczenia::Cofnieta);
    EXPECT_EQ(paczki(), QStringList{});
    EXPECT_EQ(BajtyPliku(tu("NumP24.dat")), tabela("7,0,0,0,0,\"c\""));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"NumP24.dat"});
}
} // namespace
