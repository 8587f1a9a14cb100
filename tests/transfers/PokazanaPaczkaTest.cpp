#include "transfers/PokazanaPaczka.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "support/WidokPoRekordach.h"
#include "transfers/RekordPaczki.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(NumerZNazwyPliku, FindsYearMonthAndNumberBeforeTheExtension) {
    const struct {
        const char* nazwa;
        std::optional<std::array<int, 3>> nr;
    } przypadki[] = {
        {"Paczka202007_03.dta", std::array{2020, 7, 3}},
        {"/dane/Paczki/Paczka202012_15.dta", std::array{2020, 12, 15}},
        {"FIRMA202007_03.TXT", std::array{2020, 7, 3}},
        {"X202007_03.TXT", std::array{2020, 7, 3}},
        {"202007_03.TXT", std::array{2020, 7, 3}},
        {"02007_03.TXT", std::nullopt}, // too short to hold yyyymm_NN
        {"FIRMA202007-03.TXT", std::nullopt},
        {"FIRMA2020a7_03.TXT", std::nullopt},
        {"FIRMA202007_3x.TXT", std::nullopt},
        {"FIRMA202007_03.TXT.bak", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const std::optional<NumerPaczki> nr = NumerZNazwyPliku(QString::fromUtf8(p.nazwa));
        ASSERT_EQ(nr.has_value(), p.nr.has_value());
        if (nr) {
            EXPECT_EQ((std::array{nr->rok, nr->miesiac, nr->numer}), *p.nr);
        }
    }
}

class WidokPaczkiTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString dane = katalog.path();
    QString paczka = QDir(dane).filePath("Paczki/Paczka202007_01.dta");

    void SetUp() override {
        QDir(dane).mkdir("Paczki");
        ZapiszPlik(paczka, BajtyPliku(Fixture("transfers/paczka_mieszana.dta")));
    }
};

// Stored as 1230,00, 20,25 and 123,62: the total is exact to the grosz whichever list shows it.
TEST_F(WidokPaczkiTest, FromTheListTheRestIsWorkedOutFromTheExportListItIsAsStored) {
    const WidokPaczki zListy = WidokZListy(dane, paczka);
    const WidokPaczki zEksportu = WidokZEksportu(dane, "FIRMA202007_01.TXT");
    for (const WidokPaczki* w : {&zListy, &zEksportu}) {
        ASSERT_TRUE(w->paczka);
        EXPECT_EQ(w->paczka->sciezka, paczka);
        EXPECT_EQ(w->paczka->nr.numer, 1);
        EXPECT_EQ(w->paczka->status, StatusPaczki::Otwarta);
        EXPECT_EQ(w->razem(), "1373,87");
        EXPECT_EQ(w->statusTekst, "Otwarta");
        EXPECT_FALSE(w->komunikat);
        ASSERT_EQ(w->wiersze.size(), 3);
        EXPECT_EQ(w->wiersze[1].mid(0, 4),
                  (QStringList{"2", "Jan", "Kowalski", "22223333444455556666777788"}));
        EXPECT_EQ(w->wiersze[1][8], "2020-07-02");  // purchase date
        EXPECT_EQ(w->wiersze[1][11], "2020-07-08"); // due date
        EXPECT_EQ(w->tytulRamki(), "Zawartość paczki nr " + paczka + "     Status Paczki = Otwarta");
    }
    EXPECT_FALSE(zListy.paczka->zEksportu);
    EXPECT_TRUE(zEksportu.paczka->zEksportu);
    EXPECT_EQ(zListy.wiersze[1][10], "29,75");
    EXPECT_EQ(zEksportu.wiersze[1][10], "29,75");
    EXPECT_EQ(zListy.wiersze[2][10], "0");
    EXPECT_EQ(zEksportu.wiersze[0][10], "0");
    EXPECT_EQ(zListy.kolorSplacono, 0xC0C0FFu);
    EXPECT_EQ(zEksportu.kolorSplacono, 0xFFu);
}

TEST_F(WidokPaczkiTest, RestOfAHandTypedTransferStartingAPackageIsWorkedOutFromTheList) {
    ZapiszPlik(paczka, BajtyPliku(Fixture("transfers/paczka_dopisana.dta")));
    EXPECT_EQ(WidokZListy(dane, paczka).wiersze[0][10], "0");
    EXPECT_EQ(WidokZEksportu(dane, "FIRMA202007_01.TXT").wiersze[0][10], ""); // stored empty
}

TEST_F(WidokPaczkiTest, OneClosedRecordShowsThePackageClosed) {
    QByteArray b = BajtyPliku(paczka);
    b.replace(b.lastIndexOf("\"Otwarta\""), 9, "\"Zamknieta\"");
    ZapiszPlik(paczka, b);
    EXPECT_EQ(WidokZListy(dane, paczka).paczka->status, StatusPaczki::Zamknieta);
}

