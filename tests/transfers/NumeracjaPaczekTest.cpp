#include "transfers/NumeracjaPaczek.h"
#include "shared/BladPliku.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray bajty(const QString& sciezka) {
    return BajtyPliku(sciezka);
}
void zapisz(const QString& sciezka, const QByteArray& dane) {
    ZapiszPlik(sciezka, dane);
}

class NumeracjaPaczekTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString plik = SciezkaNumeracji(katalog.path(), 2020);
};

TEST_F(NumeracjaPaczekTest, TableOfTheYearIsNamedByItsLastTwoDigits) {
    EXPECT_EQ(SciezkaNumeracji("/dane", 2020), "/dane/NumP20.dat");
    EXPECT_EQ(SciezkaNumeracji("", 2105), "NumP05.dat");
}

TEST_F(NumeracjaPaczekTest, CreatedTablesHaveTwelveLinesOfTheirType) {
    UtworzNumeracje(plik, TypNumeracji::Ciagla);
    EXPECT_EQ(bajty(plik), bajty(Fixture("transfers/nump_c.dat")));
    UtworzNumeracje(plik, TypNumeracji::Miesieczna);
    EXPECT_EQ(bajty(plik), bajty(Fixture("transfers/nump_m.dat")));
}

TEST_F(NumeracjaPaczekTest, MissingTableIsCreatedOnlyWhenAsked) {
    EXPECT_EQ(CzytajNumeracje(plik).blad, NrBledu::BrakPliku);
    EXPECT_FALSE(QFile::exists(plik));
    const OdczytNumeracji odczyt = CzytajLubUtworzNumeracje(plik, TypNumeracji::Ciagla);
    EXPECT_EQ(odczyt.blad, 0);
    EXPECT_EQ(odczyt.linie, NowaNumeracja(TypNumeracji::Ciagla));
    EXPECT_EQ(bajty(plik), bajty(Fixture("transfers/nump_c.dat")));
}

// On a full disk the table was created empty, and every later read of it failed.
TEST_F(NumeracjaPaczekTest, TableThatCannotBeWrittenWholeIsNotCreated) {
    for (KrokZapisu krok : {KrokZapisu::Zapis, KrokZapisu::Oproznienie}) {
        PelnyDyskTestowy pelny{krok};
        EXPECT_EQ(CzytajLubUtworzNumeracje(plik, TypNumeracji::Ciagla).blad, NrBledu::PelnyDysk);
        EXPECT_FALSE(QFile::exists(plik));
    }
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList());
}

TEST_F(NumeracjaPaczekTest, MissingDataFolderIsNotCreated) {
    const QString bezFolderu = SciezkaNumeracji(QDir(katalog.path()).filePath("brak"), 2020);
    EXPECT_EQ(CzytajLubUtworzNumeracje(bezFolderu, TypNumeracji::Ciagla).blad, NrBledu::BrakSciezki);
}

TEST_F(NumeracjaPaczekTest, AddingATransferChangesOnlyTheMonthsCount) {
    QFile::copy(Fixture("transfers/nump_lipiec.dat"), plik);
    const LiniaNumeracji nowa = ZmienNumeracje(
        plik, 7, [](LiniaNumeracji l) { return ZmienionaLinia(l, ZmianaNumeracji::DoOtwartejPaczki); });
    EXPECT_EQ(nowa, (LiniaNumeracji{7, 1, 3, 1, 13, "c"}));
    EXPECT_EQ(bajty(plik), bajty(Fixture("transfers/nump_lipiec_po_dopisaniu.dat")));
}

