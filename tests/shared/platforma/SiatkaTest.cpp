/*
 * Tests a grid built on QTableWidget whose row numbers put the column header at row 0 and data
 * from row 1, so grid row r is table item row r - 1. Rows come from tab-separated strings, string
 * lists or bulk adds, and can be removed or sorted, with numbers compared as numbers and texts in
 * Polish order. Cells take colours as BGR integers and an alignment chosen from their content.
 * Widths are set in twips but widened to fit the header and the first rows' contents. Row 0 can
 * never be removed, and the current or selected row reads -1 when it would fall on the header or
 * on nothing.
 */
#include "shared/platforma/Siatka.h"
#include "support/WypisQt.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Reads one column of the data rows only, skipping the header at row 0, so the expected lists hold
// data values alone.
QStringList Kolumna(const Siatka& s, int kolumna) {
    QStringList wynik;
    for (int w = 1; w < s.Rows(); ++w)
        wynik << s.TextMatrix(w, kolumna);
    return wynik;
}

class SiatkaTest : public ::testing::Test {
  protected:
    // Three columns with their header texts at row 0, so each test starts with the header row
    // only.
    SiatkaTest() {
        siatka.setCols(3);
        siatka.setTextMatrix(0, 0, QStringLiteral("Lp"));
        siatka.setTextMatrix(0, 1, QStringLiteral("Nazwa"));
        siatka.setTextMatrix(0, 2, QStringLiteral("Kwota"));
    }
    Siatka siatka;
};

TEST_F(SiatkaTest, NaglowekToWiersz0) {
    EXPECT_EQ(siatka.Rows(), 1);
    EXPECT_EQ(siatka.TextMatrix(0, 1), QStringLiteral("Nazwa"));
    // setRows(3) adds two data rows below the header, and their untouched cells read as an empty
    // QString.
    siatka.setRows(3);
    EXPECT_EQ(siatka.Rows(), 3);
    siatka.setTextMatrix(2, 1, QStringLiteral("Żabka"));
    EXPECT_EQ(siatka.TextMatrix(2, 1), QStringLiteral("Żabka"));
    EXPECT_EQ(siatka.TextMatrix(1, 1), QString());
    siatka.setRows(0); // the header row cannot go
    EXPECT_EQ(siatka.Rows(), 1);
    EXPECT_EQ(siatka.TextMatrix(0, 2), QStringLiteral("Kwota"));
}

TEST_F(SiatkaTest, AddItemRozdzielaPolaTabulatorem) {
    EXPECT_TRUE(siatka.AddItem(QStringLiteral("1\tAlfa\t10,50")));
    EXPECT_TRUE(siatka.AddItem(QStringLiteral("2\tBeta"))); // missing fields stay empty
    EXPECT_TRUE(siatka.AddItem(QStringLiteral("3\tGamma\t7\tnadmiar")));
    // A string is split at tabs: fields past the column count are dropped and missing ones stay
    // empty. The second argument inserts at that grid row, so 1 puts the row right under the
    // header and shifts Alfa down to row 2.
    EXPECT_TRUE(siatka.AddItem(QStringLiteral("0\tNa początek"), 1));
    EXPECT_EQ(siatka.Rows(), 5);
    EXPECT_EQ(Kolumna(siatka, 1), (QStringList{"Na początek", "Alfa", "Beta", "Gamma"}));
    EXPECT_EQ(Kolumna(siatka, 2), (QStringList{"", "10,50", "", "7"}));
    EXPECT_FALSE(siatka.AddItem(QStringLiteral("x"), 0)); // not above the header
    // Row 7 is past the last of 5 rows, so nothing is inserted there either.
    EXPECT_FALSE(siatka.AddItem(QStringLiteral("x"), 7));
    EXPECT_EQ(siatka.Rows(), 5);
}