TEST_F(WidokPaczkiTest, MissingFileShowsNothingWithItsMessage) {
    for (const WidokPaczki& w : {WidokZListy(dane, QDir(dane).filePath("Paczki/Paczka202007_02.dta")),
                                 WidokZEksportu(dane, "FIRMA202007_02.TXT")}) {
        EXPECT_FALSE(w.paczka);
        EXPECT_EQ(w.numer, 2);
        EXPECT_TRUE(w.wiersze.isEmpty());
        ASSERT_TRUE(w.komunikat);
        EXPECT_EQ(w.komunikat->tresc, "Tej paczki nie ma w systemie !");
        EXPECT_EQ(w.komunikat->tytul, "Popraw licznik paczek");
        EXPECT_EQ(w.komunikat->ikona, Ikona::Krytyczna);
    }
}

// A path that does not name a package of the data folder is never opened.
TEST_F(WidokPaczkiTest, ListPathIsRebuiltFromTheDataFolder) {
    const WidokPaczki w = WidokZListy(dane, "/inny/Paczki/Paczka202007_01.dta");
    ASSERT_TRUE(w.paczka);
    EXPECT_EQ(w.paczka->sciezka, paczka);
    EXPECT_FALSE(WidokZListy(dane, QDir(dane).filePath("Paczki/../x202007_01.dta")).paczka);
}

TEST_F(WidokPaczkiTest, ExportFileNamingNoPackageShowsNothingAndSaysNothing) {
    const WidokPaczki w = WidokZEksportu(dane, "notatki.txt");
    EXPECT_FALSE(w.paczka);
    EXPECT_FALSE(w.komunikat);
}

