/*
 * Exercises the MM numbering window against a temporary data folder created for each test. A test
 * copies or writes a NumP table there, opens the window through the window registry, answers
 * scripted prompts and messages, clicks grid cells and buttons, then compares the grid and the
 * file's bytes with fixtures. The fixed clock starts on 15 March 2024, so the year's table is
 * NumP24.dat. SetUp must point Zm().SciezkaDanych at the folder and set DataDzis before any window
 * opens. Expected dialogs are queued on okna before the action that raises them and are checked
 * with sprawdzWszystkie after it.
 */
#include "transfers/frmNumeracjaMM.h"
#include "shared/Zegar.h"
#include "shared/ZegarStaly.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/Siatka.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/SkryptOkien.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// Message expected when a typed number is refused; %1 is replaced by exactly what was typed,
// spaces and all.
const QString BlednyNumer =
    "Numer paczki i przelewu musi być liczbą całkowitą od 0 do 999999999, wpisaną samymi "
    "cyframi.\nWpisano: \"%1\"\nNumer w tabeli pozostaje bez zmian.";

// The members are built before SetUp runs, so the clock and the temporary folder already exist
// when SetUp reads them.
class frmNumeracjaMMTest : public ::testing::Test {
  protected:
    // Shared state is zeroed first so nothing from a previous test leaks into the paths or dates
    // set next.
    void SetUp() override {
        ZerujStan();
        Zm().SciezkaDanych = katalog.path();
        Zm().DataDzis = DataDzisTekst();
    }
    // Windows are released before the state is zeroed, so no open window still refers to a folder
    // or date that is being reset.
    void TearDown() override {
        RejestrOkien::ZwolnijWszystkie();
        ZerujStan();
    }

