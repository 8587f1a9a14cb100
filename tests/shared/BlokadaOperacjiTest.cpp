#include "shared/BlokadaOperacji.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {
// Another copy of the program over the same data folder: a child process that takes the lock and holds it
// until it is told to end, or is killed.
class InnaKopia {
  public:
    explicit InnaKopia(const QString& folder) {
        int gotowa[2], koniec[2];
        if (::pipe(gotowa) != 0) return;
        if (::pipe(koniec) != 0) {
            ::close(gotowa[0]);
            ::close(gotowa[1]);
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(gotowa[0]);
            ::close(koniec[1]);
            char wziela = 0;
            {
                BlokadaOperacji blokada(folder);
                wziela = blokada.zajmij() ? 1 : 0;
                char nic = 0;
                // Returns when the parent closes its end: the lock is held until then.
                if (::write(gotowa[1], &wziela, 1) != 1 || ::read(koniec[0], &nic, 1) < 0) ::_exit(2);
            }
            ::_exit(wziela ? 0 : 1);
        }
        ::close(gotowa[1]);
        ::close(koniec[0]);
        koniec_ = koniec[1];
        char wziela = 0;
        wziela_ = pid_ > 0 && ::read(gotowa[0], &wziela, 1) == 1 && wziela == 1;
        ::close(gotowa[0]);
    }
    ~InnaKopia() { zakoncz(); }
    InnaKopia(const InnaKopia&) = delete;
    InnaKopia& operator=(const InnaKopia&) = delete;

    pid_t pid() const { return pid_; }
    bool wziela() const { return wziela_; }
    // Ends as after its operation, releasing the lock; true when it exited cleanly.
    bool zakoncz() {
        if (koniec_ >= 0) ::close(koniec_);
        koniec_ = -1;
        return czekaj() && WIFEXITED(stan_) && WEXITSTATUS(stan_) == 0;
    }
    // Dies as in a crash; the process is gone when this returns.
    bool zabij() {
        if (pid_ > 0 && !skonczona_) ::kill(pid_, SIGKILL);
        return czekaj() && WIFSIGNALED(stan_);
    }

  private:
    bool czekaj() {
        if (pid_ > 0 && !skonczona_) skonczona_ = ::waitpid(pid_, &stan_, 0) == pid_;
        return skonczona_;
    }
    pid_t pid_ = -1;
    int koniec_ = -1;
    bool wziela_ = false;
    bool skonczona_ = false;
    int stan_ = 0;
};

QString natywna(const QString& sciezka) {
    return QDir::toNativeSeparators(sciezka);
}

const QString TrescZajetej =
    QStringLiteral("Na folderze danych %1 trwa operacja innej kopii programu (komputer %2, proces "
                   "%3).\nSpróbuj ponownie, gdy "
                   "się zakończy. Jeśli na tym komputerze nie działa już program Tramel, usuń plik %4.");

void sprawdzOdmowe(const BlokadaOperacji& blokada, BlokadaOperacji::Stan stan, const QString& tresc) {
    EXPECT_FALSE(blokada.nasza());
    EXPECT_EQ(blokada.stan(), stan);
    EXPECT_EQ(blokada.komunikat().tresc, tresc);
    // Only another copy at work is an operation in progress; the rest is the folder's.
    EXPECT_EQ(blokada.komunikat().tytul, stan == BlokadaOperacji::Stan::Zajeta ? QStringLiteral("Operacja w toku")
                                                                             : QStringLiteral("Folder danych"));
    EXPECT_EQ(blokada.komunikat().ikona, Ikona::Wykrzyknik);
    EXPECT_EQ(blokada.komunikat().przyciski, Przyciski::OK);
}

