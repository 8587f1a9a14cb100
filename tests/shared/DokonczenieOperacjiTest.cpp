#include "shared/DokonczenieOperacji.h"
#include "shared/BladPliku.h"
#include "shared/DziennikOperacji.h"
#include "shared/OperacjaNaPlikach.h"
#include "shared/PlikMojejFirmy.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/SkryptOkien.h"
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QByteArray Historia = "\"01,07,2024\"\r\n\"A_______\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n";
const QByteArray Wpis = "\"02,07,2024\"\r\n\"B_______\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n";
const QByteArray Inny = "\"03,07,2024\"\r\n\"C_______\"\r\n\"7\"\r\n\"8\"\r\n\"9\"\r\n";
const QByteArray Faktura = "\"\",\"faktura\"\r\n";
const QByteArray Oznaczona = "\"03 100,00\",\"faktura\"\r\n";

using Drzewo = std::map<QString, QByteArray>;

// A crash: unwinds past every handler of the program's own.
struct Przerwanie {};

// An export's plan over a data folder and a Kolmar folder that only the data's own files name: the
// history appended, the package closed, an invoice marked, and the bank file last.
class DokonczenieOperacjiTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog, kolmarKatalog;
    SkryptOkien okna;
    QString tu(const QString& nazwa) const { return katalog.filePath(nazwa); }
    QString faktura() const { return QDir(kolmarKatalog.path()).filePath("FIRMA/Faktury/Fz240700012.dat"); }
    QString bank() const { return tu("DoECorponet/A.TXT"); }

    void SetUp() override {
        QDir(katalog.path()).mkpath("DoECorponet");
        QDir(katalog.path()).mkpath("Paczki");
        QDir(kolmarKatalog.path()).mkpath("FIRMA/Faktury");
        ZapiszPlik(tu("FIRMA.dat"), Historia);
        ZapiszPlik(tu("Paczki/Paczka.dta"), "otwarta");
        ZapiszPlik(faktura(), Faktura);
        RekordMojejFirmy firma;
        firma[FirmaNr] = NumerFirmy(1);
        firma[FirmaSkrot] = "Firma";
        firma[FirmaSciezkaKolmar] = kolmarKatalog.path();
        ZapiszFirmy(tu(NazwaPlikuMojejFirmy), {firma});
    }
    PlanOperacji plan() const {
        PlanOperacji p;
        p.nazwa = "przeniesienie paczki";
        p.folderDanych = katalog.path();
        p.folderKolmar = kolmarKatalog.path();
        p.folderFirmyKolmar = "FIRMA";
        p.zmiany = {ZmianaDopisania(tu("FIRMA.dat"), PlanujDopisanie(tu("FIRMA.dat"),
                                                                     [](const QByteArray& b) {
                                                                         return Dopisek{b.size(), Wpis};
                                                                     })),
                    ZmianaZastapienia(tu("Paczki/Paczka.dta"), QByteArray("otwarta"), "zamknieta"),
                    ZmianaZastapienia(faktura(), Faktura, Oznaczona),
                    ZatwierdzenieNowegoPliku(bank(), "bank", tu("A.TXT.tmp"))};
        return p;
    }
    // The export stopped as a crash stops it: at the first write point `gdzie` names.
    void przerwij(const std::function<bool(KrokZapisu, const QString&)>& gdzie) const {
        const FolderyZapisuTestu foldery({katalog.path(), kolmarKatalog.path()});
        const AwariaDysku poprzednia = UstawAwarieDysku([&](KrokZapisu k, const QString& s) {
            if (gdzie(k, s)) throw Przerwanie{};
            return false;
        });
        try {
            WykonajOperacje(plan());
            ADD_FAILURE() << "the operation was not stopped";
        } catch (const Przerwanie&) {
        }
        UstawAwarieDysku(poprzednia);
    }
    // Stopped just before its bank file was given its name: every other change made.
    void przedZatwierdzeniem() const {
        przerwij(
            [&](KrokZapisu k, const QString& s) { return k == KrokZapisu::Przeniesienie && s == bank(); });
    }
    // Stopped just before the journal was removed: the bank has its file.
    void poZatwierdzeniu() const {
        przerwij([&](KrokZapisu k, const QString& s) {
            return k == KrokZapisu::Usuniecie && s == SciezkaDziennika(katalog.path());
        });
    }
    // The files of both folders but the lock, which only says who holds it.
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
    void sprawdzPrzed() const {
        EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), Historia);
        EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka.dta")), "otwarta");
        EXPECT_EQ(BajtyPliku(faktura()), Faktura);
        EXPECT_FALSE(QFile::exists(bank()));
        EXPECT_FALSE(QFile::exists(tu("A.TXT.tmp")));
        EXPECT_FALSE(QFile::exists(SciezkaDziennika(katalog.path())));
    }
};

