#include "BlankietTestBaza.h"

#include "transfers/BlankietWplaty.h"
#include "transfers/DrukBlankietu.h"

namespace {
class BlankietWplatyTest : public BlankietTestBaza {
  protected:
    void SetUp() override {
        BlankietTestBaza::SetUp();
        dane.skrot = "FIRMA";
        dane.kwota = "3083";
        dane.tytul = QStringLiteral("Wpłata własna 2020-07-08");
        // 3 × 1 zł, 4 × 20 zł, 12 × 100 zł and 9 × 200 zł, as the window counts and shows them.
        dane.sztuki = {"3", "", "", "", "4", "", "12", "9"};
        dane.wartosci = {"3", "0", "0", "0", "80", "0", "1200", "1800"};
        dane.razemSztuk = "28";
        dane.razemKwota = "3083";
    }
};

// Every row of the page with its size and columns, the words and the banknote list included.
TEST_F(BlankietWplatyTest, DepositPageRowByRow) {
    ASSERT_TRUE(DrukujBlankiet(dane, RodzajPrzelewu::Wplata));
    ASSERT_EQ(drukarka.wyslane(), 1);
    EXPECT_EQ(strona(), Wzorzec("transfers/blankiet_wplaty.txt"));
    EXPECT_EQ(drukarka.dokumenty().last().orientacja, Orientacja::Pozioma);
}

TEST_F(BlankietWplatyTest, RowSizesFollowPrinterKindAndBold) {
    const RozmiaryDruku przypadki[] = {
        {"A", false, "4 12 10 12 9 12 11 12 7 6 8 8 3 10 12 9 12 9 12 12 12 12 12 12 12 12 12 12",
         "12 8 12 11 12 11 12 10 12 4 4 8 8 8 12 10 12 10 12 10 12 12"},
        {"A", true, "4 12 10 12 9 12 7 12 6 6 8 8 3 10 12 9 12 9 12 9 12 12 12 12 12 12 12 12",
         "7 7 8 12 11 12 11 12 6 12 4 4 8 8 8 12 10 12 10 12 8 12 12"},
        {"I", false, "4 12 10 12 9 12 7 12 7 6 8 8 3 10 12 9 12 6 12 9 12 12 12 12 12 12 12 12",
         "12 12 11 12 10 12 10 12 4 4 8 8 8 12 10 12 10 12 10 12 12"},
        {"I", true, "4 12 10 12 9 12 7 12 6 6 8 8 3 10 12 9 12 6 12 9 12 12 12 12 12 12 12 12",
         "7 7 12 11 12 10 12 6 12 4 4 8 8 8 12 10 12 10 12 8 12 12"},
        {"L", false, "4 12 10 12 9 12 11 12 7 6 8 8 3 10 12 9 12 9 12 12 12 12 12 12 12 12 12 12",
         "12 8 12 11 12 11 12 10 12 4 4 8 8 8 12 8 12 8 12 8 12 12"},
        {"L", true, "4 12 10 12 9 12 7 12 6 6 8 8 3 10 12 9 12 9 12 9 12 12 12 12 12 12 12 12",
         "7 7 8 12 11 12 11 12 6 12 4 4 8 8 8 12 8 12 8 12 8 12 12"},
        {"", false, "4 12 10 12 9 12 11 12 7 6 8 8 3 10 12 9 12 9 12 12 12 12 12 12 12 12 12 12",
         "12 8 12 11 12 11 12 10 12 4 4 8 8 8 12 10 12 10 12 10 12 12"},
        {"", true, "4 12 10 12 9 12 7 12 6 6 8 8 3 10 12 9 12 9 12 9 12 12 12 12 12 12 12 12",
         "7 7 8 12 11 12 11 12 6 12 4 4 8 8 8 12 10 12 10 12 8 12 12"},
    };
    for (const RozmiaryDruku& p : przypadki)
        sprawdzRozmiary(RodzajPrzelewu::Wplata, p);
}

// From 21 999,99 zł the words pass the field: they go on to its next line, broken at a blank, and the
// page keeps its rows.
TEST_F(BlankietWplatyTest, WordsPastTheFieldGoOnToItsNextLine) {
    dane.sztuki = {};
    dane.kwota = "21999,99";
    ASSERT_TRUE(DrukujBlankiet(dane, RodzajPrzelewu::Wplata));
    const QString slowa = QStringLiteral(" dwadzieścia jeden tyś. dziewięćset dziewięćdziesiąt dziewięć zł. "
                                         "dziewięćdziesiąt dziewięć gr.");
    const int koniec = int(slowa.lastIndexOf(' ', SzerokoscSlownie));
    const QString pierwsza = slowa.left(koniec).leftJustified(SzerokoscSlownie);
    const QString druga = slowa.mid(koniec + 1);
    ASSERT_EQ(druga, QStringLiteral("gr."));
    const QStringList s = strona();
    EXPECT_EQ(s[10], "8 @1\"" + pierwsza + "\"");
    EXPECT_EQ(s[11], "8 @1\"" + druga + "\" @58\"" + pierwsza + "\"");
    EXPECT_EQ(s[12], "3 @58/8\"" + druga + "\"");
    EXPECT_EQ(s[39], "8 @1\"" + pierwsza + "\" @153\" " + QString(73, '=') + "\"");
    EXPECT_EQ(s[40], "8 @1\"" + druga + "\"");
    EXPECT_EQ(s.size(), 50); // the rows of any deposit page
}

// The deposit slip upper-cased a µ in the depositor's name or the title into the Greek capital Mu.
TEST_F(BlankietWplatyTest, MicroSignInANameAndATitlePrintsAsTyped) {
    dane.nazwa1 = QStringLiteral("Zakład µ-Tech");
    dane.tytul = QStringLiteral("Wpłata za µ-czujniki");
    ASSERT_TRUE(DrukujBlankiet(dane, RodzajPrzelewu::Wplata));
    QStringList oczekiwana = Wzorzec("transfers/blankiet_wplaty.txt");
    oczekiwana.replaceInStrings(QStringLiteral("ZAKŁAD USŁUG RÓŻNYCH JAN ŻURAW"),
                                QStringLiteral("ZAKŁAD µ-TECH JAN ŻURAW").leftJustified(30));
    oczekiwana.replaceInStrings(QStringLiteral("WPŁATA WŁASNA 2020-07-08"),
                                QStringLiteral("WPŁATA ZA µ-CZUJNIKI").leftJustified(24));
    EXPECT_EQ(strona(), oczekiwana);
    for (const QString& t : drukarka.tekst())
        EXPECT_FALSE(t.contains(QChar(0x039C))) << t.toStdString();
}

// 430 gives one star, 430 and eleven stars, and its words from the pattern 430,00.
TEST_F(BlankietWplatyTest, AmountFieldAndWordsOf430) {
    dane.sztuki = {};
    dane.kwota = "430";
    ASSERT_TRUE(DrukujBlankiet(dane, RodzajPrzelewu::Wplata));
    EXPECT_EQ(drukarka.tekstLinii(7).mid(29, 15), "*430***********");
    EXPECT_EQ(drukarka.tekstLinii(10), QStringLiteral("   czterysta trzydzieści zł.").leftJustified(94));
}

// Row 1 pairs 1 zł with 20 zł: counts right-aligned in 4, values in 5 and 6, "=" on the left, "*" on the
// right; a text longer than its column keeps its last characters.
TEST(BlankietWplaty, BanknoteRows) {
    DanePrzelewuDoDruku d;
    d.sztuki = {"1", "2", "3", "4", "5", "6", "7", "8"};
    d.wartosci = {"1", "4", "15", "40", "100", "300", "700", "1600"};
    const PolaWplaty p = PolaBlankietuWplaty(d, {}, 0);
    EXPECT_EQ(p.banknoty[0], QStringLiteral("    1zł *    1=    1 ||    20zł *    5*   100     "));
    EXPECT_EQ(p.banknoty[3], QStringLiteral("   10zł *    4=   40 ||   200zł *    8*  1600     "));
    EXPECT_EQ(DoPrawej("12345", SzerokoscSztuk), "2345");
    EXPECT_EQ(DoPrawej("", SzerokoscSztuk), "    ");
}
} // namespace
