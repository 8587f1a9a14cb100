/*
 * Checks WyborPlatnosci, which holds the invoice list and turns answered amounts into package
 * transfers. It updates the row, the list totals and the transfer list as it goes. A payment runs
 * oferta, whose refusal is checked before any amount is asked, then przyjmij with the answer, both
 * through zaplac. usun takes a transfer back, and a new list keeps what was already chosen.
 */
#include "PlatnosciTestowe.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The start of the refusal for a settled invoice; the payment date follows it.
const QString Splacone = "Należności z tej faktury zostały spłacone w dniu ";

class WyborPlatnosciTest : public PlatnosciTestowe {
  protected:
    // An empty text means the row may be paid.
    QString odmowa(int wiersz) {
        const WyborPlatnosci::Oferta o = oferta(wiersz);
        return o.odmowa ? o.odmowa->tresc : QString();
    }
    // The six cells a payment changes, in this order: paid, left, payment date, state, package
    // number and transfer number.
    QStringList znaki(int wiersz) {
        const WierszFaktury w = wybor.wierszFaktury(wiersz);
        return {w.komorki[FakturaSplacono], w.komorki[FakturaDoSplaty], w.komorki[FakturaDataSplaty],
                w.komorki[FakturaOznPrz],   w.komorki[FakturaNrPaczki], w.komorki[FakturaNrPrzelewu]};
    }
    // Writes NumP24.dat with one line per month, twelve in all. July's line comes from the case,
    // and the other months hold zeros.
    void numeracja(const QByteArray& lipiec) {
        QByteArray b;
        for (int m = 1; m <= 12; ++m)
            b += m == 7 ? lipiec + "\r\n" : QByteArray::number(m) + ",0,0,0,0,\"c\"\r\n";
        ZapiszPlik(tu("NumP24.dat"), b);
    }
};

// A full payment of 203,75 leaves 0 to pay. The state becomes Spłacono as transfer 1 of package
// 01, cells 8 to 12 turn green, and a second offer on the row is refused as paid that day.
TEST_F(WyborPlatnosciTest, PayingTheOfferInFullMarksTheInvoiceAndMakesItsTransfer) {
    EXPECT_EQ(oferta(0).kwota, "203,75");
    EXPECT_EQ(zaplac(0, "203,75"), QStringList{});
    EXPECT_EQ(znaki(0), (QStringList{"203,75", "0", "16-07-2024", "Spłacono", "01", "1"}));
    EXPECT_EQ(wybor.wierszFaktury(0).kolory.last(), (KolorKomorek{8, 12, KoloryFaktur::Zielony}));
    // The record's items joined by "|".
    const QString oczekiwane =
        "Hurtownia Żuraw|Spółka z o.o.|12345678901234567890123456|175|28,75|203,75|FV "
        "7/2024|2024-07-17|203,75|"
        "0|16-07-2024|Spłacono|Długa|5|Łódź|90-001|ZURAW|12345678901234567890123456|Fz240700001.dat|01|1|"
        "2024-07-03|1234563218|Otwarta|110|51|";
    ASSERT_EQ(wybor.przelewow(), 1);
    const TekstyRekorduPaczki t = wybor.przelew(0);
    EXPECT_EQ(QStringList(t.begin(), t.end()).join('|'), oczekiwane);
    EXPECT_EQ(odmowa(0), Splacone + "16-07-2024");
    EXPECT_EQ(wybor.tekstSumy(SumyListyFaktur::Splacono), "203,75");
    EXPECT_EQ(wybor.tekstSumy(SumyListyFaktur::DoSplaty), "124889,84");
}

