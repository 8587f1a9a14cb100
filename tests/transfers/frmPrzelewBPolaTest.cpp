/*
 * Tests how the transfer form's fields react to the user. The cases cover the kind options that
 * show, hide and preset boxes, the adding machine and gross computation in the amount boxes,
 * title, postal-code, name and tax-symbol handling, the NIP check, serial titles, banknote counts,
 * tab order and Enter on buttons. A message box a step should show is queued on okna before the
 * step, and sprawdzWszystkie checks it afterwards. Several tests set the shared state from Zm()
 * directly to drive the form.
 */
#include "frmPrzelewBTestBaza.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <vector>

namespace {
class frmPrzelewBPolaTest : public frmPrzelewBTestBaza {
  protected:
    // okno() runs after the base setup, so the form exists before each test body and its fields
    // can be reached.
    void SetUp() override {
        frmPrzelewBTestBaza::SetUp();
        okno();
    }
    void wybierz(const char* przycisk) { kontrolka<QRadioButton>(QString::fromUtf8(przycisk))->click(); }
    void enter(const char* nazwa) { QTest::keyClick(pole(QString::fromUtf8(nazwa)), Qt::Key_Return); }
    QString tekst(const char* nazwa) { return pole(QString::fromUtf8(nazwa))->text(); }
    void ustaw(const char* nazwa, const QString& t) { pole(QString::fromUtf8(nazwa))->setText(t); }
    QString etykieta(const char* nazwa) { return kontrolka<QLabel>(QString::fromUtf8(nazwa))->text(); }
    bool ukryte(const char* nazwa) { return kontrolka<QWidget>(QString::fromUtf8(nazwa))->isHidden(); }
    // True only when the form's focus widget is that very field.
    bool aktywne(const char* nazwa) { return okno().focusWidget() == pole(QString::fromUtf8(nazwa)); }
    // Types a character the way a keyboard with Polish letters and signs delivers it.
    void wpiszZnak(const char* nazwa, QChar znak) {
        // The character travels as event text with Key_unknown, the way a key with no Qt key code
        // of its own arrives.
        QKeyEvent wcisniety(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(pole(QString::fromUtf8(nazwa)), &wcisniety);
    }
    void kliknijLegende() {
        QLabel* legenda = kontrolka<QLabel>(QStringLiteral("lbskarbowy"));
        // The press goes straight to the label at local point (2,2), with the matching global
        // point, because QLabel has no clicked signal to trigger.
        QMouseEvent wcisniety(QEvent::MouseButtonPress, QPointF(2, 2), legenda->mapToGlobal(QPointF(2, 2)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(legenda, &wcisniety);
    }
};

TEST_F(frmPrzelewBPolaTest, KindButtonsShowHideAndPreset) {
    const QString wplata = QStringLiteral("Wpłata własna 10-07-2020"); // the working date, not today
    const QString zus = QStringLiteral(" Wpłata składek ZUS za miesiąc ");
    const struct {
        std::vector<const char*> przyciski;
        qint16 rodzaj;
        bool kontakt, podatek, banknoty;
        QString tytul;
    } przypadki[] = {
        {{"OpRodzaj1"}, 1, true, false, false, "stary"},
        {{"opRodzaj2"}, 2, true, true, false, "stary"},
        {{"opRodzaj3"}, 3, false, false, true, wplata},
        {{"opRodzaj4"}, 1, true, false, false, zus},
        {{"opRodzaj5"}, 1, true, false, false, "stary"},
        {{"OpRodzaj6"}, 1, true, false, false, "stary"},
        // The other kinds keep the shared kind value, and only "Przelew" hides the tax boxes.
        {{"opRodzaj3", "opRodzaj4"}, 3, true, false, false, zus},
        {{"opRodzaj2", "OpRodzaj6"}, 2, true, true, false, "stary"},
        {{"opRodzaj2", "opRodzaj5"}, 2, true, true, false, "stary"},
        {{"opRodzaj2", "opRodzaj3"}, 3, false, true, true, wplata},
        {{"opRodzaj2", "OpRodzaj1"}, 1, true, false, false, "stary"},
    };
    for (const auto& p : przypadki) {
        // The trace reads e.g. "opRodzaj2+opRodzaj3" for a pair of buttons, or just the button for
        // one.
        SCOPED_TRACE(std::string(p.przyciski.front()) + (p.przyciski.size() > 1 ? "+" : "") +
                     (p.przyciski.size() > 1 ? p.przyciski.back() : ""));
        // Windows are released before each case, so options pressed in the previous case don't
        // stay chosen.
        RejestrOkien::ZwolnijWszystkie();
        // The title is preset so a case shows whether its kind replaced the title (the deposit or
        // ZUS text) or left it alone.
        ustaw("txtTytulem1", QStringLiteral("stary"));
        for (const char* przycisk : p.przyciski)
            wybierz(przycisk);
        EXPECT_EQ(Zm().RodzajPrzelewu, p.rodzaj);
        EXPECT_TRUE(kontrolka<QRadioButton>(QString::fromUtf8(p.przyciski.back()))->isChecked());
        for (const char* k : {"txtMail", "txtTelefon"})
            EXPECT_EQ(ukryte(k), !p.kontakt) << k;
        for (const char* k : {"txtRok", "txtOkres", "txtNrOkresu", "txtSymbol", "lbskarbowy"})
            EXPECT_EQ(ukryte(k), !p.podatek) << k;
        EXPECT_EQ(ukryte("Frame1"), !p.banknoty);
        EXPECT_EQ(tekst("txtTytulem1"), p.tytul);
    }
}

// The tax-office option presets year 20, period M and symbol VAT7, but keeps the typed period
// number. It copies all four into the shared state and leaves focus in the period-number box.
TEST_F(frmPrzelewBPolaTest, TaxOfficePresetsKeepThePeriodNumber) {
    ustaw("txtNrOkresu", QStringLiteral("03"));
    ustaw("txtSymbol", QStringLiteral("PIT4"));
    wybierz("opRodzaj2");
    EXPECT_EQ(tekst("txtRok"), "20");
    EXPECT_EQ(tekst("txtOkres"), "M");
    EXPECT_EQ(tekst("txtSymbol"), "VAT7");
    EXPECT_EQ(tekst("txtNrOkresu"), "03");
    const StanWspolny& z = Zm();
    EXPECT_EQ(z.PodatekRok, "20");
    EXPECT_EQ(z.PodatekOkres, "M");
    EXPECT_EQ(z.PodatekNrOkresu, "03");
    EXPECT_EQ(z.PodatekSymbol, "VAT7");
    EXPECT_TRUE(aktywne("txtNrOkresu"));
}

TEST_F(frmPrzelewBPolaTest, KindButtonsLeaveAmountsContractorAndCounts) {
    ustaw("txt200zl", QStringLiteral("2"));
    ustaw("txtKwotaK", QStringLiteral("100"));
    ustaw("txtVat", QStringLiteral("23"));
    ustaw("txtKwotaBrutto", QStringLiteral("123"));
    ustaw("txtNazwa1K", QStringLiteral("Żuraw"));
    ustaw("txtKontoK", QStringLiteral("12345678901234567890123456"));
    for (const char* przycisk :
         {"opRodzaj2", "opRodzaj3", "opRodzaj4", "opRodzaj5", "OpRodzaj6", "OpRodzaj1"})
        wybierz(przycisk);
    EXPECT_EQ(tekst("txt200zl"), "2");
    EXPECT_EQ(tekst("txtKwotaK"), "100");
    EXPECT_EQ(tekst("txtVat"), "23");
    EXPECT_EQ(tekst("txtKwotaBrutto"), "123");
    EXPECT_EQ(tekst("txtNazwa1K"), "Żuraw");
    EXPECT_EQ(tekst("txtKontoK"), "12345678901234567890123456");
}

// Enter adds and subtracts the terms with comma decimals, e.g. "10-3+5" is 10−3=7, then 7+5=12. It
// writes the result to the box and to KwotaTekst, then moves focus to the VAT box with the caret
// at 0. "0,1+0,2" giving "0,3" shows the sum is kept to the grosz, not in binary floating point.
TEST_F(frmPrzelewBPolaTest, AddingMachineOnEnter) {
    const struct {
        const char* wpisane;
        const char* wynik;
    } przypadki[] = {
        {"12,50+7,50", "20"},
        {"100-30-20", "50"},
        {"0,1+0,2", "0,3"},
        {"-5", "-5"},
        {"5+", "5"},
        {"10+5-3", "12"},
        {"10-3+5", "12"},             // every term with its own sign, left to right
        {"100000,55+1", "100001,55"}, // exact to the grosz
        {"123", "123"},
        {"100,50", "100,50"}, // no sign: left as typed
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpisane);
        ustaw("txtKwotaK", QString::fromUtf8(p.wpisane));
        enter("txtKwotaK");
        EXPECT_EQ(tekst("txtKwotaK"), p.wynik);
        EXPECT_EQ(Zm().KwotaTekst, p.wynik);
        EXPECT_TRUE(aktywne("txtVat"));
        EXPECT_EQ(pole("txtVat")->cursorPosition(), 0);
        // Focus goes back to the amount box, so the next case can see it move to VAT again.
        pole("txtKwotaK")->setFocus();
    }
}

// "+-" has two empty terms. Every case must show the amount error and leave the typed text as it
// was.
TEST_F(frmPrzelewBPolaTest, AddingMachineReportsATermThatIsNoAmount) {
    for (const char* wpisane : {"10+abc", "+-", "10-x"}) {
        SCOPED_TRACE(wpisane);
        ustaw("txtKwotaK", QString::fromUtf8(wpisane));
        okna.komunikat(QStringLiteral(" Błąd wpisanej kwoty "))
            .ikona(Ikona::Krytyczna)
            .przyciski(Przyciski::OK)
            .tytul(QStringLiteral(" Popraw"));
        enter("txtKwotaK");
        okna.sprawdzWszystkie();
        EXPECT_EQ(tekst("txtKwotaK"), wpisane);
    }
}

// The machine wrote an amount of sixteen digits before the comma, which no reader takes back; a typed one
// went on without a word.
TEST_F(frmPrzelewBPolaTest, AmountLongerThanFifteenDigitsIsRefusedWithTheAmountMessage) {
    // "999999999999999+1" sums to 1000000000000000, which is sixteen digits. In the VAT box,
    // 999999999999999 at 1% gives a gross of 1009999999999998,99, also sixteen digits before the
    // comma.
    const struct {
        const char* pole;
        const char* kwota;
        const char* vat;
    } przypadki[] = {
        {"txtKwotaK", "999999999999999+1", "0"},
        {"txtKwotaK", "1234567890123456", "0"},
        {"txtVat", "999999999999999", "1"},
        {"txtVat", "1234567890123456", "23"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.pole) + ": " + p.kwota);
        ustaw("txtVat", QString::fromUtf8(p.vat));
        ustaw("txtKwotaK", QString::fromUtf8(p.kwota));
        // The gross is set last, so anything the amount change wrote into it is overwritten before
        // Enter.
        ustaw("txtKwotaBrutto", QStringLiteral("stare"));
        okna.komunikat(QStringLiteral(" Błąd wpisanej kwoty "))
            .ikona(Ikona::Krytyczna)
            .przyciski(Przyciski::OK)
            .tytul(QStringLiteral(" Popraw"));
        pole(p.pole)->setFocus();
        enter(p.pole);
        okna.sprawdzWszystkie();
        EXPECT_EQ(tekst("txtKwotaK"), p.kwota);
        // Only Enter in the VAT box writes a gross, so only there does "stare" prove that the
        // refused amount wrote nothing.
        if (QByteArray(p.pole) == "txtVat") {
            EXPECT_EQ(tekst("txtKwotaBrutto"), "stare");
        }
    }
}

TEST_F(frmPrzelewBPolaTest, AddingMachineIgnoresOtherKeys) {
    ustaw("txtKwotaK", QStringLiteral("1+2"));
    QTest::keyClick(pole("txtKwotaK"), Qt::Key_Escape);
    QTest::keyClick(pole("txtKwotaK"), Qt::Key_Home);
    EXPECT_EQ(tekst("txtKwotaK"), "1+2");
}

// A gross left behind the amount would be stored by "Do Paczki" with the old value.
TEST_F(frmPrzelewBPolaTest, WithoutVatTheGrossFollowsEveryChangeOfTheAmount) {
    ustaw("txtVat", QStringLiteral("0"));
    QTest::keyClicks(pole("txtKwotaK"), QStringLiteral("12"));
    EXPECT_EQ(tekst("txtKwotaBrutto"), "12");
    QTest::keyClicks(pole("txtKwotaK"), QStringLiteral("3+7"));
    EXPECT_EQ(tekst("txtKwotaBrutto"), "123+7");
    enter("txtKwotaK");
    EXPECT_EQ(tekst("txtKwotaBrutto"), "130");

    ustaw("txtVat", QStringLiteral("23"));
    ustaw("txtKwotaBrutto", QStringLiteral("160"));
    ustaw("txtKwotaK", QStringLiteral("131"));
    EXPECT_EQ(tekst("txtKwotaBrutto"), "160");
}

// Only the shared text gets the comma. The box keeps the dot as typed.
TEST_F(frmPrzelewBPolaTest, AmountTextForTheSlipsHasADecimalComma) {
    ustaw("txtKwotaK", QStringLiteral("12.5"));
    EXPECT_EQ(Zm().KwotaTekst, "12,5");
    EXPECT_EQ(tekst("txtKwotaK"), "12.5");
}

// Enter in the VAT box computes the gross as net × (1 + VAT/100), so 100 and 23 give 123, and
// moves focus to the gross. A VAT with "%", an empty net or a non-number VAT changes neither the
// gross nor focus. The VAT text itself never changes.
TEST_F(frmPrzelewBPolaTest, GrossAmountOnEnterInTheVatBox) {
    const struct {
        const char* netto;
        const char* vat;
        const char* brutto; // nullptr: nothing changes
    } przypadki[] = {
        {"100", "23", "123"},    {"100,50", "0", "100,50"}, // the net amount exactly as typed
        {"100", "23%", nullptr}, {"", "23", nullptr},       {"100", "zw", nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.netto) + " + " + p.vat);
        ustaw("txtKwotaK", QString::fromUtf8(p.netto));
        ustaw("txtVat", QString::fromUtf8(p.vat));
        ustaw("txtKwotaBrutto", QStringLiteral("stare"));
        pole("txtVat")->setFocus();
        enter("txtVat");
        EXPECT_EQ(tekst("txtKwotaBrutto"), p.brutto ? p.brutto : "stare");
        EXPECT_EQ(aktywne("txtKwotaBrutto"), p.brutto != nullptr);
        EXPECT_EQ(tekst("txtVat"), p.vat);
    }
}

// Both a printing key and Backspace empty the gross, and the title is expected to read "Faktura"
// after both.
TEST_F(frmPrzelewBPolaTest, EveryKeyInTheTitleDropsTheGross) {
    ustaw("txtTytulem1", QStringLiteral("Faktura"));
    for (const Qt::Key klawisz : {Qt::Key_A, Qt::Key_Backspace}) {
        ustaw("txtKwotaBrutto", QStringLiteral("50"));
        QTest::keyClick(pole("txtTytulem1"), klawisz);
        EXPECT_EQ(tekst("txtKwotaBrutto"), "");
    }
    EXPECT_EQ(tekst("txtTytulem1"), "Faktura");
}

// Enter in the title clears the amount, its shared text and the gross, and sets VAT back to "0".
// It then puts the caret at the start of the amount box.
TEST_F(frmPrzelewBPolaTest, EnterInTheTitleStartsTheAmountsAfresh) {
    ustaw("txtKwotaK", QStringLiteral("77"));
    ustaw("txtVat", QStringLiteral("23"));
    ustaw("txtKwotaBrutto", QStringLiteral("100"));
    ustaw("txtTytulem1", QStringLiteral("Faktura 7"));
    enter("txtTytulem1");
    EXPECT_EQ(tekst("txtKwotaK"), "");
    EXPECT_EQ(Zm().KwotaTekst, "");
    EXPECT_EQ(tekst("txtVat"), "0");
    EXPECT_EQ(tekst("txtKwotaBrutto"), "");
    EXPECT_EQ(tekst("txtTytulem1"), "Faktura 7");
    EXPECT_TRUE(aktywne("txtKwotaK"));
    EXPECT_EQ(pole("txtKwotaK")->cursorPosition(), 0);
}

// The 105-character limit holds only for typed keys. setText keeps all 120 characters.
TEST_F(frmPrzelewBPolaTest, TitleTypingStopsAt105Characters) {
    QTest::keyClicks(pole("txtTytulem1"), QString(110, QLatin1Char('x')));
    EXPECT_EQ(tekst("txtTytulem1").size(), 105);
    const QString dlugi(120, QLatin1Char('y'));
    ustaw("txtTytulem1", dlugi);
    EXPECT_EQ(tekst("txtTytulem1"), dlugi);
}

// A known code fills the town, an unknown one empties it, and a code of the wrong length leaves it
// as it was. The spy counting zero shows that Enter is consumed before the field emits
// returnPressed.
TEST_F(frmPrzelewBPolaTest, EnterAfterThePostalCodeFillsTheTown) {
    const struct {
        const char* kod;
        const char* miejscowosc;
    } przypadki[] = {
        {"32-400", "Myślenice"},
        {"99-999", ""},
        {"32-40", "stare"},
        {"32-4000", "stare"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kod);
        ustaw("txtKODK", QString::fromUtf8(p.kod));
        ustaw("txtAdresK", QStringLiteral("stare"));
        QSignalSpy enterDoszedl(pole("txtKODK"), &QLineEdit::returnPressed);
        enter("txtKODK");
        EXPECT_EQ(tekst("txtAdresK"), QString::fromUtf8(p.miejscowosc));
        EXPECT_EQ(tekst("txtKODK"), p.kod);
        EXPECT_EQ(enterDoszedl.count(), 0);
    }
}

// Inserting '"' at position 1 of "Ab" gives "A''b" with the caret at 3, after both apostrophes.
// Pasted text with quotes is converted the same way.
TEST_F(frmPrzelewBPolaTest, DoubleQuotesInNamesBecomeTwoApostrophes) {
    for (const char* nazwa : {"txtNazwa1K", "txtNazwa2K"}) {
        SCOPED_TRACE(nazwa);
        ustaw(nazwa, QStringLiteral("Zakład \"Żuraw\""));
        EXPECT_EQ(tekst(nazwa), "Zakład ''Żuraw''");
        ustaw(nazwa, QStringLiteral("Ab"));
        pole(QString::fromUtf8(nazwa))->setCursorPosition(1);
        wpiszZnak(nazwa, QLatin1Char('"'));
        EXPECT_EQ(tekst(nazwa), "A''b");
        EXPECT_EQ(pole(QString::fromUtf8(nazwa))->cursorPosition(), 3);
    }
}

// Only the shared value is upper-cased. The box keeps what was typed.
TEST_F(frmPrzelewBPolaTest, TaxSymbolIsKeptInUpperCase) {
    ustaw("txtSymbol", QStringLiteral("vat7"));
    EXPECT_EQ(Zm().PodatekSymbol, "VAT7");
    EXPECT_EQ(tekst("txtSymbol"), "vat7");
}

// The legend answers to the shared kind value, which the ZUS, split-payment and order buttons leave alone.
TEST_F(frmPrzelewBPolaTest, ClickOnTheTaxLegend) {
    // Kind 2 keeps the legend visible. After the value is set to 1 or 3, a click hides it.
    wybierz("opRodzaj2");
    kliknijLegende();
    EXPECT_FALSE(ukryte("lbskarbowy"));
    Zm().RodzajPrzelewu = 1;
    kliknijLegende();
    EXPECT_TRUE(ukryte("lbskarbowy"));
    Zm().RodzajPrzelewu = 3;
    kliknijLegende();
    EXPECT_TRUE(ukryte("lbskarbowy"));
    Zm().RodzajPrzelewu = 2;
    kliknijLegende();
    EXPECT_FALSE(ukryte("lbskarbowy"));
}

// The cases differ by the last digit, a letter, a dash or space, and the length. Each must show
// its own message and title and leave the typed NIP as it was.
TEST_F(frmPrzelewBPolaTest, NipCheckReportsAndChangesNothing) {
    const QString ok = QStringLiteral("Wpisany numer NIP jest OK ");
    const QString bledny = QStringLiteral("Wpisany numer NIP jest błędny !! , lub napisany ze spacjami");
    const QString spacje = QStringLiteral("Nip napisany ze spacjami ");
    const QString dlugosc = QStringLiteral("Nip nie wpisany lub zła ilość znaków ");
    const struct {
        const char* nip;
        QString komunikat;
        Ikona ikona;
        const char* tytul;
    } przypadki[] = {
        {"1234563218", ok, Ikona::Informacja, "OK !!"},
        {"1234563219", bledny, Ikona::Krytyczna, "Popraw !!"},
        {"12345A3218", bledny, Ikona::Krytyczna, "Popraw !!"},
        {"12-3456789", spacje, Ikona::Krytyczna, "Popraw !"},
        {"12 3456789", spacje, Ikona::Krytyczna, "Popraw !"},
        {"123-456-78-90", dlugosc, Ikona::Krytyczna, "Popraw !"},
        {"", dlugosc, Ikona::Krytyczna, "Popraw !"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nip);
        ustaw("txtNIPK", QString::fromUtf8(p.nip));
        okna.komunikat(p.komunikat).ikona(p.ikona).przyciski(Przyciski::OK).tytul(QString::fromUtf8(p.tytul));
        kontrolka<QPushButton>(QStringLiteral("cmdSprNIP"))->click();
        okna.sprawdzWszystkie();
        EXPECT_EQ(tekst("txtNIPK"), p.nip);
    }
}

// The caret at 8 stands right after "F-ra nr.", which is eight characters long.
TEST_F(frmPrzelewBPolaTest, SerialTitleWithTheCaretAfterIt) {
    for (const char* przycisk : {"OpRodzaj1", "opRodzaj3", "opRodzaj4", "OpRodzaj6"}) {
        SCOPED_TRACE(przycisk);
        wybierz(przycisk);
        kontrolka<QPushButton>(QStringLiteral("CmdSeryjny"))->click();
        EXPECT_EQ(tekst("txtTytulem1"), "F-ra nr.");
        EXPECT_EQ(pole("txtTytulem1")->cursorPosition(), 8);
        EXPECT_TRUE(aktywne("txtTytulem1"));
    }
}

// The quotes are replaced in the shared serial text too, not only in the title.
TEST_F(frmPrzelewBPolaTest, SerialTextLosesItsDoubleQuotes) {
    Zm().TekstSeryjny = QStringLiteral("Rachunek \"A\"");
    kontrolka<QPushButton>(QStringLiteral("CmdSeryjny"))->click();
    EXPECT_EQ(tekst("txtTytulem1"), "Rachunek ''A''");
    EXPECT_EQ(Zm().TekstSeryjny, "Rachunek ''A''");
}

TEST_F(frmPrzelewBPolaTest, TaxOfficeTitle) {
    wybierz("opRodzaj2");
    ustaw("txtNrOkresu", QStringLiteral("03"));
    kontrolka<QPushButton>(QStringLiteral("CmdSeryjny"))->click();
    // The title is built from the own identifier, year 20, period M, period number 03 and symbol
    // VAT7.
    EXPECT_EQ(tekst("txtTytulem1"), "/TI/N1234563218/OKR/20M03/SFP/VAT7|/TXT/VAT7 za M03- 2020");
    EXPECT_TRUE(aktywne("txtTytulem1"));
}

// The title took the identifier from the label, which the load reads from the company file and which
// may differ from the current company's own value.
TEST_F(frmPrzelewBPolaTest, TaxOfficeTitleCarriesTheSharedIdentifierNotTheLabel) {
    // The release makes the company file written next be read when the form loads again, so
    // Label38 shows its identifier while NipPesel holds a different one.
    RejestrOkien::ZwolnijWszystkie();
    zapisz(QStringLiteral("MojaFirma.txt"), firmy({rekordFirmy(" 1", "FIRMA", "6771234567")}));
    Zm().NipPesel = QStringLiteral("85010112345");
    ASSERT_EQ(etykieta("Label38"), "6771234567");
    wybierz("opRodzaj2");
    ustaw("txtNrOkresu", QStringLiteral("03"));
    kontrolka<QPushButton>(QStringLiteral("CmdSeryjny"))->click();
    EXPECT_EQ(tekst("txtTytulem1"), "/TI/N85010112345/OKR/20M03/SFP/VAT7|/TXT/VAT7 za M03- 2020");
}

TEST_F(frmPrzelewBPolaTest, TaxOfficeRequiredFieldsLookAtTheLabel) {
    // An empty shared value with a filled label passes the check, and the title's identifier is empty.
    Zm().NipPesel.clear();
    wybierz("opRodzaj2");
    ustaw("txtNrOkresu", QStringLiteral("03"));
    kontrolka<QPushButton>(QStringLiteral("CmdSeryjny"))->click();
    EXPECT_TRUE(okna.pokazane().empty());
    EXPECT_EQ(tekst("txtTytulem1"), "/TI/N/OKR/20M03/SFP/VAT7|/TXT/VAT7 za M03- 2020");

    // An empty label stops the title, whatever the shared value holds.
    RejestrOkien::ZwolnijWszystkie();
    zapisz(QStringLiteral("MojaFirma.txt"), firmy({rekordFirmy(" 1", "FIRMA", "")}));
    Zm().NipPesel = QStringLiteral("1234563218");
    ASSERT_EQ(etykieta("Label38"), "");
    wybierz("opRodzaj2");
    ustaw("txtNrOkresu", QStringLiteral("03"));
    okna.komunikat(QStringLiteral(" Nie wypełnione wymagane pola dot Przelewu do US"))
        .ikona(Ikona::Krytyczna)
        .przyciski(Przyciski::OK)
        .tytul(QStringLiteral(" Wypelnij NIP własny i pola Okresu !"));
    kontrolka<QPushButton>(QStringLiteral("CmdSeryjny"))->click();
    okna.sprawdzWszystkie();
    EXPECT_EQ(tekst("txtTytulem1"), "F-ra nr.");
}

// Each case empties one required field and expects the required-fields message. After it, the
// title holds only the plain serial text.
TEST_F(frmPrzelewBPolaTest, TaxOfficeTitleNeedsEveryField) {
    const struct {
        const char* pole; // emptied; "" for the own identifier
    } przypadki[] = {{""}, {"txtOkres"}, {"txtSymbol"}, {"txtRok"}, {"txtNrOkresu"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pole);
        RejestrOkien::ZwolnijWszystkie();
        zapisz(QStringLiteral("MojaFirma.txt"),
               firmy({rekordFirmy(" 1", "FIRMA", *p.pole ? "1234563218" : "")}));
        wybierz("opRodzaj2");
        ustaw("txtNrOkresu", QStringLiteral("03"));
        if (*p.pole) ustaw(p.pole, QString());
        okna.komunikat(QStringLiteral(" Nie wypełnione wymagane pola dot Przelewu do US"))
            .ikona(Ikona::Krytyczna)
            .przyciski(Przyciski::OK)
            .tytul(QStringLiteral(" Wypelnij NIP własny i pola Okresu !"));
        kontrolka<QPushButton>(QStringLiteral("CmdSeryjny"))->click();
        okna.sprawdzWszystkie();
        EXPECT_EQ(tekst("txtTytulem1"), "F-ra nr.");
    }
}

TEST_F(frmPrzelewBPolaTest, SplitPaymentTitleAsksForTheInvoice) {
    const struct {
        bool anuluj;
        const char* tytul;
    } przypadki[] = {
        {false, "/VAT/23/IDC/1234563218/INV/FV 7/2024/TXT/ za - 20"},
        {true, "/VAT/23/IDC/1234563218/INV//TXT/ za - 20"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.anuluj);
        wybierz("opRodzaj5");
        ustaw("txtVat", QStringLiteral("23"));
        ustaw("txtNIPK", QStringLiteral("1234563218"));
        // The question must come with an empty default. Answering gives the invoice number after
        // /INV/, and cancelling leaves /INV/ empty.
        OczekiwaneOkno& pytanie =
            okna.zapytanie(QStringLiteral(" Podaj Numer faktury płaconej Metodą Podzielonej Płaności "))
                .tytul(QStringLiteral("Faktura VAT = Numer "))
                .domyslne(QString());
        if (p.anuluj)
            pytanie.anuluj();
        else
            pytanie.wpisz(QStringLiteral("FV 7/2024"));
        kontrolka<QPushButton>(QStringLiteral("CmdSeryjny"))->click();
        okna.sprawdzWszystkie();
        EXPECT_EQ(tekst("txtTytulem1"), p.tytul);
        EXPECT_TRUE(aktywne("txtTytulem1"));
    }
}

// 2 × 200 gives 400 and 3 × 10 gives 30, so there are 5 pieces and 430 in all. The total goes to
// the amount box, KwotaTekst and the deposit title.
TEST_F(frmPrzelewBPolaTest, BanknotesMakeTheAmountAndTitleOfTheDeposit) {
    wybierz("opRodzaj3");
    ustaw("txt200zl", QStringLiteral("2"));
    ustaw("txt10zl", QStringLiteral("3"));
    const struct {
        const char* etykieta;
        const char* wartosc;
    } wartosci[] = {{"lbKwota1zl", "0"},          {"lbKwota2zl", "0"},     {"lbKwota5zl", "0"},
                    {"lbKwota10zl", "30"},        {"lbKwota20zl", "0"},    {"lbKwota50zl", "0"},
                    {"lbKwota100zl", "0"},        {"lbKwota200zl", "400"}, {"lbRazemSzt", "5"},
                    {"lbRazemKwotaWplaty", "430"}};
    for (const auto& w : wartosci)
        EXPECT_EQ(etykieta(w.etykieta), w.wartosc) << w.etykieta;
    EXPECT_EQ(tekst("txtKwotaK"), "430");
    EXPECT_EQ(Zm().KwotaTekst, "430");
    EXPECT_EQ(tekst("txtTytulem1"), "Wpłata własna 2020-07-08");
}

// The typed 1 makes 100 + 400 = 500. The 2 after it makes the count 12, so 1200 + 400 = 1600.
// Emptying both counts brings everything back to 0.
TEST_F(frmPrzelewBPolaTest, EveryTypedDigitRecounts) {
    wybierz("opRodzaj3");
    ustaw("txt200zl", QStringLiteral("2"));
    QTest::keyClick(pole("txt100zl"), Qt::Key_1);
    EXPECT_EQ(tekst("txtKwotaK"), "500");
    QTest::keyClick(pole("txt100zl"), Qt::Key_2);
    EXPECT_EQ(tekst("txtKwotaK"), "1600");
    for (const char* liczba : {"txt200zl", "txt100zl"})
        ustaw(liczba, QString());
    EXPECT_EQ(tekst("txtKwotaK"), "0");
    EXPECT_EQ(etykieta("lbRazemSzt"), "0");
    EXPECT_EQ(etykieta("lbKwota100zl"), "0");
}

// Only digits are taken, and at most four, so "-1,5x12345" keeps 1, 5, 1 and 2. A non-integer set
// by setText stays in the box but counts as zero pieces.
TEST_F(frmPrzelewBPolaTest, CountsAreWholeNumbersOfPieces) {
    QTest::keyClicks(pole("txt50zl"), QStringLiteral("-1,5x12345"));
    EXPECT_EQ(tekst("txt50zl"), "1512");
    ustaw("txt50zl", QStringLiteral("1,5"));
    EXPECT_EQ(etykieta("lbKwota50zl"), "0");
    EXPECT_EQ(tekst("txtKwotaK"), "0");
}
} // namespace

