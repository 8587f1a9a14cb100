// Every plan the operations hand over, through every write point of the file layer: a write that fails
// there, a crash there (and a crash inside the take-back that follows a failure, and inside the recovery
// that follows a crash), and the bank taking its file at every moment. The files must always end as before
// the operation or as after it, by what the commit did, and never between; money never leaves with a change
// undone.

#include "shared/OperacjaNaPlikach.h"
#include "shared/DokonczenieOperacji.h"
#include "shared/PlikMojejFirmy.h"
#include "shared/Sciezki.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {
using Drzewo = std::map<QString, QByteArray>;

// A crash: unwinds past every handler of the program's own.
struct Przerwanie {};

const QByteArray Historia = "\"01,07,2024\"\r\n\"A_______\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n";
const QByteArray OgonHistorii = "\r\n\x1a\r\n";
const QByteArray Wpis = "\"02,07,2024\"\r\n\"B_______\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n";

struct Folder {
    QTemporaryDir katalog;
    QString dane = katalog.filePath("dane");
    QString kolmar = katalog.filePath("kolmar");
    QString tu(const QString& nazwa) const { return QDir(dane).filePath(nazwa); }
    QString faktura() const { return QDir(kolmar).filePath("FIRMA/Faktury/Fz240700012.dat"); }

    Folder() {
        QDir().mkpath(tu("DoECorponet"));
        QDir().mkpath(tu("Paczki"));
        QDir().mkpath(QFileInfo(faktura()).path());
        RekordMojejFirmy firma;
        firma[FirmaNr] = NumerFirmy(1);
        firma[FirmaSkrot] = "FIRMA";
        firma[FirmaSciezkaKolmar] = kolmar;
        ZapiszFirmy(tu(NazwaPlikuMojejFirmy), {firma});
    }
    // The files but the lock, which only says who holds it.
    Drzewo drzewo() const {
        Drzewo d;
        QDirIterator it(katalog.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString s = it.next();
            // The own companies name the Kolmar folder, which differs from folder to folder.
            if (it.fileName() != NazwaPlikuBlokady)
                d[QDir(katalog.path()).relativeFilePath(s)] =
                    BajtyPliku(s).replace(QFile::encodeName(katalog.path()), "<KATALOG>");
        }
        return d;
    }
};

std::string roznice(const Drzewo& a, const Drzewo& b) {
    std::string t;
    for (const auto& [n, bajty] : a)
        if (!b.count(n))
            t += " missing " + n.toStdString() + ";";
        else if (b.at(n) != bajty)
            t += " differs " + n.toStdString() + ";";
    for (const auto& [n, bajty] : b)
        if (!a.count(n)) t += " extra " + n.toStdString() + ";";
    return t;
}

// A plan as an operation would build it, over files it makes in the folder first.
struct Plan {
    const char* opis;
    std::function<PlanOperacji(const Folder&)> przygotuj;
    const char* bank; // the bank's file, which the bank may take the moment it appears; nullptr: none
};

