/*
 * Checks how an invoice's list row is worked out: its state, the paid and remaining amounts,
 * payment date, package number and cell colours for each kind of list. It also checks exact grosz
 * amounts and Kolmar's date and number texts. Each case builds text with FakturaTestowa and passes
 * it through Koduj1250 and RozbierzFaktureZakupu. Stan then dereferences ObliczStanFaktury's
 * result for 16 July 2024, so every case must yield a state.
 */
#include "invoices/StanFaktury.h"
#include "KolmarTestowy.h"

#include <gtest/gtest.h>

namespace {
// The listing day that due dates are compared with.
const QDate Dzis(2024, 7, 16);
using namespace KoloryFaktur;

// The file is always named Fz240700001.dat, and the default invoice has a gross of 123, which is
// 12300 grosze.
StanFaktury Stan(const FakturaTestowa& f, RodzajListy rodzaj) {
    const PlikFakturyZakupu plik = RozbierzFaktureZakupu(Koduj1250(f.tekst()));
    return *ObliczStanFaktury(plik, "Fz240700001.dat", rodzaj, Dzis);
}

// The grid and the sums can differ. A package marker for 50 shows the opening row as Spłacona with
// 123 paid, while the sums count 5000 paid and 7300 left. An invoice due in 2019 shows as paid in
// the opening list, yet counts as wholly unpaid in the sums. The unpaid list shows the real 50 and
// 73.
TEST(ObliczStanFaktury, StateAmountsAndColoursOfEachKindOfInvoice) {
    const QString Marker = "03     50,002024-07-10"; // package 03 paid 50 of the 123
    const struct {
        const char* opis;
        QString znacznik, sposob, termin;
        RodzajListy rodzaj;
        QString stan, splacono, doSplaty, dataSplaty, nrPaczki;
        qint64 splaconeDoSum, resztaDoSum;
        QList<KolorKomorek> kolory;
    } przypadki[] = {
        // clang-format off
        {"unpaid, due tomorrow", "", "Przelew 14 dni", "17-07-2024", RodzajListy::Otwarcie,
         "DoPrzelewu", "0", "123", "", "", 0, 12300, {}},
        {"unpaid, due yesterday", "", "Przelew 14 dni", "15-07-2024", RodzajListy::Otwarcie,
         "DoPrzelewu", "0", "123", "", "", 0, 12300, {{5, 5, Czerwony}}},
        {"cash", "", "Gotówka", "03-07-2024", RodzajListy::Otwarcie,
         "Gotówka", "123", "0", "03-07-2024", "", 12300, 0, {{5, 12, Zielony}}},
        {"part-paid through a package shows paid", Marker, "Przelew 7 dni", "10-07-2024", RodzajListy::Otwarcie,
         "Spłacona", "123", "0", "03-07-2024", "03", 5000, 7300, {{5, 12, JasnoZielony}}},
        {"cash marked by a package", Marker, "Gotówka", "10-07-2024", RodzajListy::Otwarcie,
         "Spłacona", "123", "0", "03-07-2024", "03", 12300, 0, {{5, 12, JasnoZielony}}},
        {"due before the markers began", "", "Przelew 14 dni", "27-02-2019", RodzajListy::Otwarcie,
         "Spłacona", "123", "0", "03-07-2024", "", 0, 12300, {{5, 12, JasnoZielony}}},
        {"no due date can still be paid", "", "Przelew 14 dni", "", RodzajListy::Otwarcie,
         "DoPrzelewu", "0", "123", "", "", 0, 12300, {}},
        {"the month's button has no cut-off", "", "Przelew 14 dni", "27-02-2019", RodzajListy::Miesiac,
         "DoPrzelewu", "0", "123", "", "", 0, 12300, {{6, 6, JasnoZielony}, {9, 11, JasnoCzerwony}}},
        {"cash in the month's colours", "", "Gotówka", "15-07-2024", RodzajListy::OdMiesiaca,
         "Gotówka", "123", "0", "03-07-2024", "", 12300, 0, {{6, 6, JasnoZielony}, {9, 11, Zielony}}},
        {"unpaid list shows a part payment's rest", Marker, "Przelew 7 dni", "10-07-2024", RodzajListy::Niesplacone,
         "DoPrzelewu", "50", "73", "", "", 5000, 7300, {{6, 6, JasnoZielony}}},
        {"due today, cash", "", "Gotówka", "16-07-2024", RodzajListy::NaDzien,
         "Gotówka", "123", "0", "03-07-2024", "", 12300, 0, {{6, 6, JasnoZielony}, {9, 11, Zielony}}},
        {"due on a past working day, unpaid", "", "Przelew 7 dni", "15-07-2024", RodzajListy::NaDzien,
         "DoPrzelewu", "0", "123", "", "", 0, 12300,
         {{6, 6, JasnoZielony}, {9, 13, JasnoCzerwony}, {11, 11, JasnoZielony}}},
        // clang-format on
    };
    // Only the marker, the payment way and the due date vary, so the gross is always 123.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        FakturaTestowa f;
        f.znacznik = p.znacznik;
        f.sposob = p.sposob;
        f.termin = p.termin;
        const StanFaktury s = Stan(f, p.rodzaj);
        const auto& k = s.wiersz.komorki;
        EXPECT_EQ(k[FakturaOznPrz], p.stan);
        EXPECT_EQ(k[FakturaKwotaB], "123");
        EXPECT_EQ(k[FakturaSplacono], p.splacono);
        EXPECT_EQ(k[FakturaDoSplaty], p.doSplaty);
        EXPECT_EQ(k[FakturaDataSplaty], p.dataSplaty);
        EXPECT_EQ(k[FakturaNrPaczki], p.nrPaczki);
        EXPECT_EQ(s.splaconoDoSum, p.splaconeDoSum);
        EXPECT_EQ(s.doSplatyDoSum, p.resztaDoSum);
        EXPECT_EQ(s.wiersz.kolory, p.kolory);
    }
}

