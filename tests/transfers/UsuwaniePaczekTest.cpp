/*
 * Tests UsuwaniePaczek: taking one record out of a package, deleting a whole package and deleting
 * a sent bank file. Each test works in a temporary data folder holding a numbering table and one
 * open package, both loaded from fixtures. Writes or deletions are made to fail through
 * AwariaPlikow, ZapisyZAwaria or PelnyDyskTestowy. Results report usunieto and messages, and for a
 * record also whether the package should be shown again; after any refusal the files must be
 * byte-for-byte as before.
 */
#include "transfers/UsuwaniePaczek.h"
#include "ZapisyZAwaria.h"
#include "support/AwariaPlikow.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
class UsuwaniePaczekTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    // Members are initialised in declaration order, so katalog exists before dane, numeracja and
    // plik are taken from its path.
    QString dane = katalog.path();
    QString numeracja = SciezkaNumeracji(dane, 2020);
    // Package 1 of July 2020 is a valid number, so the optional is never empty here.
    QString plik = *SciezkaPlikuPaczki(dane, 2020, 7, 1);
    // The package as the window shows it, with its date and the open state the deletion starts
    // from.
    PokazanaPaczka paczka{plik, {2020, 7, 1}, StatusPaczki::Otwarta};
    ZapisyPaczek zapisy;

    void SetUp() override {
        // The table goes straight into the data folder; the package goes into the Paczki subfolder
        // made next.
        ZapiszPlik(numeracja, BajtyPliku(Fixture("transfers/nump_lipiec.dat")));
        QDir(dane).mkdir("Paczki");
        ZapiszPlik(plik, BajtyPliku(Fixture("transfers/paczka_mieszana.dta")));
    }
};

