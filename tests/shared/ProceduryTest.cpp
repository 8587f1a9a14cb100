#include "shared/Procedury.h"
#include "shared/BladPliku.h"
#include "support/TestMain.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {
struct PrzypadekTekstu {
    const char* wejscie;
    const char* wynik;
};

using Procedura = QString (*)(QString&);

// Each text routine returns its result and leaves the same text in the caller's variable.
void SprawdzTekst(Procedura procedura, std::initializer_list<PrzypadekTekstu> przypadki) {
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wejscie);
        QString tekst = QString::fromUtf8(p.wejscie);
        EXPECT_EQ(procedura(tekst), QString::fromUtf8(p.wynik));
        EXPECT_EQ(tekst, QString::fromUtf8(p.wynik));
    }
}

TEST(Procedury, ZamienCudzyslowLeavesNoDoubleQuote) {
    SprawdzTekst(ZamienCudzyslow, {
                                      {"abc", "abc"},
                                      {"", ""},
                                      {"\"", "''"},
                                      {"a\"", "a''"},
                                      {"a\"b", "a''b"},
                                      {"\"\"\"", "''''''"},
                                      {"F-ra \"Kasia\" 12/2020", "F-ra ''Kasia'' 12/2020"},
                                  });
}

TEST(Procedury, RozstrzelPutsOneBlankBetweenNeighbours) {
    SprawdzTekst(Rozstrzel, {{"", ""}, {"7", "7"}, {"12", "1 2"}, {"abc", "a b c"}, {"Łódź", "Ł ó d ź"}});
}

TEST(Procedury, SeparatorSwapsKeepZeroAndEmptyText) {
    SprawdzTekst(PrzecinekNaKropke, {{"", ""},
                                     {"0", "0"},
                                     {"125", "125"},
                                     {",5", ".5"},
                                     {"12,5", "12.5"},
                                     {"1,2,3", "1.2.3"},
                                     {"12.5", "12.5"}});
    SprawdzTekst(KropkaNaPrzecinek, {{"", ""},
                                     {"0", "0"},
                                     {"125", "125"},
                                     {".5", ",5"},
                                     {"12.5", "12,5"},
                                     {"1.2.3", "1,2,3"},
                                     {"12,5", "12,5"}});
    SprawdzTekst(ZamienKropke,
                 {{"", ""}, {"0", "0"}, {"12.5", "12,5"}, {"1.2.3", "1,2,3"}, {"12,5", "12,5"}});
}

TEST(Procedury, ZaokraglijRoundsToGroszeWithTheOldBias) {
    struct {
        double x;
        double wynik;
    } przypadki[] = {
        {12.344, 12.34},
        {12.345, 12.35},
        {0.005, 0.01},
        {-1.234, -1.23},
        {1.005, 1.01},
        {-1.235, -1.23},
        {28.3935, 28.39},
        {2.345, 2.35},
        {0.12499, 0.13},
        {1.125, 1.13},
        {0.0, 0.0},
        {100.0, 100.0},
        {0.0149, 0.02},
        {1234567.891, 1234567.89},
        // An exact half after the bias goes to the even neighbour.
        {0.0049, 0.0},
        {0.1249, 0.12},
        {0.1149, 0.12},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.x);
        double argument = p.x;
        EXPECT_DOUBLE_EQ(Zaokraglij(argument), p.wynik);
        EXPECT_DOUBLE_EQ(argument, p.wynik);
    }
}

TEST(Procedury, ZaokraglijKeepsDoublePrecision) {
    // In single precision 123456,78 would come back as 123456,78125.
    double kwota = 123456.78;
    EXPECT_DOUBLE_EQ(Zaokraglij(kwota), 123456.78);
    double duza = 98765432.1;
    EXPECT_DOUBLE_EQ(Zaokraglij(duza), 98765432.1);
}