// The windows must be able to empty a list, down to its last data row.
TEST_F(SiatkaTest, RemoveItemKazdegoWierszaTakzeOstatniego) {
    for (const char* t : {"1\tA", "2\tB", "3\tC"})
        siatka.AddItem(QString::fromUtf8(t));
    // Removing grid row 2 (B) closes the gap, so C moves up to row 2 and the next RemoveItem(2)
    // removes it.
    EXPECT_TRUE(siatka.RemoveItem(2));
    EXPECT_EQ(Kolumna(siatka, 1), (QStringList{"A", "C"}));
    EXPECT_TRUE(siatka.RemoveItem(2));
    EXPECT_TRUE(siatka.RemoveItem(1));
    EXPECT_EQ(siatka.Rows(), 1);
    EXPECT_EQ(siatka.TextMatrix(0, 1), QStringLiteral("Nazwa"));
    // Row 0 is the header, and row 1 no longer exists once the last data row is gone, so both
    // calls fail.
    EXPECT_FALSE(siatka.RemoveItem(0));
    EXPECT_FALSE(siatka.RemoveItem(1));
}

TEST_F(SiatkaTest, WyczyscDoNaglowkaZostawiaNaglowek) {
    siatka.AddItem(QStringLiteral("1\tA"));
    siatka.AddItem(QStringLiteral("2\tB"));
    // Drops every data row but keeps the header texts, so the next AddItem lands at row 1 again.
    siatka.WyczyscDoNaglowka();
    EXPECT_EQ(siatka.Rows(), 1);
    EXPECT_EQ(siatka.TextMatrix(0, 0), QStringLiteral("Lp"));
    siatka.AddItem(QStringLiteral("1\tC"));
    EXPECT_EQ(siatka.TextMatrix(1, 1), QStringLiteral("C"));
}

struct PrzypadekSortowania {
    const char* opis;
    QStringList wartosci;
    bool rosnaco;
    QStringList oczekiwane;
};

class SortowanieSiatki : public ::testing::TestWithParam<PrzypadekSortowania> {};

TEST_P(SortowanieSiatki, LiczbyJakoLiczby) {
    Siatka siatka;
    for (const QString& w : GetParam().wartosci)
        siatka.AddItem(QStringLiteral("\t") + w);
    // Values that read as numbers, with a decimal comma or point, sort as numbers ahead of texts.
    // So 25.4 comes before 25,5, and 2 before 10 before a, while descending gives 100, 25,5, 9.
    siatka.Sort(1, GetParam().rosnaco);
    EXPECT_EQ(Kolumna(siatka, 1), GetParam().oczekiwane) << GetParam().opis;
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, SortowanieSiatki,
    ::testing::Values(
        // As texts "100" would come before "9".
        PrzypadekSortowania{
            "liczby", {"100", "9", "25,5", "-3", "25.4"}, true, {"-3", "9", "25.4", "25,5", "100"}},
        PrzypadekSortowania{"malejąco", {"100", "9", "25,5"}, false, {"100", "25,5", "9"}},
        PrzypadekSortowania{"liczby przed tekstem", {"b", "10", "a", "2"}, true, {"2", "10", "a", "b"}},
        PrzypadekSortowania{"polski porządek bez wielkości liter",
                            {"mielec", "Łódź", "lublin", "Zamość", "Ćmielów", "cieszyn"},
                            true,
                            {"cieszyn", "Ćmielów", "lublin", "Łódź", "mielec", "Zamość"}},
        PrzypadekSortowania{
            "daty to tekst", {"02-01-2024", "01-02-2024"}, true, {"01-02-2024", "02-01-2024"}}));

// Rows with equal keys keep their order, and each row's hidden key moves with it.
TEST_F(SiatkaTest, SortStabilnyIDaneWierszaIdaZaWierszem) {
    const struct {
        const char* tekst;
        int klucz;
    } wiersze[] = {{"1\tB\t5", 101}, {"2\tA\t5", 102}, {"3\tC\t1,5", 103}, {"4\tD\t5", 104}};
    for (const auto& w : wiersze) {
        siatka.AddItem(QString::fromUtf8(w.tekst));
        // setRowData attaches to the grid row just added, Rows() - 1, a key that no cell shows.
        siatka.setRowData(siatka.Rows() - 1, w.klucz);
    }
    siatka.Sort(2, true);
    EXPECT_EQ(Kolumna(siatka, 0), (QStringList{"3", "1", "2", "4"}));
    const int klucze[] = {103, 101, 102, 104};
    for (int w = 1; w < siatka.Rows(); ++w)
        EXPECT_EQ(siatka.RowData(w).toInt(), klucze[w - 1]) << w;

    // Ascending, 1,5 is smallest and the three rows worth 5 keep their insertion order 1, 2, 4.
    // Descending puts those three first, still as 1, 2, 4 and not reversed, and row 3 with its key
    // 103 comes last at row 4.
    siatka.Sort(2, false);
    EXPECT_EQ(Kolumna(siatka, 0), (QStringList{"1", "2", "4", "3"}));
    EXPECT_EQ(siatka.RowData(4).toInt(), 103);
}

