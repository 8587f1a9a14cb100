#include "BlankietTestBaza.h"

#include "transfers/BlankietPrzelewu.h"
#include "transfers/DrukBlankietu.h"

namespace {
using BlankietPrzelewuTest = BlankietTestBaza;

// Every row of the page with its size and columns: a row out of place misses its box on the form.
TEST_F(BlankietPrzelewuTest, OrdinaryPageRowByRow) {
    ASSERT_TRUE(DrukujBlankiet(dane, RodzajPrzelewu::Przelew));
    ASSERT_EQ(drukarka.wyslane(), 1);
    EXPECT_EQ(strona(), Wzorzec("transfers/blankiet_przelewu.txt"));
    EXPECT_EQ(drukarka.dokumenty().last().orientacja, Orientacja::Pozioma);
    EXPECT_TRUE(drukarka.dokumenty().last().noweStrony.isEmpty());
    const KawalekLinii& k = drukarka.linia(1).kawalki.first();
    EXPECT_EQ(k.czcionka, "Courier New");
    EXPECT_FALSE(k.pogrubienie);
    EXPECT_FALSE(k.kursywa);
}

// The empty rows are sized for the printer kind and bold print; an empty kind prints as, and becomes, "A".
TEST_F(BlankietPrzelewuTest, RowSizesFollowPrinterKindAndBold) {
    const QString szesc = QStringLiteral(" 10 10 10 10 10 10");
    const RozmiaryDruku przypadki[] = {
        {"A", false, "4 12 10 12 9 12 11 12 7 5 12 10 12 9 12 9 12 12 12" + szesc,
         "10 8 12 11 12 11 12 10 12 4 5 12 12 12 10 12 10 12 10 12"},
        {"A", true, "4 12 10 12 9 12 7 12 6 5 12 10 12 9 12 9 12 9 12" + szesc,
         "7 7 8 12 11 12 11 12 6 12 4 5 12 12 12 10 12 10 12 8 12"},
        {"I", false, "4 12 10 12 9 12 7 12 7 5 12 10 12 9 12 6 12 9 12" + szesc,
         "10 12 11 12 10 12 10 12 4 5 12 8 12 10 12 10 12 10 12"},
        {"I", true, "4 12 10 12 9 12 7 12 6 5 12 10 12 9 12 6 12 9 12" + szesc,
         "7 7 12 11 12 10 12 6 12 4 5 12 8 12 10 12 10 12 8 12"},
        {"L", false, "4 12 10 12 9 12 11 12 7 5 12 10 12 9 12 9 12 12 12" + szesc,
         "10 8 12 11 12 11 12 10 12 4 5 12 8 12 8 12 8 12 8 12"},
        {"L", true, "4 12 10 12 9 12 7 12 6 5 12 10 12 9 12 9 12 9 12" + szesc,
         "7 7 8 12 11 12 11 12 6 12 4 5 12 8 12 8 12 8 12 8 12"},
        {"", false, "4 12 10 12 9 12 11 12 7 5 12 10 12 9 12 9 12 12 12" + szesc,
         "10 8 12 11 12 11 12 10 12 4 5 12 12 12 10 12 10 12 10 12"},
        {"", true, "4 12 10 12 9 12 7 12 6 5 12 10 12 9 12 9 12 9 12" + szesc,
         "7 7 8 12 11 12 11 12 6 12 4 5 12 12 12 10 12 10 12 8 12"},
    };
    for (const RozmiaryDruku& p : przypadki)
        sprawdzRozmiary(RodzajPrzelewu::Przelew, p);
}

// The tax layout: both own names on one line, the address below, the identifier row with its two spacings
// in the upper slip's right copy, and the 60-character symbol-and-title row pushing its right copy down.
TEST_F(BlankietPrzelewuTest, TaxOfficeLayout) {
    dane.rok = "20";
    dane.okres = "m";
    dane.nrOkresu = "06";
    dane.symbol = "vat7";
    ASSERT_TRUE(DrukujBlankiet(dane, RodzajPrzelewu::Skarbowy));
    const QString nazwy = QStringLiteral("HURTOWNIA ĆMA SPÓŁKA Z O.O.").leftJustified(52);
    const QString adres = QStringLiteral("32-400 MYŚLENICE RYNEK 5").leftJustified(52);
    const QString id = QStringLiteral("1 2 3 4 5 6 3 2 1 8        ");
    const QString symbol =
        QStringLiteral("VAT7    ") + QStringLiteral("FAKTURA 12/2020 ZA USŁUGI").leftJustified(52);
    const QStringList t = drukarka.tekst();
    ASSERT_EQ(t.size(), 47); // a line more in each slip than the ordinary layout
    const struct {
        int linia;
        QString tekst;
    } wiersze[] = {
        {12, nazwy + "     " + nazwy},
        {14, adres + "     " + adres},
        {16, id + "   N      2 0 M 0 6" + QString(57 - 46, ' ') + id + "  N       2 0 M 0 6"},
        {17, ""},
        {18, symbol},
        {19, QString(57, ' ') + symbol},
        {39, nazwy + "     " + nazwy},
        {41, adres + "     " + adres},
        {43, id + "   N      2 0 M 0 6" + QString(57 - 46, ' ') + id + "   N      2 0 M 0 6"},
        {44, ""},
        {45, symbol},
        {46, QString(57, ' ') + symbol},
    };
    for (const auto& w : wiersze)
        EXPECT_EQ(t[w.linia], w.tekst) << w.linia;
    EXPECT_EQ(drukarka.linia(17).rozmiar, 12); // the tax layout's spacing whatever the kind
    EXPECT_EQ(drukarka.linia(44).rozmiar, 12);
}

// A µ typed on a contractor card or in a title printed as the Greek capital Mu: the slip's upper case
// must keep to the letters windows-1250 holds, as the files do.
TEST_F(BlankietPrzelewuTest, MicroSignInANameAndATitlePrintsAsTyped) {
    dane.nazwa1 = QStringLiteral("Zakład µ-Tech");
    dane.tytul = QStringLiteral("Faktura 12/2020 za µ-czujniki");
    ASSERT_TRUE(DrukujBlankiet(dane, RodzajPrzelewu::Przelew));
    // The page of OrdinaryPageRowByRow, but for the name and the title in both slips and both copies.
    QStringList oczekiwana = Wzorzec("transfers/blankiet_przelewu.txt");
    oczekiwana.replaceInStrings(QStringLiteral("ZAKŁAD USŁUG RÓŻNYCH JAN ŻURAW"),
                                QStringLiteral("ZAKŁAD µ-TECH JAN ŻURAW").leftJustified(30));
    oczekiwana.replaceInStrings(QStringLiteral("FAKTURA 12/2020 ZA USŁUGI    "),
                                QStringLiteral("FAKTURA 12/2020 ZA µ-CZUJNIKI"));
    EXPECT_EQ(strona(), oczekiwana);
    // Character by character: the sign printed is windows-1250's µ (U+00B5), never U+039C.
    const QString nazwa = drukarka.tekstLinii(1);
    const QString tytul = drukarka.tekstLinii(18);
    ASSERT_EQ(nazwa.size(), 57 + 50);
    ASSERT_EQ(tytul.size(), 57 + 52);
    for (int kopia : {0, 57}) {
        EXPECT_EQ(nazwa.at(kopia + 7), QChar(0x00B5)) << kopia;
        EXPECT_EQ(tytul.at(kopia + 19), QChar(0x00B5)) << kopia;
    }
    for (const QString& t : drukarka.tekst())
        EXPECT_FALSE(t.contains(QChar(0x039C))) << t.toStdString();
}

// Each field keeps its width whatever is typed: a longer text loses its end, never shifts the boxes after it.
TEST(PolaBlankietuPrzelewu, FieldsKeepTheirWidths) {
    DanePrzelewuDoDruku d;
    d.nazwa1 = QString(40, 'a');
    d.nazwa2 = "bbbbbbbbbbbbbbb";
    d.tytul = QString(60, 't');
    d.brutto = "12345678901,23";
    const PolaPrzelewu p = PolaBlankietuPrzelewu(d, {}, false);
    EXPECT_EQ(p.nazwa, QString(40, 'A') + " BBBBBBBBB");
    EXPECT_EQ(p.tytul, QString(52, 'T'));
    EXPECT_EQ(p.kwota, "*12345678901,23"); // 14 characters: no star behind
    EXPECT_EQ(PoleKwoty("1234,56"), "*1234,56*******");
    EXPECT_EQ(p.identyfikator, QString(27, ' '));
}
} // namespace
