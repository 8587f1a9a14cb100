#include "shared/DokonczenieOperacji.h"
#include "kolmar/OznaczenieFaktury.h"
#include "shared/BladPliku.h"
#include "shared/NowyPlik.h"
#include "shared/PlikMojejFirmy.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/SkryptOkien.h"
#include "support/TestMain.h"
#include "transfers/FolderDoECorponet.h"
#include "transfers/PlikHistorii.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QByteArray Historia = "\"01,07,2024\"\r\n\"A_______\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n";
const QByteArray Wpis = "\"02,07,2024\"\r\n\"B_______\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n";
const QByteArray Inny = "\"03,07,2024\"\r\n\"C_______\"\r\n\"7\"\r\n\"8\"\r\n\"9\"\r\n";
const QString Znacznik = QString::fromUtf8("03    100,002024-07-15");

using Drzewo = std::map<QString, QByteArray>;

// An export's journal over a data folder and a Kolmar folder that only the data's own files name: the
// bank file, the history's append, the package closed and an invoice marked, as the export leaves them.
class DokonczenieOperacjiTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog, kolmarKatalog;
    SkryptOkien okna;
    QString tu(const QString& nazwa) const { return katalog.filePath(nazwa); }
    QString faktura() const { return QDir(kolmarKatalog.path()).filePath("FIRMA/Faktury/Fz240700012.dat"); }

    void SetUp() override {
        QDir(katalog.path()).mkpath("DoECorponet");
        QDir(katalog.path()).mkpath("Paczki");
        QDir(kolmarKatalog.path()).mkpath("FIRMA/Faktury");
        ZapiszPlik(tu("FIRMA.dat"), Historia);
        ZapiszPlik(tu("Paczki/Paczka.dta"), "otwarta");
        ZapiszPlik(faktura(), BajtyPliku(Fixture("kolmar/Fz240700012.dat")));
        RekordMojejFirmy firma;
        firma[FirmaNr] = NumerFirmy(1);
        firma[FirmaSkrot] = "Firma";
        firma[FirmaSciezkaKolmar] = kolmarKatalog.path();
        ZapiszFirmy(tu(NazwaPlikuMojejFirmy), {firma});
    }
    DziennikOperacji dziennik() const {
        DziennikOperacji d;
        d.nazwa = "przeniesienie paczki";
        d.folderDanych = katalog.path();
        d.folderKolmar = kolmarKatalog.path();
        d.folderFirmyKolmar = "FIRMA";
        d.kroki = {KrokPlikuDlaBanku(tu("DoECorponet/A.TXT"), "bank", tu("A.TXT.tmp")),
                   KrokDopisania(tu("FIRMA.dat"), PlanDopisaniaHistorii(tu("FIRMA.dat"), Wpis)),
                   KrokZastapienia(tu("Paczki/Paczka.dta"), "zamknieta", Cofniecie::Przywroc, "otwarta"),
                   KrokOznaczeniaFaktury(faktura(), Znacznik)};
        return d;
    }
    // The journal written, its temporary with it, as the export leaves them before its first step.
    DziennikOperacji zapisz() const {
        const DziennikOperacji d = dziennik();
        ZapiszDziennik(d);
        return d;
    }
    // The folder's files but its lock, which only says who holds it.
    Drzewo drzewo() const {
        Drzewo d;
        for (const QTemporaryDir* k : {&katalog, &kolmarKatalog}) {
            QDirIterator it(k->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString s = it.next();
                if (it.fileName() != NazwaPlikuBlokady) d[s] = BajtyPliku(s);
            }
        }
        return d;
    }
    void sprawdzDokonczona() const {
        EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), Historia + Wpis);
        EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka.dta")), "zamknieta");
        EXPECT_TRUE(FakturaOznaczona(faktura(), Znacznik));
        EXPECT_FALSE(QFile::exists(tu("A.TXT.tmp")));
        EXPECT_FALSE(QFile::exists(SciezkaDziennika(katalog.path())));
    }
};