// The next start takes an operation stopped before its commit back, and finishes one stopped after it,
// knowing the Kolmar folder only from the own company's record; each says so once.
TEST_F(DokonczenieOperacjiTest, BeforeItsCommitAnOperationIsTakenBackAfterItFinished) {
    przedZatwierdzeniem();
    EXPECT_EQ(BajtyPliku(faktura()), Oznaczona);
    okna.komunikatZawierajacy(QString::fromUtf8("program ją cofnął: pliki są takie, jak przed nią"))
        .ikona(Ikona::Krytyczna);
    EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    sprawdzPrzed();

    poZatwierdzeniu();
    okna.komunikatZawierajacy(QString::fromUtf8("Program ją dokończył: pliki są takie, jak po niej."))
        .ikona(Ikona::Informacja);
    EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), Historia + Wpis);
    EXPECT_EQ(BajtyPliku(faktura()), Oznaczona);
    EXPECT_EQ(BajtyPliku(bank()), "bank");
    EXPECT_FALSE(QFile::exists(SciezkaDziennika(katalog.path())));
}

// A file changed by hand since the crash, before the commit: nothing is taken back (the file would lose
// what the hand did), the file is named and the journal stays; once the file is put back, the next start
// takes the operation back. An entry appended behind the operation's own counts as such a change.
TEST_F(DokonczenieOperacjiTest, AFileChangedSinceTheCrashIsLeftAsItIsAndNamed) {
    przedZatwierdzeniem();
    for (const QString& zmieniony : {tu("Paczki/Paczka.dta"), tu("FIRMA.dat")}) {
        SCOPED_TRACE(zmieniony.toStdString());
        const QByteArray bylo = BajtyPliku(zmieniony);
        ZapiszPlik(zmieniony, bylo + Inny);
        const Drzewo przed = drzewo();
        okna.komunikatZawierajacy(QDir::toNativeSeparators(zmieniony)).ikona(Ikona::Krytyczna);
        EXPECT_FALSE(DokonczPrzedOperacja(katalog.path()));
        EXPECT_EQ(drzewo(), przed);
        ZapiszPlik(zmieniony, bylo);
    }
    okna.komunikatZawierajacy(QString::fromUtf8("cofnął"));
    EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    sprawdzPrzed();
}

// A change by hand anywhere in a long history counts, however far before the operation's own entry: the
// take-back would cut the entry and keep the hand's change, a file that never was.
TEST_F(DokonczenieOperacjiTest, AHistoryChangedByHandFarBeforeItsEndIsLeftAsItIs) {
    const QByteArray dluga = Historia.repeated(20);
    ZapiszPlik(tu("FIRMA.dat"), dluga);
    przedZatwierdzeniem();
    QByteArray reka = BajtyPliku(tu("FIRMA.dat"));
    ASSERT_EQ(reka, dluga + Wpis);
    reka[1] = '1'; // the first entry's day 01 made 11
    ZapiszPlik(tu("FIRMA.dat"), reka);
    const Drzewo przed = drzewo();
    okna.komunikatZawierajacy(QDir::toNativeSeparators(tu("FIRMA.dat"))).ikona(Ikona::Krytyczna);
    EXPECT_FALSE(DokonczPrzedOperacja(katalog.path()));
    EXPECT_EQ(drzewo(), przed);
}

