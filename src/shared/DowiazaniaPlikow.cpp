#include "shared/DowiazaniaPlikow.h"

#include "shared/BladPliku.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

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

// Where a rename or a removal of `sciezka` acts: its own name in its folder, the folder's links followed.
QString miejsce(const QString& sciezka) {
    const QFileInfo info(sciezka);
    const QString folder = cel(info.path());
    return folder.isEmpty() ? QString() : QDir(folder).filePath(info.fileName());
}

bool wFolderach(const QString& dokad, const QStringList& foldery) {
    if (dokad.isEmpty()) return false;
    for (const QString& f : foldery) {
        if (lezyPod(dokad, QDir(f).canonicalPath())) return true;
    }
    return false;
}

// What is written decides which links on the way are followed.
enum class Rodzaj {
    Plik,   // the file's bytes: every link, the file's own included
    Nazwa,  // the file's name in its folder (a rename, a removal): only the folders' links
    Folder, // a folder files will be written in
};

QString poza(const QString& sciezka, const QString& dokad) {
    if (dokad.isEmpty()) {
        return QStringLiteral(
                   "Folder %1 jest dowiązaniem symbolicznym prowadzącym poza folder danych i folder "
                   "Kolmar. Program nie zapisuje plików poza tymi folderami.")
            .arg(QDir::toNativeSeparators(sciezka));
    }
    return QStringLiteral("Folder %1 jest dowiązaniem symbolicznym do %2, poza folderem danych i folderem "
                          "Kolmar. Program nie zapisuje plików poza tymi folderami.")
        .arg(QDir::toNativeSeparators(sciezka), QDir::toNativeSeparators(dokad));
}

void sprawdz(const QString& sciezka, QStringList foldery, Rodzaj rodzaj) {
    const QString plik = bezwzgledna(sciezka);
    if (folderyZapisu) foldery += folderyZapisu();
    for (QString& f : foldery)
        f = bezwzgledna(f);
    // Only the part of the path below its folder is looked at: the folders themselves may well be links.
    QString korzen;
    for (const QString& f : std::as_const(foldery)) {
        if (f != plik && lezyPod(plik, f) && f.size() > korzen.size()) korzen = f;
    }
    if (korzen.isEmpty()) {
        korzen = QFileInfo(plik).path();
        foldery.append(korzen);
    }
    QStringList naDrodze; // from the file up, its folder excluded
    for (QString s = rodzaj == Rodzaj::Nazwa ? QFileInfo(plik).path() : plik; s.size() > korzen.size();
         s = QFileInfo(s).path())
        naDrodze.append(s);
    if (std::none_of(naDrodze.cbegin(), naDrodze.cend(),
                     [](const QString& s) { return QFileInfo(s).isSymbolicLink(); }))
        return;

    const QString dokad = rodzaj == Rodzaj::Nazwa ? miejsce(plik) : cel(plik);
    if (wFolderach(dokad, foldery)) return;

    // The user mends the link that takes the path out: the first one from the folder down.
    for (auto s = naDrodze.crbegin(); s != naDrodze.crend(); ++s) {
        if (!QFileInfo(*s).isSymbolicLink() || wFolderach(cel(*s), foldery)) continue;
        if (*s != plik || rodzaj == Rodzaj::Folder)
            throw BladPliku(NrBledu::BladDostepu, sciezka, poza(*s, cel(*s)));
        break;
    }
    throw BladPliku(
        NrBledu::BladDostepu, sciezka,
        QStringLiteral("Plik %1 prowadzi przez dowiązanie symboliczne poza folder danych i folder "
                       "Kolmar%2. Program nie zapisuje plików poza tymi folderami.")
            .arg(QDir::toNativeSeparators(sciezka),
                 dokad.isEmpty() ? QString()
                                 : QStringLiteral(" (do %1)").arg(QDir::toNativeSeparators(dokad))));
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
    sprawdz(sciezka, {}, Rodzaj::Plik);
}

void SprawdzMiejscePliku(const QString& sciezka) {
    sprawdz(sciezka, {}, Rodzaj::Nazwa);
}

void SprawdzFolderZapisu(const QString& folder, const QString& folderDanych) {
    sprawdz(folder, {folderDanych}, Rodzaj::Folder);
}
