#include "shared/DowiazaniaPlikow.h"

#include "shared/BladPliku.h"

#include <QDir>
#include <QFileInfo>

namespace {
FolderyZapisu folderyZapisu;

// Links nested deeper than this are taken for a loop.
constexpr int NajwiecejDowiazan = 40;

QString bezwzgledna(const QString& sciezka) {
    return QDir::cleanPath(QFileInfo(sciezka.isEmpty() ? QDir::currentPath() : sciezka).absoluteFilePath());
}

bool lezyPod(const QString& sciezka, const QString& folder) {
    if (folder.isEmpty()) return false;
    return sciezka == folder ||
           sciezka.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// Where a write of `sciezka` lands, every link followed; a file not made yet is its folder's canonical
// path and its own name. Empty where it leads nowhere (a loop of links, a missing folder).
QString cel(const QString& sciezka) {
    QFileInfo info(sciezka);
    for (int i = 0; i < NajwiecejDowiazan && info.isSymbolicLink() && !info.exists(); ++i)
        info = QFileInfo(info.symLinkTarget());
    if (info.exists()) return info.canonicalFilePath();
    if (info.isSymbolicLink()) return {};
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(info.fileName());
}
} // namespace

FolderyZapisu UstawFolderyZapisu(FolderyZapisu foldery) {
    std::swap(folderyZapisu, foldery);
    return foldery;
}

bool WFolderachZapisu(const QString& sciezka, const QString& folderDanych) {
    const QString plik = bezwzgledna(sciezka);
    QStringList foldery{folderDanych};
    if (folderyZapisu) foldery += folderyZapisu();
    for (const QString& f : std::as_const(foldery))
        if (bezwzgledna(f) != plik && lezyPod(plik, bezwzgledna(f))) return true;
    return false;
}

void SprawdzCelZapisu(const QString& sciezka) {
    const QString plik = bezwzgledna(sciezka);
    QStringList foldery;
    if (folderyZapisu) {
        for (const QString& f : folderyZapisu())
            foldery.append(bezwzgledna(f));
    }
    // Only the part of the path below its folder is looked at: the folders themselves may well be links.
    QString korzen;
    for (const QString& f : foldery) {
        if (f != plik && lezyPod(plik, f) && f.size() > korzen.size()) korzen = f;
    }
    if (korzen.isEmpty()) {
        korzen = QFileInfo(plik).path();
        foldery.append(korzen);
    }
    bool przezDowiazanie = false;
    for (QString s = plik; s.size() > korzen.size() && !przezDowiazanie; s = QFileInfo(s).path())
        przezDowiazanie = QFileInfo(s).isSymbolicLink();
    if (!przezDowiazanie) return;

    const QString dokad = cel(plik);
    for (const QString& f : std::as_const(foldery)) {
        if (!dokad.isEmpty() && lezyPod(dokad, QDir(f).canonicalPath())) return;
    }
    throw BladPliku(
        NrBledu::BladDostepu, sciezka,
        QStringLiteral("Plik %1 prowadzi przez dowiązanie symboliczne poza folder danych i folder "
                       "Kolmar%2. Program nie zapisuje plików poza tymi folderami.")
            .arg(QDir::toNativeSeparators(sciezka),
                 dokad.isEmpty() ? QString()
                                 : QStringLiteral(" (do %1)").arg(QDir::toNativeSeparators(dokad))));
}
