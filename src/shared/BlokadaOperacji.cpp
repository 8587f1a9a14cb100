#include "shared/BlokadaOperacji.h"

#include "shared/Sciezki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QThread>
#include <limits>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
const QString TytulZajetej = QStringLiteral("Operacja w toku");
const QString TytulBrakuPrawa = QStringLiteral("Folder danych");

Komunikat odmowa(const QString& tresc, const QString& tytul = TytulZajetej) {
    return Komunikat{tresc, Ikona::Wykrzyknik, Przyciski::OK, tytul};
}

// No room left on the folder's disk, where the folder is there to ask.
bool pelnyDysk(const QString& folder) {
    const QStorageInfo dysk(folder);
    return dysk.isValid() && dysk.isReady() && dysk.bytesAvailable() == 0;
}

// Whether a new file can be made in the folder now: a probe that is removed at once.
bool folderZapisywalny(const QString& folder) {
    QTemporaryFile proba(QDir(folder).filePath(QStringLiteral(".Tramel.proba.XXXXXX")));
    return proba.open();
}

// Whether a lock file's bytes name a holder that is gone from this computer: judged as Qt judges it, by the
// machine's id where the file has one (names repeat and change), a boot id other than this start's, and a
// process number no process has. QLockFile keeps the verdict to itself, and needs it only where it can
// remove the file.
bool tworcaZniknal(QByteArray tresc) {
    const QList<QByteArray> linie = tresc.replace("\r", "").split('\n');
    bool liczba = false;
    const qint64 proces = linie.value(0).toLongLong(&liczba);
    const QString komputer = QString::fromUtf8(linie.value(2));
    const QByteArray idKomputera = linie.value(3), idStartu = linie.value(4);
    if (!liczba || proces <= 0) return false;

    const QByteArray naszKomputer = QSysInfo::machineUniqueId();
    const bool tenKomputer = !idKomputera.isEmpty() && !naszKomputer.isEmpty()
                                 ? idKomputera == naszKomputer
                                 : komputer.isEmpty() || komputer == QSysInfo::machineHostName();
    if (!tenKomputer) return false;
    const QByteArray naszStart = QSysInfo::bootUniqueId();
    if (!idStartu.isEmpty() && !naszStart.isEmpty() && idStartu != naszStart) return true;
#ifdef Q_OS_UNIX
    if (proces > std::numeric_limits<pid_t>::max()) return false;
    return ::kill(static_cast<pid_t>(proces), 0) == -1 && errno == ESRCH;
#else
    return false;
#endif
}

bool porzucona(const QString& sciezka) {
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) && tworcaZniknal(plik.read(4096));
}

// A lock file naming no holder is what a power cut leaves of one; but a copy taking the lock this very
// moment has made its file and not yet written it, so only an old one is abandoned.
constexpr qint64 WiekPustejBlokady = 5; // seconds

// Removes an abandoned lock file, and only that one: it is held as every holder and every remover holds it
// (so no live copy holds it and no other copy is removing it), read through that one handle, and removed
// only while its name still names it. A copy that judged an older file abandoned a moment ago never removes
// the new lock another copy has made in its place.
bool usunPorzucona(const QString& sciezka) {
#ifdef Q_OS_UNIX
    const QByteArray nazwa = QFile::encodeName(sciezka);
    const int fd = ::open(nazwa.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const struct Zamknij {
        int fd;
        ~Zamknij() { ::close(fd); }
    } zamknij{fd};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
    struct stat trzymany {}, podNazwa {};
    if (::fstat(fd, &trzymany) != 0 || ::stat(nazwa.constData(), &podNazwa) != 0 ||
        trzymany.st_ino != podNazwa.st_ino || trzymany.st_dev != podNazwa.st_dev)
        return false;
    char bufor[4096];
    const ssize_t przeczytane = ::pread(fd, bufor, sizeof bufor, 0);
    if (przeczytane < 0) return false;
    const QByteArray tresc(bufor, przeczytane);
    bool nazwany = false;
    tresc.left(tresc.indexOf('\n')).toLongLong(&nazwany);
    if (nazwany ? !tworcaZniknal(tresc)
                : std::abs(qint64(::time(nullptr)) - qint64(trzymany.st_mtime)) < WiekPustejBlokady)
        return false;
    return ::unlink(nazwa.constData()) == 0;
#else
    return porzucona(sciezka) && QFile::remove(sciezka);
#endif
}
} // namespace

QString SciezkaBlokadyOperacji(const QString& folderDanych) {
    return Sciezka(folderDanych, NazwaPlikuBlokady);
}

BlokadaOperacji::BlokadaOperacji(const QString& folderDanych)
    : sciezka_(QDir::cleanPath(QFileInfo(SciezkaBlokadyOperacji(folderDanych)).absoluteFilePath())),
      plik_(std::make_unique<QLockFile>(sciezka_)) {
    plik_->setStaleLockTime(0);
}

BlokadaOperacji::~BlokadaOperacji() = default;

BlokadaOperacji::BlokadaOperacji(BlokadaOperacji&& inna) noexcept
    : sciezka_(std::move(inna.sciezka_)), plik_(std::move(inna.plik_)),
      stan_(std::exchange(inna.stan_, Stan::Wolna)), odmowa_(std::move(inna.odmowa_)),
      przyczyna_(std::move(inna.przyczyna_)) {}

