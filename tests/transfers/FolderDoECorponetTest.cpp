#include "transfers/FolderDoECorponet.h"
#include "shared/BladPliku.h"
#include "support/PlikiTestowe.h"
#include "support/WypisQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(FolderDoECorponet, MadeOnceInTheDataFolder) {
    QTemporaryDir dane;
    EXPECT_EQ(FolderDoECorponet(dane.path()), dane.filePath("DoECorponet"));
    EXPECT_TRUE(UtworzFolderDoECorponet(dane.path()));
    EXPECT_TRUE(QDir(dane.filePath("DoECorponet")).exists());
    EXPECT_FALSE(UtworzFolderDoECorponet(dane.path()));
}

// A file where the folder should be: reported, never taken for the folder.
TEST(FolderDoECorponet, FolderThatCannotBeMadeIsReported) {
    QTemporaryDir dane;
    ZapiszPlik(dane.filePath("DoECorponet"), "x");
    try {
        UtworzFolderDoECorponet(dane.path());
        FAIL() << "no error";
    } catch (const BladPliku& b) {
        EXPECT_EQ(b.numer(), NrBledu::BladDostepu);
        EXPECT_TRUE(b.opis().contains("DoECorponet"));
    }
}

// A DoECorponet linked to the bank's folder elsewhere: the bank file would leave the data folder, on the same
// disk even with success shown; the export must be refused before its first write.
TEST(FolderDoECorponet, ALinkOutOfTheDataFolderIsRefusedNamingTheFolder) {
    const struct {
        const char* opis;
        const char* cel;  // where DoECorponet leads, made where missing; nullptr: no link
        bool folder;      // DoECorponet made as an ordinary folder
        bool daneLinkiem; // the data folder itself given by a link
        bool ustawione;   // the write folders set, Kolmar's among them
        bool odmowa;
    } przypadki[] = {
        {"missing", nullptr, false, false, true, false},
        {"an ordinary folder", nullptr, true, false, true, false},
        {"an ordinary folder in a data folder given by a link", nullptr, true, true, true, false},
        {"a link inside the data folder", "dane/Bank", false, false, true, false},
        {"a link inside a data folder given by a link", "dane/Bank", false, true, true, false},
        {"a link out", "bank", false, false, true, true},
        {"a link out, no write folders set", "bank", false, false, false, true},
        {"a link out to a folder not there", "brak", false, false, true, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir katalog;
        const QDir d(katalog.path());
        d.mkpath("dane");
        d.mkpath("kolmar");
        if (p.daneLinkiem) {
            ASSERT_TRUE(QFile::link(d.filePath("dane"), d.filePath("dane_link")));
        }
        const QString dane = d.filePath(p.daneLinkiem ? "dane_link" : "dane");
        const FolderyZapisuTestu foldery(p.ustawione ? QStringList{dane, d.filePath("kolmar")}
                                                     : QStringList{});
        const QString folder = FolderDoECorponet(dane);
        if (p.folder) d.mkpath(folder);
        if (p.cel) {
            if (QString(p.cel) != "brak") d.mkpath(p.cel);
            ASSERT_TRUE(QFile::link(d.filePath(p.cel), folder));
        }
        try {
            SprawdzFolderDoECorponet(dane);
            EXPECT_FALSE(p.odmowa) << "no refusal";
        } catch (const BladPliku& b) {
            EXPECT_TRUE(p.odmowa) << b.opis().toStdString();
            EXPECT_EQ(b.numer(), NrBledu::BladDostepu);
            EXPECT_EQ(b.sciezka(), folder);
            EXPECT_TRUE(b.opis().startsWith("Folder " + QDir::toNativeSeparators(folder) +
                                            " jest dowiązaniem symbolicznym do " +
                                            QDir::toNativeSeparators(d.canonicalPath() + "/" + p.cel) + ","))
                << b.opis().toStdString();
        }
    }
}
} // namespace