// Paying 100 of 203,75 warns once and offers the remaining 103,75. Paying that, typed with a dot,
// settles the invoice. This gives two transfers, numbered 1 and 2, whose package sum is 10000 +
// 10375 = 20375 grosze.
TEST_F(WyborPlatnosciTest, APartPaymentThenTheRestPaysTheInvoiceOnce) {
    EXPECT_EQ(zaplac(0, "100"), QStringList{"Wpłacasz kwotę inną niż w fakturze"});
    EXPECT_EQ(znaki(0), (QStringList{"100", "103,75", "16-07-2024", "SplCz", "01", "1"}));
    EXPECT_EQ(oferta(0).kwota, "103,75");
    EXPECT_EQ(zaplac(0, "103.75"), QStringList{});
    EXPECT_EQ(znaki(0), (QStringList{"203,75", "0", "16-07-2024", "Spłacono", "01", "1"}));
    ASSERT_EQ(wybor.przelewow(), 2);
    const struct {
        QString splacono, reszta, oznaczenie, pozycja;
    } przelewy[] = {{"100", "103,75", "SplCz", "1"}, {"103,75", "0", "Spłacono", "2"}};
    for (int i = 0; i < 2; ++i) {
        const TekstyRekorduPaczki t = wybor.przelew(i);
        EXPECT_EQ((QStringList{t[PaczkaSplacono], t[PaczkaKwDoSplaty], t[PaczkaOznPrz], t[PaczkaNrPrzel]}),
                  (QStringList{przelewy[i].splacono, przelewy[i].reszta, przelewy[i].oznaczenie,
                               przelewy[i].pozycja}));
    }
    EXPECT_EQ(wybor.sumaPaczki(), 20375);
}

// Cancel and zero pass silently. An empty or non-numeric answer gives a numbered error. A negative
// amount, three decimals, or more than the 203,75 due is refused. Whatever the answer, the row
// keeps its unpaid cells and no transfer appears.
TEST_F(WyborPlatnosciTest, CancelAndAnswersThatAreNoAmountToPayChangeNothing) {
    const QString Kwota =
        "Kwota do przelania musi być większa od zera i mieć najwyżej dwa miejsca po przecinku.";
    const struct {
        std::optional<QString> odpowiedz;
        QStringList komunikaty;
    } przypadki[] = {
        {std::nullopt, {}},
        {"0", {}},
        {"0,00", {}},
        {"", {"Błąd w nr = 13 w linii 115"}},
        {"sto", {"Błąd w nr = 13 w linii 115"}},
        {"-5", {Kwota}},
        {"1,234", {Kwota}},
        {"203,76", {"Kwota do przelania jest większa od kwoty do spłaty z tej faktury (203,75)."}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.odpowiedz.value_or("<Anuluj>").toStdString());
        EXPECT_EQ(zaplac(0, p.odpowiedz), p.komunikaty);
        EXPECT_EQ(znaki(0), (QStringList{"0", "203,75", "", "DoPrzelewu", "", ""}));
        EXPECT_EQ(wybor.przelewow(), 0);
    }
}

// The 26 digits may be split by spaces or dashes up to 33 characters. Six spaces plus one trailing
// space make 33 and pass, while a second trailing space makes 34 and fails. 25 digits, a PL prefix
// or an empty account are refused, and the transfer keeps the digits alone.
TEST_F(WyborPlatnosciTest, TheAccountMustHold26DigitsIn26To33Characters) {
    const QString Zle = "Konto wydaje się być nieprawidłowe - przelew nie zostanie zaimportowany do Eliksir";
    const struct {
        QString konto;
        bool przyjete;
    } przypadki[] = {
        {"1234567890123456789012345", false},
        {"12345678901234567890123456", true},
        {"12 3456 7890 1234 5678 9012 3456 ", true},
        {"12-3456-7890-1234-5678-9012-3456", true},
        {"12 3456 7890 1234 5678 9012 3456  ", false},
        {"PL345678901234567890123456", false},
        {"", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.konto.toStdString());
        wybor.lista().wiersze[0].komorki[FakturaKonto] = p.konto;
        EXPECT_EQ(odmowa(0), p.przyjete ? QString() : Zle);
    }
    wybor.lista().wiersze[0].komorki[FakturaKonto] = "12-3456-7890-1234-5678-9012-3456";
    zaplac(0, "1");
    ASSERT_EQ(wybor.przelewow(), 1);
    EXPECT_EQ(wybor.przelew(0)[PaczkaKonto], "12345678901234567890123456");
}

