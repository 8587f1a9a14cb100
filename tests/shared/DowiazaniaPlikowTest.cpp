/*
 * Tests that writes, appends, renames, removals and new folders made through symbolic links land
 * only inside the folders set for writing: the data folder and the Kolmar folder beside it, or,
 * when none are set, the link's own folder. Each test builds a fresh temporary tree with `Drzewo`,
 * sets the allowed folders with `FolderyZapisuTestu` for its lifetime, makes the links, and runs
 * every case through every way of doing the change. A refused change must report
 * `NrBledu::BladDostepu` and leave every real file as it was. A refusal's message must name the
 * link and the place it resolves to.
 */
#include "shared/DowiazaniaPlikow.h"
#include "shared/BladPliku.h"
#include "shared/NowyPlik.h"
#include "shared/PlikDanych.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {
// Distinct contents let a test tell whether a file was touched: every file starts as `Stare`, and
// each change writes `Nowe`.
const QByteArray Stare = "\"stare\",1\r\n";
const QByteArray Nowe = "\"nowe\",2\r\n";

// A data folder, a Kolmar folder and a folder of neither, each with a file and a subfolder.
struct Drzewo {
    // The temporary folder is removed when the tree goes out of scope, so links made in one case
    // never reach the next.
    QTemporaryDir katalog;
    QDir d{katalog.path()};
    Drzewo() {
        // Each of the three folders gets a `sub` folder, which the '..' cases link to, and a
        // `plik.dat` holding `Stare`.
        for (const char* f : {"dane", "kolmar/FIRMA", "obcy"}) {
            d.mkpath(QString(f) + "/sub");
            ZapiszPlik(d.filePath(QString(f) + "/plik.dat"), Stare);
        }
    }
};

