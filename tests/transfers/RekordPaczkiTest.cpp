#include "transfers/RekordPaczki.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
// The grid headers in column order, as the package grids show them.
const char* const Naglowki[KolumnSiatkiPaczki] = {"Nrkol",
                                                  "Nazwa Kontrahenta ",
                                                  "Imie Kontrahenta ",
                                                  "Konto",
                                                  "KwotaN",
                                                  "VAT",
                                                  "KwotaB",
                                                  "Tytulem",
                                                  "DataZakup",
                                                  "Spłacono",
                                                  "KwDoSplaty",
                                                  "TerminSpla",
                                                  "DataSplaty",
                                                  "OznPrz",
                                                  "Ulica",
                                                  "NrDomu",
                                                  "Adres",
                                                  "Kod",
                                                  " Skrót ",
                                                  "Bank",
                                                  "NrKolFakt",
                                                  "NrPaczk",
                                                  "NrPrzel",
                                                  "Nip ",
                                                  "Status",
                                                  "TypZlec",
                                                  "TypDok",
                                                  "KodIden"};

TEST(RekordPaczki, GridHeadersKeepTheirTrailingBlanksInColumnOrder) {
    for (int k = 0; k < KolumnSiatkiPaczki; ++k)
        EXPECT_EQ(NaglowekKolumnyPaczki(k), QString::fromUtf8(Naglowki[k])) << k;
}

TEST(RekordPaczki, GridRowPutsPurchaseDateInColumn8AndDueDateInColumn11) {
    TekstyRekorduPaczki t;
    for (int i = 0; i < ElementowPaczki; ++i)
        t[i] = QStringLiteral("p%1").arg(i + 1);
    const QStringList wiersz = WierszSiatkiPaczki(t, 5);
    ASSERT_EQ(wiersz.size(), 28);
    const QStringList oczekiwany = {"5",   "p1",  "p2",  "p3",  "p4",  "p5",  "p6",  "p7",  "p22", "p9",
                                    "p10", "p8",  "p11", "p12", "p13", "p14", "p15", "p16", "p17", "p18",
                                    "p19", "p20", "p21", "p23", "p24", "p25", "p26", "p27"};
    EXPECT_EQ(wiersz, oczekiwany);
    EXPECT_EQ(TekstyZWierszaSiatki(wiersz), t);
}

TEST(RekordPaczki, WritersQuoteEveryItemButThePosition) {
    TekstyRekorduPaczki t;
    t[PaczkaNrPrzel] = "3";
    t[PaczkaKwDoSplaty] = "0";
    const RekordPaczki r = RekordZTekstow(t);
    ASSERT_EQ(r.size(), ElementowPaczki);
    for (int i = 0; i < ElementowPaczki; ++i)
        EXPECT_EQ(r[i].rodzaj(), i == PaczkaNrPrzel ? RodzajElementu::Liczba : RodzajElementu::Tekst) << i;
}
} // namespace
