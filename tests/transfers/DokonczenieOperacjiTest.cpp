#include "transfers/DokonczenieOperacji.h"
#include "shared/NowyPlik.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/SkryptOkien.h"
#include "support/TestMain.h"
#include "transfers/FolderDoECorponet.h"
#include "transfers/PlikHistorii.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QByteArray Historia = "\"01,07,2024\"\r\n\"A_______\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n";
const QByteArray Wpis = "\"02,07,2024\"\r\n\"B_______\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n";

// A bank file, an append to the history and a package rewritten, as an export leaves them in its journal.
class DokonczenieOperacjiTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    SkryptOkien okna;
    QString tu(const QString& nazwa) const { return katalog.filePath(nazwa); }

    void SetUp() override {
        QDir(katalog.path()).mkdir("DoECorponet");
        ZapiszPlik(tu("FIRMA.dat"), Historia);
        ZapiszPlik(tu("Paczka.dta"), "otwarta");
    }
    DziennikOperacji dziennik() const {
        return {"przeniesienie paczki",
                {KrokNowegoPliku(tu("DoECorponet/A.TXT"), "bank", tu("A.TXT.tmp")),
                 KrokDopisania(tu("FIRMA.dat"), Wpis),
                 KrokZastapienia(tu("Paczka.dta"), "zamknieta", Cofniecie::Przywroc, -1, "otwarta")},
                {}};
    }
    WynikDokonczenia dokoncz() {
        const WynikDokonczenia w = DokonczPrzerwanaOperacje(katalog.path());
        EXPECT_FALSE(QFile::exists(tu("Tramel.dziennik")));
        return w;
    }
};

// Each half-done state of the append is finished to the one entry, never two.
TEST_F(DokonczenieOperacjiTest, AnAppendIsFinishedOnceWhereverItStopped) {
    const struct {
        const char* opis;
        QByteArray historia;
    } przypadki[] = {
        {"not begun", Historia},
        {"half written", Historia + Wpis.left(17)},
        {"written", Historia + Wpis},
        {"a blank line cut away before the write", Historia.chopped(2)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZapiszPlik(tu("FIRMA.dat"), Historia);
        const DziennikOperacji d = dziennik();
        ZapiszDziennik(katalog.path(), d);
        ZapiszPlik(tu("FIRMA.dat"), p.historia);
        const WynikDokonczenia w = dokoncz();
        EXPECT_EQ(w.stan, StanDokonczenia::Dokonczona);
        ASSERT_TRUE(w.komunikat);
        EXPECT_TRUE(w.komunikat->tresc.startsWith(
            QString::fromUtf8("Operacja \"przeniesienie paczki\" została przerwana")));
        EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), Historia + Wpis);
        EXPECT_EQ(BajtyPliku(tu("DoECorponet/A.TXT")), "bank");
        EXPECT_EQ(BajtyPliku(tu("Paczka.dta")), "zamknieta");
        QFile::remove(tu("DoECorponet/A.TXT"));
        ZapiszPlik(tu("Paczka.dta"), "otwarta");
    }
}

// The bank file's name was taken by another file meanwhile: nothing of the operation may stay.
TEST_F(DokonczenieOperacjiTest, AStepThatCannotBeDoneTakesBackTheStepsBeforeIt) {
    DziennikOperacji d = dziennik();
    std::swap(d.kroki[0], d.kroki[2]); // the package first, then the history, then the bank file
    ZapiszDziennik(katalog.path(), d);
    ZapiszPlik(tu("Paczka.dta"), "zamknieta");
    ZapiszPlik(tu("FIRMA.dat"), Historia + Wpis.left(10));
    ZapiszPlik(tu("DoECorponet/A.TXT"), "innego eksportu");
    const WynikDokonczenia w = dokoncz();
    EXPECT_EQ(w.stan, StanDokonczenia::Cofnieta);
    ASSERT_TRUE(w.komunikat);
    EXPECT_TRUE(w.komunikat->tresc.contains(QString::fromUtf8("Program ją cofnął")))
        << w.komunikat->tresc.toStdString();
    EXPECT_EQ(BajtyPliku(tu("Paczka.dta")), "otwarta");
    EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), Historia);
    EXPECT_EQ(BajtyPliku(tu("DoECorponet/A.TXT")), "innego eksportu");
    EXPECT_FALSE(QFile::exists(tu("A.TXT.tmp")));
}

