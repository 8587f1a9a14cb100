#include "shared/platforma/SiatkaWirtualna.h"
#include "support/WypisQt.h"

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {
class SiatkaWirtualnaTest : public ::testing::Test {
  protected:
    SiatkaWirtualnaTest() {
        siatka.setCols(3);
        for (int k = 0; k < 3; ++k)
            siatka.setNaglowek(k, QStringLiteral("K%1").arg(k));
        siatka.UstawWiersze(1000, [](int w, int k) { return QStringLiteral("%1:%2").arg(w).arg(k); });
    }
    SiatkaWirtualna siatka;
};

TEST_F(SiatkaWirtualnaTest, TextsComeFromTheSourceWithTheHeaderAsRowZero) {
    EXPECT_EQ(siatka.Rows(), 1001);
    EXPECT_EQ(siatka.TextMatrix(0, 1), "K1");
    EXPECT_EQ(siatka.TextMatrix(1000, 2), "1000:2");
    EXPECT_EQ(siatka.TextMatrix(1001, 0), "");
    siatka.WyczyscDoNaglowka();
    EXPECT_EQ(siatka.Rows(), 1);
    EXPECT_EQ(siatka.TextMatrix(0, 2), "K2");
}

TEST_F(SiatkaWirtualnaTest, CurrentCellAndSelectionCountAsTheWindowsCountThem) {
    QSignalSpy zmiana(&siatka, &SiatkaWirtualna::ZmianaKomorki);
    siatka.Zaznacz(5, 0, 5, 2);
    EXPECT_EQ(siatka.Row(), 5);
    EXPECT_EQ(siatka.Col(), 0);
    EXPECT_EQ(siatka.RowSel(), 5);
    EXPECT_EQ(siatka.ColSel(), 2);
    EXPECT_EQ(zmiana.count(), 1);
    siatka.setRow(0);
    EXPECT_EQ(siatka.RowSel(), -1);
    siatka.setRow(7);
    EXPECT_EQ(siatka.Row(), 7);
}

TEST_F(SiatkaWirtualnaTest, StylesStayWithTheirCellsUntilTheRowsAreReplaced) {
    siatka.setCellFontBold(0, 1, true);
    siatka.setCellFontBold(3, 1, true);
    siatka.setCellFontBold(3, 0, true);
    siatka.setCellBackColor(3, 1, 0xC0FFC0);
    siatka.setCellAlignment(0, 2, Wyrownanie::DoSrodka);
    siatka.setColAlignment(2, Wyrownanie::DoPrawej);
    EXPECT_EQ(siatka.CellAlignment(5, 2), Wyrownanie::DoPrawej);
    EXPECT_EQ(siatka.CellAlignment(5, 1), Wyrownanie::DoLewej);
    EXPECT_TRUE(siatka.CellFontBold(3, 1));
    EXPECT_FALSE(siatka.CellFontBold(4, 1));
    EXPECT_EQ(siatka.CellBackColor(3, 1), 0xC0FFC0u);
    EXPECT_EQ(siatka.CellAlignment(0, 2), Wyrownanie::DoSrodka);
    siatka.UsunPogrubienie(1, 2);
    EXPECT_FALSE(siatka.CellFontBold(0, 1));
    EXPECT_FALSE(siatka.CellFontBold(3, 1));
    EXPECT_TRUE(siatka.CellFontBold(3, 0));
    EXPECT_EQ(siatka.CellBackColor(3, 1), 0xC0FFC0u);
    siatka.setCellFontBold(0, 1, true);
    siatka.UstawWiersze(2, [](int, int) { return QString(); });
    EXPECT_FALSE(siatka.CellFontBold(3, 0));
    EXPECT_NE(siatka.CellBackColor(3, 1), 0xC0FFC0u);
    EXPECT_TRUE(siatka.CellFontBold(0, 1));
}

// A row deleted from the window's data took its neighbour's colour: the styles must move up with the rows.
TEST_F(SiatkaWirtualnaTest, DeletedRowTakesItsStylesAndTheRowsBelowMoveUpWithTheirs) {
    std::vector<int> dane(10);
    for (int i = 0; i < 10; ++i)
        dane[size_t(i)] = i + 1;
    siatka.UstawWiersze(10, [&dane](int w, int) { return QString::number(dane[size_t(w - 1)]); });
    siatka.setCellBackColor(3, 0, 0x00FF00);
    siatka.setCellBackColor(4, 1, 0x0000FF);
    siatka.setCellFontBold(0, 1, true);
    dane.erase(dane.begin() + 2);
    siatka.UsunWiersz(3);
    EXPECT_EQ(siatka.Rows(), 10);
    EXPECT_EQ(siatka.TextMatrix(3, 0), "4");
    EXPECT_NE(siatka.CellBackColor(3, 0), 0x00FF00u);
    EXPECT_EQ(siatka.CellBackColor(3, 1), 0x0000FFu);
    EXPECT_TRUE(siatka.CellFontBold(0, 1));
    siatka.UsunWiersz(10); // past the rows: nothing
    EXPECT_EQ(siatka.Rows(), 10);
}

// The contents of a package were aligned by Siatka, figures right; drawn from the records they must stay so.
TEST_F(SiatkaWirtualnaTest, ColumnColoursAndNumbersRightAsInSiatka) {
    siatka.UstawWiersze(2, [](int w, int k) {
        return k == 1 ? (w == 1 ? QStringLiteral(" 12,50 ") : QStringLiteral("12-07-2020"))
                      : QStringLiteral("7");
    });
    EXPECT_EQ(siatka.CellAlignment(1, 1), Wyrownanie::DoLewej);
    siatka.setLiczbyDoPrawej(true);
    EXPECT_EQ(siatka.CellAlignment(1, 1), Wyrownanie::DoPrawej);
    EXPECT_EQ(siatka.CellAlignment(2, 1), Wyrownanie::DoLewej);
    EXPECT_EQ(siatka.CellAlignment(0, 1), Wyrownanie::DoLewej); // the header keeps its own
    siatka.setColAlignment(1, Wyrownanie::DoSrodka);
    EXPECT_EQ(siatka.CellAlignment(1, 1), Wyrownanie::DoSrodka);

    siatka.setColBackColor(2, 0x00FF00);
    siatka.setColForeColor(2, 0x000000);
    siatka.setCellBackColor(2, 2, 0x0000FF);
    EXPECT_EQ(siatka.CellBackColor(1, 2), 0x00FF00u);
    EXPECT_EQ(siatka.CellForeColor(1, 2), 0u);
    EXPECT_EQ(siatka.CellBackColor(2, 2), 0x0000FFu);
    EXPECT_NE(siatka.CellBackColor(0, 2), 0x00FF00u);
    EXPECT_EQ(siatka.model()->index(0, 2).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0, 255, 0));

    const quint32 tlo = KolorBGR(siatka.palette().color(QPalette::Base));
    EXPECT_NE(siatka.CellBackColor(1, 0), tlo); // a fixed column
    siatka.setFixedCols(0);
    EXPECT_EQ(siatka.CellBackColor(1, 0), tlo);
    EXPECT_FALSE(siatka.model()->index(0, 0).data(Qt::BackgroundRole).isValid());
}

