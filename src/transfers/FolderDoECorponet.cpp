#include "transfers/FolderDoECorponet.h"

#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"

#include <QDir>
#include <QFileInfo>

QString FolderDoECorponet(const QString& sciezkaDanych) {
    return Sciezka(sciezkaDanych, NazwaFolderuDoECorponet);
}

bool UtworzFolderDoECorponet(const QString& sciezkaDanych) {
    const QString folder = FolderDoECorponet(sciezkaDanych);
    if (QDir(folder).exists()) return false;
    UtworzFolder(folder);
    return true;
}

QString SciezkaTymczasowaPlikuBanku(const QString& plikBanku) {
    const QFileInfo plik(plikBanku);
    return QDir(QFileInfo(plik.absolutePath()).absolutePath())
        .filePath(plik.fileName() + QStringLiteral(".tmp"));
}