// After the commit nothing is left to do: a file changed since stays as the hand left it and is named.
TEST_F(DokonczenieOperacjiTest, AfterTheCommitAFileChangedSinceIsNamedAndKept) {
    poZatwierdzeniu();
    ZapiszPlik(tu("Paczki/Paczka.dta"), "zmieniona recznie");
    okna.komunikatZawierajacy(QDir::toNativeSeparators(tu("Paczki/Paczka.dta"))).ikona(Ikona::Wykrzyknik);
    EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka.dta")), "zmieniona recznie");
    EXPECT_FALSE(QFile::exists(SciezkaDziennika(katalog.path())));
}

// The commit's temporary is only ever the program's: one whose bytes are not those it wrote leaves it
// unknown whether the commit was made, and nothing is done.
TEST_F(DokonczenieOperacjiTest, ACommitsTemporaryChangedSinceStopsEverything) {
    przedZatwierdzeniem();
    ZapiszPlik(tu("A.TXT.tmp"), "zmieniony");
    const Drzewo przed = drzewo();
    okna.komunikatZawierajacy(QDir::toNativeSeparators(tu("A.TXT.tmp"))).ikona(Ikona::Krytyczna);
    EXPECT_FALSE(DokonczPrzedOperacja(katalog.path()));
    EXPECT_EQ(drzewo(), przed);
}

// One byte of the journal changed on a damaged disk was acted on: altered bytes written back into a file.
// A journal that fails its hash is set aside under a name of its own, never over an earlier one, nothing is
// changed, and the box says what to check.
TEST_F(DokonczenieOperacjiTest, ADamagedJournalIsSetAsideUnderANameOfItsOwnAndNothingIsDone) {
    przedZatwierdzeniem();
    const QString sciezka = SciezkaDziennika(katalog.path());
    const QByteArray dobry = BajtyPliku(sciezka);
    const qsizetype gdzie = dobry.indexOf("otwarta");
    ASSERT_GT(gdzie, 0);
    for (const char* znak : {"9", "8"}) {
        QByteArray zly = dobry;
        zly[gdzie + 3] = znak[0];
        ZapiszPlik(sciezka, zly);
        const Drzewo przed = drzewo();
        okna.komunikatZawierajacy(QString::fromUtf8("jest uszkodzony")).ikona(Ikona::Krytyczna);
        EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
        Drzewo po = drzewo();
        EXPECT_EQ(po.size(), przed.size());
        EXPECT_FALSE(QFile::exists(sciezka));
    }
    const QString tresc = okna.pokazane().front().tresc();
    for (const char* co : {"DoECorponet", "plik historii", "faktury"})
        EXPECT_TRUE(tresc.contains(QString::fromUtf8(co))) << co << "\n" << tresc.toStdString();
    EXPECT_TRUE(BajtyPliku(tu("Tramel.dziennik.uszkodzony")).contains("otw9rta"));
    EXPECT_TRUE(BajtyPliku(tu("Tramel.dziennik.uszkodzony.2")).contains("otw8rta"));
    EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka.dta")), "zamknieta");
    EXPECT_EQ(BajtyPliku(faktura()), Oznaczona);
}

// A journal in the place of which stands a link was not written by the program: it is set aside, nothing
// is done from it, and what it leads to stays as it was.
TEST_F(DokonczenieOperacjiTest, AJournalThatIsALinkIsSetAsideUnread) {
    QTemporaryDir gdzieIndziej;
    przedZatwierdzeniem();
    const QString cel = QDir(gdzieIndziej.path()).filePath("dziennik");
    ASSERT_TRUE(QFile::rename(SciezkaDziennika(katalog.path()), cel));
    const QByteArray dziennik = BajtyPliku(cel);
    ASSERT_TRUE(QFile::link(cel, SciezkaDziennika(katalog.path())));
    okna.komunikatZawierajacy(QString::fromUtf8("dowiązaniem symbolicznym"));
    EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    EXPECT_EQ(BajtyPliku(cel), dziennik);
    EXPECT_TRUE(QFileInfo(tu("Tramel.dziennik.uszkodzony")).isSymLink());
    EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka.dta")), "zamknieta");
}