const Plan Plany[] = {
    {"an export: history appended past its tail, package and invoice replaced, the bank file last",
     [](const Folder& f) {
         ZapiszPlik(f.tu("FIRMA.dat"), Historia + OgonHistorii);
         ZapiszPlik(f.tu("Paczki/Paczka202407_03.dta"), "otwarta");
         ZapiszPlik(f.faktura(), "\"\",\"faktura\"\r\n");
         PlanOperacji p;
         p.nazwa = "przeniesienie paczki";
         p.folderDanych = f.dane;
         p.folderKolmar = f.kolmar;
         p.folderFirmyKolmar = "FIRMA";
         p.zmiany = {ZmianaDopisania(f.tu("FIRMA.dat"),
                                     PlanujDopisanie(f.tu("FIRMA.dat"),
                                                     [](const QByteArray&) { return Dopisek{Historia.size(), Wpis}; })),
                     ZmianaZastapienia(f.tu("Paczki/Paczka202407_03.dta"), QByteArray("otwarta"), "zamknieta"),
                     ZmianaZastapienia(f.faktura(), QByteArray("\"\",\"faktura\"\r\n"), "\"03 1\",\"faktura\"\r\n"),
                     ZatwierdzenieNowegoPliku(f.tu("DoECorponet/FIRMA202407_03.TXT"), "110,bank\r\n",
                                              f.tu("FIRMA202407_03.TXT.tmp"))};
         return p;
     },
     "dane/DoECorponet/FIRMA202407_03.TXT"},
    {"a year archived: an archive made by its append, the history replaced last",
     [](const Folder& f) {
         ZapiszPlik(f.tu("AB.dat"), Historia + Wpis);
         PlanOperacji p;
         p.nazwa = "archiwizacja roku 2024";
         p.folderDanych = f.dane;
         p.zmiany = {ZmianaDopisania(f.tu("AB2024.arh"),
                                     PlanujDopisanie(f.tu("AB2024.arh"),
                                                     [](const QByteArray&) { return Dopisek{0, Wpis}; })),
                     ZatwierdzenieZastapienia(f.tu("AB.dat"), Historia + Wpis, Historia, f.tu("AB.dat.tmp"))};
         return p;
     },
     nullptr},
    {"a package saved: the table replaced, a new package last",
     [](const Folder& f) {
         ZapiszPlik(f.tu("NumP24.dat"), "7,0,0,0,0,\"c\"\r\n");
         PlanOperacji p;
         p.nazwa = "zapis paczki";
         p.folderDanych = f.dane;
         p.zmiany = {ZmianaZastapienia(f.tu("NumP24.dat"), QByteArray("7,0,0,0,0,\"c\"\r\n"), "7,1,1,1,2,\"c\"\r\n"),
                     ZatwierdzenieNowegoPliku(f.tu("Paczki/Paczka202407_01.dta"), "paczka",
                                              f.tu("Paczki/PaczkaT202407_01.dta"))};
         return p;
     },
     nullptr},
    {"a transfer added: a package made by its append, the table replaced last",
     [](const Folder& f) {
         ZapiszPlik(f.tu("NumP24.dat"), "7,0,0,0,0,\"c\"\r\n");
         PlanOperacji p;
         p.nazwa = "dopisanie przelewu";
         p.folderDanych = f.dane;
         p.zmiany = {ZmianaDopisania(f.tu("Paczki/Paczka202407_01.dta"),
                                     PlanujDopisanie(f.tu("Paczki/Paczka202407_01.dta"),
                                                     [](const QByteArray&) { return Dopisek{0, "przelew\r\n"}; })),
                     ZatwierdzenieZastapienia(f.tu("NumP24.dat"), QByteArray("7,0,0,0,0,\"c\"\r\n"),
                                              "7,1,1,1,1,\"c\"\r\n", f.tu("NumP24.dat.tmp"))};
         return p;
     },
     nullptr},
};

void PrintTo(const Plan& p, std::ostream* os) {
    *os << p.opis;
}

// The file layer's write points counted; at the ones named a write fails, or the process dies; the bank
// takes its file the moment it finds it, if it is to.
class Punkty {
  public:
    struct Ustawienia {
        int awaria = 0;   // the point that fails as on a full disk
        int przerwij = 0; // the point where the program dies
        QString bank;     // the bank's file, taken at every point where it is found
        QString dokad;    // where the bank takes it
    };
    explicit Punkty(Ustawienia u) : u_(std::move(u)) {
        poprzednia_ = UstawAwarieDysku([this](KrokZapisu, const QString&) {
            ++punktow_;
            if (!u_.bank.isEmpty() && QFileInfo::exists(u_.bank)) {
                QFile::rename(u_.bank, u_.dokad);
                zabral_ = true;
            }
            if (punktow_ == u_.przerwij) throw Przerwanie{};
            return punktow_ == u_.awaria;
        });
    }
    ~Punkty() {
        UstawAwarieDysku(poprzednia_);
        // The bank looks once more after the program has stopped.
        if (!u_.bank.isEmpty() && QFileInfo::exists(u_.bank)) zabral_ = QFile::rename(u_.bank, u_.dokad);
    }
    Punkty(const Punkty&) = delete;
    Punkty& operator=(const Punkty&) = delete;
    int punktow() const { return punktow_; }
    bool zabral() const { return zabral_; }