TEST_F(NumeracjaPaczekTest, HandTypedTableIsReadAndKeepsItsFormOutsideTheChangedItems) {
    QFile::copy(Fixture("transfers/nump_reczna.dat"), plik);
    const OdczytNumeracji odczyt = CzytajNumeracje(plik);
    EXPECT_EQ(odczyt.blad, 0);
    ASSERT_EQ(odczyt.linie.size(), 12);
    EXPECT_EQ(LiniaMiesiaca(odczyt.linie, 7), (LiniaNumeracji{7, 1, 3, 1, 12, "c"}));
    EXPECT_EQ(LiniaMiesiaca(odczyt.linie, 12), (LiniaNumeracji{12, 0, 0, 0, 0, "m"}));
    ZmienNumeracje(plik, 7,
                   [](LiniaNumeracji l) { return ZmienionaLinia(l, ZmianaNumeracji::NowaPoZamknietej); });
    EXPECT_EQ(bajty(plik), bajty(Fixture("transfers/nump_reczna_po_zmianie.dat")));
}

// One blank or stray line among the months was read as a shifted table and written back shifted: July's
// last package 3 became 1. A number of eleven digits was held at 2147483647 and then 1 was added to it.
TEST_F(NumeracjaPaczekTest, DamagedTableIsRefusedAndLeftAsItWas) {
    struct Przypadek {
        const char* opis;
        QByteArray dane;
        int miesiac;
        int blad;
    };
    const QByteArray pelna = bajty(Fixture("transfers/nump_lipiec.dat"));
    const qsizetype lipiec = pelna.indexOf("7,1,3,");
    const Przypadek przypadki[] = {
        {"eleven lines", pelna.left(pelna.indexOf("12,")), 7, NrBledu::KoniecPliku},
        {"last line cut", pelna.left(pelna.size() - 6), 7, NrBledu::KoniecPliku},
        {"blank line among the months", QByteArray(pelna).insert(lipiec, "\r\n"), 7, NrBledu::KoniecPliku},
        {"stray line among the months", QByteArray(pelna).insert(lipiec, "xx\r\n"), 7, NrBledu::KoniecPliku},
        {"line of six items among the months", QByteArray(pelna).insert(lipiec, "1,2,3,4,5,6\r\n"), 7,
         NrBledu::KoniecPliku},
        {"month out of order", QByteArray(pelna).replace("7,1,3", "8,1,3"), 7, NrBledu::KoniecPliku},
        {"number of eleven digits", QByteArray(pelna).replace("7,1,3,1,12", "7,1,3,1,99999999999"), 7,
         NrBledu::KoniecPliku},
        {"largest int", QByteArray(pelna).replace("7,1,3,1,12", "7,1,3,1,2147483647"), 7,
         NrBledu::KoniecPliku},
        {"no line of the month", pelna, 13, NrBledu::NiezgodnyTyp},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        zapisz(plik, p.dane);
        EXPECT_EQ(CzytajNumeracje(plik).blad, p.blad == NrBledu::NiezgodnyTyp ? 0 : p.blad);
        try {
            ZmienNumeracje(plik, p.miesiac, [](LiniaNumeracji l) {
                return ZmienionaLinia(l, ZmianaNumeracji::DoOtwartejPaczki);
            });
            ADD_FAILURE() << "no error";
        } catch (const BladPliku& b) {
            EXPECT_EQ(b.numer(), p.blad);
            EXPECT_EQ(b.opis(), p.blad == NrBledu::KoniecPliku ? OpisUszkodzonejNumeracji(plik) : QString());
        }
        EXPECT_EQ(bajty(plik), p.dane);
    }
    QFile::remove(plik);
    EXPECT_EQ(NumerBleduPliku([&] { ZmienNumeracje(plik, 7, [](LiniaNumeracji l) { return l; }); }),
              NrBledu::BrakPliku);
    EXPECT_FALSE(QFile::exists(plik));
}