    // The name stays NumP24 even after a test moves the clock, so TableOfTheYearFollowsTodaysDate
    // can check that the old year's file is left alone.
    QString plik() const { return katalog.filePath("NumP24.dat"); }
    void wgraj(const QString& fixture) const {
        // QFile::copy does not overwrite an existing file, so a test that loads a second fixture
        // must remove the first copy beforehand. A failed ASSERT here returns only from this
        // helper.
        ASSERT_TRUE(QFile::copy(Fixture("transfers/" + fixture), plik()));
        // Makes the copy owner-writable whatever permissions the fixture had, so a save from the
        // window can replace it.
        QFile(plik()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QByteArray oczekiwane(const QString& fixture) const {
        return BajtyPliku(Fixture("transfers/" + fixture));
    }

    // Opens or brings up the registry's frmNumeracjaMM and gives it a fixed size before any cell
    // is clicked.
    frmNumeracjaMM& otworz() {
        frmNumeracjaMM& okno = RejestrOkien::Pokaz<frmNumeracjaMM>();
        okno.resize(900, 600);
        return okno;
    }
    // Looks the control up by object name in the open window and throws instead of returning null,
    // so a missing control fails the test with its name; a window must already be open.
    template <class T> T& kontrolka(const QString& nazwa) {
        T* k = RejestrOkien::Okno<frmNumeracjaMM>().findChild<T*>(nazwa);
        if (!k) throw std::runtime_error("brak kontrolki " + nazwa.toStdString());
        return *k;
    }
    Siatka& siatka() { return kontrolka<Siatka>("MSFlexGrid2"); }
    // Row 0 is the header row and months start at row 1, as wiersz(0) returning the column titles
    // shows.
    QString komorka(int wiersz, int kolumna) { return siatka().TextMatrix(wiersz, kolumna); }
    QStringList wiersz(int r) {
        QStringList w;
        for (int c = 0; c < siatka().Cols(); ++c)
            w << komorka(r, c);
        return w;
    }
    // Takes the grid's row numbering, where the header is row 0, so the QTableWidget item is one
    // row lower: kliknijKomorke(2, 2) clicks item(1, 2). The MouseRow and MouseCol checks confirm
    // that the grid maps the click back to the same numbering.
    void kliknijKomorke(int wiersz, int kolumna) {
        Siatka& s = siatka();
        QTableWidgetItem* k = s.item(wiersz - 1, kolumna);
        ASSERT_NE(k, nullptr);
        s.scrollToItem(k);
        QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, s.visualItemRect(k).center());
        ASSERT_EQ(s.MouseRow(), wiersz);
        ASSERT_EQ(s.MouseCol(), kolumna);
    }
    void kliknij(const QString& przycisk) { kontrolka<QAbstractButton>(przycisk).click(); }

    // Test dates derive from this clock; ustawTeraz moves it within a test.
    ZegarStaly zegar{QDateTime(QDate(2024, 3, 15), QTime(9, 0))};
    // Each test gets its own folder, and the folder and its contents are deleted when the fixture
    // is destroyed.
    QTemporaryDir katalog;
    SkryptOkien okna;
};

// The caption's year comes from today's date, and the header row is expected bold, centred and in
// one colour in every one of the seven columns.
TEST_F(frmNumeracjaMMTest, CaptionGridHeaderAndControlsAreTheProgramsOwn) {
    wgraj("frmNumeracjaMM_tabela.dat");
    const frmNumeracjaMM& okno = otworz();
    EXPECT_EQ(okno.windowTitle(), "Numeracja dokumentów MM w 2024r.");
    EXPECT_EQ(kontrolka<QLabel>("Label1").text(), "Numeracja miesięczna = m , ciągła = c");
    EXPECT_EQ(kontrolka<QAbstractButton>("cmdZapiszZmiany").text(), "&Zapisz zmiany");
    EXPECT_EQ(kontrolka<QAbstractButton>("cmdKoniec").text(), "&Koniec");

    Siatka& s = siatka();
    ASSERT_EQ(s.Cols(), 7);
    EXPECT_EQ(wiersz(0), QStringList({"Nr.kol", "PoczatPaczk", "KoniecPacz", "PoczatPrzel", "KoniecPrzel",
                                      "TypNumerac", ""}));
    for (int c = 0; c < 7; ++c) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(s.CellFontBold(0, c));
        EXPECT_EQ(s.CellForeColor(0, c), 255u);
        EXPECT_EQ(s.CellAlignment(0, c), Wyrownanie::DoSrodka);
    }
    // Widths are kept in pixels, so twips come back to the nearest pixel.
    EXPECT_NEAR(s.ColWidth(0), 600, 15);
    for (int c = 1; c <= 5; ++c)
        EXPECT_NEAR(s.ColWidth(c), 1100, 15) << c;
    // Only the month column stays fixed when the grid scrolls sideways.
    EXPECT_EQ(s.FixedCols(), 1);
}

// Thirteen rows are the header plus twelve months; txtWskaznik shows December's type "m" although
// the other months shown here are "c".
TEST_F(frmNumeracjaMMTest, LoadShowsTheTwelveMonthsAndDecembersType) {
    wgraj("frmNumeracjaMM_tabela.dat");
    otworz();
    ASSERT_EQ(siatka().Rows(), 13);
    EXPECT_EQ(wiersz(1), QStringList({"1", "1", "4", "1", "40", "c", ""}));
    EXPECT_EQ(wiersz(3), QStringList({"3", "1", "2", "1", "9", "c", ""}));
    EXPECT_EQ(wiersz(12), QStringList({"12", "0", "0", "0", "0", "m", ""}));
    EXPECT_EQ(kontrolka<PoleTekstowe>("txtWskaznik").text(), "m");
    EXPECT_EQ(Zm().PlikNumeracji, plik());
    // Loading leaves the file byte for byte as it was.
    EXPECT_EQ(BajtyPliku(plik()), oczekiwane("frmNumeracjaMM_tabela.dat"));
}

