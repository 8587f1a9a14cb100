#include "shared/DowiazaniaPlikow.h"

#include "shared/BladPliku.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
FolderyZapisu folderyZapisu;

// Links nested deeper than this are taken for a loop.
constexpr int NajwiecejDowiazan = 40;

// The path made absolute as it is written: its ".." are left for the disk to resolve.
QString bezwzgledna(const QString& sciezka) {
    if (sciezka.isEmpty()) return QDir::currentPath();
    return QDir::isAbsolutePath(sciezka) ? sciezka : QDir::currentPath() + QLatin1Char('/') + sciezka;
}

// The path as text, only to tell which given folder it is written in.
QString jakoTekst(const QString& sciezka) {
    return QDir::cleanPath(bezwzgledna(sciezka));
}

bool lezyPod(const QString& sciezka, const QString& folder) {
    if (folder.isEmpty()) return false;
    return sciezka == folder ||
           sciezka.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// The length of an absolute path's root: "/", or a drive's "C:/".
qsizetype dlugoscKorzenia(const QString& sciezka) {
    return sciezka.indexOf(QLatin1Char('/')) + 1;
}

// What a link holds, as written in it: Qt's symLinkTarget() cleans it as text.
QString trescDowiazania(const QString& link) {
#ifdef Q_OS_UNIX
    const QByteArray nazwa = QFile::encodeName(link);
    QByteArray bufor(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(nazwa.constData(), bufor.data(), size_t(bufor.size()));
        if (n < 0) return {};
        if (n < bufor.size()) return QFile::decodeName(bufor.first(n));
        bufor.resize(bufor.size() * 2);
    }
#else
    return QFileInfo(link).symLinkTarget();
#endif
}

// Where `sciezka` lies on the disk, found name by name as the system finds it: a link is followed where it
// stands and a ".." goes up from where the links have led, so "dane/link/.." is the link target's parent.
// The last name's own link is followed only where `zWlasnym`; a part not made yet is taken as written.
// Empty for a loop of links.
QString naDysku(const QString& sciezka, bool zWlasnym = true) {
    const QString pelna = bezwzgledna(sciezka);
    QString tu = pelna.left(dlugoscKorzenia(pelna));
    QStringList reszta = pelna.mid(tu.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    int linki = 0;
    while (!reszta.isEmpty()) {
        const QString nazwa = reszta.takeFirst();
        if (nazwa == QLatin1String(".")) continue;
        if (nazwa == QLatin1String("..")) {
            tu.truncate(std::max(tu.lastIndexOf(QLatin1Char('/')), dlugoscKorzenia(tu)));
            continue;
        }
        const QString dalej = tu.endsWith(QLatin1Char('/')) ? tu + nazwa : tu + QLatin1Char('/') + nazwa;
        if (!QFileInfo(dalej).isSymbolicLink() || (reszta.isEmpty() && !zWlasnym)) {
            tu = dalej;
            continue;
        }
        // The link's own names come next, from its folder or from the root.
        const QString tresc = trescDowiazania(dalej);
        if (++linki > NajwiecejDowiazan || tresc.isEmpty()) return {};
        const qsizetype korzen = QDir::isAbsolutePath(tresc) ? dlugoscKorzenia(tresc) : 0;
        if (korzen > 0) tu = tresc.left(korzen);
        reszta = tresc.mid(korzen).split(QLatin1Char('/'), Qt::SkipEmptyParts) + reszta;
    }
    return tu;
}

bool wFolderach(const QString& dokad, const QStringList& naDyskuFoldery) {
    if (dokad.isEmpty()) return false;
    return std::any_of(naDyskuFoldery.cbegin(), naDyskuFoldery.cend(),
                       [&](const QString& f) { return lezyPod(dokad, f); });
}

// What is written decides which links on the way are followed.
enum class Rodzaj {
    Plik,   // the file's bytes: every link, the file's own included
    Nazwa,  // the file's name in its folder (a rename, a removal, a new folder): only the folders' links
    Folder, // a folder files will be written in
};

QString poza(const QString& sciezka, const QString& dokad) {
    if (dokad.isEmpty()) {
        return QStringLiteral(
                   "Folder %1 jest dowiązaniem symbolicznym prowadzącym poza folder danych i folder "
                   "Kolmar. Program nie zapisuje plików poza tymi folderami - zastąp dowiązanie zwykłym "
                   "folderem.")
            .arg(QDir::toNativeSeparators(sciezka));
    }
    return QStringLiteral("Folder %1 jest dowiązaniem symbolicznym do %2, poza folderem danych i folderem "
                          "Kolmar. Program nie zapisuje plików poza tymi folderami - zastąp dowiązanie "
                          "zwykłym folderem.")
        .arg(QDir::toNativeSeparators(sciezka), QDir::toNativeSeparators(dokad));
}

void sprawdz(const QString& sciezka, QStringList foldery, Rodzaj rodzaj) {
    const QString tekst = jakoTekst(sciezka);
    if (folderyZapisu) foldery += folderyZapisu();
    for (QString& f : foldery)
        f = jakoTekst(f);
    // The folder the path is written in is told by the text; the folders themselves may well be links.
    QString korzen;
    for (const QString& f : std::as_const(foldery)) {
        if (f != tekst && lezyPod(tekst, f) && f.size() > korzen.size()) korzen = f;
    }
    if (korzen.isEmpty()) {
        korzen = QFileInfo(tekst).path();
        foldery.append(korzen);
    }
    // Where the path and the folders lie is told by the disk.
    QStringList dozwolone;
    for (const QString& f : std::as_const(foldery))
        dozwolone.append(naDysku(f));
    const QString dokad = naDysku(sciezka, rodzaj != Rodzaj::Nazwa);
    if (wFolderach(dokad, dozwolone)) return;

    // The user mends the link that takes the path out: the first one from the folder down, named as the
    // path names it.
    const QString pelna = bezwzgledna(sciezka);
    for (qsizetype i = dlugoscKorzenia(pelna); i <= pelna.size(); ++i) {
        if (i < pelna.size() && pelna.at(i) != QLatin1Char('/')) continue;
        const QString s = pelna.left(i);
        const bool caly = i == pelna.size();
        if (caly && rodzaj == Rodzaj::Nazwa) break;
        const QString sTekst = QDir::cleanPath(s);
        if (sTekst == korzen || !lezyPod(sTekst, korzen) || !QFileInfo(s).isSymbolicLink()) continue;
        const QString dokadLinku = naDysku(s);
        if (wFolderach(dokadLinku, dozwolone)) continue;
        if (!caly || rodzaj == Rodzaj::Folder)
            throw BladPliku(NrBledu::BladDostepu, sciezka, poza(s, dokadLinku));
        break;
    }
    throw BladPliku(
        NrBledu::BladDostepu, sciezka,
        QStringLiteral(
            "Plik %1 prowadzi przez dowiązanie symboliczne poza folder danych i folder "
            "Kolmar%2. Program nie zapisuje plików poza tymi folderami - zastąp dowiązanie zwykłym plikiem "
            "albo folderem.")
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
    const QString dokad = naDysku(sciezka, false);
    QStringList foldery{folderDanych};
    if (folderyZapisu) foldery += folderyZapisu();
    return std::any_of(foldery.cbegin(), foldery.cend(), [&](const QString& f) {
        const QString folder = naDysku(f);
        return folder != dokad && lezyPod(dokad, folder);
    });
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
