/*
 * Tests the editing of one cell in the package grid: turning a typed VAT rate into hundredths of a
 * percent, computing VAT in grosz, deciding what a click on a column starts, and saving an answer
 * into the package file. The fixture copies a mixed package fixture into a temporary folder before
 * each test. Its helpers reread that file for every row, so the expectations check what was really
 * written and not what the grid last held. Failed writes are simulated by handing the editor
 * ZapisyZAwaria instead of the ordinary ZapisyPaczek.
 */
#include "transfers/EdycjaKomorkiPaczki.h"
#include "ZapisyZAwaria.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "transfers/PlikPaczki.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Rates are hundredths of a percent, and nullopt means refused. A blank answer counts as zero.
// Spaces around the number and one trailing percent sign are allowed, and a comma or a point marks
// the decimals. Signs, letters, grouped digits and a bare percent sign are refused.
TEST(StawkaVat, CommaOrPointAndNothingBelowZero) {
    const struct {
        const char* odpowiedz;
        std::optional<qint64> setne;
    } przypadki[] = {
        {"23", 2300},
        {"8,5", 850},
        {"8.5", 850},
        {" 23% ", 2300},
        {"", 0},
        {"  ", 0},
        {"0", 0},
        {"zw", std::nullopt},
        {"np", std::nullopt},
        {"-5", std::nullopt},
        {"23 %x", std::nullopt},
        {"%", std::nullopt},
        {"1 000", std::nullopt},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.odpowiedz);
        EXPECT_EQ(StawkaVat(QString::fromUtf8(p.odpowiedz)), p.setne);
    }
}

// Values are in grosz and hundredths of a percent. For example, 100050 × 2300 / 10000 = 23011.5,
// which rounds to 23012. The half-grosz cases {1, 5000} and {-1, 5000} show the rounding goes away
// from zero on both sides. {3, 1650} gives 0.495, which rounds down to 0.
TEST(KwotaVat, RoundedToTheGroszHalfAwayFromZero) {
    const struct {
        qint64 netto, stawka, vat;
    } przypadki[] = {
        {10000, 2300, 2300}, {5000, 2300, 1150}, {1, 5000, 1},  {3, 1650, 0},
        {33, 850, 3},        {-1, 5000, -1},     {12345, 0, 0}, {100050, 2300, 23012},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KwotaVat(p.netto, p.stawka), p.vat) << p.netto << " " << p.stawka;
    // The product here no longer fits in qint64, so the result is refused as nullopt rather than
    // wrapping around.
    EXPECT_EQ(KwotaVat(std::numeric_limits<qint64>::max() / 2, 2300), std::nullopt);
}

TEST(ZacznijEdycje, EachColumnAsksOrMarksOrDoesNothing) {
    const PokazanaPaczka otwarta{"/p", {2020, 7, 3}, StatusPaczki::Otwarta};
    for (int k = 0; k < KolumnSiatkiPaczki; ++k) {
        SCOPED_TRACE(k);
        // Row 2 is a transfer row of an open package. Column 0 marks the number, columns 1 to 5
        // and 7 ask a question, and every other column does nothing.
        const EdycjaKomorkiPaczki::Poczatek p = EdycjaKomorkiPaczki::zacznij(&otwarta, 2, k, "X");
        EXPECT_FALSE(p.odmowa);
        const EdycjaKomorkiPaczki::Rodzaj oczekiwany = k == 0 ? EdycjaKomorkiPaczki::Rodzaj::ZaznaczNumer
                                                       : (k >= 1 && k <= 5) || k == 7
                                                           ? EdycjaKomorkiPaczki::Rodzaj::Pytanie
                                                           : EdycjaKomorkiPaczki::Rodzaj::Nic;
        EXPECT_EQ(p.rodzaj, oczekiwany);
    }
    // The header row is no transfer.
    EXPECT_EQ(EdycjaKomorkiPaczki::zacznij(&otwarta, 0, 1, "X").rodzaj, EdycjaKomorkiPaczki::Rodzaj::Nic);
}