TEST(KolorBGR, KolejnoscBajtowBGR) {
    const struct {
        quint32 bgr;
        QColor qt;
    } przypadki[] = {
        {0x0000FF, Qt::red}, {0x00FF00, Qt::green}, {0xFF0000, Qt::blue}, {0x80C0FF, QColor(255, 192, 128)}};
    // Red sits in the low byte and blue in the high byte, so 0x80C0FF gives red 0xFF = 255, green
    // 0xC0 = 192 and blue 0x80 = 128. KolorBGR is checked as the exact inverse of KolorZBGR.
    for (const auto& p : przypadki) {
        EXPECT_EQ(KolorZBGR(p.bgr), p.qt) << std::hex << p.bgr;
        EXPECT_EQ(KolorBGR(p.qt), p.bgr) << std::hex << p.bgr;
    }
    // This value is not read as a literal colour: it resolves to the current application palette's
    // button colour.
    EXPECT_EQ(KolorZBGR(0x8000000F), QGuiApplication::palette().color(QPalette::Button));
}

TEST_F(SiatkaTest, KoloryIPogrubienieKomorki) {
    siatka.AddItem(QStringLiteral("1\tA\t1"));
    siatka.setCellBackColor(1, 1, 0x00FFFF);
    siatka.setCellForeColor(1, 1, 0x0000C0);
    siatka.setCellFontBold(1, 2, true);
    // Grid cell (1, 1) is table item (0, 1). BGR 0x00FFFF has red and green at 0xFF and blue at 0,
    // so the background reads QColor(255, 255, 0), and the getters return the BGR value as it was
    // set.
    EXPECT_EQ(siatka.item(0, 1)->background().color(), QColor(255, 255, 0));
    EXPECT_EQ(siatka.CellBackColor(1, 1), 0x00FFFFu);
    EXPECT_EQ(siatka.CellForeColor(1, 1), 0x0000C0u);
    EXPECT_TRUE(siatka.CellFontBold(1, 2));
    EXPECT_FALSE(siatka.CellFontBold(1, 1));
}

TEST_F(SiatkaTest, WyrownanieOgolneIKolumny) {
    siatka.AddItem(QStringLiteral("1\tAlfa\t12,50"));
    // With no alignment set, a cell is aligned by its content: Alfa to the left, the amount 12,50
    // to the right.
    EXPECT_EQ(siatka.CellAlignment(1, 1), Wyrownanie::DoLewej);
    EXPECT_EQ(siatka.CellAlignment(1, 2), Wyrownanie::DoPrawej);

    // A column alignment reaches the row already there and the rows added later.
    siatka.setColAlignment(1, Wyrownanie::DoSrodka);
    siatka.AddItem(QStringLiteral("2\tBeta\t3"));
    EXPECT_EQ(siatka.CellAlignment(1, 1), Wyrownanie::DoSrodka);
    EXPECT_EQ(siatka.CellAlignment(2, 1), Wyrownanie::DoSrodka);

    // A cell given its own alignment keeps it when its text changes.
    siatka.setCellAlignment(2, 2, Wyrownanie::DoLewej);
    siatka.setTextMatrix(2, 2, QStringLiteral("44"));
    EXPECT_EQ(siatka.CellAlignment(2, 2), Wyrownanie::DoLewej);
}