TEST_F(NumeracjaPaczekTest, TrailingBytesAndLinesPastDecemberLeaveTheTableWhole) {
    const QByteArray pelna = bajty(Fixture("transfers/nump_lipiec.dat"));
    for (const QByteArray& dane :
         {pelna + "\r\n\r\n", pelna + "\x1a", pelna + "\r\n\x1a", pelna + "13,5,6,7,8,\"c\"\r\n"}) {
        SCOPED_TRACE(dane.right(12).toStdString());
        zapisz(plik, dane);
        const OdczytNumeracji odczyt = CzytajNumeracje(plik);
        EXPECT_EQ(odczyt.blad, 0);
        EXPECT_EQ(LiniaMiesiaca(odczyt.linie, 7), (LiniaNumeracji{7, 1, 3, 1, 12, "c"}));
        ZmienNumeracje(plik, 7,
                       [](LiniaNumeracji l) { return ZmienionaLinia(l, ZmianaNumeracji::DoOtwartejPaczki); });
        EXPECT_EQ(bajty(plik), QByteArray(dane).replace("7,1,3,1,12", "7,1,3,1,13"));
    }
}

TEST(ZmienionaLinia, EachCaseChangesItsItems) {
    const LiniaNumeracji pusta{7, 0, 0, 0, 4, "c"};
    const LiniaNumeracji trzecia{7, 1, 3, 1, 12, "c"};
    struct Przypadek {
        const char* opis;
        LiniaNumeracji przed;
        ZmianaNumeracji zmiana;
        LiniaNumeracji po;
    };
    const Przypadek przypadki[] = {
        {"first package", pusta, ZmianaNumeracji::PierwszaPaczka, {7, 1, 1, 1, 5, "c"}},
        {"joins the open package", trzecia, ZmianaNumeracji::DoOtwartejPaczki, {7, 1, 3, 1, 13, "c"}},
        {"new after a closed one", trzecia, ZmianaNumeracji::NowaPoZamknietej, {7, 1, 4, 1, 13, "c"}},
        {"record deleted", trzecia, ZmianaNumeracji::UsuniecieRekordu, {7, 1, 3, 1, 11, "c"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(ZmienionaLinia(p.przed, p.zmiana), p.po);
    }
}

TEST(ZmienionaLinia, SavedPackagesTakeTheNextNumberAndAddTheirTransfers) {
    const LiniaNumeracji pierwsza = LiniaPoZapisiePaczki({7, 0, 0, 0, 0, "c"}, 1, 3);
    EXPECT_EQ(pierwsza, (LiniaNumeracji{7, 1, 1, 0, 3, "c"}));
    EXPECT_EQ(LiniaPoZapisiePaczki(pierwsza, 2, 3), (LiniaNumeracji{7, 1, 2, 0, 6, "c"}));
}

TEST_F(NumeracjaPaczekTest, WindowSaveReadsTypedNumbersByTheirLeadingDigits) {
    struct Przypadek {
        const char* tekst;
        int liczba;
    };
    const Przypadek przypadki[] = {{"", 0},
                                   {"abc", 0},
                                   {"12abc", 12},
                                   {" 7 ", 7},
                                   {"-3", -3},
                                   {"4.9", 4},
                                   {"99999999999", NajwiekszyNumerNumeracji},
                                   {"-99999999999", -NajwiekszyNumerNumeracji}};
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(LiczbaNumeracji(p.tekst), p.liczba) << p.tekst;

    // Saving straight after loading writes the same table back.
    QFile::copy(Fixture("transfers/nump_lipiec.dat"), plik);
    QList<LiniaNumeracji> linie;
    for (const LiniaNumeracji& l : CzytajNumeracje(plik).linie)
        linie.append(LiniaZTekstow(l.miesiac, TekstyLinii(l)));
    linie[0] = LiniaZTekstow(1, {"1", "", "x", "2", "5", ""}); // cancelled boxes leave cells empty
    ZapiszNumeracje(plik, linie);
    const QByteArray reszta =
        bajty(Fixture("transfers/nump_lipiec.dat")).mid(QByteArray("1,0,0,0,0,\"c\"\r\n").size());
    EXPECT_EQ(bajty(plik), "1,0,0,2,5,\"\"\r\n" + reszta);
}
} // namespace
