#include "shared/BladPliku.h"
#include "support/PlikiTestowe.h"
#include "support/WypisQt.h"
#include "transfers/FolderDoECorponet.h"

#include <QDir>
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
} // namespace
