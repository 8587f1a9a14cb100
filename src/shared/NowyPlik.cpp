#include "shared/NowyPlik.h"

#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_UNIX
int numerBledu(int kod, const QString& z) {
    switch (kod) {
    case EEXIST:
        return NrBledu::PlikJuzIstnieje;
    case ENOENT:
        return QFileInfo::exists(z) ? NrBledu::BrakSciezki : NrBledu::BrakPliku;
    case ENOSPC:
        return NrBledu::PelnyDysk;
    default:
        return NrBledu::BladDostepu;
    }
}

// The new name is durable only once the folder's entry is on the disk; the file is in place already, so a
// folder that cannot be synced changes nothing the user could act on.
void synchronizujFolder(const QString& sciezka) {
    const int fd = ::open(QFile::encodeName(QFileInfo(sciezka).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#endif
} // namespace

QString SciezkaTymczasowaNowegoPliku(const QString& sciezka) {
    return sciezka + QStringLiteral(".tmp");
}

void PrzeniesPrzezDowiazanie(const QString& z, const QString& na) {
#ifdef Q_OS_UNIX
    if (::link(QFile::encodeName(z).constData(), QFile::encodeName(na).constData()) != 0)
        throw BladPliku(numerBledu(errno, z), na);
    // The file has its name now; a first name that stays is only an extra entry, removed on the next try.
    ::unlink(QFile::encodeName(z).constData());
    synchronizujFolder(na);
#else
    PrzeniesBezZastepowania(z, na);
#endif
}

void PrzeniesBezZastepowania(const QString& z, const QString& na) {
#if defined(Q_OS_LINUX) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, QFile::encodeName(z).constData(), AT_FDCWD, QFile::encodeName(na).constData(),
                    RENAME_NOREPLACE) == 0) {
        synchronizujFolder(na);
        return;
    }
    const int kod = errno;
    if (kod != EINVAL && kod != ENOSYS && kod != EOPNOTSUPP) throw BladPliku(numerBledu(kod, z), na);
    PrzeniesPrzezDowiazanie(z, na);
#elif defined(Q_OS_UNIX)
    PrzeniesPrzezDowiazanie(z, na);
#else
    // Elsewhere a rename never replaces a file that exists.
    if (QFileInfo::exists(na)) throw BladPliku(NrBledu::PlikJuzIstnieje, na);
    if (!QFile::rename(z, na)) throw BladPliku(NrBledu::BladDostepu, na);
#endif
}

void ZapiszNowyPlik(const QString& sciezka, const QByteArray& dane) {
    const QString tymczasowa = SciezkaTymczasowaNowegoPliku(sciezka);
    // A copy left by an interrupted run goes first, so that a failure below leaves no copy at all.
    QFile::remove(tymczasowa);
    try {
        ZapiszBezpiecznie(tymczasowa, dane);
        PrzeniesBezZastepowania(tymczasowa, sciezka);
    } catch (const BladPliku&) {
        QFile::remove(tymczasowa);
        throw;
    }
}