// Each line's VAT is net times its rate, rounded to the grosz. 0,05 at 23% is 0,0115, which gives
// 1 grosz. 10 at 8% gives 0,80, and 33,33 at 5% gives 1,6665, which rounds to 1,67, so 80 + 167.
// The rates zw, 0, empty, np and NP add no VAT, and no lines give zeros.
TEST(ObliczStanFaktury, VatOfEachLineFromItsRateRoundedToTheGrosz) {
    const struct {
        QList<FakturaTestowa::Pozycja> pozycje;
        qint64 netto, vat, brutto;
    } przypadki[] = {
        {{{"100.00", "23", "123"}, {"\"50,00\"", "np", "50"}}, 15000, 2300, 17300},
        {{{"\"0,05\"", "23", "\"0,06\""}}, 5, 1, 6},
        {{{"10", "zw", "10"}, {"10", "0", "10"}, {"10", "", "10"}, {"10", "NP", "10"}}, 4000, 0, 4000},
        {{{"10", "8%", "10.8"}, {"\"33,33\"", "5", "35"}}, 4333, 80 + 167, 4580},
        {{}, 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        FakturaTestowa f;
        f.pozycje = p.pozycje;
        const std::optional<KwotyFaktury> k =
            ObliczKwotyFaktury(RozbierzFaktureZakupu(Koduj1250(f.tekst())).pozycje);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->netto, p.netto);
        EXPECT_EQ(k->vat, p.vat);
        EXPECT_EQ(k->brutto, p.brutto);
    }
}

TEST(ObliczStanFaktury, AmountsAreExactToTheGrosz) {
    // Single precision would show 123456,8.
    FakturaTestowa f;
    // VAT 23085,42 is 23% of 100371,37 (23085,4151 rounded), not gross minus net, which would be
    // 23085,41. The gross is kept as 12345678 grosze.
    f.pozycje = {{"100371.37", "23", "123456.78"}};
    const StanFaktury s = Stan(f, RodzajListy::Otwarcie);
    EXPECT_EQ(s.wiersz.komorki[FakturaKwotaN], "100371,37");
    EXPECT_EQ(s.wiersz.komorki[FakturaVat], "23085,42");
    EXPECT_EQ(s.wiersz.komorki[FakturaKwotaB], "123456,78");
    EXPECT_EQ(s.wiersz.brutto, 12345678);
}

// Kolmar dates run day, month, year with dashes or dots, and any other order or an empty text is
// invalid. Number items lose trailing zeros and take a decimal comma, while text items stay as
// written.
TEST(ObliczStanFaktury, KolmarDatesAndItemsAsTheGridShowsThem) {
    EXPECT_EQ(DataKolmaru("15-07-2024"), QDate(2024, 7, 15));
    EXPECT_EQ(DataKolmaru("15.07.2024"), QDate(2024, 7, 15));
    EXPECT_FALSE(DataKolmaru("").isValid());
    EXPECT_FALSE(DataKolmaru("2024-07-15").isValid());
    EXPECT_EQ(DataKolmaruRMD("15-07-2024"), "2024-07-15");
    EXPECT_EQ(DataKolmaruRMD(""), "");
    EXPECT_EQ(TekstElementu(Element::Liczba("12.50")), "12,5");
    EXPECT_EQ(TekstElementu(Element::Liczba("100.00")), "100");
    EXPECT_EQ(TekstElementu(Element::Liczba("100")), "100");
    EXPECT_EQ(TekstElementu(Element::Tekst("12.50")), "12.50");
}
} // namespace