// No file is copied in, so opening creates the year's table with twelve zeroed monthly rows
// matching nump_m.dat, and no message is scripted.
TEST_F(frmNumeracjaMMTest, MissingTableIsCreatedMonthlyAndShownWithoutAWord) {
    otworz();
    EXPECT_EQ(BajtyPliku(plik()), oczekiwane("nump_m.dat"));
    ASSERT_EQ(siatka().Rows(), 13);
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(wiersz(r), QStringList({QString::number(r), "0", "0", "0", "0", "m", ""})) << r;
    EXPECT_EQ(kontrolka<PoleTekstowe>("txtWskaznik").text(), "m");
}

TEST_F(frmNumeracjaMMTest, TableOfTheYearFollowsTodaysDate) {
    // The clock moves before DataDzis is recomputed, so the window sees 2 January 2025.
    zegar.ustawTeraz(QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
    Zm().DataDzis = DataDzisTekst();
    wgraj("frmNumeracjaMM_tabela.dat");
    EXPECT_EQ(otworz().windowTitle(), "Numeracja dokumentów MM w 2025r.");
    EXPECT_TRUE(QFile::exists(katalog.filePath("NumP25.dat")));
    // The 2024 table copied in beforehand is neither read nor changed when the 2025 table is made.
    EXPECT_EQ(BajtyPliku(plik()), oczekiwane("frmNumeracjaMM_tabela.dat"));
}

// The cut fixture holds seven months, so the grid has eight rows, and txtWskaznik shows the type
// of the last row read.
TEST_F(frmNumeracjaMMTest, CutTableShowsWhatWasReadAndIsNeverWrittenBackFromIt) {
    wgraj("frmNumeracjaMM_ucieta.dat");
    okna.komunikatZawierajacy(OpisUszkodzonejNumeracji(plik())).ikona(Ikona::Krytyczna);
    otworz();
    okna.sprawdzWszystkie();
    ASSERT_EQ(siatka().Rows(), 8);
    EXPECT_EQ(wiersz(7), QStringList({"7", "0", "0", "0", "0", "c", ""}));
    EXPECT_EQ(kontrolka<PoleTekstowe>("txtWskaznik").text(), "c");

    // Writing twelve months from seven rows would lose five of them.
    okna.komunikatZawierajacy("nie została wczytana w całości")
        .ikona(Ikona::Krytyczna)
        .tytul("Numeracja nie zapisana");
    kliknij("cmdZapiszZmiany");
    okna.sprawdzWszystkie();
    EXPECT_EQ(BajtyPliku(plik()), oczekiwane("frmNumeracjaMM_ucieta.dat"));
}

// One blank or stray line among the months shifted every later month in the grid, and the save wrote the
// shift into the table without a word.
TEST_F(frmNumeracjaMMTest, ShiftedTableIsShownWithAMessageAndNeverSaved) {
    // lipiec is the offset just after the CRLF that ends June, where the line "7," begins; the +2
    // skips the CRLF itself.
    const QByteArray tabela = oczekiwane("frmNumeracjaMM_tabela.dat");
    const qsizetype lipiec = tabela.indexOf("\r\n7,") + 2;
    for (const char* wstawka : {"\r\n", "xx\r\n"}) {
        SCOPED_TRACE(wstawka);
        // insert changes the array in place, so it works on a copy and tabela stays the clean
        // table for the next round.
        const QByteArray dane = QByteArray(tabela).insert(lipiec, wstawka);
        ZapiszPlik(plik(), dane);
        okna.komunikat(
                OpisUszkodzonejNumeracji(plik()) +
                "\nTabela jest pokazana tak, jak ją odczytano; nie zostanie zapisana z tego okna, dopóki "
                "plik nie zostanie naprawiony.")
            .ikona(Ikona::Krytyczna)
            .przyciski(Przyciski::OK)
            .tytul("Uszkodzona numeracja paczek");
        otworz();
        okna.sprawdzWszystkie();
        EXPECT_EQ(wiersz(6), QStringList({"6", "0", "0", "0", "0", "c", ""}));
        // The inserted line sits in row 7, so July and the months after it are shown one row
        // lower.
        EXPECT_NE(wiersz(7).first(), "7"); // shown as read
        okna.komunikat(OpisUszkodzonejNumeracji(plik()) + "\nZmiany nie zostały zapisane.")
            .ikona(Ikona::Krytyczna)
            .tytul("Numeracja nie zapisana");
        kliknij("cmdZapiszZmiany");
        okna.sprawdzWszystkie();
        EXPECT_EQ(BajtyPliku(plik()), dane);
        // Releasing the window makes the next round's otworz read the file again.
        RejestrOkien::ZwolnijWszystkie();
    }
}

// A table with a line past December could not be saved at all.
TEST_F(frmNumeracjaMMTest, RowsPastDecemberAreLeftOutOfTheSave) {
    // A fourteenth line numbered 13 is appended after December of a complete table.
    ZapiszPlik(plik(), BajtyPliku(Fixture("transfers/frmNumeracjaMM_tabela.dat")) + "13,5,6,7,8,\"c\"\r\n");
    otworz();
    ASSERT_EQ(siatka().Rows(), 14);
    EXPECT_EQ(wiersz(13), QStringList({"13", "5", "6", "7", "8", "c", ""}));
    // The prompt for row 2 is answered "6", turning that row's end package from 3 into 6.
    okna.zapytanieZawierajace("\n2.").wpisz("6");
    kliknijKomorke(2, 2);
    kliknij("cmdZapiszZmiany");
    okna.sprawdzWszystkie();
    // The single dialog shown is the prompt, so the save itself raised no message.
    EXPECT_EQ(okna.pokazane().size(), 1u) << "no message after the save";
    QByteArray oczekiwany = oczekiwane("frmNumeracjaMM_tabela.dat");
    oczekiwany.replace("2,1,3,1,25,", "2,1,6,1,25,");
    EXPECT_EQ(BajtyPliku(plik()), oczekiwany);
    // After the save the grid is shown again from the saved twelve months, so the extra row is
    // gone.
    EXPECT_EQ(siatka().Rows(), 13);
}

// Each case clicks one column of row 2 in turn, so a later prompt's second line reflects an answer
// given in an earlier case.
TEST_F(frmNumeracjaMMTest, ClickedCellIsAskedForWithItsColumnsPromptAndTitle) {
    wgraj("frmNumeracjaMM_tabela.dat");
    otworz();
    const struct {
        int kolumna;
        const char* pytanie;
        const char* tytul;
        const char* wpisane;
        const char* pokazane;
    } przypadki[] = {
        {1, "Wpisz nowy nr początkowy !\n2.1\nNumer zmieniany = 1",
         "Zmiana nr początkowego Paczki! pozycja 2", "0", "0"},
        // Column 1 has just changed, and the second line shows it.
        {2, "Wpisz nowy nr końcowy !\n2.0\nNumer zmieniany = 3", "Zmiana nr końcowego Paczki! pozycja 2", "7",
         "7"},
        {3, "Wpisz nowy nr początkowy Przelewu!\n2.0\nNumer zmieniany = 1",
         "Zmiana nr początkowego Przelewu! pozycja 2", " 2 ", "2"},
        {4, "Wpisz nowy nr końcowy Przelewu !\n2.0\nNumer zmieniany = 25",
         "Zmiana nr końcowego Przelewu! pozycja 2", "0031", "31"},
        {5, "Wpisz kod numeracji m lub c !\n2.0\nwartość zmieniana = c", "Zmiana kodu numeracji ! pozycja 2",
         "m", "m"},
    };
    // For each case the prompt's text, title and empty default are queued with the answer to type,
    // before the click that raises the prompt.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kolumna);
        okna.zapytanie(QString::fromUtf8(p.pytanie))
            .tytul(QString::fromUtf8(p.tytul))
            .domyslne("")
            .wpisz(p.wpisane);
        kliknijKomorke(2, p.kolumna);
        okna.sprawdzWszystkie();
        EXPECT_EQ(komorka(2, p.kolumna), QString::fromUtf8(p.pokazane));
    }
    // The surrounding spaces of " 2 " and the leading zeros of "0031" are dropped before the
    // number is shown.
    EXPECT_EQ(wiersz(2), QStringList({"2", "0", "7", "2", "31", "m", ""}));
    // Nothing reaches the file before the save.
    EXPECT_EQ(BajtyPliku(plik()), oczekiwane("frmNumeracjaMM_tabela.dat"));
}

