#include "shared/DowiazaniaPlikow.h"
#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
const QByteArray Stare = "\"stare\",1\r\n";
const QByteArray Nowe = "\"nowe\",2\r\n";

// A data folder, a Kolmar folder and a folder of neither, each with a file.
struct Drzewo {
    QTemporaryDir katalog;
    QDir d{katalog.path()};
    Drzewo() {
        for (const char* f : {"dane", "kolmar/FIRMA", "obcy"}) {
            d.mkpath(f);
            ZapiszPlik(d.filePath(QString(f) + "/plik.dat"), Stare);
        }
    }
};

const struct {
    const char* opis;
    std::function<void(const QString&)> wykonaj;
} Zapisy[] = {
    {"rewrite", [](const QString& p) { ZapiszBezpiecznie(p, Nowe); }},
    {"append", [](const QString& p) { DopiszDoPliku(p, Nowe); }},
};

// An invoice or history file that is a link was rewritten wherever the link led.
TEST(DowiazaniaPlikow, AWriteThroughALinkStaysInTheGivenFolders) {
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
    };
    for (const auto& p : przypadki) {
        for (const auto& z : Zapisy) {
            SCOPED_TRACE(std::string(p.opis) + ", " + z.opis);
            Drzewo t;
            const QDir& d = t.d;
            const FolderyZapisuTestu foldery(p.dane ? QStringList{d.filePath(p.dane), d.filePath("kolmar")}
                                                    : QStringList{});
            if (p.link) {
                ASSERT_TRUE(QFile::link(d.filePath(p.cel), d.filePath(p.link)));
            }
            const QString sciezka = d.filePath(p.zapis);
            const QString cel = p.link && QString(p.zapis) == p.link ? d.filePath(p.cel) : sciezka;
            const QByteArray przed = BajtyPliku(cel);

            const int numer = NumerBleduPliku([&] { z.wykonaj(sciezka); });
            if (p.dozwolony) {
                EXPECT_EQ(numer, 0);
                EXPECT_TRUE(BajtyPliku(sciezka).endsWith(Nowe));
                continue;
            }
            EXPECT_EQ(numer, NrBledu::BladDostepu);
            EXPECT_EQ(BajtyPliku(cel), przed); // "<brak>" for the file not made yet: it still is not
            EXPECT_EQ(BajtyPliku(d.filePath("obcy/plik.dat")), Stare);
        }
    }
}

TEST(DowiazaniaPlikow, TheRefusalNamesTheFileAndWhereItLeads) {
    Drzewo t;
    const FolderyZapisuTestu foldery({t.d.filePath("dane")});
    const QString link = t.d.filePath("dane/l.dat");
    ASSERT_TRUE(QFile::link(t.d.filePath("obcy/plik.dat"), link));
    try {
        SprawdzCelZapisu(link);
        FAIL() << "no refusal";
    } catch (const BladPliku& b) {
        EXPECT_EQ(b.numer(), NrBledu::BladDostepu);
        EXPECT_EQ(b.sciezka(), link);
        EXPECT_TRUE(b.opis().contains(QDir::toNativeSeparators(link))) << b.opis().toStdString();
        EXPECT_TRUE(b.opis().contains(QDir::toNativeSeparators(t.d.canonicalPath() + "/obcy/plik.dat")))
            << b.opis().toStdString();
    }
}

TEST(DowiazaniaPlikow, AnEmptyDataFolderIsTheFolderTheProgramStartedIn) {
    Drzewo t;
    const QString przed = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(t.d.filePath("dane")));
    const FolderyZapisuTestu foldery({QString()});
    ASSERT_TRUE(QFile::link(t.d.filePath("dane/plik.dat"), t.d.filePath("dane/Sub")));
    EXPECT_EQ(NumerBleduPliku([] { SprawdzCelZapisu("Sub"); }), 0);
    ASSERT_TRUE(QFile::link(t.d.filePath("obcy/plik.dat"), t.d.filePath("dane/Obcy")));
    EXPECT_EQ(NumerBleduPliku([] { SprawdzCelZapisu("Obcy"); }), NrBledu::BladDostepu);
    QDir::setCurrent(przed);
}
} // namespace