TEST(ZacznijEdycje, ClosedOrNoPackageIsRefusedWhateverTheColumn) {
    const PokazanaPaczka zamknieta{"/p", {2020, 7, 3}, StatusPaczki::Zamknieta};
    // A closed package is refused before the column is looked at, so even columns that do nothing
    // give the refusal.
    for (int k : {0, 1, 6, 8}) {
        const EdycjaKomorkiPaczki::Poczatek p = EdycjaKomorkiPaczki::zacznij(&zamknieta, 1, k, "X");
        ASSERT_TRUE(p.odmowa);
        EXPECT_EQ(p.odmowa->tytul, " Paczka zamknieta");
        EXPECT_EQ(p.rodzaj, EdycjaKomorkiPaczki::Rodzaj::Nic);
    }
    // With no package shown, the refusal tells the user to pick one from the list.
    const EdycjaKomorkiPaczki::Poczatek brak = EdycjaKomorkiPaczki::zacznij(nullptr, 1, 1, "X");
    ASSERT_TRUE(brak.odmowa);
    EXPECT_EQ(brak.odmowa->tresc, "Nie pokazano żadnej paczki - kliknij paczkę na liście paczek !");
}

class EdycjaKomorkiPaczkiTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    // The file name carries the same year, month and number as paczka below.
    QString plik = QDir(katalog.path()).filePath("Paczka202007_01.dta");
    PokazanaPaczka paczka{plik, {2020, 7, 1}, StatusPaczki::Otwarta};
    ZapisyPaczek zapisy;

    void SetUp() override { ZapiszPlik(plik, BajtyPliku(Fixture("transfers/paczka_mieszana.dta"))); }
    // Grid rows are 1-based because row 0 is the header, so row w maps to record w - 1 of the
    // file.
    QStringList wiersz(int w) const {
        return WierszSiatkiPaczki(TekstyRekordu(CzytajPaczke(plik).rekordy[w - 1]), w);
    }
    TekstyRekorduPaczki rekord(int w) const { return TekstyRekordu(CzytajPaczke(plik).rekordy[w - 1]); }
};

// A part payment is what the invoice road decided to pay: a new VAT must not turn it into a full one.
TEST_F(EdycjaKomorkiPaczkiTest, VatOnAPartPaymentKeepsThePaidAmountAndRecomputesTheRest) {
    EdycjaKomorkiPaczki edycja(zapisy);
    // The grid shows amounts with a comma. In the file, the gross amount and the amount to pay are
    // kept in point form with no trailing zero. The paid amount of 20,25 stays as it was, and the
    // amount to pay becomes 61,50 - 20,25 = 41,25.
    const EdycjaKomorkiPaczki::Wynik w = edycja.zapisz(paczka, 2, 5, wiersz(2), QStringLiteral("23"));
    ASSERT_TRUE(w.zapisano);
    EXPECT_EQ(w.wiersz[5], "11,50");
    EXPECT_EQ(w.wiersz[6], "61,50");
    EXPECT_EQ(w.wiersz[9], "20,25");
    EXPECT_EQ(w.wiersz[10], "41,25");
    EXPECT_EQ(w.splacono, 137387);
    const TekstyRekorduPaczki r = rekord(2);
    EXPECT_EQ(r[PaczkaVat], "11,50");
    EXPECT_EQ(r[PaczkaKwotaB], "61.5");
    EXPECT_EQ(r[PaczkaSplacono], "20,25");
    EXPECT_EQ(r[PaczkaKwDoSplaty], "41.25");
}