// Each half-done state of the append is finished to the one entry, never two, also where the tail the
// append cut away was longer than the end the journal keeps of the file; the invoice is marked although no
// window has named the Kolmar folder, since an own company of the data folder names it.
TEST_F(DokonczenieOperacjiTest, AnAppendIsFinishedOnceWhereverItStoppedAndTheInvoiceIsMarked) {
    const QByteArray ogon = QByteArray(300, '\n').replace("\n", "\r\n");
    const struct {
        const char* opis;
        QByteArray historia;
    } przypadki[] = {
        {"not begun", Historia + ogon},
        {"the tail cut away", Historia},
        {"half written", Historia + Wpis.left(17)},
        {"written", Historia + Wpis},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZapiszPlik(tu("FIRMA.dat"), Historia + ogon);
        ZapiszPlik(tu("Paczki/Paczka.dta"), "otwarta");
        ZapiszPlik(faktura(), BajtyPliku(Fixture("kolmar/Fz240700012.dat")));
        zapisz();
        ASSERT_TRUE(QFile::rename(tu("A.TXT.tmp"), tu("DoECorponet/A.TXT")));
        ZapiszPlik(tu("FIRMA.dat"), p.historia);
        const WynikDokonczenia w = DokonczPrzerwanaOperacje(katalog.path());
        EXPECT_EQ(w.stan, StanDokonczenia::Dokonczona);
        ASSERT_TRUE(w.komunikat);
        EXPECT_TRUE(w.komunikat->tresc.startsWith(
            QString::fromUtf8("Operacja \"przeniesienie paczki\" została przerwana")));
        EXPECT_TRUE(w.komunikat->tresc.contains(QString::fromUtf8("Program ją dokończył.")));
        sprawdzDokonczona();
        EXPECT_EQ(BajtyPliku(tu("DoECorponet/A.TXT")), "bank");
        QFile::remove(tu("DoECorponet/A.TXT"));
    }
}

// The bank's program imports the file the export put into DoECorponet before the program starts again: the
// step is judged by its temporary, which only the rename takes away, so the file is never written twice.
TEST_F(DokonczenieOperacjiTest, ABankFileIsWrittenOnceWhateverTheBankDidWithIt) {
    for (const bool wziety : {false, true}) {
        SCOPED_TRACE(wziety ? "the bank took its file" : "the temporary not yet named");
        ZapiszPlik(tu("FIRMA.dat"), Historia);
        ZapiszPlik(tu("Paczki/Paczka.dta"), "otwarta");
        ZapiszPlik(faktura(), BajtyPliku(Fixture("kolmar/Fz240700012.dat")));
        zapisz();
        if (wziety) QFile::remove(tu("A.TXT.tmp")); // renamed, then imported
        EXPECT_EQ(DokonczPrzerwanaOperacje(katalog.path()).stan, StanDokonczenia::Dokonczona);
        sprawdzDokonczona();
        EXPECT_EQ(QFile::exists(tu("DoECorponet/A.TXT")), !wziety);
        QFile::remove(tu("DoECorponet/A.TXT"));
    }
}