BlokadaOperacji& BlokadaOperacji::operator=(BlokadaOperacji&& inna) noexcept {
    if (this != &inna) {
        plik_ = std::move(inna.plik_); // the lock held here before goes with its QLockFile
        sciezka_ = std::move(inna.sciezka_);
        stan_ = std::exchange(inna.stan_, Stan::Wolna);
        odmowa_ = std::move(inna.odmowa_);
        przyczyna_ = std::move(inna.przyczyna_);
    }
    return *this;
}

bool BlokadaOperacji::zajmij() {
    if (!plik_) return false;
    if (plik_->isLocked()) return true;
    odmowa_ = {};
    przyczyna_.clear();
    const QString folder = QDir::toNativeSeparators(QFileInfo(sciezka_).absolutePath());
    const QString plik = QDir::toNativeSeparators(sciezka_);

    // QLockFile only creates its file where no name is, so a link is never written through; but it would
    // read as a lock held for ever, its holder read from wherever it leads.
    if (QFileInfo(sciezka_).isSymbolicLink()) {
        odmowaFolderu(QStringLiteral("Plik blokady %1 jest dowiązaniem symbolicznym - usuń go.").arg(plik));
        return false;
    }

    qint64 proces = 0;
    QString komputer, program;
    // Another copy may be taking over the same stale lock at this very moment: while it removes the old file
    // and writes its own, the old one reads as stale and cannot be removed here. Where the folder takes a
    // new file, that is the other copy at work, and a moment later its lock is read for what it is.
    for (int proba = 0;; ++proba) {
        bool wziety = plik_->tryLock(0);
        // A lock file naming no holder: a power cut kept its name but not its contents, and without a process
        // to look for it would never go stale. A holder gone from this computer: Qt removes its file only
        // after writing a second lock file beside it, which a full disk refuses. Either way the file goes
        // here (usunPorzucona), as safely as Qt removes it.
        if (!wziety && plik_->error() == QLockFile::LockFailedError &&
            (!plik_->getLockInfo(&proces, &komputer, &program) || porzucona(sciezka_))) {
            if (usunPorzucona(sciezka_)) wziety = plik_->tryLock(0);
        }
        if (wziety) {
            stan_ = Stan::Nasza;
            return true;
        }
        if (plik_->error() != QLockFile::LockFailedError || !porzucona(sciezka_)) break;
        const bool zapisywalny = folderZapisywalny(QFileInfo(sciezka_).absolutePath());
        if (zapisywalny && proba < 200) {
            QThread::msleep(25);
            continue;
        }
        odmowaFolderu(zapisywalny
                          // The folder takes files, but not the removal of this one: another user's, say.
                          ? QStringLiteral("Blokada %1 pozostała w folderze danych %2 po przerwanej pracy programu "
                                           "na tym komputerze, a program nie może jej usunąć - usuń ten plik.")
                                .arg(plik, folder)
                          // A lock of a process gone from this computer that stayed all the same: the folder
                          // does not let the program remove it, so nothing of the operation could be written
                          // there either. No copy holds the folder.
                          : QStringLiteral("Program nie może teraz zapisywać w folderze danych %1. Blokada %2 "
                                           "pozostała tam po przerwanej pracy programu na tym komputerze; program "
                                           "przejmie ją sam, gdy zapis w folderze znów będzie możliwy.")
                                .arg(folder, NazwaPlikuBlokady));
        return false;
    }

    switch (plik_->error()) {
    case QLockFile::LockFailedError:
        stan_ = Stan::Zajeta;
        odmowa_ =
            odmowa(plik_->getLockInfo(&proces, &komputer, &program)
                       ? QStringLiteral(
                             "Na folderze danych %1 trwa operacja innej kopii programu (komputer %2, proces "
                             "%3).\nSpróbuj ponownie, gdy się zakończy. Jeśli na tym komputerze nie działa "
                             "już program Tramel, usuń plik %4.")
                             .arg(folder, komputer, QString::number(proces), plik)
                       : QStringLiteral(
                             "Na folderze danych %1 trwa operacja innej kopii programu.\nSpróbuj ponownie, "
                             "gdy się zakończy. Jeśli program Tramel nie działa już na żadnym komputerze, "
                             "usuń plik %2.")
                             .arg(folder, plik));
        break;
    case QLockFile::PermissionError:
        odmowaFolderu(QStringLiteral("Nie można założyć blokady %1 w folderze danych %2 - brak prawa zapisu.")
                          .arg(NazwaPlikuBlokady, folder));
        break;
    default:
        // A missing folder or a full disk: not a matter of rights.
        odmowaFolderu(QStringLiteral("Nie można założyć blokady %1 w folderze danych %2%3.")
                          .arg(NazwaPlikuBlokady, folder,
                               pelnyDysk(QFileInfo(sciezka_).absolutePath())
                                   ? QStringLiteral(" - dysk jest pełny; zwolnij na nim miejsce")
                                   : QString()));
        break;
    }
    return false;
}

void BlokadaOperacji::odmowaFolderu(const QString& przyczyna) {
    stan_ = Stan::BrakPrawa;
    przyczyna_ = przyczyna;
    odmowa_ = odmowa(przyczyna + QStringLiteral(" Program nie zmieni teraz żadnego pliku tej operacji."),
                     TytulBrakuPrawa);
}

void BlokadaOperacji::zwolnij() {
    if (plik_) plik_->unlock();
    stan_ = Stan::Wolna;
    odmowa_ = {};
    przyczyna_.clear();
}
