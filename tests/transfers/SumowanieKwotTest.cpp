/*
 * Tests SumowanieKwot, which adds up a typed chain of signed amounts and returns either the sum as
 * text or an error state. Comma and dot both mark decimals. The result uses a comma with trailing
 * zeros dropped. Blank input yields an empty result, while a term that is not a plain amount, or a
 * total too long for an amount, is an error.
 */
#include "transfers/SumowanieKwot.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
using Stan = WynikSumowania::Stan;

struct Sumowanie {
    const char* wpisane;
    Stan stan;
    const char* wynik;
};

TEST(SumowanieKwotTest, TermsAreAddedLeftToRightEachWithItsOwnSign) {
    // A sign with no amount after it is ignored, so "5-" gives 5, while two signs in a row
    // combine, so "5+-3" subtracts and gives 2.
    const Sumowanie przypadki[] = {
        {"12", Stan::Wynik, "12"},
        {"12,50+7,50", Stan::Wynik, "20"},
        {"12.50+7.50", Stan::Wynik, "20"},
        {"100-30-20", Stan::Wynik, "50"},
        {"10+5-3", Stan::Wynik, "12"},
        // The old machine stopped at "10-3" and never added the 5.
        {"10-3+5", Stan::Wynik, "12"},
        {"-5", Stan::Wynik, "-5"},
        {"+5", Stan::Wynik, "5"},
        {"5+", Stan::Wynik, "5"},
        {"5-", Stan::Wynik, "5"},
        {"5++3", Stan::Wynik, "8"},
        {"5+-3", Stan::Wynik, "2"},
        {" 10 + 5 ", Stan::Wynik, "15"},
        {"1-1", Stan::Wynik, "0"},
        {"0,2-0,5", Stan::Wynik, "-0,3"},
        {"12,34", Stan::Wynik, "12,34"},
        {"12,50", Stan::Wynik, "12,5"},
    };
    for (const Sumowanie& p : przypadki) {
        SCOPED_TRACE(p.wpisane);
        // The sum is compared as text, so its format matters as much as its value: "12,50" must
        // come back as "12,5".
        const WynikSumowania w = SumowanieKwot(QString::fromUtf8(p.wpisane));
        EXPECT_EQ(w.stan, p.stan);
        EXPECT_EQ(w.tekst, QString::fromUtf8(p.wynik));
    }
}

// Single precision turned 0,1+0,2 into 0,3000001 and 100000,55+1 into 100001,5.
TEST(SumowanieKwotTest, SumsAreExactToTheGrosz) {
    // Each case would drift by a fraction of a grosz in single precision; "0,01+0,01+0,01-0,03"
    // must land on exactly "0".
    const Sumowanie przypadki[] = {
        {"0,1+0,2", Stan::Wynik, "0,3"},
        {"100000,55+1", Stan::Wynik, "100001,55"},
        {"99999999,99+0,01", Stan::Wynik, "100000000"},
        {"123456789012,34+0,66", Stan::Wynik, "123456789013"},
        {"0,01+0,01+0,01-0,03", Stan::Wynik, "0"},
    };
    for (const Sumowanie& p : przypadki) {
        SCOPED_TRACE(p.wpisane);
        const WynikSumowania w = SumowanieKwot(QString::fromUtf8(p.wpisane));
        EXPECT_EQ(w.stan, p.stan);
        EXPECT_EQ(w.tekst, QString::fromUtf8(p.wynik));
    }
}

// A term the old machine could not read was kept as typed without a word; now it is reported.
TEST(SumowanieKwotTest, TermThatIsNotAnAmountIsAnError) {
    // Spaces are allowed around a term but not inside it: "1 000+2" fails while " 10 + 5 " passes.
    // Exponents, percent signs and a second comma fail too.
    for (const char* wpisane :
         {"abc", "10+abc", "abc-5", "+", "-", "+-+", "12,5,0", "1e5", "1 000+2", "10%", "5+3x"}) {
        SCOPED_TRACE(wpisane);
        EXPECT_EQ(SumowanieKwot(QString::fromUtf8(wpisane)).stan, Stan::Blad);
    }
}

TEST(SumowanieKwotTest, BlankTextHasNothingToAddUp) {
    for (const char* wpisane : {"", "   "}) {
        SCOPED_TRACE(wpisane);
        const WynikSumowania w = SumowanieKwot(QString::fromUtf8(wpisane));
        // Blank text is not an error: the state is Wynik and the text is empty.
        EXPECT_EQ(w.stan, Stan::Wynik);
        EXPECT_EQ(w.tekst, "");
    }
}

TEST(SumowanieKwotTest, SumTooLargeForGroszeIsAnError) {
    // Fifteen nines is the longest whole part an amount may have.
    const QString najwieksza = QString(15, '9');
    QStringList skladniki;
    for (int i = 0; i < 100; ++i)
        skladniki << najwieksza;
    // 100 terms of nearly 10^15 add to about 10^17, which is about 10^19 in grosze, beyond the
    // signed 64-bit range of about 9.2·10^18. The sum must be refused for either sign.
    EXPECT_EQ(SumowanieKwot(skladniki.join('+')).stan, Stan::Blad);
    EXPECT_EQ(SumowanieKwot('-' + skladniki.join('-')).stan, Stan::Blad);
}

// The machine wrote sums of sixteen digits before the comma, which no reader of the package takes back.
TEST(SumowanieKwotTest, SumLongerThanAnAmountIsAnError) {
    // "999999999999999,99+1-1" passes although its running sum reaches sixteen digits, so only the
    // final sum is held to fifteen digits before the comma.
    const std::pair<const char*, WynikSumowania::Stan> przypadki[] = {
        {"999999999999999+1", Stan::Blad},    {"999999999999999,99+0,01", Stan::Blad},
        {"-999999999999999-1", Stan::Blad},   {"999999999999999,99+1-1", Stan::Wynik},
        {"-999999999999999,99", Stan::Wynik},
    };
    for (const auto& [wpisane, stan] : przypadki) {
        SCOPED_TRACE(wpisane);
        EXPECT_EQ(SumowanieKwot(QString::fromUtf8(wpisane)).stan, stan);
    }
}
} // namespace