// What changed after the crash is never overwritten: where a file is neither as before the operation, nor
// part-way, nor done, nothing at all is changed, the file is named and the journal stays for the next try.
TEST_F(DokonczenieOperacjiTest, AFileChangedSinceTheCrashIsLeftAsItIsAndNamed) {
    const struct {
        const char* opis;
        QString plik;
        QByteArray tresc;
    } przypadki[] = {
        {"package edited", "Paczki/Paczka.dta", "otwarta, poprawiona"},
        {"history grew before the append", "FIRMA.dat", Historia + Inny},
        {"history edited", "FIRMA.dat", Historia.left(20) + "Z" + Historia.mid(21)},
        {"bank temporary not the journal's", "A.TXT.tmp", "inny"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZapiszPlik(tu("FIRMA.dat"), Historia);
        ZapiszPlik(tu("Paczki/Paczka.dta"), "otwarta");
        zapisz();
        ZapiszPlik(tu(p.plik), p.tresc);
        const Drzewo przed = drzewo();
        const WynikDokonczenia w = DokonczPrzerwanaOperacje(katalog.path());
        EXPECT_EQ(w.stan, StanDokonczenia::Pozostala);
        EXPECT_EQ(drzewo(), przed);
        ASSERT_TRUE(w.komunikat);
        EXPECT_TRUE(w.komunikat->tresc.contains(QDir::toNativeSeparators(tu(p.plik))))
            << w.komunikat->tresc.toStdString();
        EXPECT_TRUE(w.komunikat->tresc.contains(QString::fromUtf8("Program nie zmienił żadnego pliku")));
        okna.komunikatZawierajacy(QString::fromUtf8("zostaje"));
        EXPECT_FALSE(DokonczPrzedOperacja(katalog.path()));
        QFile::remove(SciezkaDziennika(katalog.path()));
        QFile::remove(tu("A.TXT.tmp"));
    }
}

// A history that grew by an entry after the operation's own append is finished without cutting it back.
TEST_F(DokonczenieOperacjiTest, AnEntryAppendedAfterTheOperationsOwnStays) {
    zapisz();
    ASSERT_TRUE(QFile::rename(tu("A.TXT.tmp"), tu("DoECorponet/A.TXT")));
    ZapiszPlik(tu("FIRMA.dat"), Historia + Wpis + Inny);
    EXPECT_EQ(DokonczPrzerwanaOperacje(katalog.path()).stan, StanDokonczenia::Dokonczona);
    EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), Historia + Wpis + Inny);
    EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka.dta")), "zamknieta");
}

// The bank file's name was taken by another file meanwhile: nothing of the operation may stay, and the
// other file is not touched.
TEST_F(DokonczenieOperacjiTest, AStepThatCannotBeDoneBeforeTheBankHasAFileTakesTheOperationBack) {
    zapisz();
    ZapiszPlik(tu("DoECorponet/A.TXT"), "innego eksportu");
    const WynikDokonczenia w = DokonczPrzerwanaOperacje(katalog.path());
    EXPECT_EQ(w.stan, StanDokonczenia::Cofnieta);
    ASSERT_TRUE(w.komunikat);
    EXPECT_TRUE(w.komunikat->tresc.contains(QString::fromUtf8("Program ją cofnął")))
        << w.komunikat->tresc.toStdString();
    EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka.dta")), "otwarta");
    EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), Historia);
    EXPECT_EQ(BajtyPliku(tu("DoECorponet/A.TXT")), "innego eksportu");
    EXPECT_FALSE(QFile::exists(tu("A.TXT.tmp")));
    EXPECT_FALSE(QFile::exists(SciezkaDziennika(katalog.path())));
    EXPECT_FALSE(QFile::exists(SciezkaCofania(katalog.path())));
}

// Once the bank may have its file, a step that fails is never answered by taking the operation back: the
// journal stays to finish it, and the message says so.
TEST_F(DokonczenieOperacjiTest, AfterTheBankFileAFailureLeavesTheJournalToFinish) {
    zapisz();
    ASSERT_TRUE(QFile::rename(tu("A.TXT.tmp"), tu("DoECorponet/A.TXT")));
    WynikDokonczenia w;
    {
        PelnyDyskTestowy pelny{KrokZapisu::Zatwierdzenie};
        w = DokonczPrzerwanaOperacje(katalog.path());
    }
    EXPECT_EQ(w.stan, StanDokonczenia::Pozostala);
    EXPECT_EQ(BajtyPliku(tu("DoECorponet/A.TXT")), "bank");
    EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), Historia + Wpis); // as far as it goes
    EXPECT_TRUE(QFile::exists(SciezkaDziennika(katalog.path())));
    ASSERT_TRUE(w.komunikat);
    EXPECT_FALSE(w.komunikat->tresc.contains(QString::fromUtf8("cofnął")));
    EXPECT_EQ(DokonczPrzerwanaOperacje(katalog.path()).stan, StanDokonczenia::Dokonczona);
    sprawdzDokonczona();
}