TEST_F(SiatkaTest, SzerokoscWTwipach) {
    // Twips follow the width of the font in use, so a wider font never cuts what the layout fitted.
    siatka.setColWidth(1, 1500);
    // Pixels are twips times the font's average character width over 90, with 45 added to round to
    // the nearest pixel. With a width of 7 pixels, 1500 gives (10500 + 45) / 90 = 117. ColWidth
    // returns the twips as set, not a value converted back from pixels.
    EXPECT_EQ(siatka.columnWidth(1), (1500 * siatka.fontMetrics().averageCharWidth() + 45) / 90);
    EXPECT_EQ(siatka.ColWidth(1), 1500);
    // A width of 0 hides the column instead of giving it zero pixels, and reads back as 0.
    siatka.setColWidth(2, 0);
    EXPECT_TRUE(siatka.isColumnHidden(2));
    EXPECT_EQ(siatka.ColWidth(2), 0);
}

TEST_F(SiatkaTest, BiezacaIZaznaczonaKomorkaLubBrak) {
    EXPECT_EQ(siatka.Row(), -1);
    EXPECT_EQ(siatka.RowSel(), -1);
    EXPECT_EQ(siatka.ColSel(), -1);
    for (const char* t : {"1\tA", "2\tB", "3\tC"})
        siatka.AddItem(QString::fromUtf8(t));
    siatka.setRow(2);
    siatka.setCol(1);
    EXPECT_EQ(siatka.Row(), 2);
    EXPECT_EQ(siatka.Col(), 1);
    // With no selected range, RowSel follows the current row.
    EXPECT_EQ(siatka.RowSel(), 2);
    EXPECT_EQ(siatka.TextMatrix(siatka.Row(), siatka.Col()), QStringLiteral("B"));

    // The range uses table item coordinates, where data rows start at 0. Item rows 1 to 2 are grid
    // rows 2 to 3, so RowSel reads the bottom row, 3, and ColSel the right column, 2.
    siatka.setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true);
    EXPECT_EQ(siatka.RowSel(), 3);
    EXPECT_EQ(siatka.ColSel(), 2);

    // Row 0 is the header, so setting it leaves no current data row and Row and RowSel drop to -1.
    // Removing every data row, the current one included, does the same.
    siatka.setRow(0);
    EXPECT_EQ(siatka.Row(), -1);
    EXPECT_EQ(siatka.RowSel(), -1);
    siatka.setRow(3);
    EXPECT_EQ(siatka.Row(), 3);
    siatka.RemoveItem(3);
    siatka.RemoveItem(2);
    siatka.RemoveItem(1);
    EXPECT_EQ(siatka.Row(), -1);
}

TEST_F(SiatkaTest, KlikniecieIEnter) {
    for (const char* t : {"1\tA", "2\tB", "3\tC"})
        siatka.AddItem(QString::fromUtf8(t));
    siatka.resize(400, 300);
    siatka.show();
    QSignalSpy klik(&siatka, &Siatka::Click);
    QSignalSpy enter(&siatka, &Siatka::EnterWcisniety);

    const QRect komorka = siatka.visualItemRect(siatka.item(1, 1));
    // Item (1, 1) is grid row 2, so a click there makes it the current row and reports it through
    // MouseRow and MouseCol.
    QTest::mouseClick(siatka.viewport(), Qt::LeftButton, {}, komorka.center());
    EXPECT_EQ(klik.count(), 1);
    EXPECT_EQ(siatka.Row(), 2);
    EXPECT_EQ(siatka.MouseRow(), 2);
    EXPECT_EQ(siatka.MouseCol(), 1);

    // The windows sort by the column whose header was clicked.
    QHeaderView* naglowek = siatka.horizontalHeader();
    // A header click also emits Click, with MouseRow 0 for the header and MouseCol for the clicked
    // section.
    QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {},
                      QPoint(naglowek->sectionViewportPosition(2) + 5, naglowek->height() / 2));
    EXPECT_EQ(klik.count(), 2);
    EXPECT_EQ(siatka.MouseRow(), 0);
    EXPECT_EQ(siatka.MouseCol(), 2);

    // Return and the keypad's Enter each emit EnterWcisniety once.
    QTest::keyClick(&siatka, Qt::Key_Return);
    QTest::keyClick(&siatka, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(enter.count(), 2);
}

