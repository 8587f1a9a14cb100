#include "transfers/FolderDoECorponet.h"

#include "shared/DowiazaniaPlikow.h"
#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

QString FolderDoECorponet(const QString& sciezkaDanych) {
    return Sciezka(sciezkaDanych, NazwaFolderuDoECorponet);
}

void SprawdzFolderDoECorponet(const QString& sciezkaDanych) {
    SprawdzFolderZapisu(FolderDoECorponet(sciezkaDanych), sciezkaDanych);
}

bool UtworzFolderDoECorponet(const QString& sciezkaDanych) {
    const QString folder = FolderDoECorponet(sciezkaDanych);
    if (QDir(folder).exists()) return false;
    UtworzFolder(folder);
    return true;
}

QString SciezkaTymczasowaPlikuBanku(const QString& plikBanku) {
    const QFileInfo plik(plikBanku);
    const QString folderBanku = plik.absolutePath();
    const QString folderDanych = QFileInfo(folderBanku).absolutePath();
    // The temporary is given its name by a rename, which stays on one disk: where DoECorponet is a disk of
    // its own, it is written there under a name the bank's program does not import.
    if (QStorageInfo(folderBanku).rootPath() != QStorageInfo(folderDanych).rootPath())
        return QDir(folderBanku)
            .filePath(PrzedrostekTymczasowegoPlikuBanku + plik.completeBaseName() + QStringLiteral(".tmp"));
    return QDir(folderDanych).filePath(plik.fileName() + QStringLiteral(".tmp"));
}