// The journal tells again only the history's end: a line damaged high up since the crash is found by
// reading the history whole, named with what to mend, and no entry lands where the list would never show
// it. With the file's length kept, the operation is taken back before the bank has its file, and after it
// the journal stays until the line is mended; a line put in is a change the journal cannot tell, so the
// journal stays.
TEST_F(DokonczenieOperacjiTest, AHistoryDamagedHighUpIsNamedAndNothingIsAppended) {
    const QByteArray dluga = Historia.repeated(40);
    QByteArray zamieniona = dluga;
    zamieniona.replace(Historia.indexOf("\"A_______\""), 10, "obcy,wiers"); // line 2, as long as it was
    ASSERT_EQ(zamieniona.size(), dluga.size());
    const QByteArray wstawiona =
        QByteArray(dluga).insert(Historia.indexOf("\"A_______\""), "obcy,wiersz\r\n");
    const struct {
        const char* opis;
        QByteArray historia;
        bool bankowy;
        StanDokonczenia stan;
    } przypadki[] = {
        {"a line replaced, before the bank file", zamieniona, false, StanDokonczenia::Cofnieta},
        {"a line replaced, the bank file named", zamieniona, true, StanDokonczenia::Pozostala},
        {"a line put in", wstawiona, false, StanDokonczenia::Pozostala},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QFile::remove(tu("DoECorponet/A.TXT"));
        ZapiszPlik(tu("FIRMA.dat"), dluga);
        ZapiszPlik(tu("Paczki/Paczka.dta"), "otwarta");
        ZapiszPlik(faktura(), BajtyPliku(Fixture("kolmar/Fz240700012.dat")));
        zapisz();
        if (p.bankowy) {
            ASSERT_TRUE(QFile::rename(tu("A.TXT.tmp"), tu("DoECorponet/A.TXT")));
        }
        ZapiszPlik(tu("FIRMA.dat"), p.historia);
        const WynikDokonczenia w = DokonczPrzerwanaOperacje(katalog.path());
        EXPECT_EQ(w.stan, p.stan);
        EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), p.historia);
        EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka.dta")), "otwarta");
        EXPECT_EQ(QFile::exists(tu("DoECorponet/A.TXT")), p.bankowy);
        EXPECT_EQ(QFile::exists(SciezkaDziennika(katalog.path())), p.stan == StanDokonczenia::Pozostala);
        ASSERT_TRUE(w.komunikat);
        EXPECT_TRUE(w.komunikat->tresc.contains(
            *OdmowaUszkodzonejHistorii(BladOdczytu(NrBledu::NiezgodnyTyp, 2, tu("FIRMA.dat")))))
            << w.komunikat->tresc.toStdString();
        EXPECT_EQ(w.komunikat->tresc.count(" w linii "), 1);
        if (p.stan != StanDokonczenia::Pozostala) continue;
        ZapiszPlik(tu("FIRMA.dat"), dluga); // mended
        EXPECT_EQ(DokonczPrzerwanaOperacje(katalog.path()).stan, StanDokonczenia::Dokonczona);
        EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), dluga + Wpis);
    }
}

// Where nothing can be written (a folder the user may only read), the user is never told that the operation
// was taken back: it is finished at the next start that can write.
TEST_F(DokonczenieOperacjiTest, WhereNothingCanBeWrittenNothingIsSaidTakenBack) {
    zapisz();
    const Drzewo przed = drzewo();
    WynikDokonczenia w;
    {
        PelnyDyskTestowy pelny{KrokZapisu::Zapis,          KrokZapisu::Oproznienie,   KrokZapisu::Obciecie,
                               KrokZapisu::Zatwierdzenie, KrokZapisu::Przeniesienie, KrokZapisu::Usuniecie};
        w = DokonczPrzerwanaOperacje(katalog.path());
    }
    EXPECT_EQ(w.stan, StanDokonczenia::Pozostala);
    EXPECT_EQ(drzewo(), przed);
    ASSERT_TRUE(w.komunikat);
    EXPECT_FALSE(w.komunikat->tresc.contains(QString::fromUtf8("cofnął"))) << w.komunikat->tresc.toStdString();
    EXPECT_TRUE(w.komunikat->tresc.contains(QString::fromUtf8("przy następnym uruchomieniu")));
    EXPECT_EQ(DokonczPrzerwanaOperacje(katalog.path()).stan, StanDokonczenia::Dokonczona);
    sprawdzDokonczona();
    EXPECT_EQ(BajtyPliku(tu("DoECorponet/A.TXT")), "bank");
}