// A double click must not open an editor: the program alone writes the cells.
TEST_F(SiatkaTest, KomorkiTylkoDoOdczytu) {
    siatka.AddItem(QStringLiteral("1\tA"));
    siatka.resize(400, 300);
    siatka.show();
    const QRect komorka = siatka.visualItemRect(siatka.item(0, 1));
    // A double click, F2 and typed keys are the usual ways QTableWidget opens an editor. None of
    // them may create a QLineEdit child or change the cell.
    QTest::mouseDClick(siatka.viewport(), Qt::LeftButton, {}, komorka.center());
    QTest::keyClick(&siatka, Qt::Key_F2);
    QTest::keyClicks(&siatka, QStringLiteral("xyz"));
    EXPECT_EQ(siatka.findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(siatka.TextMatrix(1, 1), QStringLiteral("A"));
}

TEST_F(SiatkaTest, TopRowPrzewijaWierszNaGore) {
    // Sixty rows in a 200-pixel-high widget give room to scroll row 20 to the top. TopRow counts
    // grid rows and starts at 1 for the first data row.
    for (int i = 1; i <= 60; ++i)
        siatka.AddItem(QString::number(i) + QStringLiteral("\tx"));
    siatka.resize(300, 200);
    siatka.show();
    EXPECT_EQ(siatka.TopRow(), 1);
    siatka.setTopRow(20);
    EXPECT_EQ(siatka.TopRow(), 20);
    EXPECT_EQ(siatka.TextMatrix(siatka.TopRow(), 0), QStringLiteral("20"));
}
} // namespace

namespace {
// A column narrower than its header or than a date, a state or a big amount hides what the user must read.
TEST(SiatkaSzerokosc, NeverNarrowerThanItsHeaderOrItsUsualContents) {
    Siatka siatka;
    siatka.setCols(4);
    siatka.setTextMatrix(0, 1, QStringLiteral("Termin Spłaty"));
    for (int c = 1; c < 4; ++c)
        siatka.setColWidth(c, 100);
    const QFontMetrics miara = siatka.fontMetrics();
    EXPECT_GE(siatka.columnWidth(1),
              siatka.horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Termin Spłaty")));
    siatka.AddItem(QStringList{"1", "2026-12-14", "Zamknieta", "9999999,99"});
    // Each column must end wider than its text's pixel width. ColWidth still reports the 100 twips
    // asked for, not the widened width.
    for (const auto& [kolumna, tekst] : {std::pair{1, "2026-12-14"}, {2, "Zamknieta"}, {3, "9999999,99"}})
        EXPECT_GT(siatka.columnWidth(kolumna), miara.horizontalAdvance(QString::fromUtf8(tekst))) << tekst;
    EXPECT_EQ(siatka.ColWidth(2), 100);
}

// A long path does not stretch its column across the window: it is cut on the left, and its cell keeps
// the whole text.
TEST(SiatkaSzerokosc, LongTextIsCutOnTheLeftAndKeptWhole) {
    Siatka siatka;
    siatka.setCols(2);
    siatka.setColWidth(1, 900);
    const QString sciezka = QStringLiteral("/home/uzytkownik/Tramel/dane/Paczki/Paczka202612_01.dta");
    siatka.AddItem(QStringList{"1", sciezka});
    const QFontMetrics miara = siatka.fontMetrics();
    // The 900-twip request is widened for the path only up to a cap. The column stays narrower
    // than the full path but at least as wide as SzerokoscTresci x characters, and ElideLeft drops
    // the start of the path on screen while TextMatrix returns it whole.
    EXPECT_LT(siatka.columnWidth(1), miara.horizontalAdvance(sciezka));
    EXPECT_GE(siatka.columnWidth(1), miara.horizontalAdvance(QString(Siatka::SzerokoscTresci, 'x')));
    EXPECT_EQ(siatka.textElideMode(), Qt::ElideLeft);
    EXPECT_EQ(siatka.TextMatrix(1, 1), sciezka);
}

// A tab inside one cell's own text must never push the following cells one column to the right.
TEST(SiatkaSzerokosc, TabInsideACellNeverShiftsColumns) {
    Siatka siatka;
    siatka.setCols(3);
    // Given as a list, each element fills one cell, so its inner tab becomes a space instead of
    // splitting the field as the tab-separated string form does.
    siatka.AddItem(QStringList{"1", "Firma\tKolmar", "2026-12-14"});
    EXPECT_EQ(siatka.TextMatrix(1, 1), "Firma Kolmar");
    EXPECT_EQ(siatka.TextMatrix(1, 2), "2026-12-14");
}
} // namespace

namespace {
// Rows added in one step must look as rows added one by one: the same texts and alignment, and columns as
// wide, widened by the first rows only and never by a row past them.
TEST(SiatkaWiersze, RowsAddedAtOnceLookAsRowsAddedOneByOne) {
    QList<QStringList> wiersze;
    // WierszyDopasowania + 50 rows leave some rows past the ones used to fit the column widths.
    for (int i = 1; i <= Siatka::WierszyDopasowania + 50; ++i)
        wiersze.append(
            {QString::number(i), QStringLiteral("Firma\t%1").arg(i), QStringLiteral("%1,50").arg(i)});
    // A long amount in an early row widens column 2, and both grids must show it that wide.
    wiersze[3][2] = QStringLiteral("1234567,89");
    wiersze[Siatka::WierszyDopasowania + 10][1] = QString(30, 'W'); // past the rows that set the widths
    wiersze[4] = {QStringLiteral("5")};                             // a short row leaves its cells empty
    Siatka jedenPoDrugim, naraz;
    for (Siatka* s : {&jedenPoDrugim, &naraz}) {
        s->setCols(3);
        for (int c = 0; c < 3; ++c)
            s->setColWidth(c, 100);
    }
    for (const QStringList& w : wiersze)
        jedenPoDrugim.AddItem(w);
    // Adding 2 rows and then the rest in a second call must give the same texts, alignments and
    // widths as one AddItem per row.
    naraz.DodajWiersze(wiersze.mid(0, 2));
    naraz.DodajWiersze(wiersze.mid(2));
    ASSERT_EQ(naraz.Rows(), jedenPoDrugim.Rows());
    for (int w = 1; w < naraz.Rows(); ++w)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(naraz.TextMatrix(w, c), jedenPoDrugim.TextMatrix(w, c)) << w << "," << c;
            EXPECT_EQ(naraz.CellAlignment(w, c), jedenPoDrugim.CellAlignment(w, c)) << w << "," << c;
        }
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(naraz.columnWidth(c), jedenPoDrugim.columnWidth(c)) << c;
    // The tab inside the Firma field turns into a space in bulk adds too.
    EXPECT_EQ(naraz.TextMatrix(2, 1), "Firma 2");
}
} // namespace