// Two copies over one data folder ran their operations at once; or the one refused was not told who works
// there, or stayed refused after the other had finished.
TEST(BlokadaOperacji, AnotherCopyIsHeldBackUntilTheOperationEnds) {
    QTemporaryDir folder;
    const QString plik = QDir(folder.path()).filePath(QStringLiteral("Tramel.blokada"));
    InnaKopia inna(folder.path());
    ASSERT_TRUE(inna.wziela());

    BlokadaOperacji blokada(folder.path());
    EXPECT_EQ(blokada.sciezka(), plik);
    EXPECT_FALSE(blokada.zajmij());
    sprawdzOdmowe(blokada, BlokadaOperacji::Stan::Zajeta,
                  TrescZajetej.arg(natywna(folder.path()), QSysInfo::machineHostName(),
                                   QString::number(inna.pid()), natywna(plik)));

    ASSERT_TRUE(inna.zakoncz());
    EXPECT_TRUE(blokada.zajmij());
    EXPECT_TRUE(blokada.nasza());
    EXPECT_TRUE(blokada.komunikat().tresc.isEmpty());
    blokada.zwolnij();
    EXPECT_EQ(blokada.stan(), BlokadaOperacji::Stan::Wolna);
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A lock handed out of the routine that took it was released on the way, or kept after its holder ended.
TEST(BlokadaOperacji, ALockHandedOnHoldsUntilItsHolderEnds) {
    QTemporaryDir folder;
    const QString plik = SciezkaBlokadyOperacji(folder.path());
    std::optional<BlokadaOperacji> trzymana;
    {
        BlokadaOperacji blokada(folder.path());
        ASSERT_TRUE(blokada.zajmij());
        EXPECT_TRUE(blokada.zajmij());
        trzymana.emplace(std::move(blokada));
        EXPECT_FALSE(blokada.nasza()); // NOLINT(bugprone-use-after-move): a moved-from lock holds nothing
    }
    EXPECT_TRUE(trzymana->nasza());
    EXPECT_TRUE(QFileInfo::exists(plik));

    BlokadaOperacji druga(folder.path());
    EXPECT_FALSE(druga.zajmij());
    EXPECT_EQ(druga.stan(), BlokadaOperacji::Stan::Zajeta);
    druga = std::move(*trzymana);
    EXPECT_TRUE(druga.nasza());
    trzymana.reset();
    EXPECT_TRUE(QFileInfo::exists(plik));
    druga = BlokadaOperacji(folder.path()); // the lock held is dropped with the object it was in
    EXPECT_FALSE(QFileInfo::exists(plik));
    EXPECT_TRUE(druga.zajmij());

    // The folder the program started in, fixed when the lock is made.
    EXPECT_EQ(BlokadaOperacji(QString()).sciezka(), QDir::current().absoluteFilePath(NazwaPlikuBlokady));
}

// A lock a crash left on this computer blocked every later operation; or one from another computer (never
// stale by age, however old), or one a live copy is still writing, was taken over.
TEST(BlokadaOperacji, OnlyALockOfAProcessGoneFromThisComputerIsTakenOver) {
    const struct {
        const char* opis;
        bool zyje;            // the copy that took it still runs
        const char* komputer; // the computer the lock file names; nullptr: this one
        bool pusta;           // only the file's name reached the disk
        bool przejeta;
    } przypadki[] = {
        {"its copy killed", false, nullptr, false, true},
        {"its copy killed before the contents reached the disk", false, nullptr, true, true},
        {"its copy alive, the contents not written yet", true, nullptr, true, false},
        {"from another computer, a day old", false, "INNY-KOMPUTER", false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir folder;
        const QString plik = SciezkaBlokadyOperacji(folder.path());
        InnaKopia inna(folder.path());
        ASSERT_TRUE(inna.wziela());
        if (!p.zyje) {
            ASSERT_TRUE(inna.zabij());
        }
        ASSERT_TRUE(QFileInfo::exists(plik));
        if (p.komputer) {
            // Qt's lock file: process, program, computer, then the machine's and the boot's ids, by which
            // Qt knows its own computer whatever the computer's name.
            QList<QByteArray> linie = BajtyPliku(plik).split('\n');
            ASSERT_GE(linie.size(), 5);
            linie[2] = p.komputer;
            linie[3] = "0123456789abcdef0123456789abcdef";
            linie[4] = "01234567-89ab-cdef-0123-456789abcdef";
            ZapiszPlik(plik, linie.join('\n'));
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(
                f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
            f.close();
            qint64 proces = 0;
            QString komputer, program;
            ASSERT_TRUE(QLockFile(plik).getLockInfo(&proces, &komputer, &program));
            ASSERT_EQ(komputer, QString::fromLatin1(p.komputer));
        }
        if (p.pusta) {
            ASSERT_TRUE(QFile::resize(plik, 0));
            // A crash's empty lock is from before; one made a moment ago may be a copy still writing it.
            if (!p.zyje) {
                QFile f(plik);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                          QFileDevice::FileModificationTime));
            }
        }
        const QByteArray zostawiona = BajtyPliku(plik);

        BlokadaOperacji blokada(folder.path());
        EXPECT_EQ(blokada.zajmij(), p.przejeta);
        if (p.przejeta) {
            qint64 proces = 0;
            QString komputer, program;
            EXPECT_TRUE(QLockFile(plik).getLockInfo(&proces, &komputer, &program));
            EXPECT_EQ(proces, ::getpid());
        } else {
            EXPECT_EQ(BajtyPliku(plik), zostawiona);
            const QString folderTu = natywna(folder.path()), plikTu = natywna(plik);
            sprawdzOdmowe(
                blokada, BlokadaOperacji::Stan::Zajeta,
                p.komputer
                    ? TrescZajetej.arg(folderTu, QString::fromLatin1(p.komputer), QString::number(inna.pid()),
                                       plikTu)
                    : QStringLiteral("Na folderze danych %1 trwa operacja innej kopii programu.\nSpróbuj "
                                     "ponownie, gdy się zakończy. Jeśli program Tramel nie działa już na "
                                     "żadnym komputerze, usuń plik %2.")
                          .arg(folderTu, plikTu));
        }
    }
}

// In a data folder the program may only read, the refusal blamed another copy or did not say why.
TEST(BlokadaOperacji, AReadOnlyFolderIsToldAsSuch) {
    MalyDysk maly;
    if (::geteuid() == 0 && !maly.zamontowany()) GTEST_SKIP() << "root writes whatever a folder's rights";
    QTemporaryDir katalog;
    const QString folder = FolderTylkoDoOdczytu(maly, katalog.path());

    BlokadaOperacji blokada(folder);
    EXPECT_FALSE(blokada.zajmij());
    sprawdzOdmowe(blokada, BlokadaOperacji::Stan::BrakPrawa,
                  QStringLiteral("Nie można założyć blokady Tramel.blokada w folderze danych %1 - brak prawa "
                                 "zapisu. Program nie zmieni teraz żadnego pliku tej operacji.")
                      .arg(natywna(folder)));
    EXPECT_FALSE(QFileInfo::exists(blokada.sciezka()));
}

// Qt's lock file holds the process, the program, the computer's name, the machine's id and the boot's id, a
// line each; this replaces the lines given.
void przepiszBlokade(const QString& plik, const std::initializer_list<std::pair<int, QByteArray>>& zmiany) {
    QList<QByteArray> linie = BajtyPliku(plik).split('\n');
    ASSERT_GE(linie.size(), 5);
    for (const auto& [linia, tresc] : zmiany)
        linie[linia] = tresc;
    ZapiszPlik(plik, linie.join('\n'));
}

// A crash left its lock in a data folder that cannot be written now: the refusal blamed another copy, long
// gone, and told the user to remove a file the program could not remove either.
TEST(BlokadaOperacji, AStaleLockInAFolderThatCannotBeWrittenIsNotBlamedOnAnotherCopy) {
    enum class Folder { TylkoDoOdczytu, Pelny };
    enum class Posiadacz { Zabity, PrzedRestartem, Zywy, InnyKomputer };
    const struct {
        const char* opis;
        Folder folder;
        Posiadacz posiadacz;
    } przypadki[] = {
        {"read-only, its copy killed", Folder::TylkoDoOdczytu, Posiadacz::Zabity},
        {"read-only, from before this computer restarted", Folder::TylkoDoOdczytu, Posiadacz::PrzedRestartem},
        {"read-only, its copy alive", Folder::TylkoDoOdczytu, Posiadacz::Zywy},
        {"read-only, from another computer", Folder::TylkoDoOdczytu, Posiadacz::InnyKomputer},
        {"full disk, its copy killed", Folder::Pelny, Posiadacz::Zabity},
        {"full disk, its copy alive", Folder::Pelny, Posiadacz::Zywy},
    };
    // A copy that runs all the time, over a folder of its own: its process number is a live one.
    QTemporaryDir obok;
    InnaKopia zywa(obok.path());
    ASSERT_TRUE(zywa.wziela());

    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        MalyDysk maly;
        if (::geteuid() == 0 && !maly.zamontowany()) GTEST_SKIP() << "root writes whatever a folder's rights";
        if (p.folder == Folder::Pelny && !maly.zamontowany()) continue; // a real full disk needs the mount
        if (p.posiadacz == Posiadacz::PrzedRestartem && QSysInfo::bootUniqueId().isEmpty()) continue;
        QTemporaryDir katalog;
        const QString folder = maly.zamontowany()
                                   ? maly.folder()
                                   : QDir(katalog.path()).filePath(QStringLiteral("tylko_do_odczytu"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const auto przywroc = qScopeGuard([&folder] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const QString plik = SciezkaBlokadyOperacji(folder);
        const QString folderTu = natywna(folder);

        InnaKopia inna(folder);
        ASSERT_TRUE(inna.wziela());
        ASSERT_TRUE(inna.zabij());
        const QByteArray zywyProces = QByteArray::number(zywa.pid());
        switch (p.posiadacz) {
        case Posiadacz::Zabity:
            break;
        case Posiadacz::PrzedRestartem: // its number is a live process's since
            przepiszBlokade(plik, {{0, zywyProces}, {4, "01234567-89ab-cdef-0123-456789abcdef"}});
            break;
        case Posiadacz::Zywy:
            przepiszBlokade(plik, {{0, zywyProces}});
            break;
        case Posiadacz::InnyKomputer:
            przepiszBlokade(plik, {{2, "INNY-KOMPUTER"},
                                   {3, "0123456789abcdef0123456789abcdef"},
                                   {4, "01234567-89ab-cdef-0123-456789abcdef"}});
            break;
        }
        const QByteArray zostawiona = BajtyPliku(plik);
        if (p.folder == Folder::TylkoDoOdczytu) {
            ASSERT_EQ(FolderTylkoDoOdczytu(maly, katalog.path()), folder);
        } else {
            maly.zapelnij();
        }

        BlokadaOperacji blokada(folder);
        const bool zyje = p.posiadacz == Posiadacz::Zywy || p.posiadacz == Posiadacz::InnyKomputer;
        // On a full disk the dead lock's own room takes the new one.
        const bool przejeta = !zyje && p.folder == Folder::Pelny;
        EXPECT_EQ(blokada.zajmij(), przejeta);
        EXPECT_FALSE(QFileInfo::exists(plik + QStringLiteral(".rmlock")));
        if (przejeta) {
            qint64 proces = 0;
            QString komputer, program;
            EXPECT_TRUE(QLockFile(plik).getLockInfo(&proces, &komputer, &program));
            EXPECT_EQ(proces, ::getpid());
            continue;
        }
        switch (p.posiadacz) {
        case Posiadacz::Zywy:
            sprawdzOdmowe(blokada, BlokadaOperacji::Stan::Zajeta,
                          TrescZajetej.arg(folderTu, QSysInfo::machineHostName(),
                                           QString::fromLatin1(zywyProces), natywna(plik)));
            EXPECT_EQ(BajtyPliku(plik), zostawiona);
            break;
        case Posiadacz::InnyKomputer:
            sprawdzOdmowe(blokada, BlokadaOperacji::Stan::Zajeta,
                          TrescZajetej.arg(folderTu, QStringLiteral("INNY-KOMPUTER"),
                                           QString::number(inna.pid()), natywna(plik)));
            EXPECT_EQ(BajtyPliku(plik), zostawiona);
            break;
        case Posiadacz::Zabity:
        case Posiadacz::PrzedRestartem:
            EXPECT_NE(blokada.stan(), BlokadaOperacji::Stan::Zajeta);
            EXPECT_FALSE(blokada.komunikat().tresc.contains(QStringLiteral("innej kopii")));
            EXPECT_FALSE(blokada.komunikat().tresc.contains(QStringLiteral("usuń plik")));
            EXPECT_TRUE(blokada.komunikat().tresc.contains(folderTu));
            sprawdzOdmowe(
                blokada, BlokadaOperacji::Stan::BrakPrawa,
                QStringLiteral("Program nie może teraz zapisywać w folderze danych %1. Blokada Tramel.blokada "
                               "pozostała tam po przerwanej pracy programu na tym komputerze; program przejmie "
                               "ją sam, gdy zapis w folderze znów będzie możliwy. Program nie zmieni teraz "
                               "żadnego pliku tej operacji.")
                    .arg(folderTu));
            EXPECT_EQ(BajtyPliku(plik), zostawiona);
            break;
        }
    }
}

// A lock file that is a link held the operation back with no word of why, or something was written where
// it led; a data folder that is gone was created or reported as taken.
TEST(BlokadaOperacji, ALinkOrAMissingFolderIsRefusedWithItsReason) {
    const QString Dowiazanie = QStringLiteral("Plik blokady %1 jest dowiązaniem symbolicznym - usuń go. Program nie "
                                              "zmieni teraz żadnego pliku tej operacji.");
    const QString BezBlokady =
        QStringLiteral("Nie można założyć blokady Tramel.blokada w folderze danych %2. "
                       "Program nie zmieni teraz żadnego pliku tej operacji.");
    const QByteArray Obce = "cudze dane\r\n";
    const struct {
        const char* opis;
        const char* folder;
        const char* cel; // where the lock file leads; nullptr: no link
        bool celIstnieje;
        const QString& tresc; // %1 the lock file, %2 the folder
    } przypadki[] = {
        {"a link to a file", "dane", "obcy.txt", true, Dowiazanie},
        {"a link to nothing", "dane", "nowy.txt", false, Dowiazanie},
        {"no data folder", "brak", nullptr, false, BezBlokady},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir katalog;
        const QDir d(katalog.path());
        ASSERT_TRUE(d.mkdir(QStringLiteral("dane")));
        const QString folder = d.filePath(QString::fromLatin1(p.folder));
        const QString plik = SciezkaBlokadyOperacji(folder);
        const QString cel = p.cel ? d.filePath(QString::fromLatin1(p.cel)) : QString();
        if (p.celIstnieje) ZapiszPlik(cel, Obce);
        if (p.cel) {
            ASSERT_TRUE(QFile::link(cel, plik));
        }

        BlokadaOperacji blokada(folder);
        EXPECT_FALSE(blokada.zajmij());
        sprawdzOdmowe(blokada, BlokadaOperacji::Stan::BrakPrawa,
                      QString(p.tresc)
                          .replace(QStringLiteral("%1"), natywna(plik))
                          .replace(QStringLiteral("%2"), natywna(folder)));
        if (p.cel) {
            EXPECT_TRUE(QFileInfo(plik).isSymbolicLink());
            EXPECT_EQ(QFileInfo::exists(cel), p.celIstnieje);
            if (p.celIstnieje) {
                EXPECT_EQ(BajtyPliku(cel), Obce);
            }
            ASSERT_TRUE(QFile::remove(plik));
            EXPECT_TRUE(blokada.zajmij()) << "once the link is gone";
        } else {
            EXPECT_FALSE(QFileInfo::exists(folder));
        }
    }
}
} // namespace

namespace {
// Two copies started together over a lock a crash left: while one took it over (holding the old file for
// its removal), the other read the old file as stale, could not remove it, and told the user the folder
// could not be written. The folder takes new files, so it waits for the other copy's own lock and names it.
TEST(BlokadaOperacji, AStaleLockBeingTakenOverByAnotherCopyIsNotTakenForAReadOnlyFolder) {
    QTemporaryDir katalog;
    InnaKopia martwa(katalog.path());
    ASSERT_TRUE(martwa.wziela());
    ASSERT_TRUE(martwa.zabij());
    const QString sciezka = SciezkaBlokadyOperacji(katalog.path());
    ASSERT_TRUE(QFileInfo::exists(sciezka));

    int gotowa[2];
    ASSERT_EQ(::pipe(gotowa), 0);
    const pid_t druga = ::fork();
    ASSERT_GE(druga, 0);
    if (druga == 0) {
        // The other copy in the middle of its takeover: the old file held as Qt holds it to remove it, a
        // moment later gone and its own lock in its place.
        const int fd = ::open(QFile::encodeName(sciezka).constData(), O_WRONLY);
        const bool trzyma = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        char znak = trzyma ? 'T' : 'N';
        (void)!::write(gotowa[1], &znak, 1);
        ::usleep(200'000);
        ::unlink(QFile::encodeName(sciezka).constData());
        BlokadaOperacji blokada(katalog.path());
        blokada.zajmij();
        ::pause();
        ::_exit(0);
    }
    char znak = 0;
    ASSERT_EQ(::read(gotowa[0], &znak, 1), 1);
    ASSERT_EQ(znak, 'T');
    // Once the old file is gone, whichever copy makes its lock first holds the folder: this one may, on a
    // busy machine. Refused, it is told of the other copy, never of a folder it cannot write.
    BlokadaOperacji blokada(katalog.path());
    if (!blokada.zajmij()) {
        EXPECT_EQ(blokada.stan(), BlokadaOperacji::Stan::Zajeta);
        // The other copy is named where its lock already names it; a moment earlier the file holds no name.
        EXPECT_TRUE(blokada.komunikat().tresc.contains(QStringLiteral("trwa operacja innej kopii programu")))
            << blokada.komunikat().tresc.toStdString();
    }
    ::kill(druga, SIGKILL);
    ::waitpid(druga, nullptr, 0);
    ::close(gotowa[0]);
    ::close(gotowa[1]);
}
} // namespace

namespace {
// Two copies started together: one had just made its lock file and not yet written its name in it, the
// other took the empty file for one a power cut had left, removed it and took a lock of its own, and both
// went on. An empty lock file counts as abandoned only once it is old.
TEST(BlokadaOperacji, ALockFileMadeAMomentAgoIsNotTakenForOneAPowerCutLeft) {
    QTemporaryDir katalog;
    const QString plik = SciezkaBlokadyOperacji(katalog.path());
    ZapiszPlik(plik, QByteArray());
    BlokadaOperacji blokada(katalog.path());
    EXPECT_FALSE(blokada.zajmij());
    EXPECT_EQ(blokada.stan(), BlokadaOperacji::Stan::Zajeta);
    EXPECT_TRUE(QFileInfo::exists(plik));
    EXPECT_EQ(BajtyPliku(plik), QByteArray());
}
} // namespace
