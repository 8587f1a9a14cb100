/*
 * Tests the texts built for transfer titles: the period description, the tax-office title and the
 * split-payment title. Each is a plain joining of the given texts with fixed markers, with nothing
 * trimmed, checked or escaped, so the expected strings show the exact layout.
 */
#include "transfers/TytulyPrzelewu.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
struct Okres {
    const char* symbol;
    const char* okres;
    const char* nrOkresu;
    const char* rok;
};

TEST(TytulyPrzelewuTest, PeriodDescriptionJoinsTheTaxBoxesWithoutSeparators) {
    const std::pair<Okres, const char*> przypadki[] = {
        {{"VAT7", "M", "03", "24"}, "VAT7 za M03- 2024"},
        {{"PIT4", "R", "", "23"}, "PIT4 za R- 2023"},
        {{"", "", "", ""}, " za - 20"},
        // Typed texts are taken as they are: no trimming, no upper case.
        {{" vat7 ", "m", "3", "24"}, " vat7  za m3- 2024"},
    };
    for (const auto& [o, opis] : przypadki) {
        SCOPED_TRACE(opis);
        // The description is the symbol, " za ", the period letter and number, "- 20" and the
        // two-digit year; empty boxes leave only the fixed words.
        EXPECT_EQ(OpisOkresu(o.symbol, o.okres, o.nrOkresu, o.rok), QString::fromUtf8(opis));
    }
}

TEST(TytulyPrzelewuTest, TaxOfficeTitleCarriesTheOwnNipAndThePeriod) {
    const struct {
        const char* nipPesel;
        Okres o;
        const char* tytul;
    } przypadki[] = {
        {"1234563218",
         {"VAT7", "M", "03", "24"},
         "/TI/N1234563218/OKR/24M03/SFP/VAT7|/TXT/VAT7 za M03- 2024"},
        {"85010112345", {"PIT5", "P", "1", "25"}, "/TI/N85010112345/OKR/25P1/SFP/PIT5|/TXT/PIT5 za P1- 2025"},
        {"123-456-32-18",
         {"VAT-7", "M", "12", "24"},
         "/TI/N123-456-32-18/OKR/24M12/SFP/VAT-7|/TXT/VAT-7 za M12- 2024"},
    };
    // The own number follows "/TI/N" as typed, dashes included. "/OKR/" takes the year, then the
    // period letter and number, and the description after "|/TXT/" is built from the same boxes.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tytul);
        // The arguments go in a different order from OpisOkresu: number, year, period letter,
        // period number, symbol.
        EXPECT_EQ(TytulSkarbowy(p.nipPesel, p.o.rok, p.o.okres, p.o.nrOkresu, p.o.symbol),
                  QString::fromUtf8(p.tytul));
    }
}

TEST(TytulyPrzelewuTest, SplitPaymentTitleCarriesVatNipInvoiceAndPeriod) {
    const struct {
        const char* vat;
        const char* nip;
        const char* faktura;
        const char* opis;
        const char* tytul;
    } przypadki[] = {
        // The tax boxes never filled: the description is only its fixed words.
        {"23", "1234563218", "FV 7/2024", " za - 20", "/VAT/23/IDC/1234563218/INV/FV 7/2024/TXT/ za - 20"},
        {"230,00", "5260250274", "", "VAT7 za M03- 2024",
         "/VAT/230,00/IDC/5260250274/INV//TXT/VAT7 za M03- 2024"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tytul);
        // Invoice numbers may contain slashes, and an empty one leaves "/INV//TXT/".
        EXPECT_EQ(TytulPodzielonejPlatnosci(p.vat, p.nip, p.faktura, p.opis), QString::fromUtf8(p.tytul));
    }
}

TEST(TytulyPrzelewuTest, SplitPaymentTitleOfTheWorkedExampleUsesThePeriodDescription) {
    // The description passed in is OpisOkresu's own output, so both builders agree when the tax
    // boxes are empty.
    EXPECT_EQ(TytulPodzielonejPlatnosci("23", "1234563218", "FV 7/2024", OpisOkresu("", "", "", "")),
              "/VAT/23/IDC/1234563218/INV/FV 7/2024/TXT/ za - 20");
}
} // namespace
