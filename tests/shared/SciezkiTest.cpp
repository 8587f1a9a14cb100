#include "shared/Sciezki.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(Sciezki, EmptyDataFolderMeansTheStartFolder) {
    EXPECT_EQ(Sciezka("", "instalka.dat"), "instalka.dat");
    EXPECT_EQ(Sciezka("", QStringList{"Paczki", "Paczka202612_01.dta"}), "Paczki/Paczka202612_01.dta");
    EXPECT_EQ(Sciezka("/dane", QStringList{"Paczki", "P.dta"}), "/dane/Paczki/P.dta");
}

TEST(Sciezki, ShortNameThatWouldLeaveTheDataFolderIsRefused) {
    struct {
        const char* skrot;
        bool dobry;
    } przypadki[] = {
        {"ABC", true}, {"Firma Łąka", true}, {"A.B", true},  {"", false},     {".", false},
        {"..", false}, {"../X", false},      {"A/B", false}, {"A\\B", false}, {"C:", false},
        {"A*", false}, {"A?", false},        {"<A>", false}, {"A|B", false},  {"A\tB", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PoprawnySkrotFirmy(QString::fromUtf8(p.skrot)), p.dobry) << p.skrot;
}

TEST(Sciezki, InvoiceNameAndYearAreCheckedBeforeUse) {
    EXPECT_TRUE(PoprawnaNazwaFakturyZakupu("Fz261200015.dat"));
    EXPECT_TRUE(PoprawnaNazwaFakturyZakupu("FZ261200015.DAT"));
    for (const char* zla :
         {"Fz26120001.dat", "Fz2612000150.dat", "../Fz261200015.dat", "Fz261200015.dat.x", ""})
        EXPECT_FALSE(PoprawnaNazwaFakturyZakupu(zla)) << zla;
    EXPECT_TRUE(PoprawnyRok("2026"));
    for (const char* zly : {"26", "20266", "20a6", "../1", ""})
        EXPECT_FALSE(PoprawnyRok(zly)) << zly;
}

TEST(Sciezki, OtherProgramsFoldersAreFoundWhateverTheirCase) {
    QTemporaryDir katalog;
    ASSERT_TRUE(QDir(katalog.path()).mkpath("FIRMA/faktury"));
    QFile(katalog.filePath("FIRMA/faktury/FZ261200001.DAT")).open(QIODevice::WriteOnly);
    EXPECT_EQ(ZnajdzBezWielkosciLiter(katalog.path(), {"Firma", "Faktury", "Fz261200001.dat"}),
              katalog.filePath("FIRMA/faktury/FZ261200001.DAT"));
    EXPECT_EQ(ZnajdzBezWielkosciLiter(katalog.path(), {"Firma", "Brak"}), katalog.filePath("FIRMA/Brak"));
}
} // namespace