// A cut last record, or a quote inside a quoted text of it, shows the records before it and names the file
// and the line where the damage is.
TEST_F(WidokPaczkiTest, DamagedFileShowsItsCompleteRecordsAndTheErrorWithItsLine) {
    const QByteArray b = BajtyPliku(paczka);
    const qsizetype trzeci = b.lastIndexOf("\"", b.lastIndexOf("\"") - 1);
    const struct {
        const char* opis;
        QByteArray bajty;
    } przypadki[] = {
        {"cut", b.left(b.lastIndexOf(','))},
        {"quote", b.left(trzeci + 1) + "\"Kowal\" " + b.mid(trzeci + 1)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZapiszPlik(paczka, p.bajty);
        const WidokPaczki w = WidokZListy(dane, paczka);
        ASSERT_TRUE(w.paczka);
        EXPECT_EQ(w.wiersze.size(), 2);
        EXPECT_EQ(w.razem(), "1250,25");
        ASSERT_TRUE(w.komunikat);
        const QString linia =
            QString::number(LiniaWPliku(p.bajty, p.opis[0] == 'c' ? p.bajty.size() - 1 : trzeci));
        EXPECT_EQ(w.komunikat->tresc, "Błąd nr 62 w linii " + linia + " pliku " +
                                          QDir::toNativeSeparators(paczka) + " - popraw plik w tej linii !");
        EXPECT_EQ(w.komunikat->tytul, "");
        EXPECT_EQ(w.komunikat->przyciski, Przyciski::OK);
    }
}
// The view walks the file's bytes without making its items: in every layout and at every kind of file end
// or damage it must show the rows, longest texts, sum, state and message the records the reader keeps give.
TEST_F(WidokPaczkiTest, WalkShowsWhatTheRecordReaderReads) {
    const QByteArray mieszana = BajtyPliku(paczka);
    const OdczytRekordow rekordy = RozbierzPaczke(mieszana);
    const QByteArray wLinii = ZlozRekordy(rekordy.rekordy, Uklad::RekordWLinii);
    QByteArray zLF = wLinii;
    zLF.replace("\r\n", "\n");
    QByteArray pustyRekord = ZlozRekordy(rekordy.rekordy.mid(0, 1), Uklad::ElementWLinii);
    pustyRekord += QByteArray("\r\n").repeated(ElementowPaczki) +
                   ZlozRekordy(rekordy.rekordy.mid(1), Uklad::ElementWLinii);
    QByteArray dlugie = wLinii;
    dlugie.replace("\"Jan\"", "\"Jan, \tsyn \r\nJana\"");
    dlugie.replace("\"20,25\"", "  -1234567.5  ");
    const struct {
        const char* opis;
        QByteArray bajty;
        bool uszkodzony = false;
    } przypadki[] = {
        {"one item a line", mieszana},
        {"one record a line", wLinii},
        {"lone LF line ends", zLF},
        {"no final line end", wLinii.chopped(2)},
        {"blank lines and a Ctrl-Z after the records", wLinii + "\r\n  \r\n\x1a\r\n"},
        {"a Ctrl-Z stuck to the last line", wLinii.chopped(2) + "\x1a"},
        {"a record of blank lines between records", pustyRekord},
        {"long, quoted and bare items", dlugie},
        {"a closed record", QByteArray(wLinii).replace("\"Otwarta\"", "\" Zamknieta\"")},
        {"a record cut short", wLinii + "\"a\",\"b\",1\r\n", true},
        {"a cut record", mieszana.left(mieszana.lastIndexOf(',')), true},
        {"a quote inside a quoted text", wLinii.left(wLinii.size() - 30) + "\"x\" y\"\r\n", true},
        {"a quote never closed", wLinii + "\"a", true},
        {"an empty file", ""},
        {"blank lines only", "\r\n\r\n\r\n"},
    };
    for (const auto& p : przypadki) {
        for (bool zEksportu : {false, true}) {
            SCOPED_TRACE(std::string(p.opis) + (zEksportu ? ", from the bank's list" : ""));
            ZapiszPlik(paczka, p.bajty);
            const WidokWzorcowy wzor = WidokPoRekordach(CzytajPaczke(paczka), paczka, zEksportu);
            const WidokPaczki widok = CzytajWidokPaczki(paczka, {2020, 7, 1}, zEksportu);
            ASSERT_EQ(widok.wiersze.size(), wzor.wiersze.size());
            for (qsizetype w = 0; w < wzor.wiersze.size(); ++w)
                EXPECT_EQ(widok.wiersze[w], wzor.wiersze[w]) << w;
            QList<int> kolumny;
            for (int k = 0; k < KolumnSiatkiPaczki; ++k)
                kolumny << k;
            const QStringList najdluzsze = widok.wiersze.najdluzsze(kolumny);
            for (int k = 0; k < KolumnSiatkiPaczki; ++k)
                EXPECT_EQ(najdluzsze[k], wzor.najdluzszy(k)) << k;
            EXPECT_EQ(widok.splacono, wzor.splacono);
            ASSERT_TRUE(widok.paczka);
            EXPECT_EQ(widok.paczka->status, StanPaczki(wzor.wiersze.size(), wzor.zamknieta));
            EXPECT_EQ(wzor.komunikat.has_value(), p.uszkodzony);
            EXPECT_EQ(widok.komunikat.has_value(), wzor.komunikat.has_value());
            if (widok.komunikat && wzor.komunikat) {
                EXPECT_EQ(widok.komunikat->tresc, wzor.komunikat->tresc);
                EXPECT_EQ(widok.komunikat->tytul, wzor.komunikat->tytul);
            }
        }
    }
}

// The grid draws a row from the file until it is edited or deleted; a deleted row's followers keep their
// running numbers until the package is shown again, and an edited one shows what the edit left.
TEST_F(WidokPaczkiTest, EditedAndDeletedRowsAreShownAsTheGridLeftThem) {
    WierszePaczki wiersze = WidokZListy(dane, paczka).wiersze;
    const QStringList trzeci = wiersze[2];
    QStringList zmieniony = wiersze[1];
    zmieniony[7] = "Kaucja";
    wiersze.zamien(1, zmieniony);
    wiersze.usun(0);
    ASSERT_EQ(wiersze.size(), 2);
    EXPECT_EQ(wiersze[0], zmieniony);
    EXPECT_EQ(wiersze[1], trzeci);
    EXPECT_EQ(wiersze.tekst(1, 0), "3");
    EXPECT_EQ(wiersze.tekst(2, 0), "");  // past the rows
    EXPECT_EQ(wiersze.tekst(0, 28), ""); // past the columns
    QStringList numery;
    for (const QStringList& w : wiersze)
        numery << w[0];
    EXPECT_EQ(numery, (QStringList{"2", "3"}));
}

// A figure column is fitted to the one text najdluzsze finds from the items' lengths: it must be as long as
// the longest cell, the worked-out rest (negative, with one or two decimals) and an edited row included.
TEST_F(WidokPaczkiTest, LongestTextOfAColumnIsAsLongAsItsLongestCell) {
    QByteArray b = BajtyPliku(paczka);
    b.replace("\"20,25\"", "\"50,5\"");                       // a rest of -0,5
    b.replace("\"1230,00\"\r\n\"0\"", "\"1229,9\"\r\n\"0\""); // of 0,1
    ZapiszPlik(paczka, b);
    for (bool zEksportu : {false, true}) {
        SCOPED_TRACE(zEksportu);
        WierszePaczki wiersze = CzytajWidokPaczki(paczka, {2020, 7, 1}, zEksportu).wiersze;
        QList<int> kolumny;
        for (int k = KolumnSiatkiPaczki; k >= 0; --k) // in any order, and one past the columns
            kolumny << k;
        for (int zmiana = 0; zmiana < 2; ++zmiana) {
            const QStringList najdluzsze = wiersze.najdluzsze(kolumny);
            ASSERT_EQ(najdluzsze.size(), kolumny.size());
            for (qsizetype i = 0; i < kolumny.size(); ++i) {
                qsizetype najdluzszy = 0;
                for (qsizetype w = 0; w < wiersze.size(); ++w)
                    najdluzszy = qMax(najdluzszy, wiersze.tekst(w, kolumny[i]).size());
                EXPECT_EQ(najdluzsze[i].size(), najdluzszy) << kolumny[i] << " " << zmiana;
            }
            QStringList dluzszy = wiersze[0];
            for (QString& komorka : dluzszy)
                komorka += QString::fromUtf8("ąę—12345");
            wiersze.zamien(0, dluzszy);
        }
    }
    EXPECT_EQ(CzytajWidokPaczki(paczka, {2020, 7, 1}, false).wiersze.najdluzsze({10, 0}),
              (QStringList{"-0,5", "1"}));
}
} // namespace