// Column 0 holds the month, column 6 is empty, and the click on the header hits column 2's
// section; none of these may raise a prompt.
TEST_F(frmNumeracjaMMTest, MonthAndEmptyColumnsAndTheHeaderAreNotEdited) {
    wgraj("frmNumeracjaMM_tabela.dat");
    otworz();
    kliknijKomorke(5, 0);
    kliknijKomorke(5, 6);
    QHeaderView* naglowek = siatka().horizontalHeader();
    QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {},
                      QPoint(naglowek->sectionViewportPosition(2) + 5, naglowek->height() / 2));
    EXPECT_TRUE(okna.pokazane().empty());
    EXPECT_EQ(wiersz(5), QStringList({"5", "0", "0", "0", "0", "c", ""}));
}

// A number the table cannot hold was saved as 0 or as its leading digits, without a word.
TEST_F(frmNumeracjaMMTest, NumberThatIsNotWholeAndAtLeastZeroIsRefusedAndTheCellKept) {
    // Every answer is typed into the end-transfer cell of January, whose "40" must survive each
    // refusal.
    wgraj("frmNumeracjaMM_tabela.dat");
    otworz();
    // These cover a sign, both decimal marks, trailing and lone letters, a single space, a plus
    // sign, one past 999999999, one past the 32-bit int range, and a digit outside ASCII.
    for (const char* wpisane :
         {"-1", "1,5", "1.5", "3x", "abc", " ", "+3", "1000000000", "2147483648", "١"}) {
        SCOPED_TRACE(wpisane);
        okna.zapytanieZawierajace("Wpisz nowy nr końcowy Przelewu !").wpisz(QString::fromUtf8(wpisane));
        okna.komunikat(BlednyNumer.arg(QString::fromUtf8(wpisane)))
            .ikona(Ikona::Wykrzyknik)
            .przyciski(Przyciski::OK)
            .tytul("Błędny numer");
        kliknijKomorke(1, 4);
        okna.sprawdzWszystkie();
        EXPECT_EQ(komorka(1, 4), "40");
    }
}

