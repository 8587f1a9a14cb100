#include "transfers/KwotaBrutto.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
struct Brutto {
    const char* netto;
    const char* vat;
    std::optional<const char*> brutto; // nullopt: nothing changes
};

TEST(KwotaBruttoTest, GrossIsNetPlusTheVatAmountExactToTheGrosz) {
    const Brutto przypadki[] = {
        {"100", "23", "123"},
        {"1000", "230,00", "1230"},
        {"100.50", "23", "123,5"},
        {"0,1", "0,2", "0,3"},
        // Single precision gave 100001,5.
        {"100000,55", "1", "100001,55"},
        {"100", "-23", "77"},
        {"-100", "-23", "-123"},
    };
    for (const Brutto& p : przypadki) {
        SCOPED_TRACE(std::string(p.netto) + " + " + p.vat);
        EXPECT_EQ(KwotaBrutto(QString::fromUtf8(p.netto), QString::fromUtf8(p.vat)),
                  QString::fromUtf8(*p.brutto));
    }
}

TEST(KwotaBruttoTest, WithoutVatTheNetAmountIsKeptAsTyped) {
    const Brutto przypadki[] = {
        {"100,50", "0", "100,50"},
        {"100,50", "0,00", "100,50"},
        {"100.50", "0", "100.50"},
        {"007", "-0", "007"},
    };
    for (const Brutto& p : przypadki) {
        SCOPED_TRACE(std::string(p.netto) + " + " + p.vat);
        EXPECT_EQ(KwotaBrutto(QString::fromUtf8(p.netto), QString::fromUtf8(p.vat)),
                  QString::fromUtf8(*p.brutto));
    }
}

// A rate, an exemption word or an empty box is not an amount: the boxes must stay untouched.
TEST(KwotaBruttoTest, TextThatIsNotAnAmountChangesNothing) {
    const Brutto przypadki[] = {
        {"100", "23%", std::nullopt}, {"100", "zw", std::nullopt}, {"100", "np", std::nullopt},
        {"100", "", std::nullopt},    {"", "23", std::nullopt},    {"", "0", std::nullopt},
        {"abc", "0", std::nullopt},   {"10+5", "0", std::nullopt},
    };
    for (const Brutto& p : przypadki) {
        SCOPED_TRACE(std::string(p.netto) + " + " + p.vat);
        EXPECT_EQ(KwotaBrutto(QString::fromUtf8(p.netto), QString::fromUtf8(p.vat)), std::nullopt);
    }
}

// A gross of sixteen digits before the comma was written into the box and could not be read back.
TEST(KwotaBruttoTest, GrossTooLongForAnAmountIsRefused) {
    const struct {
        const char* netto;
        const char* vat;
        bool zaDlugie;
    } przypadki[] = {
        {"999999999999999", "1", true},
        {"1000000000000000", "0", true},
        {"100", "1000000000000000", true},
        {"999999999999999", "0,99", false},
        {"-999999999999999", "-0,99", false},
        {"100", "23", false},
        {"abc", "23", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.netto) + " + " + p.vat);
        EXPECT_EQ(BruttoZaDlugie(p.netto, p.vat), p.zaDlugie);
        if (p.zaDlugie) {
            EXPECT_EQ(KwotaBrutto(p.netto, p.vat), std::nullopt);
        }
    }
}
} // namespace
