#include "support/PelnyDysk.h"

#include "support/PlikiTestowe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

PelnyDyskTestowy::PelnyDyskTestowy(std::initializer_list<KrokZapisu> kroki) : kroki_(kroki) {
    poprzednia_ = UstawAwarieDysku([this](KrokZapisu krok, const QString&) { return kroki_.count(krok) > 0; });
}

PelnyDyskTestowy::~PelnyDyskTestowy() {
    UstawAwarieDysku(poprzednia_);
}

MalyDysk::MalyDysk() : folder_(katalog_.filePath(QStringLiteral("dysk"))) {
#ifdef Q_OS_LINUX
    if (::geteuid() != 0 || !QDir().mkpath(folder_)) return;
    zamontowany_ = ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           "size=64k,mode=0700") == 0;
#endif
}

MalyDysk::~MalyDysk() {
#ifdef Q_OS_LINUX
    if (zamontowany_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
#endif
}

QString MalyDysk::sciezka(const QString& nazwa) const {
    return QDir(folder_).filePath(nazwa);
}

void MalyDysk::zapelnij() {
    QFile wypelnienie(sciezka(QStringLiteral(".wypelnienie")));
    if (!wypelnienie.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray blok(4096, 'x');
    while (wypelnienie.write(blok) == blok.size()) {
    }
}

void MalyDysk::zwolnij() {
    QFile::remove(sciezka(QStringLiteral(".wypelnienie")));
}

bool MalyDysk::tylkoDoOdczytu() {
#ifdef Q_OS_LINUX
    return zamontowany_ && ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs",
                                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=64k,mode=0700") == 0;
#else
    return false;
#endif
}

QList<PelnyDysk> PelneDyski(const QString& folder, MalyDysk& maly) {
    const auto szew = [](KrokZapisu krok) {
        return [krok] { return std::make_shared<PelnyDyskTestowy>(std::initializer_list<KrokZapisu>{krok}); };
    };
    QList<PelnyDysk> dyski = {{"write refused", folder, szew(KrokZapisu::Zapis)},
                              {"flush refused", folder, szew(KrokZapisu::Oproznienie)}};
    if (maly.zamontowany()) {
        dyski.append({"a real full disk", maly.folder(), [&maly] {
                          maly.zapelnij();
                          return std::shared_ptr<void>(nullptr, [&maly](void*) { maly.zwolnij(); });
                      }});
    }
    return dyski;
}

void SprawdzNaPelnychDyskach(const QString& folder, const QString& nazwa, const QByteArray& dane,
                             const std::function<void(const PelnyDysk&)>& operacja) {
    MalyDysk maly;
    for (const PelnyDysk& dysk : PelneDyski(folder, maly)) {
        SCOPED_TRACE(dysk.opis);
        const QString plik = QDir(dysk.folder).filePath(nazwa);
        ZapiszPlik(plik, dane);
        operacja(dysk);
        EXPECT_TRUE(BajtyPliku(plik) == dane)
            << BajtyPliku(plik).size() << " bytes instead of " << dane.size();
        EXPECT_EQ(QDir(dysk.folder).entryList(QDir::Files), QStringList{nazwa});
    }
}

QString FolderTylkoDoOdczytu(MalyDysk& maly, const QString& katalog) {
    if (maly.zamontowany() && maly.tylkoDoOdczytu()) return maly.folder();
    const QString folder = QDir(katalog).filePath(QStringLiteral("tylko_do_odczytu"));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    return folder;
}
