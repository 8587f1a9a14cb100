/*
 * Tests the window that shows one purchase invoice. The window opens the file named by the shared
 * WybranaFakturaZakupu in the company folder under the test data path. It fills text boxes, the
 * payment-method box, the VAT type list, the item grid and the totals from that file. The clock is
 * fixed, so the calendars open on its day. The tests cover a missing file or a path outside the
 * folder, a stored payment method, and the date boxes with their calendars. They also cover the
 * Enter chain between boxes, and they check that closing leaves the invoice file unchanged.
 */
#include "invoices/frmKorektaFakturyZ.h"
#include "KolmarTestowy.h"
#include "shared/ZegarStaly.h"
#include "shared/platforma/Siatka.h"
#include "support/TestOkna.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace {
// The view of company FIRMA's invoices on 16 July 2024.
class frmKorektaFakturyZTest : public TestOkna<frmKorektaFakturyZ> {
  protected:
    ZegarStaly zegar{QDateTime(QDate(2024, 7, 16), QTime(9, 0))};
    KolmarTestowy kolmar;

    void SetUp() override {
        TestOkna::SetUp();
        // These shared fields must be set before pokaz, since the window reads them while opening.
        Zm().SciezkaKolmarDane = kolmar.dane();
        Zm().FolderFirmyKolmar = "FIRMA";
        Zm().WybranaFakturaZakupu = "Fz240700001.dat";
    }
    Siatka& siatka() { return kontrolka<Siatka>("MSFlexGrid8"); }
    QCalendarWidget& kalendarz(const char* nazwa) { return kontrolka<QCalendarWidget>(nazwa); }
    // Reads the twelve text boxes in a fixed order and then the payment-method box, so expected
    // lists hold thirteen entries with the method last.
    QStringList boksy() {
        QStringList t;
        for (const char* nazwa : {"txtNumerKolejnyFakturyZakupu", "txtNumerFakturyZakupu",
                                  "txtNazwaKontrahenta", "txtSkrot", "txtDataZakupu", "txtImie", "txtUlica",
                                  "txtTerminPlatnosci", "txtNip", "txtkod", "txtPoczta", "txtNrDomu"})
            t << pole(nazwa).text();
        return t << kontrolka<QComboBox>("CmbSposobPlatnosci").currentText();
    }
    // Net, VAT and gross total labels, in that order.
    QStringList sumy() {
        return {kontrolka<QLabel>("LbNettoRazem").text(), kontrolka<QLabel>("LbVatRazem").text(),
                kontrolka<QLabel>("lbBruttoRazem").text()};
    }
};

TEST_F(frmKorektaFakturyZTest, ShowsTheInvoiceAsItsFileHoldsIt) {
    pokaz();
    EXPECT_EQ(okno().windowTitle(),
              "Faktura zakupu nr Fz240700001 od Hurtownia Żuraw Spółka z o.o. NIP-1234563218");
    EXPECT_EQ(boksy(),
              (QStringList{"00001", "FV 7/2024", "Hurtownia Żuraw", "ZURAW", "03-07-2024", "Spółka z o.o.",
                           "Długa", "17-07-2024", "1234563218", "90-001", "Łódź", "5", "Przelew 14 dni"}));
    EXPECT_EQ(kontrolka<QListWidget>("List1").currentItem()->text(), "RC ");
    // The list's tooltip explains the type names, including the RC entry chosen for this invoice.
    EXPECT_EQ(kontrolka<QListWidget>("List1").toolTip(), "Typ=VAT , RC  , SPL =SpiitPayment");
    Siatka& s = siatka();
    ASSERT_EQ(s.Cols(), 21);
    // A header row plus two item rows, across 21 columns.
    ASSERT_EQ(s.Rows(), 3);
    EXPECT_EQ(s.TextMatrix(0, 7), "Marża");
    EXPECT_EQ(s.TextMatrix(0, 16), "Uwagi       ");
    EXPECT_TRUE(s.CellFontBold(0, 17));
    // Among these two header cells only column 17 is bold.
    EXPECT_FALSE(s.CellFontBold(0, 18));
    EXPECT_EQ(s.TextMatrix(1, 2), "12,5");
    EXPECT_EQ(s.TextMatrix(1, 7), "20,00");
    EXPECT_EQ(s.TextMatrix(2, 1), "Piasek, worek");
    // The totals agree with the item rows: 175,00 net plus 28,75 VAT gives 203,75 gross.
    EXPECT_EQ(sumy(), (QStringList{"175,00", "28,75", "203,75"}));
    EXPECT_FALSE(kalendarz("MonthView1").isVisible());
    EXPECT_FALSE(kalendarz("MonthView2").isVisible());
    // Both calendars start hidden, and MonthView1 is set to the fixed clock's day.
    EXPECT_EQ(kalendarz("MonthView1").selectedDate(), QDate(2024, 7, 16));
}