// The package and the month's count change both or neither: the package was put back by a rewrite that a
// full disk refused too, without a word. Whatever write fails, both files stay as they were.
TEST_F(UsuwaniePaczekTest, AFailedWriteLeavesThePackageAndTheTableAsTheyWere) {
    const QByteArray przed = BajtyPliku(plik);
    const QByteArray tabela = BajtyPliku(numeracja);
    const struct {
        KrokZapisu krok;
        const char* nazwa;
        QString tresc;
    } przypadki[] = {
        {KrokZapisu::Zapis, "Tramel.dziennik", TekstPelnegoDysku(QDir(dane).filePath("Tramel.dziennik"))},
        {KrokZapisu::Zapis, "NumP20.dat.tmp", TekstPelnegoDysku(numeracja + ".tmp")},
        {KrokZapisu::Zapis, "Paczka202007_01.dta", TekstPelnegoDysku(plik)},
        {KrokZapisu::Przeniesienie, "NumP20.dat", TekstBrakuDostepu(numeracja)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Only the named file fails at the named step; every other write reaches the disk.
        AwariaPlikow awaria({p.krok}, {p.nazwa});
        UsuwaniePaczek usuwanie(zapisy);
        // Record 2 of the package is removed, with the given date.
        const UsuwaniePaczek::WynikRekordu w = usuwanie.usunRekord(dane, &paczka, 2, "08-07-2020");
        EXPECT_FALSE(w.usunieto);
        EXPECT_TRUE(w.pokazPonownie);
        // The failure's own text comes first, followed by the line saying the transfer stayed in
        // the package.
        EXPECT_EQ(w.komunikaty.value(0).tresc, p.tresc + "\nPrzelewu nie usunięto z paczki.");
        EXPECT_EQ(BajtyPliku(plik), przed);
        EXPECT_EQ(BajtyPliku(numeracja), tabela);
        // The table is the only file left in the data folder, so the journal and the temporary
        // table do not outlive the failure; the package sits in Paczki and is not listed.
        EXPECT_EQ(QDir(dane).entryList(QDir::Files | QDir::Hidden), QStringList{"NumP20.dat"});
    }
}

TEST_F(UsuwaniePaczekTest, TableWithoutTheMonthLeavesThePackageUntouched) {
    // Without the table the month's count cannot change, so the package must not change either.
    QFile::remove(numeracja);
    const QByteArray przed = BajtyPliku(plik);
    UsuwaniePaczek usuwanie(zapisy);
    const UsuwaniePaczek::WynikRekordu w = usuwanie.usunRekord(dane, &paczka, 2, "08-07-2020");
    EXPECT_FALSE(w.usunieto);
    EXPECT_EQ(w.komunikaty.value(0).tresc, "Brak pliku " + QDir::toNativeSeparators(numeracja) +
                                               " - sprawdź, czy nie został przeniesiony albo usunięty.");
    EXPECT_EQ(BajtyPliku(plik), przed);
    // The refused deletion does not create the table again.
    EXPECT_FALSE(QFile::exists(numeracja));
}

TEST_F(UsuwaniePaczekTest, FailedPackageDeletionIsReported) {
    // Every operation on the package path fails, its deletion included.
    ZapisyZAwaria awaria(plik, 75);
    UsuwaniePaczek usuwanie(awaria);
    const UsuwaniePaczek::Wynik w = usuwanie.usunPaczke(dane, plik);
    EXPECT_FALSE(w.usunieto);
    EXPECT_EQ(w.komunikaty.value(0).tresc, TekstBrakuDostepu(plik));
    EXPECT_TRUE(QFile::exists(plik));
}

// A closed package whose first record held a quote inside a quoted text was deleted as an open one: its state
// was taken only from the records read before the damage.
TEST_F(UsuwaniePaczekTest, DamagedPackageIsNeverDeletedAsAnOpenOne) {
    const QByteArray otwarta = BajtyPliku(Fixture("transfers/paczka_mieszana.dta"));
    const QByteArray zamknieta = BajtyPliku(Fixture("transfers/paczka_mieszana_zamknieta.dta"));
    // A quote put inside the quoted text that starts at `gdzie`.
    const auto zCytatem = [](const QByteArray& b, qsizetype gdzie) {
        return b.left(gdzie + 2) + "\"x\" " + b.mid(gdzie + 2);
    };
    const QString ukryta =
        QStringLiteral("Paczki nie usunięto - jej uszkodzony plik może ukrywać, że została "
                       "już wysłana do Ecorponet.\n");
    const QString wyslana = QStringLiteral("Paczka zamknieta i wysłana do Ecorponet - nie można usunąć!\n");
    // When damage may hide closed records, or the last record is cut short, the message says the
    // package may already have been sent. Only a closed record read before the damage gives the
    // firm "sent" message.
    const struct {
        const char* opis;
        QByteArray bajty;
        qsizetype gdzie; // where the damage is
        QString przed;   // what the box says before the damaged line
    } przypadki[] = {
        {"closed records behind damage in the first", zCytatem(zamknieta, zamknieta.indexOf("\"Sp. z")),
         zamknieta.indexOf("\"Sp. z"), ukryta},
        {"open records before damage in the last", zCytatem(otwarta, otwarta.lastIndexOf("\"Faktura")),
         otwarta.lastIndexOf("\"Faktura"), ukryta},
        {"open records before a cut last record", otwarta.left(otwarta.lastIndexOf("\"Otwarta\"")),
         otwarta.lastIndexOf("\r\n\"Zak") + 2, ukryta},
        {"closed records before damage in the last", zCytatem(zamknieta, zamknieta.lastIndexOf("\"Faktura")),
         zamknieta.lastIndexOf("\"Faktura"), wyslana},
    };
    UsuwaniePaczek usuwanie(zapisy);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZapiszPlik(plik, p.bajty);
        const UsuwaniePaczek::Wynik w = usuwanie.usunPaczke(dane, plik);
        EXPECT_FALSE(w.usunieto);
        ASSERT_EQ(w.komunikaty.size(), 1);
        // There is exactly one message: the reason first, then error 62 with the damaged line and
        // the file in native separators.
        EXPECT_EQ(w.komunikaty[0].tresc,
                  p.przed + QStringLiteral("Błąd nr 62 w linii %1 pliku %2 - popraw plik w "
                                           "tej linii !")
                                .arg(LiniaWPliku(p.bajty, p.gdzie))
                                .arg(QDir::toNativeSeparators(plik)));
        // The damaged file is neither deleted nor rewritten.
        EXPECT_EQ(BajtyPliku(plik), p.bajty);
    }
}