  private:
    Ustawienia u_;
    int punktow_ = 0;
    bool zabral_ = false;
    AwariaDysku poprzednia_;
};

struct Przebieg {
    std::optional<WynikOperacji> wynik; // none where the program died
    bool zabral = false;
    int punktow = 0;
};

Przebieg wykonaj(const Folder& f, const PlanOperacji& plan, Punkty::Ustawienia u) {
    Przebieg p;
    const FolderyZapisuTestu foldery({f.dane, f.kolmar});
    Punkty punkty(std::move(u));
    try {
        p.wynik = WykonajOperacje(plan);
    } catch (const Przerwanie&) {
    }
    p.punktow = punkty.punktow();
    p.zabral = punkty.zabral();
    return p;
}

// A user's next start: only the data folder is known; the Kolmar folder comes from the own companies.
WynikDokonczenia dokoncz(const Folder& f, Punkty::Ustawienia u = {}) {
    Punkty punkty(std::move(u));
    return DokonczPrzerwanaOperacje(f.dane);
}

class OperacjaNaPlikachTest : public ::testing::TestWithParam<Plan> {
  protected:
    // The folder before and after the plan, and its write points.
    void SetUp() override {
        Folder f;
        const PlanOperacji plan = GetParam().przygotuj(f);
        przed_ = f.drzewo();
        const Przebieg p = wykonaj(f, plan, {});
        ASSERT_TRUE(p.wynik);
        ASSERT_EQ(p.wynik->stan, WynikOperacji::Stan::Wykonana);
        po_ = f.drzewo();
        punktow_ = p.punktow;
        ASSERT_GT(punktow_, 4);
        ASSERT_NE(przed_, po_);
    }