// A journal is a file in the data folder like any other: one whose change names a file outside the data
// folder and the Kolmar folder an own company names is not acted on, so it can never be used to write or
// remove elsewhere.
TEST_F(DokonczenieOperacjiTest, AJournalNamingAFileOutsideItsFoldersIsSetAsideUnused) {
    QTemporaryDir gdzieIndziej;
    const QString obcy = QDir(gdzieIndziej.path()).filePath("obcy.txt");
    ZapiszPlik(obcy, "nietknięty");
    const auto zObcym = [&](DziennikOperacji& d, int i) {
        d.zmiany[i].sciezka = obcy;
        d.zmiany[i].rodzaj = RodzajZmiany::Zastapienie;
        d.zmiany[i].przed = StanBajtow(QByteArray("x"));
        d.zmiany[i].po = StanBajtow(QByteArray("nietknięty"));
        d.zmiany[i].stare = "x";
    };
    const struct {
        const char* opis;
        std::function<void(DziennikOperacji&)> zmiana;
    } przypadki[] = {
        {"a replacement elsewhere", [&](DziennikOperacji& d) { zObcym(d, 1); }},
        {"the commit's temporary elsewhere", [&](DziennikOperacji& d) { d.zmiany[3].tymczasowa = obcy; }},
        {"the commit in the Kolmar folder", [&](DziennikOperacji& d) { d.zmiany[3].sciezka = faktura(); }},
        {"an append in the Kolmar folder", [&](DziennikOperacji& d) { d.zmiany[0].sciezka = faktura(); }},
        {"a Kolmar folder no own company names",
         [&](DziennikOperacji& d) { d.folderKolmar = gdzieIndziej.path(); }},
        {"an invoice of another company's folder",
         [&](DziennikOperacji& d) { d.folderFirmyKolmar = "INNA"; }},
    };
    przedZatwierdzeniem();
    const QString sciezka = SciezkaDziennika(katalog.path());
    const DziennikOperacji wlasny = *RozbierzDziennik(BajtyPliku(sciezka));
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        DziennikOperacji d = wlasny;
        p.zmiana(d);
        ZapiszPlik(sciezka, ZlozDziennik(d));
        const Drzewo przed = drzewo();
        okna.komunikatZawierajacy(QString::fromUtf8("poza folderem danych")).ikona(Ikona::Krytyczna);
        EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
        EXPECT_EQ(BajtyPliku(obcy), QByteArray("nietknięty"));
        EXPECT_EQ(BajtyPliku(tu("Paczki/Paczka.dta")), QByteArray("zamknieta"));
        EXPECT_EQ(BajtyPliku(faktura()), Oznaczona);
        EXPECT_TRUE(QFile::exists(tu("A.TXT.tmp")));
        EXPECT_EQ(drzewo().size(), przed.size());
        QDir(katalog.path()).remove("Tramel.dziennik.uszkodzony");
    }
}

// Two copies over one data folder: while one holds the folder, the other is told where the operation runs
// and changes nothing.
TEST_F(DokonczenieOperacjiTest, AnotherCopyHoldingTheFolderIsNamedAndNothingChanges) {
    przedZatwierdzeniem();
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
    okna.komunikatZawierajacy(QString::fromUtf8("cofnął"));
    EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    sprawdzPrzed();
    ::close(rura[0]);
    ::close(rura[1]);
}