// A long list is coloured by whole columns; a cell's own colour still wins, and the header keeps its own.
TEST_F(SiatkaWirtualnaTest, ColumnColoursReachEveryDataRowUntilTakenAway) {
    siatka.setColBackColor(1, 0x00FF00);
    siatka.setColForeColor(1, 0x000000);
    siatka.setCellBackColor(7, 1, 0xC0C0FF);
    for (int w : {1, 500, 1000})
        EXPECT_EQ(siatka.CellBackColor(w, 1), 0x00FF00u) << w;
    EXPECT_EQ(siatka.CellForeColor(500, 1), 0u);
    EXPECT_EQ(siatka.CellBackColor(7, 1), 0xC0C0FFu);
    EXPECT_NE(siatka.CellBackColor(0, 1), 0x00FF00u);
    EXPECT_NE(siatka.CellBackColor(5, 2), 0x00FF00u);
    siatka.UstawWiersze(2000, [](int, int) { return QString(); });
    EXPECT_EQ(siatka.CellBackColor(2000, 1), 0x00FF00u);
    siatka.setColBackColor(1, std::nullopt);
    EXPECT_NE(siatka.CellBackColor(2000, 1), 0x00FF00u);
}

TEST_F(SiatkaWirtualnaTest, ColumnIsNeverNarrowerThanItsHeaderOrItsUsualContent) {
    const QString dlugi = QStringLiteral("Bardzo długi nagłówek kolumny");
    siatka.setNaglowek(1, dlugi);
    siatka.setColWidth(1, 100);
    EXPECT_GT(siatka.columnWidth(1), siatka.fontMetrics().horizontalAdvance(dlugi));
    const QString konto = QStringLiteral("00 0000 0000 0000 0000 0000 0000");
    siatka.setColWidth(2, 100, konto);
    EXPECT_GT(siatka.columnWidth(2), siatka.fontMetrics().horizontalAdvance(konto));
    siatka.setColWidth(0, 6000);
    EXPECT_EQ(siatka.ColWidth(0), 6000);
}