// An empty answer was refused as a wrong number, so a cell could not be emptied.
TEST_F(frmNumeracjaMMTest, EmptyAnswerEmptiesTheNumberCellAndTheSaveStoresZero) {
    // An empty answer is taken as "empty the cell" rather than refused, unlike the single space in
    // the test above.
    wgraj("frmNumeracjaMM_tabela.dat");
    otworz();
    for (int kolumna = 1; kolumna <= 4; ++kolumna) {
        SCOPED_TRACE(kolumna);
        okna.zapytanieZawierajace("\n1.").wpisz("");
        kliknijKomorke(1, kolumna);
        okna.sprawdzWszystkie();
        EXPECT_EQ(komorka(1, kolumna), "");
    }
    // Four dialogs means only the four prompts were shown, with no error message.
    EXPECT_EQ(okna.pokazane().size(), 4u) << "no message for an empty answer";
    kliknij("cmdZapiszZmiany");
    // After the save the grid is shown again with zeros where the cells were emptied.
    EXPECT_EQ(wiersz(1), QStringList({"1", "0", "0", "0", "0", "c", ""}));
    EXPECT_TRUE(BajtyPliku(plik()).startsWith("1,0,0,0,0,\"c\"\r\n2,1,3,1,25,\"c\"\r\n"));
}

