/*
 * Tests the recording test printer: text placed at 1-based tab columns, a passed column moving to
 * a new line, spaces from `Spc`, a font kept for each piece and for each line, documents sent or
 * abandoned, new-page marks, and `Printer()` reaching the innermost test printer that is alive.
 */
#include "support/DrukarkaTestowa.h"
#include "support/WypisQt.h"

#include <gtest/gtest.h>

namespace {
TEST(Drukarka, TekstWKolumnach) {
    DrukarkaTestowa d;
    d.Tab(5);
    d.Tekst(QStringLiteral("Kwota"));
    d.Tab(15);
    d.Tekst(QStringLiteral("1234,56"));
    d.KoniecLinii();
    ASSERT_EQ(d.liczbaLinii(), 1);
    // Columns count from 1: `Kwota` starts at column 5 after 4 spaces and ends at 9. `Tab(15)`
    // then adds 5 spaces, so the amount starts at column 15.
    EXPECT_EQ(d.tekstLinii(0), QStringLiteral("    Kwota     1234,56"));
    EXPECT_EQ(d.linia(0).kawalki[1].kolumna, 15);
}

struct PrzypadekKolumny {
    const char* opis;
    QString przed;
    int tab;
    QStringList linie;
};

class KolumnaMinieta : public ::testing::TestWithParam<PrzypadekKolumny> {};

// A column the line has passed continues on the next line instead of overprinting.
TEST_P(KolumnaMinieta, PrzechodziDoNastepnejLinii) {
    DrukarkaTestowa d;
    d.Tekst(GetParam().przed);
    d.Tab(GetParam().tab);
    d.Tekst(QStringLiteral("X"));
    d.KoniecLinii();
    EXPECT_EQ(d.tekst(), GetParam().linie) << GetParam().opis;
}

// "ab" fills columns 1–2, so `Tab(5)` pads 2 spaces. After "abcdef", column 3 is passed, so X goes
// on a new line at column 3. `Tab(0)` acts as column 1. After "a", column 1 is passed too.
INSTANTIATE_TEST_SUITE_P(Przypadki, KolumnaMinieta,
                         ::testing::Values(PrzypadekKolumny{"przed kolumną", "ab", 5, {"ab  X"}},
                                           PrzypadekKolumny{"dokładnie w kolumnie", "abcd", 5, {"abcdX"}},
                                           PrzypadekKolumny{"minięta", "abcdef", 3, {"abcdef", "  X"}},
                                           PrzypadekKolumny{"kolumna 0 to 1", "", 0, {"X"}},
                                           PrzypadekKolumny{"minięta kolumna 1", "a", 1, {"a", "X"}}));

TEST(Drukarka, SpcDodajeOdstepy) {
    DrukarkaTestowa d;
    d.Tekst(QStringLiteral("Nr"));
    d.Spc(3);
    d.Tekst(QStringLiteral("12"));
    // A negative count adds nothing: "12" and "/24" join with no space.
    d.Spc(-2);
    d.Tekst(QStringLiteral("/24"));
    d.KoniecLinii();
    EXPECT_EQ(d.tekstLinii(0), QStringLiteral("Nr   12/24"));
}

// A line end with nothing before it is the slip's vertical spacing: it must keep its size.
TEST(Drukarka, PustaLiniaToOdstepBiezacegoRozmiaru) {
    DrukarkaTestowa d;
    d.setFontSize(6);
    d.KoniecLinii();
    d.setFontSize(14);
    d.KoniecLinii();
    ASSERT_EQ(d.liczbaLinii(), 2);
    EXPECT_TRUE(d.linia(0).kawalki.isEmpty());
    EXPECT_EQ(d.linia(0).rozmiar, 6);
    EXPECT_EQ(d.linia(1).rozmiar, 14);
    EXPECT_EQ(d.tekstLinii(1), QString());
}

TEST(Drukarka, CzcionkaZapamietanaDlaKazdegoKawalka) {
    DrukarkaTestowa d;
    d.setFontName(QStringLiteral("Courier New"));
    d.setFontSize(12);
    d.setFontBold(true);
    d.Tekst(QStringLiteral("PRZELEW"));
    d.setFontBold(false);
    d.setFontItalic(true);
    d.setFontSize(8);
    d.Tab(20);
    d.Tekst(QStringLiteral("kopia"));
    d.KoniecLinii();
    d.Tekst(QStringLiteral("dalej"));
    d.KoniecLinii();

    const LiniaWydruku& l = d.linia(0);
    ASSERT_EQ(l.kawalki.size(), 2);
    EXPECT_EQ(l.kawalki[0].czcionka, QStringLiteral("Courier New"));
    EXPECT_EQ(l.kawalki[0].rozmiar, 12);
    EXPECT_TRUE(l.kawalki[0].pogrubienie);
    EXPECT_FALSE(l.kawalki[0].kursywa);
    EXPECT_EQ(l.kawalki[1].rozmiar, 8);
    EXPECT_FALSE(l.kawalki[1].pogrubienie);
    EXPECT_TRUE(l.kawalki[1].kursywa);
    // The line takes its size from the font in force when it ends (8), not the font of its first
    // piece (12).
    EXPECT_EQ(l.rozmiar, 8); // the line's height comes from the font at its end
    EXPECT_TRUE(d.linia(1).kursywa);
    EXPECT_FALSE(d.linia(1).pogrubienie);
}

TEST(Drukarka, KoniecDokumentuWysylaTakzeNiezakonczonaLinie) {
    DrukarkaTestowa d;
    d.setOrientation(Orientacja::Pozioma);
    d.Tekst(QStringLiteral("a"));
    d.KoniecLinii();
    d.Tekst(QStringLiteral("b"));
    EXPECT_TRUE(d.KoniecDokumentu());
    ASSERT_EQ(d.dokumenty().size(), 1);
    EXPECT_EQ(d.dokumenty()[0].stan, DokumentWydruku::Stan::Wyslany);
    EXPECT_EQ(d.dokumenty()[0].orientacja, Orientacja::Pozioma);
    EXPECT_EQ(d.tekst(), (QStringList{"a", "b"}));

    // A second end with nothing printed still succeeds, but no document is sent: the sent count
    // stays at 1.
    EXPECT_TRUE(d.KoniecDokumentu()); // nothing printed: no empty page
    EXPECT_EQ(d.wyslane(), 1);
}

TEST(Drukarka, PrzerwijPorzucaDokument) {
    DrukarkaTestowa d;
    d.Tekst(QStringLiteral("a"));
    d.KoniecLinii();
    d.Tekst(QStringLiteral("b"));
    // The unfinished "b" is dropped with the document; only the finished line "a" stays recorded.
    d.Przerwij();
    EXPECT_EQ(d.przerwane(), 1);
    EXPECT_EQ(d.wyslane(), 0);
    EXPECT_EQ(d.tekst(), QStringList{"a"});

    d.Tekst(QStringLiteral("c"));
    d.KoniecDokumentu();
    ASSERT_EQ(d.dokumenty().size(), 2);
    EXPECT_EQ(d.tekst(), QStringList{"c"});
    // After an abort the next document starts fresh at column 1.
    EXPECT_EQ(d.Kolumna(), 1);
}

TEST(Drukarka, NowaStronaOznaczaLinie) {
    DrukarkaTestowa d;
    d.Tekst(QStringLiteral("strona 1"));
    d.NowaStrona();
    d.Tekst(QStringLiteral("strona 2"));
    d.KoniecDokumentu();
    EXPECT_EQ(d.tekst(), (QStringList{"strona 1", "strona 2"}));
    EXPECT_EQ(d.dokumenty()[0].noweStrony, QList<int>{1});
}

// While the inner printer exists, `Printer()` reaches it. Once it is destroyed, output goes to the
// outer one again.
TEST(Drukarka, OknaDrukujaNaZainstalowanej) {
    DrukarkaTestowa zewnetrzna;
    {
        DrukarkaTestowa wewnetrzna;
        Printer().Tekst(QStringLiteral("w"));
        Printer().KoniecDokumentu();
        EXPECT_EQ(wewnetrzna.wyslane(), 1);
    }
    Printer().Tekst(QStringLiteral("z"));
    Printer().KoniecDokumentu();
    EXPECT_EQ(zewnetrzna.tekst(), QStringList{"z"});
}
} // namespace