TEST(Procedury, ZaokraglijOfTextWritesTheRoundedTextBack) {
    struct {
        const char* wejscie;
        double wynik;
        const char* tekstPo;
    } przypadki[] = {
        {"", 0.0, "0"},          {"0", 0.0, "0"},
        {"0,00", 0.0, "0"},      {"12,345", 12.35, "12,35"},
        {"1.005", 1.01, "1,01"}, {"-1,234", -1.23, "-1,23"},
        {" 7,5 ", 7.5, "7,5"},   {"-0,001", 0.0, "0"},
        {"100", 100.0, "100"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wejscie);
        QString argument = QString::fromUtf8(p.wejscie);
        EXPECT_DOUBLE_EQ(Zaokraglij(argument), p.wynik);
        EXPECT_EQ(argument, QString::fromUtf8(p.tekstPo));
    }
}

TEST(Procedury, ZaokraglijOfTextThatIsNoNumberIsTypeMismatch) {
    for (const char* zly : {"abc", "12,5zł", "1 000,00", ","}) {
        SCOPED_TRACE(zly);
        QString argument = QString::fromUtf8(zly);
        try {
            Zaokraglij(argument);
            ADD_FAILURE() << "no error";
        } catch (const BladPliku& b) {
            EXPECT_EQ(b.numer(), NrBledu::NiezgodnyTyp);
        }
        EXPECT_EQ(argument, QString::fromUtf8(zly));
    }
}

TEST(Procedury, FormatKwotyRightAlignsWithDecimalComma) {
    struct {
        double kwota;
        const char* k9;
        const char* k11;
        const char* k13;
    } przypadki[] = {
        {12.5, "    12,50", "      12,50", "        12,50"},
        {0.0, "     0,00", "       0,00", "         0,00"},
        {-3.5, "    -3,50", "      -3,50", "        -3,50"},
        {2.345, "     2,35", "       2,35", "         2,35"},
        {0.999, "     1,00", "       1,00", "         1,00"},
        {-0.001, "     0,00", "       0,00", "         0,00"},
        {999999.99, "999999,99", "  999999,99", "    999999,99"},
        // Too wide for the column: the whole amount, never its last characters.
        {1234567.89, "1234567,89", " 1234567,89", "   1234567,89"},
        {999999.995, "1000000,00", " 1000000,00", "   1000000,00"},
        {123456789012.5, "123456789012,50", "123456789012,50", "123456789012,50"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kwota);
        EXPECT_EQ(FormatKwoty9(p.kwota), QString::fromUtf8(p.k9));
        EXPECT_EQ(FormatKwoty11(p.kwota), QString::fromUtf8(p.k11));
        EXPECT_EQ(FormatKwoty13(p.kwota), QString::fromUtf8(p.k13));
    }
}

TEST(Procedury, FormatKwotyWritesCommaWhateverTheLocale) {
    const QLocale poprzedni;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatKwoty9(1234.5), "  1234,50");
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(FormatKwoty9(1234.5), "  1234,50");
    QLocale::setDefault(poprzedni);
}

TEST(Procedury, ConstFormsGiveTheSameResult) {
    const QString stala = QStringLiteral("12,5");
    EXPECT_EQ(PrzecinekNaKropke(stala), "12.5");
    EXPECT_EQ(stala, "12,5");
    EXPECT_EQ(ZamienCudzyslow(QStringLiteral("a\"b")), "a''b");
    EXPECT_EQ(DataDMR(QStringLiteral("2020-07-08")), "08-07-2020");
    EXPECT_DOUBLE_EQ(Zaokraglij(12.345), 12.35);
    EXPECT_DOUBLE_EQ(Zaokraglij(QStringLiteral("1,005")), 1.01);
}

TEST(Procedury, DataDMRReordersOnlyYearFirstDates) {
    SprawdzTekst(DataDMR, {
                              {"2020-07-08", "08-07-2020"},
                              {"08-07-2020", "08-07-2020"},
                              {"", ""},
                              {"2020-7-08", "2020-7-08"},
                              {"2020/07/08", "2020/07/08"},
                              {"abcd-ef-gh", "abcd-ef-gh"},
                              {"2020-07-081", "2020-07-081"},
                              {"12345", "12345"},
                          });
}
} // namespace