namespace {
// A number is aligned right only where it reads whole as one: a sign, digits on either side of one decimal
// comma or point, ASCII blanks around; anything else is a text, aligned left.
TEST(SiatkaWyrownanie, OnlyAWholeNumberIsAlignedRight) {
    const struct {
        const char* tekst;
        Wyrownanie wyrownanie;
    } przypadki[] = {
        {"12", Wyrownanie::DoPrawej},
        {" -1,50 ", Wyrownanie::DoPrawej},
        {"+.5", Wyrownanie::DoPrawej},
        {"7.", Wyrownanie::DoPrawej},
        {"\t3\r", Wyrownanie::DoPrawej},
        {",", Wyrownanie::DoLewej},
        {"-", Wyrownanie::DoLewej},
        {"1 234", Wyrownanie::DoLewej},
        {"1,2,3", Wyrownanie::DoLewej},
        {"12a", Wyrownanie::DoLewej},
        {"--1", Wyrownanie::DoLewej},
        {"\xc2\xa0"
         "12",
         Wyrownanie::DoLewej},
        {"\xd9\xa3", Wyrownanie::DoLewej},
        {"", Wyrownanie::DoLewej},
    };
    Siatka siatka;
    siatka.setCols(2);
    for (const auto& p : przypadki) {
        // Each case goes into column 1 of a new row, and its alignment comes from the text alone.
        // A tab and a carriage return count as blanks around 3, while an inner blank as in 1 234,
        // a second comma, a letter or a doubled sign make the text align left.
        siatka.AddItem(QStringList{"1", QString::fromUtf8(p.tekst)});
        EXPECT_EQ(siatka.CellAlignment(siatka.Rows() - 1, 1), p.wyrownanie) << p.tekst;
    }
}
} // namespace