namespace {
// Tab once started at the kind option, left the contractor for last and jumped between the address rows.
// An option group is one stop, at its chosen option; the arrows move within it.
TEST_F(frmPrzelewBPolaTest, TabFollowsTheScreenFromTheContractorsShortName) {
    const QStringList kontrahent = {"txtSkrótK",  "txtNrKol",   "txtRodzKl", "txtNazwa1K", "txtNazwa2K",
                                    "txtKODK",    "txtPoczta",  "txtAdresK", "txtUlicaK",  "txtNumerDomuK",
                                    "txtNrLok",   "txtBankK",   "txtKontoK", "txtNIPK",    "cmdSprNIP",
                                    "txtKodIden", "txtTelefon", "txtMail",   "cmdZnajdź",  "cmdZmianyK",
                                    "cmdDodaj",   "cmdPodglad", "OpRodzaj1"};
    const QStringList przelew = {"CmdSeryjny",     "txtTytulem1", "txtKwotaK", "txtVat",
                                 "txtKwotaBrutto", "cmdDoPaczki", "cmdDRUKUJ"};
    const QStringList paczki = {"optdruk1",       "FileList1",     "CmdUsunWskazanPaczke",
                                "MSFlexGrid1",    "cmdUsunRekord", "CmdWyczyscM1",
                                "cmdCloseBOX",    "txtROKA",       "txtMiesiac",
                                "cmdZmien",       "MSFlexGrid2",   "CmdUsunpaczke",
                                "cmdDoEcorponet", "cmdPlatnosci",  "wyjscie"};
    // The three lists join in screen order, from the contractor's short name to the exit button.
    EXPECT_EQ(kolejnoscTab(), kontrahent + przelew + paczki);

    // The tax boxes, shown for the tax office, come in their row under the kinds.
    wybierz("opRodzaj2");
    pole("txtSkrótK")->setFocus();
    const QStringList podatek = {"txtRok", "txtOkres", "txtNrOkresu", "txtSymbol"};
    EXPECT_EQ(kolejnoscTab(), kontrahent + podatek + przelew + paczki);
}
} // namespace

namespace {
// Only Space pressed a button; a desktop user presses Enter on it.
TEST_F(frmPrzelewBPolaTest, EnterOnAFocusedButtonPressesIt) {
    // pokaz shows the form, so the key press reaches a visible, focused button.
    pokaz();
    auto* koniec = kontrolka<QPushButton>(QStringLiteral("wyjscie"));
    koniec->setFocus();
    QTest::keyClick(koniec, Qt::Key_Return);
    // Enter on the exit button closes the form, so it is no longer registered as loaded.
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPrzelewB>());
}
} // namespace