// A start after a crash over a folder it cannot write (a read-only share): it said another copy held the
// folder, for a process long gone, or that it had finished an operation it had not touched. It says that
// it changed nothing and what happens at the next start, and nothing runs without the lock.
TEST_F(DokonczenieOperacjiTest, AStartThatCannotWriteSaysItChangedNothing) {
    MalyDysk dysk;
    if (!dysk.zamontowany()) GTEST_SKIP() << "no disk of its own can be mounted here";
    const QString dane = dysk.folder();
    QDir(dane).mkpath("DoECorponet");
    ZapiszPlik(QDir(dane).filePath("FIRMA.dat"), Historia);
    PlanOperacji p;
    p.nazwa = "zapis paczki";
    p.folderDanych = dane;
    p.zmiany = {
        ZmianaDopisania(QDir(dane).filePath("FIRMA.dat"), PlanujDopisanie(QDir(dane).filePath("FIRMA.dat"),
                                                                          [](const QByteArray& b) {
                                                                              return Dopisek{b.size(), Wpis};
                                                                          })),
        ZatwierdzenieNowegoPliku(QDir(dane).filePath("DoECorponet/B.TXT"), "b",
                                 QDir(dane).filePath("B.tmp"))};
    // The operation crashes holding the lock, before its commit.
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        BlokadaOperacji blokada(dane);
        blokada.zajmij();
        UstawAwarieDysku([](KrokZapisu k, const QString&) {
            if (k == KrokZapisu::Przeniesienie) ::kill(::getpid(), SIGKILL);
            return false;
        });
        WykonajOperacje(p);
        ::_exit(0);
    }
    ::waitpid(dziecko, nullptr, 0);
    ASSERT_TRUE(QFile::exists(SciezkaDziennika(dane)));
    ASSERT_TRUE(dysk.tylkoDoOdczytu());
    QMap<QString, QByteArray> przed;
    for (const QString& n : QDir(dane).entryList(QDir::Files | QDir::Hidden))
        przed[n] = BajtyPliku(QDir(dane).filePath(n));
    okna.komunikatZawierajacy(QString::fromUtf8("Program nie zmienił teraz żadnego pliku"));
    EXPECT_FALSE(DokonczPrzedOperacja(dane));
    okna.komunikatZawierajacy(QString::fromUtf8("Program nie zmienił teraz żadnego pliku"));
    EXPECT_FALSE(ZacznijOperacje(dane));
    for (const PokazaneOkno& o : okna.pokazane()) {
        EXPECT_FALSE(o.tresc().contains(QString::fromUtf8("innej kopii"))) << o.tresc().toStdString();
        EXPECT_FALSE(o.tresc().contains(QString::fromUtf8("dokończył"))) << o.tresc().toStdString();
        EXPECT_TRUE(o.tresc().contains(QString::fromUtf8("zapis paczki"))) << o.tresc().toStdString();
    }
    QMap<QString, QByteArray> po;
    for (const QString& n : QDir(dane).entryList(QDir::Files | QDir::Hidden))
        po[n] = BajtyPliku(QDir(dane).filePath(n));
    EXPECT_EQ(po, przed);
}

// Without a journal a start shows nothing and removes nothing: only what a journal names is ever cleaned
// up, so a file of the bank's own, or one another program keeps in the data folder, is never taken for a
// temporary of the program's.
TEST_F(DokonczenieOperacjiTest, NoJournalNoMessageAndNothingRemoved) {
    ZapiszPlik(tu("DoECorponet/A.TXT.tmp"), "the bank's own");
    ZapiszPlik(tu("DoECorponet/~A.tmp"), "the bank's own");
    ZapiszPlik(tu("A.TXT.tmp"), "someone else's");
    const Drzewo przed = drzewo();
    EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    EXPECT_EQ(drzewo(), przed);
}

// A journal of the program's earlier layout cannot be judged by this one: it is set aside, nothing done.
TEST_F(DokonczenieOperacjiTest, AJournalOfTheEarlierLayoutIsSetAside) {
    ZapiszPlik(tu("Tramel.cofanie"), "TRAMEL DZIENNIK 2\r\n...");
    okna.komunikatZawierajacy(QString::fromUtf8("wcześniejszej wersji")).ikona(Ikona::Krytyczna);
    EXPECT_TRUE(DokonczPrzedOperacja(katalog.path()));
    EXPECT_FALSE(QFile::exists(tu("Tramel.cofanie")));
    EXPECT_EQ(BajtyPliku(tu("Tramel.dziennik.uszkodzony")), "TRAMEL DZIENNIK 2\r\n...");
}
} // namespace
