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

// A name ending in a line end passed ("$" matches before a final newline) and became part of a path.
TEST(Sciezki, InvoiceNameAndYearMustBeTheWholeText) {
    const struct {
        bool (*sprawdz)(const QString&);
        const char* nazwa;
        bool dobra;
    } przypadki[] = {
        {PoprawnaNazwaFakturyZakupu, "Fz250100001.dat", true},
        {PoprawnaNazwaFakturyZakupu, "FZ261200015.DAT", true},
        {PoprawnaNazwaFakturyZakupu, "Fz250100001.dat\n", false},
        {PoprawnaNazwaFakturyZakupu, "Fz250100001.dat\r\n", false},
        {PoprawnaNazwaFakturyZakupu, "\nFz250100001.dat", false},
        {PoprawnaNazwaFakturyZakupu, "Fz250100001.dat\nFz250100002.dat", false},
        {PoprawnaNazwaFakturyZakupu, "Fz250100001.dat ", false},
        {PoprawnaNazwaFakturyZakupu, "Fz26120001.dat", false},
        {PoprawnaNazwaFakturyZakupu, "Fz2612000150.dat", false},
        {PoprawnaNazwaFakturyZakupu, "../Fz261200015.dat", false},
        {PoprawnaNazwaFakturyZakupu, "Fz261200015.dat.x", false},
        {PoprawnaNazwaFakturyZakupu, "", false},
        {PoprawnyRok, "2026", true},
        {PoprawnyRok, "2026\n", false},
        {PoprawnyRok, "2026\r\n", false},
        {PoprawnyRok, "\n2026", false},
        {PoprawnyRok, "26", false},
        {PoprawnyRok, "20266", false},
        {PoprawnyRok, "20a6", false},
        {PoprawnyRok, "../1", false},
        {PoprawnyRok, "", false},
        {PoprawnySkrotFirmy, "ABC\n", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.sprawdz(QString::fromUtf8(p.nazwa)), p.dobra)
            << QByteArray(p.nazwa).toPercentEncoding().constData();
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