TEST_F(frmKorektaFakturyZTest, AMissingInvoiceLeavesTheViewEmpty) {
    // A file that does not exist and a name that leads out of the company folder are both reported
    // as missing.
    for (const char* nazwa : {"Fz240700003.dat", "../Fz240700001.dat"}) {
        SCOPED_TRACE(nazwa);
        Zm().WybranaFakturaZakupu = nazwa;
        // The critical message is queued before pokaz because the window reports the missing file
        // while it is opening.
        okna.komunikat("Brak faktury zakupu !").ikona(Ikona::Krytyczna).tytul("Tramel");
        pokaz();
        EXPECT_EQ(okno().windowTitle(), "Podgląd Faktury zakupu");
        // Every box stays empty except the method box, which still shows Gotówka.
        EXPECT_EQ(boksy(), (QStringList{"", "", "", "", "", "", "", "", "", "", "", "", "Gotówka"}));
        EXPECT_EQ(kontrolka<QListWidget>("List1").currentRow(), -1);
        EXPECT_EQ(siatka().Rows(), 1);
        EXPECT_EQ(sumy(), (QStringList{"", "", ""}));
        // Releases the window so that the next name opens a fresh one.
        RejestrOkien::Zwolnij<frmKorektaFakturyZ>();
    }
}

TEST_F(frmKorektaFakturyZTest, APaymentMethodOfItsOwnShowsAsStored) {
    FakturaTestowa f;
    f.sposob = "Przelew 21 dni";
    f.klucz = "oFz240700009.dat";
    kolmar.zapisz("FIRMA/Faktury/Fz240700009.dat", f.tekst());
    Zm().WybranaFakturaZakupu = "Fz240700009.dat";
    pokaz();
    // The stored method text is shown as written in the file.
    EXPECT_EQ(kontrolka<QComboBox>("CmbSposobPlatnosci").currentText(), "Przelew 21 dni");
    EXPECT_EQ(kontrolka<QListWidget>("List1").currentItem()->text(), "VAT");
}

TEST_F(frmKorektaFakturyZTest, DateBoxesCalendarsAndTheEnterChain) {
    frmKorektaFakturyZ& o = pokaz();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
    PoleTekstowe& zakup = pole("txtDataZakupu");
    EXPECT_EQ(o.focusWidget(), &zakup);
    // Any key typed in the purchase-date box opens its calendar, and Return closes it and moves
    // focus on.
    QTest::keyClick(&zakup, Qt::Key_1);
    EXPECT_TRUE(kalendarz("MonthView1").isVisible());
    QTest::keyClick(&zakup, Qt::Key_Return);
    EXPECT_FALSE(kalendarz("MonthView1").isVisible());
    EXPECT_TRUE(pole("txtNumerFakturyZakupu").hasFocus());
    // Enter walks the boxes: invoice number, then payment method, then payment term, where the
    // chain ends.
    QTest::keyClick(&pole("txtNumerFakturyZakupu"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &kontrolka<QComboBox>("CmbSposobPlatnosci"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(pole("txtTerminPlatnosci").hasFocus());
    QTest::keyClick(&pole("txtTerminPlatnosci"), Qt::Key_Return); // does nothing
    EXPECT_TRUE(pole("txtTerminPlatnosci").hasFocus());

    QTest::mouseClick(&zakup, Qt::LeftButton);
    ASSERT_TRUE(kalendarz("MonthView1").isVisible());
    // Picking a day writes it in dd-MM-yyyy form, hides the calendar and moves focus to the
    // invoice number box.
    emit kalendarz("MonthView1").clicked(QDate(2020, 7, 8));
    EXPECT_EQ(zakup.text(), "08-07-2020");
    EXPECT_FALSE(kalendarz("MonthView1").isVisible());
    EXPECT_TRUE(pole("txtNumerFakturyZakupu").hasFocus());

    QTest::mouseClick(&pole("txtTerminPlatnosci"), Qt::LeftButton);
    // The payment-term box has its own calendar, MonthView2.
    ASSERT_TRUE(kalendarz("MonthView2").isVisible());
    emit kalendarz("MonthView2").clicked(QDate(2024, 12, 31));
    EXPECT_EQ(pole("txtTerminPlatnosci").text(), "31-12-2024");
    EXPECT_FALSE(kalendarz("MonthView2").isVisible());
    // Nothing typed is kept: the invoice file is as it was.
    kliknij("cmdKoniec");
    // cmdKoniec unloads the window from the registry.
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmKorektaFakturyZ>());
    EXPECT_EQ(BajtyPliku(kolmar.faktura("Fz240700001.dat")), BajtyPliku(Fixture("invoices/Fz240700001.dat")));
}
} // namespace