TEST_F(WyborPlatnosciTest, WhatCannotBePaidIsRefusedBeforeTheAmountIsAsked) {
    EXPECT_EQ(odmowa(1), Splacone + "02-07-2024");      // cash
    EXPECT_EQ(odmowa(2), "Błąd w nr = 53 w linii 200"); // the row of a missing file
    EXPECT_EQ(odmowa(3), Splacone + "01-07-2024");      // paid through a package
    // Invoice 5's file is removed after the listing, so its row is refused like a missing file.
    QFile::remove(kolmar.faktura("Fz240700005.dat"));
    EXPECT_EQ(odmowa(4), "Błąd w nr = 53 w linii 200"); // gone since the listing
    // Without the Kolmar folder even row 0, which could be paid, is refused.
    firma.reset();
    EXPECT_EQ(odmowa(0), "Brak ustalonego dostepu do Kolmar");
}

// July's numbering line sets the next package and transfer numbers. When it gives none, both come
// back as 0 and the offer carries the refusal.
TEST_F(WyborPlatnosciTest, TheTransferCarriesTheNumberOfTheNextPackage) {
    const struct {
        QByteArray lipiec;
        int numer, przelew;
        QString odmowa;
    } przypadki[] = {
        {"7,0,0,0,0,\"c\"", 1, 1, ""},
        {"7,1,3,1,12,\"c\"", 4, 12, ""},
        {"7,1,99,1,12,\"c\"", 0, 0, KomunikatWyczerpanejNumeracji()},
        {"7,2,3,1,12,\"c\"", 0, 0,
         "Numeracja paczek " + tu("NumP24.dat") +
             " nie daje numeru nowej paczki w miesiącu 7 (PoczatPaczk = 2) - popraw ją "
             "w oknie numeracji paczek."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.lipiec.toStdString());
        numeracja(p.lipiec);
        const WyborPlatnosci::Oferta o = oferta(0);
        EXPECT_EQ(o.numer.numer, p.numer);
        EXPECT_EQ(o.numer.przelew, p.przelew);
        EXPECT_EQ(o.odmowa ? o.odmowa->tresc : QString(), p.odmowa);
    }
}

// Taking back the first transfer restores invoice 1's cells and colours and renumbers the
// remaining transfer to 1. Index 1 is then gone, so usun(1) fails.
TEST_F(WyborPlatnosciTest, TakingATransferBackRestoresItsInvoiceAndTheTotals) {
    const WierszFaktury przed = wybor.wierszFaktury(0);
    zaplac(0, "203,75");
    zaplac(4, "100");
    EXPECT_EQ(wybor.tekstSumy(SumyListyFaktur::Splacono), "303,75");
    EXPECT_TRUE(wybor.usun(0));
    EXPECT_EQ(wybor.wierszFaktury(0).komorki, przed.komorki);
    EXPECT_EQ(wybor.wierszFaktury(0).kolory, przed.kolory);
    ASSERT_EQ(wybor.przelewow(), 1);
    EXPECT_EQ(wybor.przelew(0)[PaczkaNrPrzel], "1");
    EXPECT_EQ(wybor.przelew(0)[PaczkaNrKolFakt], "Fz240700005.dat");
    EXPECT_EQ(wybor.tekstSumy(SumyListyFaktur::Splacono), "100");
    EXPECT_FALSE(wybor.usun(1));
    EXPECT_TRUE(wybor.usun(0));
    // With every transfer removed, paid plus left is 623,06 + 124470,53 = 125093,59. That equals
    // 203,75 + 124889,84, the totals after the full payment test.
    EXPECT_EQ(wybor.tekstSumy(SumyListyFaktur::Splacono), "623,06");
    EXPECT_EQ(wybor.tekstSumy(SumyListyFaktur::DoSplaty), "124470,53");
}

TEST_F(WyborPlatnosciTest, ListingAgainKeepsWhatIsChosen) {
    // Otherwise the invoice could be chosen, and paid, a second time.
    zaplac(0, "203,75");
    // A list of another kind replaces the rows, and invoice 1's row comes back with its payment
    // laid over it.
    wybor.ustawListe(CzytajListeFaktur(*firma, {RodzajListy::Miesiac, 2024, 7, dzis, {}}));
    EXPECT_EQ(znaki(0), (QStringList{"203,75", "0", "16-07-2024", "Spłacono", "01", "1"}));
    EXPECT_EQ(odmowa(0), Splacone + "16-07-2024");
}
} // namespace