// A take-back the operation decided (its journal renamed) is carried on at start; but where the bank has
// taken its file since, the transfers went, and the operation is finished instead.
TEST_F(DokonczenieOperacjiTest, ATakeBackDecidedIsCarriedOnUnlessTheBankTookItsFile) {
    for (const bool wziety : {false, true}) {
        SCOPED_TRACE(wziety ? "the bank took its file" : "the bank file still there");
        ZapiszPlik(tu("FIRMA.dat"), Historia);
        ZapiszPlik(tu("Paczki/Paczka.dta"), "otwarta");
        ZapiszPlik(faktura(), BajtyPliku(Fixture("kolmar/Fz240700012.dat")));
        zapisz();
        ASSERT_TRUE(QFile::rename(tu("A.TXT.tmp"), tu("DoECorponet/A.TXT")));
        ZapiszPlik(tu("FIRMA.dat"), Historia + Wpis);
        ZacznijCofanie(katalog.path());
        if (wziety) QFile::remove(tu("DoECorponet/A.TXT"));
        const WynikDokonczenia w = DokonczPrzerwanaOperacje(katalog.path());
        EXPECT_EQ(w.stan, wziety ? StanDokonczenia::Dokonczona : StanDokonczenia::Cofnieta);
        if (wziety) {
            sprawdzDokonczona();
        } else {
            EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), Historia);
            EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka.dta")), "otwarta");
            EXPECT_FALSE(QFile::exists(tu("DoECorponet/A.TXT")));
        }
        EXPECT_FALSE(QFile::exists(SciezkaCofania(katalog.path())));
        EXPECT_FALSE(QFile::exists(SciezkaDziennika(katalog.path())));
    }
}

// Journals set aside keep names of their own: a second damaged one never takes the place of the first.
TEST_F(DokonczenieOperacjiTest, EveryDamagedJournalIsSetAsideUnderANameOfItsOwn) {
    for (const char* koniec : {"1", "2"}) {
        ZapiszPlik(SciezkaDziennika(katalog.path()), ZlozDziennik(dziennik()).chopped(3) + koniec);
        okna.komunikatZawierajacy("jest uszkodzony").ikona(Ikona::Krytyczna);
        EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    }
    EXPECT_EQ(BajtyPliku(tu("Tramel.dziennik.uszkodzony")).right(1), "1");
    EXPECT_EQ(BajtyPliku(tu("Tramel.dziennik.uszkodzony.2")).right(1), "2");
    EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), Historia);
}

// A journal in the place of which stands a link was not written by the program: it is set aside, nothing
// is done from it, and what it leads to stays as it was.
TEST_F(DokonczenieOperacjiTest, AJournalThatIsALinkIsSetAsideUnread) {
    QTemporaryDir gdzieIndziej;
    const QString cel = QDir(gdzieIndziej.path()).filePath("dziennik");
    ZapiszPlik(cel, ZlozDziennik(dziennik()));
    ZapiszPlik(tu("A.TXT.tmp"), "bank");
    ASSERT_TRUE(QFile::link(cel, SciezkaDziennika(katalog.path())));
    okna.komunikatZawierajacy(QString::fromUtf8("dowiązaniem symbolicznym"));
    EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    EXPECT_FALSE(QFile::exists(tu("DoECorponet/A.TXT")));
    EXPECT_EQ(BajtyPliku(cel), ZlozDziennik(dziennik()));
    EXPECT_TRUE(QFileInfo(tu("Tramel.dziennik.uszkodzony")).isSymLink());
}