// Hidden files are listed too and sorted by name, so a leftover temporary in `obcy` changes the
// list compared before and after a refusal.
QStringList pliki(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Both ways of writing are run for every case: a rewrite replaces the bytes, an append adds `Nowe`
// after `Stare`.
const struct {
    const char* opis;
    std::function<void(const QString&)> wykonaj;
} Zapisy[] = {
    {"rewrite", [](const QString& p) { ZapiszBezpiecznie(p, Nowe); }},
    {"append", [](const QString& p) { DopiszDoPliku(p, Nowe); }},
};

// An invoice or history file that is a link was rewritten wherever the link led.
TEST(DowiazaniaPlikow, AWriteThroughALinkStaysInTheGivenFolders) {
    // With no folders set, a link to its neighbour is allowed but a link out of its own folder is
    // refused. With folders set, a link may lead anywhere inside the data folder or the Kolmar
    // folder.
    const struct {
        const char* opis;
        const char* cel;   // where the link leads; nullptr: no link
        const char* link;  // the link
        const char* zapis; // the file written
        const char* dane;  // the data folder set, beside "kolmar"; nullptr: no folders set
        bool dozwolony;
    } przypadki[] = {
        {"plain file, no folders set", nullptr, nullptr, "obcy/plik.dat", nullptr, true},
        {"plain file outside the set folders", nullptr, nullptr, "obcy/plik.dat", "dane", true},
        {"link to its neighbour", "dane/plik.dat", "dane/l.dat", "dane/l.dat", nullptr, true},
        {"link out of its own folder", "obcy/plik.dat", "dane/l.dat", "dane/l.dat", nullptr, false},
        {"link out of the data folder", "obcy/plik.dat", "dane/l.dat", "dane/l.dat", "dane", false},
        {"link from the data folder into Kolmar's", "kolmar/FIRMA/plik.dat", "dane/l.dat", "dane/l.dat",
         "dane", true},
        {"link to a file not made yet, outside", "obcy/nowy.dat", "dane/l.dat", "dane/l.dat", "dane", false},
        {"a folder on the way is a link out", "obcy", "kolmar/FIRMA/Faktury", "kolmar/FIRMA/Faktury/plik.dat",
         "dane", false},
        {"a folder on the way is a link inside", "kolmar/FIRMA", "dane/Kolmar", "dane/Kolmar/plik.dat",
         "dane", true},
        {"the data folder given by a link", "dane", "dane_link", "dane_link/plik.dat", "dane_link", true},
        {"outside the set folders, a link to its neighbour", "obcy/plik.dat", "obcy/l.dat", "obcy/l.dat",
         "dane", true},
        // The system follows the link before it goes up: "dane/l/.." is "obcy", never "dane".
        {"'..' after a link out", "obcy/sub", "dane/l", "dane/l/../plik.dat", "dane", false},
        {"'..' after a link out, no folders set", "obcy/sub", "dane/l", "dane/l/../plik.dat", nullptr, false},
        {"'..' after a link into Kolmar's", "kolmar/FIRMA/sub", "dane/l", "dane/l/../plik.dat", "dane", true},
    };
    for (const auto& p : przypadki) {
        for (const auto& z : Zapisy) {
            SCOPED_TRACE(std::string(p.opis) + ", " + z.opis);
            Drzewo t;
            const QDir& d = t.d;
            // The data folder and `kolmar` are set together. An empty list is the "no folders set"
            // case.
            const FolderyZapisuTestu foldery(p.dane ? QStringList{d.filePath(p.dane), d.filePath("kolmar")}
                                                    : QStringList{});
            if (p.link) {
                ASSERT_TRUE(QFile::link(d.filePath(p.cel), d.filePath(p.link)));
            }
            const QString sciezka = d.filePath(p.zapis);
            // The bytes land at the link's target only when the written name is the link itself.
            // When a folder on the way is the link, the given path already reaches the same file.
            const QString cel = p.link && QString(p.zapis) == p.link ? d.filePath(p.cel) : sciezka;
            // Taken before the write so a refusal can be checked against it. It is "<brak>" when
            // the target does not exist yet.
            const QByteArray przed = BajtyPliku(cel);

            // A result of 0 means the write went through. A refused write gives the error's
            // number.
            const int numer = NumerBleduPliku([&] { z.wykonaj(sciezka); });
            if (p.dozwolony) {
                EXPECT_EQ(numer, 0);
                // `endsWith` fits both ways: a rewrite leaves exactly `Nowe`, and an append leaves
                // `Stare` followed by `Nowe`.
                EXPECT_TRUE(BajtyPliku(sciezka).endsWith(Nowe));
                continue;
            }
            EXPECT_EQ(numer, NrBledu::BladDostepu);
            EXPECT_EQ(BajtyPliku(cel), przed); // "<brak>" for the file not made yet: it still is not
            // `obcy/plik.dat` is the file every refused link leads to or near, so it must still
            // hold its first bytes.
            EXPECT_EQ(BajtyPliku(d.filePath("obcy/plik.dat")), Stare);
        }
    }
}

// A link in the data folder that leads to `obcy` must be refused with the link named as given and
// with its fully resolved target. `canonicalPath` is used because the expected target is the path
// with every link followed.
TEST(DowiazaniaPlikow, TheRefusalNamesTheFileAndWhereItLeads) {
    Drzewo t;
    const FolderyZapisuTestu foldery({t.d.filePath("dane")});
    const QString link = t.d.filePath("dane/l.dat");
    ASSERT_TRUE(QFile::link(t.d.filePath("obcy/plik.dat"), link));
    try {
        SprawdzCelZapisu(link);
        // Reached only if the check did not throw.
        FAIL() << "no refusal";
    } catch (const BladPliku& b) {
        EXPECT_EQ(b.numer(), NrBledu::BladDostepu);
        EXPECT_EQ(b.sciezka(), link);
        // The description uses native separators, so the expected path is converted the same way
        // before searching.
        EXPECT_TRUE(b.opis().contains(QDir::toNativeSeparators(link))) << b.opis().toStdString();
        EXPECT_TRUE(b.opis().contains(QDir::toNativeSeparators(t.d.canonicalPath() + "/obcy/plik.dat")))
            << b.opis().toStdString();
    }
}

// A rename followed a folder that is a link: the bank file went out of the data folder and success was shown.
TEST(DowiazaniaPlikow, ARenameThroughALinkedFolderStaysInTheGivenFolders) {
    // There are three ways to move a file. The third writes a new file at `na` from the bytes of
    // `z`, using `z` as its temporary.
    const struct {
        const char* opis;
        std::function<void(const QString& z, const QString& na)> przenies;
    } sposoby[] = {
        {"rename without replacing", PrzeniesBezZastepowania},
        {"hard link", PrzeniesPrzezDowiazanie},
        {"new file through its temporary",
         [](const QString& z, const QString& na) { ZapiszNowyPlik(na, BajtyPliku(z), z); }},
    };
    // `z`/`na` are the names passed to the move; `zNaprawde`/`naNaprawde` are where those names
    // really lead. The checks read the real places.
    const struct {
        const char* opis;
        const char* cel;  // the folder the link leads to, made where missing; nullptr: no link
        const char* link; // the link
        const char* z;    // the names given to the rename
        const char* na;
        const char* zNaprawde; // where they are, every link followed
        const char* naNaprawde;
        const char* dane; // the data folder set, beside "kolmar"; nullptr: no folders set
        bool dozwolony;
    } przypadki[] = {
        {"plain names, no folders set", nullptr, nullptr, "obcy/A.tmp", "obcy/A.TXT", "obcy/A.tmp",
         "obcy/A.TXT", nullptr, true},
        {"into a folder that is a link out", "obcy", "dane/DoECorponet", "dane/A.TXT.tmp",
         "dane/DoECorponet/A.TXT", "dane/A.TXT.tmp", "obcy/A.TXT", "dane", false},
        {"out of a folder that is a link out", "obcy", "dane/Stare", "dane/Stare/A.tmp", "dane/A.TXT",
         "obcy/A.tmp", "dane/A.TXT", "dane", false},
        {"in Kolmar's folder, into its subfolder that is a link out", "obcy", "kolmar/FIRMA/Faktury",
         "kolmar/FIRMA/A.tmp", "kolmar/FIRMA/Faktury/A.dat", "kolmar/FIRMA/A.tmp", "obcy/A.dat", "dane",
         false},
        {"into a folder that is a link inside the data folder", "dane/Bank", "dane/DoECorponet",
         "dane/A.TXT.tmp", "dane/DoECorponet/A.TXT", "dane/A.TXT.tmp", "dane/Bank/A.TXT", "dane", true},
        {"into a folder that is a link into Kolmar's", "kolmar/FIRMA", "dane/Kolmar", "dane/A.tmp",
         "dane/Kolmar/A.dat", "dane/A.tmp", "kolmar/FIRMA/A.dat", "dane", true},
        {"the data folder given by a link", "dane", "dane_link", "dane_link/A.TXT.tmp", "dane_link/A.TXT",
         "dane/A.TXT.tmp", "dane/A.TXT", "dane_link", true},
        {"into a name with '..' after a link out", "obcy/sub", "dane/l", "dane/A.TXT.tmp", "dane/l/../A.TXT",
         "dane/A.TXT.tmp", "obcy/A.TXT", "dane", false},
        {"out of a name with '..' after a link out", "obcy/sub", "dane/l", "dane/l/../A.tmp", "dane/A.TXT",
         "obcy/A.tmp", "dane/A.TXT", "dane", false},
        {"into a name with '..' after a link into Kolmar's", "kolmar/FIRMA/sub", "dane/l", "dane/A.tmp",
         "dane/l/../A.dat", "dane/A.tmp", "kolmar/FIRMA/A.dat", "dane", true},
    };
    for (const auto& p : przypadki) {
        for (const auto& s : sposoby) {
            SCOPED_TRACE(std::string(p.opis) + ", " + s.opis);
            Drzewo t;
            const QDir& d = t.d;
            const FolderyZapisuTestu foldery(p.dane ? QStringList{d.filePath(p.dane), d.filePath("kolmar")}
                                                    : QStringList{});
            if (p.link) {
                // The link's target folder is made if it is missing (for example `dane/Bank`), so
                // an allowed move has somewhere real to land.
                d.mkpath(p.cel);
                ASSERT_TRUE(QFile::link(d.filePath(p.cel), d.filePath(p.link)));
            }
            // The source is written at its real place, so a name that reaches it through a link
            // finds it.
            ZapiszPlik(d.filePath(p.zNaprawde), Nowe);
            // Snapshot of `obcy`, compared after a refusal, so no temporary or partial file may
            // appear there.
            const QStringList obcyPrzed = pliki(d.filePath("obcy"));

            const int numer = NumerBleduPliku([&] { s.przenies(d.filePath(p.z), d.filePath(p.na)); });
            if (p.dozwolony) {
                EXPECT_EQ(numer, 0);
                EXPECT_EQ(BajtyPliku(d.filePath(p.naNaprawde)), Nowe);
                // After an allowed move the source is gone: "<brak>" is what a missing file reads
                // as.
                EXPECT_EQ(BajtyPliku(d.filePath(p.zNaprawde)), "<brak>");
                continue;
            }
            EXPECT_EQ(numer, NrBledu::BladDostepu);
            // A refused move leaves the source untouched and never makes the destination.
            EXPECT_EQ(BajtyPliku(d.filePath(p.zNaprawde)), Nowe);
            EXPECT_EQ(BajtyPliku(d.filePath(p.naNaprawde)), "<brak>");
            EXPECT_EQ(pliki(d.filePath("obcy")), obcyPrzed);
        }
    }
}

// Removing DoECorponet/X.TXT through a folder that is a link removed a file outside the given folders.
TEST(DowiazaniaPlikow, ARemovalThroughALinkedFolderStaysInTheGivenFolders) {
    // Both ways remove a file. The second does it by taking back an append that made the file.
    const struct {
        const char* opis;
        std::function<void(const QString&)> usun;
    } sposoby[] = {
        {"removal", UsunPlik},
        {"take-back of an append that made the file", [](const QString& p) { ObetnijPlik(p, -1); }},
    };
    const struct {
        const char* opis;
        const char* cel;      // where the link leads; nullptr: no link
        const char* link;     // the link
        const char* usun;     // the name removed
        // For a name that is itself a link, `naprawde` is the link and not its target: removing it
        // must not reach through.
        const char* naprawde; // the file it names, every folder's link followed
        const char* dane;     // the data folder set, beside "kolmar"; nullptr: no folders set
        bool dozwolony;
    } przypadki[] = {
        {"plain file, no folders set", nullptr, nullptr, "obcy/plik.dat", "obcy/plik.dat", nullptr, true},
        {"through a folder that is a link out", "obcy", "dane/DoECorponet", "dane/DoECorponet/plik.dat",
         "obcy/plik.dat", "dane", false},
        {"through a folder that is a link into Kolmar's", "kolmar/FIRMA", "dane/Kolmar",
         "dane/Kolmar/plik.dat", "kolmar/FIRMA/plik.dat", "dane", true},
        {"the data folder given by a link", "dane", "dane_link", "dane_link/plik.dat", "dane/plik.dat",
         "dane_link", true},
        // Only the link goes: what it leads to is not touched.
        {"a file that is itself a link out", "obcy/plik.dat", "dane/l.dat", "dane/l.dat", "dane/l.dat",
         "dane", true},
        {"'..' after a link out", "obcy/sub", "dane/l", "dane/l/../plik.dat", "obcy/plik.dat", "dane", false},
        {"'..' after a link out, no folders set", "obcy/sub", "dane/l", "dane/l/../plik.dat", "obcy/plik.dat",
         nullptr, false},
        {"'..' after a link into Kolmar's", "kolmar/FIRMA/sub", "dane/l", "dane/l/../plik.dat",
         "kolmar/FIRMA/plik.dat", "dane", true},
    };
    for (const auto& p : przypadki) {
        for (const auto& s : sposoby) {
            SCOPED_TRACE(std::string(p.opis) + ", " + s.opis);
            Drzewo t;
            const QDir& d = t.d;
            const FolderyZapisuTestu foldery(p.dane ? QStringList{d.filePath(p.dane), d.filePath("kolmar")}
                                                    : QStringList{});
            if (p.link) {
                ASSERT_TRUE(QFile::link(d.filePath(p.cel), d.filePath(p.link)));
            }

            const int numer = NumerBleduPliku([&] { s.usun(d.filePath(p.usun)); });
            // `exists` follows links, so a dangling link reads as missing. `isSymbolicLink` is
            // checked as well so that only the link itself counts as removed.
            const bool usuniety = !QFileInfo(d.filePath(p.naprawde)).exists() &&
                                  !QFileInfo(d.filePath(p.naprawde)).isSymbolicLink();
            EXPECT_EQ(numer, p.dozwolony ? 0 : NrBledu::BladDostepu);
            EXPECT_EQ(usuniety, p.dozwolony);
            // When the real file is `obcy/plik.dat`, an allowed case removes it, so the untouched
            // check applies only to the other cases.
            if (QString(p.naprawde) != "obcy/plik.dat") {
                EXPECT_EQ(BajtyPliku(d.filePath("obcy/plik.dat")), Stare);
            }
        }
    }
}

// The user must be told which folder to mend, not only the file that could not be written.
TEST(DowiazaniaPlikow, ALinkedFolderOnTheWayIsNamedWithWhereItLeads) {
    // Every check must refuse before anything is made, including `UtworzFolder`, which would
    // otherwise create the folder.
    const struct {
        const char* opis;
        std::function<void(const QString&)> sprawdz;
    } sprawdzenia[] = {
        {"write", SprawdzCelZapisu},
        {"rename or removal", SprawdzMiejscePliku},
        {"new folder", UtworzFolder},
    };
    const struct {
        const char* opis;
        // Order matters: in "below a link inside", `dane/Wewnatrz` leads back to `dane`, so
        // `dane/Wewnatrz/Bank` reaches `dane/Bank`. That link leads to `obcy`, and the named
        // folder is `dane/Wewnatrz/Bank`, as the path spells it.
        std::vector<std::pair<const char*, const char*>> linki; // target, link, made in this order
        const char* plik;
        const char* folder; // the folder named
    } przypadki[] = {
        {"the file's folder", {{"obcy", "dane/DoECorponet"}}, "dane/DoECorponet/A.TXT", "dane/DoECorponet"},
        // The first link that leaves is named, not one that stays inside on the way to it.
        {"below a link inside",
         {{"dane", "dane/Wewnatrz"}, {"obcy", "dane/Bank"}},
         "dane/Wewnatrz/Bank/A.TXT",
         "dane/Wewnatrz/Bank"},
        {"above the file's folder", {{"obcy", "dane/Bank"}}, "dane/Bank/sub/A.TXT", "dane/Bank"},
        {"before a '..'", {{"obcy", "dane/Bank"}}, "dane/Bank/../A.TXT", "dane/Bank"},
    };
    for (const auto& p : przypadki) {
        for (const auto& s : sprawdzenia) {
            SCOPED_TRACE(std::string(p.opis) + ", " + s.opis);
            Drzewo t;
            t.d.mkpath("obcy/sub");
            // Only the data folder is set here, without `kolmar`.
            const FolderyZapisuTestu foldery({t.d.filePath("dane")});
            for (const auto& [cel, link] : p.linki) {
                ASSERT_TRUE(QFile::link(t.d.filePath(cel), t.d.filePath(link)));
            }
            const QString plik = t.d.filePath(p.plik);
            try {
                s.sprawdz(plik);
                ADD_FAILURE() << "no refusal";
            } catch (const BladPliku& b) {
                EXPECT_EQ(b.numer(), NrBledu::BladDostepu);
                EXPECT_EQ(b.sciezka(), plik);
                // The message names the folder as the path spells it, then its resolved target,
                // then a comma before the rest of the text.
                EXPECT_TRUE(b.opis().startsWith("Folder " + QDir::toNativeSeparators(t.d.filePath(p.folder)) +
                                                " jest dowiązaniem symbolicznym do " +
                                                QDir::toNativeSeparators(t.d.canonicalPath() + "/obcy") +
                                                ","))
                    << b.opis().toStdString();
            }
            // No file or folder may be created at the given name.
            EXPECT_FALSE(QFileInfo::exists(plik));
        }
    }
}

// A folder for data (Paczki, DoECorponet) was made wherever a folder on the way led.
TEST(DowiazaniaPlikow, AFolderIsMadeOnlyInsideTheGivenFolders) {
    const struct {
        const char* opis;
        const char* cel;      // where the link leads; nullptr: no link
        const char* link;     // the link
        const char* folder;   // the folder made
        const char* naprawde; // where it is, every link followed
        const char* dane;     // the data folder set, beside "kolmar"
        bool dozwolony;
    } przypadki[] = {
        {"an ordinary folder", nullptr, nullptr, "dane/Paczki", "dane/Paczki", "dane", true},
        {"through a link into Kolmar's", "kolmar/FIRMA", "dane/Kolmar", "dane/Kolmar/Paczki",
         "kolmar/FIRMA/Paczki", "dane", true},
        {"in the data folder given by a link", "dane", "dane_link", "dane_link/Paczki", "dane/Paczki",
         "dane_link", true},
        {"through a link out", "obcy", "dane/Bank", "dane/Bank/Paczki", "obcy/Paczki", "dane", false},
        {"'..' after a link out", "obcy/sub", "dane/l", "dane/l/../Paczki", "obcy/Paczki", "dane", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Drzewo t;
        const QDir& d = t.d;
        // Folders are always set here, so the no-folders rule plays no part.
        const FolderyZapisuTestu foldery({d.filePath(p.dane), d.filePath("kolmar")});
        if (p.link) {
            ASSERT_TRUE(QFile::link(d.filePath(p.cel), d.filePath(p.link)));
        }
        EXPECT_EQ(NumerBleduPliku([&] { UtworzFolder(d.filePath(p.folder)); }),
                  p.dozwolony ? 0 : NrBledu::BladDostepu);
        // The folder must exist at its real place after an allowed creation, and must not exist
        // there after a refusal.
        EXPECT_EQ(QFileInfo(d.filePath(p.naprawde)).isDir(), p.dozwolony);
    }
}

// An empty data folder entry stands for the current folder: relative names are checked against it.
TEST(DowiazaniaPlikow, AnEmptyDataFolderIsTheFolderTheProgramStartedIn) {
    Drzewo t;
    const QString przed = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(t.d.filePath("dane")));
    const FolderyZapisuTestu foldery({QString()});
    // `Sub` leads to a file inside `dane`, so writing through it stays inside.
    ASSERT_TRUE(QFile::link(t.d.filePath("dane/plik.dat"), t.d.filePath("dane/Sub")));
    EXPECT_EQ(NumerBleduPliku([] { SprawdzCelZapisu("Sub"); }), 0);
    // `Obcy` leads into `obcy`, outside the current folder, so it is refused.
    ASSERT_TRUE(QFile::link(t.d.filePath("obcy/plik.dat"), t.d.filePath("dane/Obcy")));
    EXPECT_EQ(NumerBleduPliku([] { SprawdzCelZapisu("Obcy"); }), NrBledu::BladDostepu);
    // Puts the current folder back so later tests resolve relative paths as before.
    QDir::setCurrent(przed);
}
} // namespace