TEST_F(SiatkaWirtualnaTest, EnterIsTakenByTheWindowAndScrollingPutsARowOnTop) {
    QSignalSpy enter(&siatka, &SiatkaWirtualna::EnterWcisniety);
    siatka.resize(300, 200);
    siatka.show();
    QTest::keyClick(&siatka, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    siatka.setTopRow(500);
    EXPECT_EQ(siatka.TopRow(), 500);
}

// A short list (the invoices of a month) cut its long names on the right, with no way to read them whole.
TEST(SiatkaWirtualnaSzerokosc, ShortListWidensToItsTextsAndCutsALongerOneOnTheLeftWithATooltip) {
    const QString nazwa = QStringLiteral("Hurtownia Żuraw i S-ka");
    const QString dluga = QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe Żuraw i Synowie Spółka Jawna");
    SiatkaWirtualna siatka;
    siatka.setCols(3);
    for (int k = 0; k < 3; ++k)
        siatka.setColWidth(k, 600);
    siatka.UstawWiersze(2, [&](int w, int k) {
        return k == 0 ? QString::number(w) : k == 1 ? nazwa : dluga;
    });
    const QFontMetrics miara = siatka.fontMetrics();
    EXPECT_GT(siatka.columnWidth(1), miara.horizontalAdvance(nazwa));
    EXPECT_LT(siatka.columnWidth(2), miara.horizontalAdvance(dluga));
    EXPECT_GE(siatka.columnWidth(2), miara.horizontalAdvance(QString(Siatka::SzerokoscTresci, 'x')));
    EXPECT_EQ(siatka.textElideMode(), Qt::ElideLeft);
    EXPECT_EQ(siatka.ColWidth(0), 600);

    siatka.resize(1200, 200);
    siatka.show();
    const auto dymek = [&siatka](int kolumna) {
        const QPoint srodek = siatka.visualRect(siatka.model()->index(0, kolumna)).center();
        QHelpEvent pomoc(QEvent::ToolTip, srodek, siatka.viewport()->mapToGlobal(srodek));
        QApplication::sendEvent(siatka.viewport(), &pomoc);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(dymek(1), QString());
    EXPECT_EQ(dymek(2), dluga);

    // Above that many rows the grid stopped fitting its columns at all (the payments of a long month showed
    // "…WNAK" for a short name): a long list fits them to its first rows, as Siatka does, and a text past
    // them widens nothing, as a measure of every row would cost too much.
    const QString srednia = QString(Siatka::SzerokoscTresci - 8, QLatin1Char('x'));
    ASSERT_LT(miara.horizontalAdvance(nazwa), miara.horizontalAdvance(srednia));
    siatka.UstawWiersze(Siatka::WierszyDopasowania + 50, [&](int w, int k) {
        return k == 0 ? QString::number(w) : w <= Siatka::WierszyDopasowania ? nazwa : srednia;
    });
    EXPECT_GT(siatka.columnWidth(1), miara.horizontalAdvance(nazwa));
    EXPECT_LT(siatka.columnWidth(1), miara.horizontalAdvance(srednia));
    EXPECT_EQ(siatka.columnWidth(1), siatka.columnWidth(2));
    siatka.UstawWiersze(Siatka::WierszyDopasowania + 1,
                        [&](int, int k) { return k == 0 ? QString() : dluga; });
    EXPECT_GE(siatka.columnWidth(2), miara.horizontalAdvance(QString(Siatka::SzerokoscTresci, 'x')));
    EXPECT_EQ(siatka.ColWidth(0), 600);
}
} // namespace