// A journal is a file in the data folder like any other: one whose step names a file outside the data
// folder and the Kolmar folder an own company names is not acted on, so it can never be used to write
// elsewhere.
TEST_F(DokonczenieOperacjiTest, AJournalNamingAFileOutsideItsFoldersIsSetAsideUnused) {
    QTemporaryDir gdzieIndziej;
    const QString obcy = QDir(gdzieIndziej.path()).filePath("obcy.txt");
    ZapiszPlik(obcy, "nietknięty");
    const struct {
        const char* opis;
        std::function<void(DziennikOperacji&)> zmiana;
    } przypadki[] = {
        {"a replacement elsewhere",
         [&](DziennikOperacji& d) { d.kroki.append(KrokZastapienia(obcy, "nadpisany", Cofniecie::Brak)); }},
        {"a temporary elsewhere",
         [&](DziennikOperacji& d) {
             d.kroki[0].tymczasowa = QDir(gdzieIndziej.path()).filePath("B.tmp");
         }},
        {"a Kolmar folder no own company names",
         [&](DziennikOperacji& d) { d.folderKolmar = gdzieIndziej.path(); }},
        {"an invoice of another company's folder", [&](DziennikOperacji& d) { d.folderFirmyKolmar = "INNA"; }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        DziennikOperacji d = dziennik();
        p.zmiana(d);
        ZapiszPlik(SciezkaDziennika(katalog.path()), ZlozDziennik(d));
        okna.komunikatZawierajacy(QString::fromUtf8("poza folderem danych")).ikona(Ikona::Krytyczna);
        EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
        EXPECT_EQ(BajtyPliku(obcy), QByteArray("nietknięty"));
        EXPECT_FALSE(QFile::exists(tu("DoECorponet/A.TXT")));
        EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka.dta")), QByteArray("otwarta"));
        EXPECT_FALSE(FakturaOznaczona(faktura(), Znacznik));
    }
}

// Two copies over one data folder: while one holds the folder, the other is told where the operation runs
// and changes nothing.
TEST_F(DokonczenieOperacjiTest, AnotherCopyHoldingTheFolderIsNamedAndNothingChanges) {
    zapisz();
    const Drzewo przed = drzewo();
    int rura[2];
    ASSERT_EQ(::pipe(rura), 0);
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        BlokadaOperacji blokada(katalog.path());
        const char znak = blokada.zajmij() ? 'T' : 'N';
        (void)!::write(rura[1], &znak, 1);
        ::pause();
        ::_exit(0);
    }
    char znak = 0;
    ASSERT_EQ(::read(rura[0], &znak, 1), 1);
    ASSERT_EQ(znak, 'T');
    okna.komunikatZawierajacy(QString::fromUtf8("trwa operacja innej kopii programu"));
    EXPECT_FALSE(DokonczPrzedOperacja(katalog.path()));
    okna.komunikatZawierajacy(QString::fromUtf8("trwa operacja innej kopii programu"));
    EXPECT_FALSE(ZacznijOperacje(katalog.path()));
    ::kill(dziecko, SIGKILL);
    ::waitpid(dziecko, nullptr, 0);
    EXPECT_EQ(drzewo(), przed);
    // The copy that held it is gone: its lock with it.
    okna.komunikatZawierajacy(QString::fromUtf8("Program ją dokończył."));
    EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    sprawdzDokonczona();
    ::close(rura[0]);
    ::close(rura[1]);
}

TEST_F(DokonczenieOperacjiTest, NoJournalNoMessageAndLeftTemporariesGo) {
    ZapiszPlik(tu("DoECorponet/A.TXT.tmp"), "a copy an earlier version left");
    ZapiszPlik(tu("DoECorponet/~A.tmp"), "a copy a crash left where DoECorponet is a disk of its own");
    ZapiszPlik(tu("A.TXT.tmp"), "a copy a crash left before the journal named it");
    ZapiszPlik(tu("Paczki/PaczkaT202407_01.dta"), "the same of a package save");
    EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    EXPECT_EQ(QDir(tu("DoECorponet")).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_FALSE(QFile::exists(tu("A.TXT.tmp")));
    EXPECT_EQ(QDir(tu("Paczki")).entryList(QDir::Files), QStringList{"Paczka.dta"});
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