// The bank took its file after the export marked it written: the transfers went, so the operation is
// never taken back over them, and the journal stays to be finished.
TEST_F(DokonczenieOperacjiTest, ABankFileTheBankTookIsNeverWrittenAgain) {
    DziennikOperacji d = dziennik();
    d.kroki.append(KrokZastapienia(tu("brak/X.dat"), "x", Cofniecie::Brak));
    ZapiszDziennik(katalog.path(), d);
    OznaczKrokDziennika(katalog.path(), 0);
    const WynikDokonczenia w = DokonczPrzerwanaOperacje(katalog.path());
    EXPECT_EQ(w.stan, StanDokonczenia::Pozostala);
    EXPECT_FALSE(QFile::exists(tu("DoECorponet/A.TXT")));
    EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), Historia + Wpis); // finished as far as it goes, and kept
    EXPECT_TRUE(QFile::exists(tu("Tramel.dziennik")));
    okna.komunikatZawierajacy(QString::fromUtf8("Nie udało się jej też cofnąć"));
    EXPECT_FALSE(DokonczPrzedOperacja(katalog.path()));
}

TEST_F(DokonczenieOperacjiTest, ADamagedJournalIsSetAsideAndNamed) {
    ZapiszPlik(tu("Tramel.dziennik"), ZlozDziennik(dziennik()).chopped(3));
    okna.komunikatZawierajacy("jest uszkodzony").ikona(Ikona::Krytyczna);
    EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    EXPECT_TRUE(QFile::exists(tu("Tramel.dziennik.uszkodzony")));
    EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), Historia);
}

// A journal is a file in the data folder like any other: one whose step names a file outside the data and
// Kolmar folders is not acted on, so the journal can never be used to write elsewhere.
TEST_F(DokonczenieOperacjiTest, AJournalNamingAFileOutsideTheFoldersIsSetAsideUnused) {
    QTemporaryDir gdzieIndziej;
    const QString obcy = QDir(gdzieIndziej.path()).filePath("obcy.txt");
    ZapiszPlik(obcy, "nietknięty");
    DziennikOperacji d = dziennik();
    d.kroki.append(KrokZastapienia(obcy, "nadpisany", Cofniecie::Brak));
    d.kroki.append(KrokNowegoPliku(tu("B.TXT"), "bank", QDir(gdzieIndziej.path()).filePath("B.tmp")));
    for (const KrokOperacji& k : {d.kroki[3], d.kroki[4]}) {
        DziennikOperacji jeden = dziennik();
        jeden.kroki.append(k);
        ZapiszPlik(tu("Tramel.dziennik"), ZlozDziennik(jeden));
        okna.komunikatZawierajacy("jest uszkodzony").ikona(Ikona::Krytyczna);
        EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
        EXPECT_EQ(BajtyPliku(obcy), QByteArray("nietknięty"));
        EXPECT_FALSE(QFile::exists(tu("DoECorponet/A.TXT")));
        EXPECT_EQ(BajtyPliku(tu("Paczka.dta")), QByteArray("otwarta"));
    }
}

TEST_F(DokonczenieOperacjiTest, NoJournalNoMessageAndOldBankTemporariesGo) {
    ZapiszPlik(tu("DoECorponet/A.TXT.tmp"), "a copy an earlier version left");
    ZapiszPlik(tu("DoECorponet/~A.tmp"), "a copy a crash left where DoECorponet is a disk of its own");
    EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    EXPECT_EQ(QDir(tu("DoECorponet")).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// A rename cannot cross disks: where DoECorponet is a disk of its own the bank file's temporary is written
// inside it, under a name the bank's program does not import; otherwise beside it.
TEST_F(DokonczenieOperacjiTest, BankTemporaryStaysOnTheDiskOfDoECorponet) {
    EXPECT_EQ(SciezkaTymczasowaPlikuBanku(tu("DoECorponet/A.TXT")), tu("A.TXT.tmp"));
    MalyDysk dysk;
    if (!dysk.zamontowany()) GTEST_SKIP() << "no disk of its own can be mounted here";
    const QString tymczasowa = SciezkaTymczasowaPlikuBanku(dysk.sciezka("A.TXT"));
    EXPECT_EQ(tymczasowa, dysk.sciezka("~A.tmp"));
    ZapiszNowyPlik(dysk.sciezka("A.TXT"), "bank", tymczasowa);
    EXPECT_EQ(BajtyPliku(dysk.sciezka("A.TXT")), QByteArray("bank"));
}
} // namespace
