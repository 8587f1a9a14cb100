/*
 * Tests the yearly archive run, which moves one year's print entries out of the history file
 * AB.dat and appends them to AB<rok>.arh, and tests the fixed-column preview of an archive. The
 * fixture gives each test its own temporary directory and fills it with stored patterns. It runs
 * ArchiwizujRok on fixed file names and compares the resulting files byte for byte with expected
 * patterns. Failure cases install an AwariaPlikow object whose condition picks the write step and
 * file name that fail. They then check that both files and the directory listing are unchanged.
 */
#include "history/ArchiwumRoku.h"
#include "shared/DokonczenieOperacji.h"
#include "support/AwariaPlikow.h"
#include "shared/BladPliku.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Reads a stored pattern from the history fixtures as raw bytes, so comparisons catch any
// difference down to line endings.
QByteArray Wzor(const QString& nazwa) {
    return BajtyPliku(Fixture("history/" + nazwa));
}

class ArchiwumRokuTest : public ::testing::Test {
  protected:
    // A fresh directory per test, so files written by one test never reach another.
    QTemporaryDir katalog;
    QString tu(const QString& nazwa) const { return katalog.filePath(nazwa); }
    // Always archives AB.dat into AB<rok>.arh in the test directory; the year part of the name and
    // the year argument are the same string.
    WynikArchiwizacji archiwizuj(const QString& rok = "2020") const {
        return ArchiwizujRok(tu("AB.dat"), tu("AB" + rok + ".arh"), rok);
    }
    // Only files, sorted by name, so listing comparisons are stable and any stray temporary file
    // left by a run shows up as an extra name.
    QStringList pliki() const { return QDir(katalog.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(ArchiwumRokuTest, PrintEntriesOfTheYearMoveWholeAndHistoryRecordsStay) {
    // 31 December 2020 moves, 1 January 2021 stays; the records stay for the list and the deletion.
    ZapiszPlik(tu("AB.dat"), Wzor("historia_mieszana.dat"));
    const WynikArchiwizacji wynik = archiwizuj();
    EXPECT_EQ(wynik.blad, 0);
    EXPECT_EQ(wynik.przeniesionych, 2);
    EXPECT_EQ(BajtyPliku(tu("AB.dat")), Wzor("historia_po_archiwum_2020.dat"));
    EXPECT_EQ(BajtyPliku(tu("AB2020.arh")), Wzor("archiwum_2020.arh"));
    // The returned remaining entries, rebuilt with ZlozHistorie, must equal the history file on
    // disk, so the caller's list matches what was kept.
    EXPECT_EQ(ZlozHistorie(wynik.pozostale), Wzor("historia_po_archiwum_2020.dat"));
}

TEST_F(ArchiwumRokuTest, SecondRunAppendsOnlyWhatWasAddedSince) {
    ZapiszPlik(tu("AB.dat"), Wzor("historia_mieszana.dat"));
    ASSERT_EQ(archiwizuj().blad, 0);
    // One new entry of 2020 after the first run; the second run must move just this one and append
    // it behind what the archive already holds.
    DopiszWpisWydruku(tu("AB.dat"), {QDate(2020, 11, 5), "ab", "1", "5", "Druga"});
    const WynikArchiwizacji wynik = archiwizuj();
    EXPECT_EQ(wynik.blad, 0);
    EXPECT_EQ(wynik.przeniesionych, 1);
    EXPECT_EQ(BajtyPliku(tu("AB2020.arh")), Wzor("archiwum_2020_po_drugim.arh"));
    EXPECT_EQ(BajtyPliku(tu("AB.dat")), Wzor("historia_po_archiwum_2020.dat"));
}

TEST_F(ArchiwumRokuTest, AnotherCompanysHistoryFileIsNeverTheTemporaryFile) {
    // The short name AB2 makes AB2.dat: an archive run of AB must not touch it, nor leave files behind.
    const QByteArray innej = Wzor("historia_starsza.dat");
    ZapiszPlik(tu("AB.dat"), Wzor("historia_mieszana.dat"));
    ZapiszPlik(tu("AB2.dat"), innej);
    ASSERT_EQ(archiwizuj().blad, 0);
    EXPECT_EQ(BajtyPliku(tu("AB2.dat")), innej);
    // Exactly these three names: no temporary file survives, and AB2.dat is neither replaced nor
    // removed.
    EXPECT_EQ(pliki(), QStringList({"AB.dat", "AB2.dat", "AB2020.arh"}));
}

TEST_F(ArchiwumRokuTest, YearWithoutEntriesLeavesTheHistoryAsItWasAndAnEmptyArchive) {
    ZapiszPlik(tu("AB.dat"), Wzor("historia_mieszana.dat"));
    const WynikArchiwizacji wynik = archiwizuj("2019");
    EXPECT_EQ(wynik.blad, 0);
    EXPECT_EQ(wynik.przeniesionych, 0);
    EXPECT_EQ(BajtyPliku(tu("AB.dat")), Wzor("historia_mieszana.dat"));
    // With nothing to move, the archive file is still created, and it is empty.
    EXPECT_EQ(BajtyPliku(tu("AB2019.arh")), "");
}

TEST_F(ArchiwumRokuTest, FailedRunLeavesBothFilesAsTheyWere) {
    const QByteArray stare = Wzor("archiwum_2020.arh");
    // Each case says whether an archive existed before, which step fails on which file, and which
    // error the run must report.
    const struct {
        const char* opis;
        bool archiwumByloWczesniej;
        AwariaPlikow::Warunek awaria;
        int blad;
    } przypadki[] = {
        {"the archive cannot be written", false,
         [](KrokZapisu k, const QString& n) { return k == KrokZapisu::Zapis && n == "AB2020.arh"; },
         NrBledu::PelnyDysk},
        {"the history file cannot be replaced, a new archive", false,
         [](KrokZapisu k, const QString& n) { return k == KrokZapisu::Przeniesienie && n == "AB.dat"; },
         NrBledu::BladDostepu},
        {"the history file cannot be replaced, an archive of earlier runs", true,
         [](KrokZapisu k, const QString& n) { return k == KrokZapisu::Przeniesienie && n == "AB.dat"; },
         NrBledu::BladDostepu},
        // The archive cannot be cut back either: the run says so, and the next start takes it back.
        {"neither can the archive be cut back", true,
         [](KrokZapisu k, const QString& n) {
             // Both the history replacement and the cutting back of the archive fail, so the
             // appended copy stays in the archive until the next start undoes it.
             return (k == KrokZapisu::Przeniesienie && n == "AB.dat") ||
                    (k == KrokZapisu::Obciecie && n == "AB2020.arh");
         },
         NrBledu::BladDostepu},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZapiszPlik(tu("AB.dat"), Wzor("historia_mieszana.dat"));
        // Reset the files on every pass, since an earlier case may have left an archive or changed
        // the history.
        QFile::remove(tu("AB2020.arh"));
        if (p.archiwumByloWczesniej) ZapiszPlik(tu("AB2020.arh"), stare);
        // Taken before the run and compared at the end, to show that the failed run leaves no
        // extra files.
        const QStringList przed = pliki();
        bool pozostawiona = false;
        {
            // Scoped, so the injected failures stop before the checks and before
            // DokonczPrzerwanaOperacje runs.
            AwariaPlikow awaria(p.awaria);
            const WynikArchiwizacji wynik = archiwizuj();
            EXPECT_EQ(wynik.blad, p.blad);
            // A non-empty pozostawiona means the run could not restore everything itself and left
            // work for the next start.
            pozostawiona = !wynik.pozostawiona.isEmpty();
        }
        EXPECT_EQ(BajtyPliku(tu("AB.dat")), Wzor("historia_mieszana.dat"));
        if (pozostawiona) {
            // The earlier archive with the same entries appended again (stare + stare). Finishing
            // the interrupted operation must report it as rolled back, after which the check below
            // finds the archive back to stare.
            EXPECT_EQ(BajtyPliku(tu("AB2020.arh")), stare + stare);
            EXPECT_EQ(DokonczPrzerwanaOperacje(katalog.path()).stan, StanDokonczenia::Cofnieta);
        }
        if (p.archiwumByloWczesniej)
            EXPECT_EQ(BajtyPliku(tu("AB2020.arh")), stare);
        else
            EXPECT_FALSE(QFile::exists(tu("AB2020.arh")));
        EXPECT_EQ(pliki(), przed);
    }
}

TEST_F(ArchiwumRokuTest, MissingOrDamagedHistoryFileChangesNothing) {
    // No history file at all: BrakPliku, and nothing is created.
    EXPECT_EQ(archiwizuj().blad, NrBledu::BrakPliku);
    const QByteArray uszkodzony = Wzor("historia_mieszana.dat") + "\"x\",1\r\n" + Wzor("archiwum_2020.arh");
    ZapiszPlik(tu("AB.dat"), uszkodzony);
    const WynikArchiwizacji wynik = archiwizuj();
    EXPECT_EQ(wynik.blad, NrBledu::NiezgodnyTyp);
    EXPECT_EQ(wynik.liniaBledu, 20);
    EXPECT_EQ(wynik.plikBledu, tu("AB.dat"));
    EXPECT_EQ(BajtyPliku(tu("AB.dat")), uszkodzony);
    // A history file that cannot be read leaves no archive file behind.
    EXPECT_EQ(pliki(), QStringList({"AB.dat"}));
}

TEST_F(ArchiwumRokuTest, DamagedArchiveIsNamedWithItsLineAndChangesNothing) {
    ZapiszPlik(tu("AB.dat"), Wzor("historia_mieszana.dat"));
    const QByteArray archiwum = Wzor("archiwum_2020.arh") + "\"x\",1\r\n";
    ZapiszPlik(tu("AB2020.arh"), archiwum);
    const WynikArchiwizacji wynik = archiwizuj();
    EXPECT_EQ(wynik.blad, NrBledu::KoniecPliku);
    EXPECT_EQ(wynik.liniaBledu, 11);
    EXPECT_EQ(wynik.plikBledu, tu("AB2020.arh"));
    EXPECT_EQ(BajtyPliku(tu("AB.dat")), Wzor("historia_mieszana.dat"));
    EXPECT_EQ(BajtyPliku(tu("AB2020.arh")), archiwum);
}

TEST(PodgladArchiwum, EachEntryIsANumberedLineOfFixedColumns) {
    const PodgladArchiwum p = CzytajPodgladArchiwum(Fixture("history/archiwum_2020.arh"));
    EXPECT_EQ(p.blad, 0);
    // The title cell is 38 wide, then a bar, then 10 blanks.
    const QString tytul1 = QString("Zaliczka").leftJustified(38) + "|" + QString(10, ' ');
    EXPECT_EQ(p.linie, QStringList({"  1.08,07,2020 AB______      12,50+7 12 3456" + QString(19, ' ') + " " +
                                        tytul1.leftJustified(82),
                                    "  2.31,12,2020 ZURAW___     1 234,50 PL 61 1090" + QString(16, ' ') +
                                        " " + QString::fromUtf8("Faktura 7/2020 za usługi transportowe |") +
                                        QString(10 + 33, ' ')}));
    // The first entry's line is 146 characters.
    EXPECT_EQ(p.linie[0].size(), 146);
}

TEST(PodgladArchiwum, WideAmountsWidenTheColumnAndLongNumbersTakeTheirRoom) {
    QByteArray dane;
    // 1000 entries: entry 0 has an empty account, entry 1 an amount of 10000000, and the rest have
    // a 30-digit account and amount 1.
    for (int i = 0; i < 1000; ++i)
        dane += ZlozRekord(
            ElementyWpisuWydruku({QDate(2020, 7, 8), "AB", i == 0 ? "" : "123456789012345678901234567890",
                                  i == 1 ? "10000000" : "1", "T"}),
            Uklad::ElementWLinii);
    const QStringList linie = LiniePodgladu(RozbierzHistorie(dane).wpisy);
    ASSERT_EQ(linie.size(), 1000);
    // An empty account is 25 blanks and one more of its cell; a long one is cut to 26.
    EXPECT_TRUE(linie[0].startsWith("  1.08,07,2020 AB______          1,00" + QString(27, ' ') + "T"));
    EXPECT_TRUE(linie[1].startsWith("  2.08,07,2020 AB______ 10 000 000,00 12345678901234567890123456 T"));
    // The number part is "  1." for small numbers, but 1000 takes four digits with no padding.
    EXPECT_TRUE(linie[999].startsWith("1000.08,07,2020 "));
}
} // namespace

// An archive whose last entry is cut (or that ends in a Ctrl-Z) is met as an append meets it: the year's
// entries never land behind a cut entry, where they would be read misplaced or not at all.
TEST_F(ArchiwumRokuTest, ArchiveEndingInACutEntryIsRefusedAndOneEndingInCtrlZIsAppendedTo) {
    ZapiszPlik(tu("AB.dat"), Wzor("historia_mieszana.dat"));
    QByteArray uciete = Wzor("archiwum_2020.arh");
    // Cuts the file just after the CRLF before its final line, so the last line is gone; since an
    // entry spans several lines, the last entry is left cut.
    uciete.chop(uciete.size() - uciete.lastIndexOf("\r\n", uciete.size() - 3) - 2);
    ZapiszPlik(tu("AB2020.arh"), uciete);
    // Refused with KoniecPliku, and both files stay byte for byte as written.
    EXPECT_EQ(archiwizuj().blad, NrBledu::KoniecPliku);
    EXPECT_EQ(BajtyPliku(tu("AB2020.arh")), uciete);
    EXPECT_EQ(BajtyPliku(tu("AB.dat")), Wzor("historia_mieszana.dat"));

    // The same archive whole, closed by a Ctrl-Z: the new entries go before it, the Ctrl-Z is the tail.
    ZapiszPlik(tu("AB2020.arh"), Wzor("archiwum_2020.arh") + "\x1a");
    DopiszWpisWydruku(tu("AB.dat"), {QDate(2020, 11, 5), "ab", "1", "5", "Druga"});
    ASSERT_EQ(archiwizuj().blad, 0);
    const PlikHistorii archiwum = CzytajHistorie(tu("AB2020.arh"));
    EXPECT_EQ(archiwum.blad, 0);
    // Five entries: the two already in the archive and three of 2020 from the history file.
    EXPECT_EQ(archiwum.wpisy.size(), 5); // the two already there, and three of 2020 from the history file
}
