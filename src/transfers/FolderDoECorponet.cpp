#include "transfers/FolderDoECorponet.h"

#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"

#include <QDir>

QString FolderDoECorponet(const QString& sciezkaDanych) {
    return Sciezka(sciezkaDanych, NazwaFolderuDoECorponet);
}

bool UtworzFolderDoECorponet(const QString& sciezkaDanych) {
    const QString folder = FolderDoECorponet(sciezkaDanych);
    if (QDir(folder).exists()) return false;
    UtworzFolder(folder);
    return true;
}