// Cancel used to empty the cell, and the next save stored 0 there.
TEST_F(frmNumeracjaMMTest, CancelLeavesTheCellAsItWas) {
    // The prompt pattern "\n1.1\n" stays valid for every column only because each cancel leaves
    // column 1 of row 1 at 1.
    wgraj("frmNumeracjaMM_tabela.dat");
    otworz();
    for (int kolumna = 1; kolumna <= 5; ++kolumna) {
        SCOPED_TRACE(kolumna);
        okna.zapytanieZawierajace("\n1.1\n").anuluj();
        kliknijKomorke(1, kolumna);
        okna.sprawdzWszystkie();
    }
    EXPECT_EQ(wiersz(1), QStringList({"1", "1", "4", "1", "40", "c", ""}));
    kliknij("cmdZapiszZmiany");
    // Saving the untouched grid reproduces the fixture exactly.
    EXPECT_EQ(BajtyPliku(plik()), oczekiwane("frmNumeracjaMM_tabela.dat"));
}

TEST_F(frmNumeracjaMMTest, TypedTypeLosesItsDoubleQuotes) {
    // The typed type is not checked against m or c: only double quotes are changed, each into two
    // apostrophes.
    wgraj("frmNumeracjaMM_tabela.dat");
    otworz();
    const std::pair<const char*, const char*> przypadki[] = {
        {"c\"", "c''"}, {"\"", "''"}, {"m", "m"}, {"x", "x"}, {"", ""},
    };
    for (const auto& [wpisane, pokazane] : przypadki) {
        SCOPED_TRACE(wpisane);
        okna.zapytanieZawierajace("Wpisz kod numeracji m lub c !").wpisz(QString::fromUtf8(wpisane));
        kliknijKomorke(12, 5);
        okna.sprawdzWszystkie();
        EXPECT_EQ(komorka(12, 5), QString::fromUtf8(pokazane));
    }
}

// The edits cover a number set to zero, a plain number, a number with a leading zero and a type
// with a quote; row 12's type "c\"" is saved and shown as c''.
TEST_F(frmNumeracjaMMTest, SaveWritesEveryMonthFromTheGridAndShowsTheTableAgain) {
    wgraj("frmNumeracjaMM_tabela.dat");
    otworz();
    const struct {
        int wiersz;
        int kolumna;
        const char* wpisane;
    } zmiany[] = {{1, 1, "0"}, {3, 2, "3"}, {3, 4, "012"}, {12, 5, "c\""}};
    for (const auto& z : zmiany) {
        okna.zapytanieZawierajace(QStringLiteral("\n%1.").arg(z.wiersz)).wpisz(z.wpisane);
        kliknijKomorke(z.wiersz, z.kolumna);
    }
    okna.sprawdzWszystkie();
    kliknij("cmdZapiszZmiany");
    // As many dialogs as edits means the save added no message of its own.
    EXPECT_EQ(okna.pokazane().size(), std::size(zmiany)) << "no message after the save";
    EXPECT_EQ(BajtyPliku(plik()), oczekiwane("frmNumeracjaMM_po_zmianach.dat"));
    EXPECT_EQ(wiersz(3), QStringList({"3", "1", "3", "1", "12", "c", ""}));
    EXPECT_EQ(wiersz(12), QStringList({"12", "0", "0", "0", "0", "c''", ""}));
    ASSERT_EQ(siatka().Rows(), 13);
    // The year's type shown below the grid is what was loaded; the months carry their own.
    EXPECT_EQ(kontrolka<PoleTekstowe>("txtWskaznik").text(), "m");
}

// Each fixture must round-trip unchanged; the file is removed first because wgraj cannot copy over
// an existing one.
TEST_F(frmNumeracjaMMTest, SaveRightAfterLoadWritesTheSameTable) {
    for (const char* fixture : {"frmNumeracjaMM_tabela.dat", "nump_m.dat"}) {
        SCOPED_TRACE(fixture);
        QFile::remove(plik());
        wgraj(fixture);
        otworz();
        kliknij("cmdZapiszZmiany");
        EXPECT_EQ(BajtyPliku(plik()), oczekiwane(fixture));
        RejestrOkien::ZwolnijWszystkie();
    }
}