// Paczki or DoECorponet a link out of the data folder: the deletion removed the file where the link led.
TEST_F(UsuwaniePaczekTest, ADeletionThroughAFolderLinkedOutIsRefusedAndTheFileStays) {
    const QString nazwaPaczki = QFileInfo(plik).fileName();
    const QString nazwaBanku = QStringLiteral("FIRMA202007_01.TXT");
    const struct {
        const char* opis;
        QString folder; // in the data folder
        QString nazwa;  // the file deleted in it
        // Each deletion is a callable, so the same three folder setups run against both deletion
        // kinds.
        std::function<UsuwaniePaczek::Wynik(UsuwaniePaczek&, const QString& dane)> usun;
        int krok; // the step the failure message names
    } usuniecia[] = {
        {"a package", "Paczki", nazwaPaczki,
         [&](UsuwaniePaczek& u, const QString& d) { return u.usunPaczke(d, plik); }, 4},
        {"a sent bank file", "DoECorponet", nazwaBanku,
         [&](UsuwaniePaczek& u, const QString& d) { return u.usunPlikEksportu(d, nazwaBanku); }, 2},
    };
    const struct {
        const char* opis;
        const char* cel; // where the folder leads, beside the data folder; nullptr: an ordinary folder
        bool dozwolony;
    } przypadki[] = {
        {"an ordinary folder", nullptr, true},
        {"a link inside the data folder", "dane/Inne", true},
        {"a link out of the data folder", "obcy", false},
    };
    const QByteArray bajty = BajtyPliku(plik);
    for (const auto& u : usuniecia) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(u.opis) + ", " + p.opis);
            // Each pair gets its own temporary tree, so no link or file carries over between
            // cases.
            QTemporaryDir obok;
            const QDir d(obok.path());
            const QString daneTu = d.filePath("dane");
            const QString folder = QDir(daneTu).filePath(u.folder);
            // The file really lives at the link's target when there is one, otherwise in the
            // folder itself.
            const QString naprawde = QDir(p.cel ? d.filePath(p.cel) : folder).filePath(u.nazwa);
            ASSERT_TRUE(d.mkpath("dane") && d.mkpath(QFileInfo(naprawde).path()));
            if (p.cel) {
                // The link stands in place of the folder inside the data folder, so the path the
                // deletion uses goes through it.
                ASSERT_TRUE(QFile::link(d.filePath(p.cel), folder));
            }
            ZapiszPlik(naprawde, bajty);
            const FolderyZapisuTestu foldery({daneTu});
            UsuwaniePaczek usuwanie(zapisy);

            const UsuwaniePaczek::Wynik w = u.usun(usuwanie, daneTu);
            // A link that stays inside the data folder is allowed like an ordinary folder; only
            // one leading out of it is refused.
            EXPECT_EQ(w.usunieto, p.dozwolony);
            if (p.dozwolony) {
                EXPECT_FALSE(QFile::exists(naprawde));
                continue;
            }
            // A refused deletion leaves the file at the target with its bytes.
            EXPECT_EQ(BajtyPliku(naprawde), bajty);
            ASSERT_EQ(w.komunikaty.size(), 1);
            EXPECT_TRUE(w.komunikaty[0].tresc.startsWith(
                QStringLiteral("Folder %1 jest dowiązaniem symbolicznym do %2,")
                    .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(d.canonicalPath() + "/" + p.cel))))
                << w.komunikaty[0].tresc.toStdString();
        }
    }
}

// A deletion went around the file layer: the disk's refusal never reached it, and the file went anyway.
TEST_F(UsuwaniePaczekTest, ADeletionTheDiskRefusesIsReportedAndTheFileStays) {
    QDir(dane).mkdir("DoECorponet");
    const QString bank = QDir(dane).filePath("DoECorponet/FIRMA202007_01.TXT");
    ZapiszPlik(bank, "bank");
    UsuwaniePaczek usuwanie(zapisy);
    {
        // Deletions are refused only while odmowa lives; the block ends it before the checks that
        // both files are still there.
        PelnyDyskTestowy odmowa{KrokZapisu::Usuniecie};
        EXPECT_EQ(usuwanie.usunPaczke(dane, plik).komunikaty.value(0).tresc, TekstBrakuDostepu(plik));
        EXPECT_EQ(usuwanie.usunPlikEksportu(dane, "FIRMA202007_01.TXT").komunikaty.value(0).tresc,
                  TekstBrakuDostepu(bank));
    }
    EXPECT_TRUE(QFile::exists(plik));
    EXPECT_EQ(BajtyPliku(bank), "bank");
    // A file gone meanwhile is still 53.
    EXPECT_EQ(usuwanie.usunPlikEksportu(dane, "BRAK202007_01.TXT").komunikaty.value(0).tresc,
              "Brak pliku " + QDir::toNativeSeparators(QDir(dane).filePath("DoECorponet/BRAK202007_01.TXT")) +
                  " - sprawdź, czy nie został przeniesiony albo usunięty.");
}

// A name from the folder's list never reaches outside the folder.
TEST_F(UsuwaniePaczekTest, ExportFileNameWithAPathIsRefused) {
    QDir(dane).mkdir("DoECorponet");
    UsuwaniePaczek usuwanie(zapisy);
    // A name with a parent step, the parent alone, an empty name and a name with a backslash are
    // all refused with the same error.
    for (const char* nazwa : {"../Paczki/Paczka202007_01.dta", "..", "", "a\\b"}) {
        const UsuwaniePaczek::Wynik w = usuwanie.usunPlikEksportu(dane, QString::fromUtf8(nazwa));
        EXPECT_FALSE(w.usunieto) << nazwa;
        EXPECT_EQ(w.komunikaty.value(0).tresc, "Błąd nr 5 w linii 2") << nazwa;
    }
    // The first name would have reached the package, which must still exist.
    EXPECT_TRUE(QFile::exists(plik));
}
} // namespace
