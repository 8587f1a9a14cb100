/*
 * Checks the invoice preview. A preview is read either through a company's Kolmar folder with
 * CzytajPodgladFaktury, or from text that FakturaTestowa builds and that Koduj1250,
 * RozbierzFaktureZakupu and PodgladZPliku turn into one. The checks cover the title, the type, the
 * cells of each line with its margin, the net, VAT and gross totals, and what is left when the
 * file is missing or damaged.
 */
#include "invoices/PodgladFaktury.h"
#include "KolmarTestowy.h"
#include "shared/BladPliku.h"

#include <gtest/gtest.h>

namespace {
// Builds one purchase line behind a nineteen-field header row. The line's second field is the
// purchase price and its tenth the selling price, the only two fields that vary. value(0) gives a
// default item if no line is parsed.
PozycjaFakturyZakupu Pozycja(const QString& cenaNetto, const QString& cenaSprzedazy) {
    const QString linia = "\"T\"," + cenaNetto + ",1,1,\"23\",1,,,," + cenaSprzedazy + ",,,,,,,,,";
    return RozbierzFaktureZakupu(Koduj1250("\"\",1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n" + linia))
        .pozycje.value(0);
}

// The fixture's first invoice: each row holds 21 cells in this order, amounts with a decimal comma
// and dates as day-month-year.
TEST(PodgladFaktury, HeaderLinesWithTheirMarginsAndTotals) {
    KolmarTestowy kolmar;
    const PodgladFaktury p =
        CzytajPodgladFaktury(*KolmarFirmy::Utworz(kolmar.dane(), "FIRMA"), "Fz240700001.dat");
    EXPECT_EQ(p.blad, 0);
    EXPECT_EQ(p.tytul, "Faktura zakupu nr Fz240700001 od Hurtownia Żuraw Spółka z o.o. NIP-1234563218");
    EXPECT_EQ(p.numerKolejny, "00001");
    EXPECT_EQ(p.typ, TypFaktury::OdwrotneObciazenie);
    ASSERT_EQ(p.wiersze.size(), 2);
    EXPECT_EQ(
        p.wiersze[0],
        (QStringList{"1",   "Cement 25 kg", "12,5",     "10",    "125",       "23",    "153,75", "20,00",
                     "szt", "03-07-2024",   "15",       "18,45", "FV 7/2024", "ZURAW", "BUD",    "A",
                     "",    "K1/1",         "23.64.10", "0",     "C25"}));
    EXPECT_EQ(p.wiersze[1], (QStringList{"2",         "Piasek, worek",
                                         "3,20",      "4",
                                         "50,00",     "np",
                                         "50,00",     "-100,00",
                                         "kg",        "03-07-2024",
                                         "",          "",
                                         "FV 7/2024", "ZURAW",
                                         "",          "",
                                         "bez uwag",  "",
                                         "",          "",
                                         ""}));
    // Net is 125 + 50 = 175,00. VAT 28,75 is the first line's 153,75 − 125, and the np line adds
    // none. Gross is 175 + 28,75 = 203,75.
    EXPECT_EQ((QStringList{p.netto, p.vat, p.brutto}), (QStringList{"175,00", "28,75", "203,75"}));
}

// Net and VAT always show two decimals, while gross drops trailing zeros. In the third case gross
// 1234.567 rounds to 1234,57 and VAT shows 234,57, which is gross minus net and not 23% of 1000.
// Quoted amounts with a decimal comma are read too, and no lines give zeros.
TEST(PodgladFaktury, TotalsNetAndVatWithTwoDecimalsGrossInItsShortestForm) {
    const struct {
        QList<FakturaTestowa::Pozycja> pozycje;
        QStringList sumy;
    } przypadki[] = {
        {{}, {"0,00", "0,00", "0"}},
        {{{"100", "23", "123"}}, {"100,00", "23,00", "123"}},
        {{{"1000", "23", "1234.567"}}, {"1000,00", "234,57", "1234,57"}},
        {{{"\"1234,5\"", "0", "\"1234,5\""}}, {"1234,50", "0,00", "1234,5"}},
    };
    for (const auto& p : przypadki) {
        FakturaTestowa f;
        f.pozycje = p.pozycje;
        const PodgladFaktury v =
            PodgladZPliku(RozbierzFaktureZakupu(Koduj1250(f.tekst())), "Fz240700001.dat");
        EXPECT_EQ((QStringList{v.netto, v.vat, v.brutto}), p.sumy);
    }
}

// The margin is (sale − purchase) / purchase in percent with two decimals. 8 to 10 gives 25,00,
// 3,00 to 3,10 gives 0,10 / 3 = 3,33, and a sale of 0 gives -100,00. A purchase price that is
// zero, empty or negative gives an empty cell.
TEST(PodgladFaktury, MarginOfALineOnlyWhenItsPurchasePriceIsAboveZero) {
    const struct {
        QString zakup, sprzedaz, marza;
    } marze[] = {{"8", "10", "25,00"}, {"8", "0", "-100,00"}, {"\"3,00\"", "\"3,10\"", "3,33"},
                 {"0", "10", ""},      {"", "10", ""},        {"-1", "10", ""}};
    for (const auto& m : marze)
        EXPECT_EQ(MarzaPozycji(Pozycja(m.zakup, m.sprzedaz)), m.marza) << m.zakup.toStdString();
}

// Only an uppercase O as the key's first letter makes a reverse-charge invoice. A lowercase o, any
// other letter and an empty key all give a VAT invoice.
TEST(PodgladFaktury, TypeFromTheDocumentKeysFirstLetter) {
    const std::pair<QString, TypFaktury> przypadki[] = {{"OFz240700001.dat", TypFaktury::OdwrotneObciazenie},
                                                        {"oFz240700001.dat", TypFaktury::Vat},
                                                        {"SPL", TypFaktury::Vat},
                                                        {"", TypFaktury::Vat}};
    for (const auto& [klucz, typ] : przypadki) {
        FakturaTestowa f;
        f.klucz = klucz;
        EXPECT_EQ(PodgladZPliku(RozbierzFaktureZakupu(Koduj1250(f.tekst())), "Fz240700001.dat").typ, typ);
    }
}

// A file that does not exist, a name that climbs out of the invoices folder and an empty name all
// end the same way. Each gives BrakPliku, with no header and no rows.
TEST(PodgladFaktury, AMissingOrUnsafeNameIsAMissingInvoice) {
    KolmarTestowy kolmar;
    const KolmarFirmy firma = *KolmarFirmy::Utworz(kolmar.dane(), "FIRMA");
    for (const char* nazwa : {"Fz240700003.dat", "../FIRMA/Faktury/Fz240700001.dat", ""}) {
        const PodgladFaktury p = CzytajPodgladFaktury(firma, nazwa);
        EXPECT_EQ(p.blad, NrBledu::BrakPliku) << nazwa;
        EXPECT_FALSE(p.naglowek);
        EXPECT_TRUE(p.wiersze.isEmpty());
    }
}

TEST(PodgladFaktury, ADamagedLineShowsTheLinesBeforeItAndNoTotals) {
    FakturaTestowa f;
    const QString tekst =
        f.tekst() + "\"Zly\",1\r\n" + FakturaTestowa().tekst().section("\r\n", 1, 1) + "\r\n";
    const PodgladFaktury p = PodgladZPliku(RozbierzFaktureZakupu(Koduj1250(tekst)), "Fz240700001.dat");
    EXPECT_EQ(p.wiersze.size(), 1);
    ASSERT_TRUE(p.przerwanie);
    EXPECT_EQ(p.przerwanie->linia, 3);
    EXPECT_EQ((QStringList{p.netto, p.vat, p.brutto}), (QStringList{"", "", ""}));
}
} // namespace