// A stray NumPT24.dat in the folder must neither be read into the grid nor copied over the table
// by the save.
TEST_F(frmNumeracjaMMTest, LeftoverCopyOfAnInterruptedSaveDoesNotGetIntoTheTable) {
    wgraj("frmNumeracjaMM_tabela.dat");
    ZapiszPlik(katalog.filePath("NumPT24.dat"), "1,9,9,9,9,\"x\"\r\n");
    otworz();
    kliknij("cmdZapiszZmiany");
    EXPECT_EQ(BajtyPliku(plik()), oczekiwane("frmNumeracjaMM_tabela.dat"));
}

// The table is replaced by a directory of the same name after the edit, so the save cannot write
// the file.
TEST_F(frmNumeracjaMMTest, TableThatCannotBeRewrittenIsReportedAndTheEditsStay) {
    wgraj("frmNumeracjaMM_tabela.dat");
    otworz();
    okna.zapytanieZawierajace("\n3.").wpisz("5");
    kliknijKomorke(3, 2);
    // Something of the table's name that is no file stands in the way of the new copy.
    ASSERT_TRUE(QFile::remove(plik()));
    ASSERT_TRUE(QDir(katalog.path()).mkdir("NumP24.dat"));
    okna.komunikat(QStringLiteral("Tabela numeracji %1 nie została zapisana.\n%2\n"
                                  "Plik pozostaje taki, jaki był przed zapisem.")
                       .arg(plik(), TekstBrakuDostepu(plik())))
        .ikona(Ikona::Krytyczna)
        .tytul("Numeracja nie zapisana");
    kliknij("cmdZapiszZmiany");
    okna.sprawdzWszystkie();
    // The directory is still in place and the edit is kept in the grid after the refused save.
    EXPECT_TRUE(QFileInfo(plik()).isDir());
    EXPECT_EQ(komorka(3, 2), "5");
}

// On a full disk the save left NumP at 0 bytes and said nothing.
TEST_F(frmNumeracjaMMTest, SaveOnAFullDiskIsReportedAndTheTableStaysAsItWas) {
    // The lambda runs against each full-disk setup that SprawdzNaPelnychDyskach prepares, with the
    // table placed in dysk.folder as the tabela fixture.
    SprawdzNaPelnychDyskach(
        katalog.path(), "NumP24.dat", oczekiwane("frmNumeracjaMM_tabela.dat"), [&](const PelnyDysk& dysk) {
            Zm().SciezkaDanych = dysk.folder;
            otworz();
            okna.zapytanieZawierajace("\n3.").wpisz("5");
            kliknijKomorke(3, 2);
            // The handle returned by zapelnij is held until the lambda ends, so the save runs
            // while it is alive.
            const std::shared_ptr<void> pelny = dysk.zapelnij();
            okna.komunikat(QStringLiteral("Tabela numeracji %1 nie została zapisana.\n%2\n"
                                          "Plik pozostaje taki, jaki był przed zapisem.")
                               .arg(QDir(dysk.folder).filePath("NumP24.dat"),
                                    TekstPelnegoDysku(QDir(dysk.folder).filePath("NumP24.dat"))))
                .ikona(Ikona::Krytyczna)
                .tytul("Numeracja nie zapisana");
            kliknij("cmdZapiszZmiany");
            okna.sprawdzWszystkie();
            EXPECT_EQ(komorka(3, 2), "5"); // the edits stay for another try
            RejestrOkien::ZwolnijWszystkie();
        });
}

// Koniec unloads the window without saving, so reopening reads the file again and shows the old
// end package 2.
TEST_F(frmNumeracjaMMTest, EndDropsUnsavedEdits) {
    wgraj("frmNumeracjaMM_tabela.dat");
    otworz();
    okna.zapytanieZawierajace("\n3.").wpisz("8");
    kliknijKomorke(3, 2);
    kliknij("cmdKoniec");
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmNumeracjaMM>());
    EXPECT_EQ(BajtyPliku(plik()), oczekiwane("frmNumeracjaMM_tabela.dat"));
    otworz();
    EXPECT_EQ(komorka(3, 2), "2");
}
} // namespace