TEST_F(EdycjaKomorkiPaczkiTest, RefusedAnswersChangeNothing) {
    const QByteArray przed = BajtyPliku(plik);
    const struct {
        int kolumna;
        std::optional<QString> odpowiedz;
        const char* komunikat; // nullptr: no message
    } przypadki[] = {
        {1, std::nullopt, nullptr},
        {1, QString(), nullptr},
        {7, QStringLiteral("0"), nullptr},
        {5, std::nullopt, nullptr}, // Cancel in the VAT question too
        {5, QStringLiteral("zw"), " Błąd wpisanej stawki VAT "},
        {5, QStringLiteral("-8"), " Błąd wpisanej stawki VAT "},
        {4, QStringLiteral("12+3"), " Błąd wpisanej kwoty "},
        {6, QStringLiteral("999"), nullptr}, // a column that is not edited
    };
    // One editor serves every case, so a refusal must leave nothing behind that changes the next
    // answer.
    EdycjaKomorkiPaczki edycja(zapisy);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kolumna);
        const EdycjaKomorkiPaczki::Wynik w = edycja.zapisz(paczka, 1, p.kolumna, wiersz(1), p.odpowiedz);
        EXPECT_FALSE(w.zapisano);
        EXPECT_EQ(w.komunikat ? w.komunikat->tresc : QString(), QString::fromUtf8(p.komunikat));
        EXPECT_EQ(BajtyPliku(plik), przed);
    }
}

TEST_F(EdycjaKomorkiPaczkiTest, NetAmountThatIsNoNumberRefusesTheVat) {
    QStringList w = wiersz(1);
    // The net amount for the VAT comes from the row passed in, not from the file, so a corrupted
    // column 4 is enough to refuse.
    w[4] = QStringLiteral("abc");
    EdycjaKomorkiPaczki edycja(zapisy);
    EXPECT_EQ(edycja.zapisz(paczka, 1, 5, w, QStringLiteral("23")).komunikat->tresc, " Błąd wpisanej kwoty ");
}

TEST_F(EdycjaKomorkiPaczkiTest, FailedRewriteLeavesTheFileAndAsksForTheGridAgain) {
    const QByteArray przed = BajtyPliku(plik);
    // ZapisyZAwaria makes the rewrite of this file fail. pokazPonownie asks the caller to reread
    // the grid, because the shown state can no longer be trusted.
    ZapisyZAwaria awaria(plik);
    EdycjaKomorkiPaczki edycja(awaria);
    const EdycjaKomorkiPaczki::Wynik w = edycja.zapisz(paczka, 1, 7, wiersz(1), QStringLiteral("Nowy"));
    EXPECT_FALSE(w.zapisano);
    EXPECT_TRUE(w.pokazPonownie);
    EXPECT_EQ(w.komunikat->tresc, TekstPelnegoDysku(plik));
    EXPECT_EQ(BajtyPliku(plik), przed);
}

// The file says more than the state remembered when the package was shown.
TEST_F(EdycjaKomorkiPaczkiTest, PackageClosedSinceItWasShownIsRefused) {
    QByteArray b = BajtyPliku(plik);
    // Only the file changes: paczka still says Otwarta, so the check must come from rereading the
    // file at save time.
    b.replace("\"Otwarta\"", "\"Zamknieta\"");
    ZapiszPlik(plik, b);
    EdycjaKomorkiPaczki edycja(zapisy);
    const EdycjaKomorkiPaczki::Wynik w = edycja.zapisz(paczka, 1, 7, wiersz(1), QStringLiteral("Nowy"));
    EXPECT_FALSE(w.zapisano);
    EXPECT_TRUE(w.pokazPonownie);
    EXPECT_EQ(w.komunikat->tytul, " Paczka zamknieta");
    EXPECT_EQ(BajtyPliku(plik), b);
}

TEST_F(EdycjaKomorkiPaczkiTest, RowPastTheFileAsksForTheGridAgain) {
    EdycjaKomorkiPaczki edycja(zapisy);
    // Row 4 points past the records in the file, so the editor refuses and asks for the grid to be
    // shown again.
    const EdycjaKomorkiPaczki::Wynik w = edycja.zapisz(paczka, 4, 7, wiersz(1), QStringLiteral("Nowy"));
    EXPECT_TRUE(w.pokazPonownie);
    EXPECT_EQ(w.komunikat->tresc, PaczkaKrotszaNizPokazana(plik));
}
} // namespace