    // How the files ended, after the recovery `koniec` ran: as before, as after (without the bank's file
    // where the bank took it), or a failure.
    enum class Koniec { Przed, Po };
    ::testing::AssertionResult koniec(const Folder& f, bool zabral, Koniec& k) const {
        const Drzewo jest = f.drzewo();
        Drzewo po = po_;
        if (zabral && GetParam().bank) po.erase(GetParam().bank);
        if (jest == po) {
            k = Koniec::Po;
            return ::testing::AssertionSuccess();
        }
        if (jest == przed_ && !zabral) {
            k = Koniec::Przed;
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "between: against after" << roznice(po, jest) << " against before"
                                             << roznice(przed_, jest) << (zabral ? " (the bank took its file)" : "");
    }

    Drzewo przed_, po_;
    int punktow_ = 0;
};

// A write that fails anywhere: the operation is taken back whole and says so, or it had already made its
// commit and is done; the next start finds nothing to do.
TEST_P(OperacjaNaPlikachTest, AWriteFailingAnywhereEndsAsBeforeOrDoneAtOnce) {
    for (int k = 1; k <= punktow_; ++k) {
        SCOPED_TRACE("write point " + std::to_string(k) + " of " + std::to_string(punktow_));
        Folder f;
        const PlanOperacji plan = GetParam().przygotuj(f);
        const Przebieg p = wykonaj(f, plan, {k, 0, {}, {}});
        ASSERT_TRUE(p.wynik);
        const bool wykonana = p.wynik->stan == WynikOperacji::Stan::Wykonana;
        EXPECT_NE(p.wynik->stan, WynikOperacji::Stan::Pozostawiona) << p.wynik->dalej.toStdString();
        if (!wykonana) {
            EXPECT_TRUE(p.wynik->blad);
        }
        // After its commit only the journal's removal can fail: the next start removes it.
        const bool dziennik = QFile::exists(SciezkaDziennika(f.dane));
        if (dziennik) {
            EXPECT_TRUE(wykonana);
        }
        EXPECT_EQ(dokoncz(f).stan, dziennik ? StanDokonczenia::Dokonczona : StanDokonczenia::Brak);
        Koniec k2{};
        ASSERT_TRUE(koniec(f, false, k2));
        EXPECT_EQ(k2 == Koniec::Po, wykonana);
    }
}

// A crash at any write point, then the next start: the operation is done where its commit was made and
// taken back everywhere else; a crash inside that start's recovery, and one more start, end the same way.
TEST_P(OperacjaNaPlikachTest, ACrashAnywhereAndInsideTheRecoveryEndsOneWayOrTheOther) {
    for (int k = 1; k <= punktow_; ++k) {
        SCOPED_TRACE("crash at write point " + std::to_string(k) + " of " + std::to_string(punktow_));
        Koniec oczekiwany{};
        {
            Folder f;
            const PlanOperacji plan = GetParam().przygotuj(f);
            ASSERT_FALSE(wykonaj(f, plan, {0, k, {}, {}}).wynik);
            const WynikDokonczenia d = dokoncz(f);
            ASSERT_TRUE(koniec(f, false, oczekiwany));
            EXPECT_EQ(d.stan == StanDokonczenia::Dokonczona, oczekiwany == Koniec::Po);
            EXPECT_NE(d.stan, StanDokonczenia::Pozostala);
            EXPECT_EQ(d.komunikat.has_value(), d.stan != StanDokonczenia::Brak);
            EXPECT_EQ(dokoncz(f).stan, StanDokonczenia::Brak);
        }
        for (int r = 1;; ++r) {
            SCOPED_TRACE("and inside the recovery at its write point " + std::to_string(r));
            Folder f;
            const PlanOperacji plan = GetParam().przygotuj(f);
            wykonaj(f, plan, {0, k, {}, {}});
            bool przerwana = false;
            try {
                dokoncz(f, {0, r, {}, {}});
            } catch (const Przerwanie&) {
                przerwana = true;
            }
            if (przerwana) dokoncz(f);
            Koniec k2{};
            ASSERT_TRUE(koniec(f, false, k2));
            EXPECT_EQ(k2, oczekiwany);
            if (!przerwana) break;
        }
    }
}

// A write that fails, then a crash inside the take-back at each point after it: the next start takes the
// operation back, never finishes it.
TEST_P(OperacjaNaPlikachTest, ACrashInsideATakeBackIsTakenBackAtTheNextStart) {
    for (int k = 1; k <= punktow_; ++k) {
        for (int j = k + 1;; ++j) {
            SCOPED_TRACE("write point " + std::to_string(k) + " fails, crash at point " + std::to_string(j));
            Folder f;
            const PlanOperacji plan = GetParam().przygotuj(f);
            const Przebieg p = wykonaj(f, plan, {k, j, {}, {}});
            const bool wykonana = p.wynik && p.wynik->stan == WynikOperacji::Stan::Wykonana;
            const WynikDokonczenia d = dokoncz(f);
            Koniec k2{};
            ASSERT_TRUE(koniec(f, false, k2));
            if (!wykonana && p.wynik) {
                EXPECT_EQ(k2, Koniec::Przed);
            }
            // The one message says what is true.
            EXPECT_EQ(d.stan == StanDokonczenia::Dokonczona, d.stan != StanDokonczenia::Brak && k2 == Koniec::Po);
            if (p.wynik) break; // the take-back ended before point j
        }
    }
}

// The bank imports its file at whatever moment it finds it, whatever fails or stops: once it has taken
// it, every other file is as after the operation, and nothing is taken back.
class OperacjaZPlikiemBanku : public OperacjaNaPlikachTest {};

TEST_P(OperacjaZPlikiemBanku, OnceTheBankHasItsFileEveryOtherChangeIsInPlace) {
    for (int k = 0; k <= punktow_; ++k) {
        for (const bool awaria : {false, true}) {
            SCOPED_TRACE((awaria ? "write point " : "crash at point ") + std::to_string(k));
            Folder f;
            QTemporaryDir bank;
            const PlanOperacji plan = GetParam().przygotuj(f);
            const Punkty::Ustawienia u{awaria ? k : 0, awaria ? 0 : k, f.katalog.filePath(GetParam().bank),
                                      QDir(bank.path()).filePath("wziety")};
            const Przebieg p = wykonaj(f, plan, u);
            bool zabral = p.zabral;
            {
                Punkty dalej({0, 0, u.bank, u.dokad});
                DokonczPrzerwanaOperacje(f.dane);
            }
            zabral = zabral || QFile::exists(u.dokad);
            Koniec k2{};
            ASSERT_TRUE(koniec(f, zabral, k2));
            if (zabral) {
                EXPECT_EQ(k2, Koniec::Po);
                EXPECT_EQ(BajtyPliku(u.dokad), po_.at(GetParam().bank));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Plany, OperacjaNaPlikachTest, ::testing::ValuesIn(Plany),
                         [](const ::testing::TestParamInfo<Plan>& i) { return std::to_string(i.index); });
INSTANTIATE_TEST_SUITE_P(Plany, OperacjaZPlikiemBanku, ::testing::Values(Plany[0]),
                         [](const ::testing::TestParamInfo<Plan>& i) { return std::to_string(i.index); });

// Two rows paying one invoice gave two steps over one file, the second refused as a change the
// operation had not made. The engine takes each file once: a plan naming one twice is refused whole.
TEST(OperacjaNaPlikach, APlanNamingAFileTwiceIsRefusedBeforeAnyWrite) {
    Folder f;
    ZapiszPlik(f.tu("A.dat"), "a");
    PlanOperacji p;
    p.folderDanych = f.dane;
    p.zmiany = {ZmianaZastapienia(f.tu("A.dat"), QByteArray("a"), "b"),
                ZmianaZastapienia(f.tu("A.dat"), QByteArray("a"), "c"),
                ZatwierdzenieNowegoPliku(f.tu("B.dat"), "b", f.tu("B.dat.tmp"))};
    const Drzewo przed = f.drzewo();
    const WynikOperacji w = WykonajOperacje(p);
    EXPECT_EQ(w.stan, WynikOperacji::Stan::Cofnieta);
    EXPECT_EQ(f.drzewo(), przed);
}

// A file changed by someone else between the operation's reading and its write is not written over.
TEST(OperacjaNaPlikach, AFileChangedSinceTheOperationReadItIsNotWrittenOver) {
    Folder f;
    ZapiszPlik(f.tu("A.dat"), "zmieniony");
    PlanOperacji p;
    p.folderDanych = f.dane;
    p.zmiany = {ZmianaZastapienia(f.tu("A.dat"), QByteArray("a"), "b"),
                ZatwierdzenieNowegoPliku(f.tu("B.dat"), "b", f.tu("B.dat.tmp"))};
    const Drzewo przed = f.drzewo();
    const WynikOperacji w = WykonajOperacje(p);
    EXPECT_EQ(w.stan, WynikOperacji::Stan::Cofnieta);
    ASSERT_TRUE(w.blad);
    EXPECT_TRUE(w.blad->opis().contains(QString::fromUtf8("zmienił się"))) << w.blad->opis().toStdString();
    EXPECT_EQ(f.drzewo(), przed);
}
} // namespace

namespace {
// The commit's temporary was written over whatever stood under its name: a file of someone else's there is
// refused, untouched, before any write.
TEST(OperacjaNaPlikach, AFileWhereTheCommitsTemporaryGoesIsNeverWrittenOver) {
    Folder f;
    ZapiszPlik(f.tu("A.dat"), "a");
    ZapiszPlik(f.tu("B.dat.tmp"), "cudzy");
    PlanOperacji p;
    p.folderDanych = f.dane;
    p.zmiany = {ZmianaZastapienia(f.tu("A.dat"), QByteArray("a"), "b"),
                ZatwierdzenieNowegoPliku(f.tu("B.dat"), "b", f.tu("B.dat.tmp"))};
    const Drzewo przed = f.drzewo();
    const WynikOperacji w = WykonajOperacje(p);
    EXPECT_EQ(w.stan, WynikOperacji::Stan::Cofnieta);
    ASSERT_TRUE(w.blad);
    EXPECT_EQ(w.blad->numer(), NrBledu::PlikJuzIstnieje);
    EXPECT_TRUE(w.blad->opis().contains(QDir::toNativeSeparators(f.tu("B.dat.tmp"))));
    EXPECT_EQ(f.drzewo(), przed);
}
} // namespace
