/*
 * Tests the payments window for purchase invoices. It lists one month's invoices from the
 * company's data folder in the virtual grid MSFlexGrid11, with state colours and totals. Clicking
 * an invoice's gross amount and typing an amount adds a transfer to the package grid MSFlexGrid1,
 * and also updates the invoice row and the sums. The transfers can then be saved as the month's
 * package, which closes this window and opens the transfer window. They can instead be moved into
 * the bank folder, which marks the invoices paid. Every dialog is queued with okna before the
 * action that shows it; the clock and the shared company state are fixed in SetUp.
 */
#include "invoices/frmPlatnosciZ.h"
#include "shared/DziennikOperacji.h"
#include "kolmar/ZnacznikPlatnosci.h"
#include "kolmar/PlikFakturyZakupu.h"
#include "KolmarTestowy.h"
#include "history/frmHistoria.h"
#include "invoices/frmKorektaFakturyZ.h"
#include "shared/ZegarStaly.h"
#include "shared/platforma/Siatka.h"
#include "shared/platforma/SiatkaWirtualna.h"
#include "support/TestOkna.h"
#include "transfers/frmPrzelewB.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// The amount question's prompt text, which zaplac and the tests match the dialog against.
const QString Pytanie = "Podaj kwotę do przelania ";

// The payments window of company FIRMA on 16 July 2024, its Kolmar data those of KolmarTestowy.
class frmPlatnosciZTest : public TestOkna<frmPlatnosciZ> {
  protected:
    ZegarStaly zegar{QDateTime(QDate(2024, 7, 16), QTime(9, 0))};
    KolmarTestowy kolmar;

    void SetUp() override {
        TestOkna::SetUp();
        StanWspolny& z = Zm();
        z.SkrotFirmy = "FIRMA";
        z.FolderFirmyKolmar = "FIRMA";
        z.SciezkaKolmar = kolmar.dane();
        z.KontoFirmy = "11112222333344445555666677";
        z.NadawcaOpis = "Nazwa FIRMA|Druga|32-400 Myslenice Dluga 5";
        z.DataPrzelewu = "15-07-2024";
        // The stale value lets the opening test show that DataDzis is replaced.
        z.DataDzis = "01-01-2000"; // the window takes today from the clock
    }

    SiatkaWirtualna& faktury() { return kontrolka<SiatkaWirtualna>("MSFlexGrid11"); }
    Siatka& przelewy() { return kontrolka<Siatka>("MSFlexGrid1"); }
    QString etykieta(const char* nazwa) { return kontrolka<QLabel>(nazwa).text(); }
    QStringList sumy() {
        return {etykieta("LbRazemNetto"), etykieta("lbRazemVat"), etykieta("lbRazemBrutto"),
                etykieta("lbWplaty"), etykieta("lbZadluzenie")};
    }
    // Reads one row across every column; it works on both grid kinds because each offers Cols and
    // TextMatrix.
    template <class S> static QStringList wiersz(S& s, int w) {
        QStringList k;
        for (int c = 0; c < s.Cols(); ++c)
            k << s.TextMatrix(w, c);
        return k;
    }
    // Reads one column below the header row, so a list with no rows gives an empty QStringList.
    template <class S> static QStringList kolumna(S& s, int c) {
        QStringList k;
        for (int w = 1; w < s.Rows(); ++w)
            k << s.TextMatrix(w, c);
        return k;
    }
    template <class S> void kliknijKomorke(S& s, int w, int c) {
        // Grid row 0 is the header while model row 0 is the first data row, hence w - 1. The cell
        // is scrolled into view so that its rectangle is on screen for the click.
        const QModelIndex k = s.model()->index(w - 1, c);
        ASSERT_TRUE(k.isValid());
        s.scrollTo(k);
        QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, s.visualRect(k).center());
    }
    // A click on the invoice's gross amount, answered with `kwota` in the amount box.
    void zaplac(int w, const QString& oferta, const QString& kwota) {
        // Expects the question to offer `oferta` as its default before the click raises it.
        okna.zapytanie(Pytanie).tytul("Kwota do przelania").domyslne(oferta).wpisz(kwota);
        kliknijKomorke(faktury(), w, FakturaKwotaB);
    }
};

TEST_F(frmPlatnosciZTest, OpeningListsTheMonthWithItsStateColoursAndTotals) {
    pokaz();
    EXPECT_EQ(okno().windowTitle(), "Płatności własne z faktur zakupu");
    // Label13 shows the shared transfer date, not the clock's day.
    EXPECT_EQ(etykieta("Label13"), "15-07-2024");
    EXPECT_EQ(etykieta("lbSciezkadoKolmar"), kolmar.dane());
    EXPECT_EQ(pole("txtRokFr").text(), "2024");
    EXPECT_EQ(pole("txtMiesiacZ").text(), "07");
    EXPECT_EQ(kontrolka<QComboBox>("cmbMiesiacFr").currentText(), "07");
    EXPECT_EQ(Zm().DataDzis, "16-07-2024");
    // The window writes the clock's day back into the shared state, both as dd-MM-yyyy and as
    // yyyyMMdd.
    EXPECT_EQ(Zm().DataRMD, "20240716");
    EXPECT_EQ(Zm().SciezkaKolmarDane, kolmar.dane());

    SiatkaWirtualna& s = faktury();
    ASSERT_EQ(s.Cols(), 24);
    EXPECT_EQ(wiersz(s, 0).mid(17, 4), (QStringList{" Skrót ", "Bank", "NrKolFakt", "NrPaczki"}));
    EXPECT_TRUE(s.CellFontBold(0, FakturaKwotaB));
    EXPECT_FALSE(s.CellFontBold(0, FakturaNrKol));
    EXPECT_EQ(s.CellForeColor(0, FakturaNrKol), 0x0000FFu);
    // The month lists six invoice files in file order.
    EXPECT_EQ(kolumna(s, FakturaNrKolFakt),
              (QStringList{"Fz240700001.dat", "Fz240700002.dat", "Fz240700003.dat", "Fz240700004.dat",
                           "Fz240700005.dat", "Fz240700006.dat"}));
    EXPECT_EQ(s.TextMatrix(1, FakturaNazwa1), "Hurtownia Żuraw");
    EXPECT_EQ(s.CellBackColor(5, FakturaKwotaB), 0x0000FFu);     // overdue
    EXPECT_EQ(s.CellBackColor(2, FakturaDataSplaty), 0x00FF00u); // cash
    EXPECT_EQ(s.CellBackColor(4, FakturaOznPrz), 0x80FF80u);     // paid through a package
    // Debt is gross minus payments: 125093,59 - 623,06 = 124470,53.
    EXPECT_EQ(sumy(), (QStringList{"101726,42", "23367,18", "125093,59", "623,06", "124470,53"}));

    Siatka& p = przelewy();
    ASSERT_EQ(p.Cols(), 28);
    // The package grid starts with only its header row.
    EXPECT_EQ(p.Rows(), 1);
    EXPECT_EQ(wiersz(p, 0).mid(8, 6),
              (QStringList{"DataZakup", "Spłacono", "KwDoSplaty", "TerminSpla", "DataSplaty", "OznPrz"}));
    EXPECT_TRUE(p.CellFontBold(0, 6));
    EXPECT_EQ(kontrolka<QGroupBox>("framePrzelewyDoPaczki").title(), "Przelewy do paczki");
}

// The package grid opened its name column 3500 twips wide, the transfer window's contents grid's width,
// where this window lays it out at 3000.
TEST_F(frmPlatnosciZTest, PackageGridOpensWithItsOwnColumnWidths) {
    pokaz();
    Siatka& p = przelewy();
    // Widths in twips, one per column in column order.
    const int szerokosci[] = {400,  3000, 2000, 2500, 950,  800,  1000, 4500, 900, 900,  900, 900, 900, 1100,
                              1500, 600,  1500, 600,  1200, 2500, 1200, 600,  600, 1200, 800, 500, 500, 800};
    // Checks that the list covers every column before comparing them one by one.
    ASSERT_EQ(p.Cols(), int(std::size(szerokosci)));
    for (int c = 0; c < p.Cols(); ++c)
        EXPECT_EQ(p.ColWidth(c), szerokosci[c]) << p.TextMatrix(0, c).toStdString();
}

TEST_F(frmPlatnosciZTest, WithoutAKolmarFolderNothingIsListed) {
    // An empty data path makes the window report that there is no access, already while opening.
    Zm().SciezkaKolmar.clear();
    okna.komunikat("Brak ustalonego dostepu do Kolmar")
        .ikona(Ikona::Krytyczna)
        .tytul("Wprowadź sciezke w Moja Firma");
    pokaz();
    EXPECT_EQ(faktury().Rows(), 1);
    // Every later Kolmar access says the same.
    okna.komunikat("Brak ustalonego dostepu do Kolmar");
    // The same message is expected when any later button reads the data.
    kliknij("cmdWszystkie");
}

TEST_F(frmPlatnosciZTest, ADamagedInvoiceIsNamedAndTheRowsBeforeItStay) {
    // An extra line after a complete test invoice makes the file unreadable.
    kolmar.zapisz("FIRMA/Faktury/Fz240700002.dat", FakturaTestowa().tekst() + "\"Towar\",1\r\n");
    // The message gives the error number, the line and the native path, and says that the list
    // stops before this file.
    okna.komunikat("Błąd nr 62 w linii 3 pliku " +
                   QDir::toNativeSeparators(kolmar.faktura("Fz240700002.dat")) +
                   "\nLista faktur kończy się przed tym plikiem.")
        .ikona(Ikona::Krytyczna);
    pokaz();
    // Only the first invoice stays listed, and the gross total covers it alone.
    EXPECT_EQ(kolumna(faktury(), FakturaNrKol), QStringList{"1"});
    EXPECT_EQ(etykieta("lbRazemBrutto"), "203,75");
}

TEST_F(frmPlatnosciZTest, FilterButtonsListWhatTheirBoxesSay) {
    // A copy of the table under the previous year's name lets a listing that starts in that year
    // find a table.
    QFile::copy(kolmar.numeracja(), kolmar.sciezka("FIRMA/Parametry/NumZ23.dat"));
    pokaz();
    // Each case fills the year, month and from-month boxes, clicks one button and expects the
    // listed row numbers and the gross total. Month 13 lists nothing and blanks the total, while a
    // due list that finds nothing shows 0.
    const struct {
        const char* opis;
        QString rok, miesiac, odMiesiaca, przycisk;
        QStringList numery;
        QString brutto;
    } przypadki[] = {
        {"month 7", "2024", " 7", "", "cmdZmiany", {"1", "2", "3", "4", "5", "6"}, "125093,59"},
        {"month 13", "2024", "13", "", "cmdZmiany", {}, ""},
        {"all from 6, the year back to this one",
         "2023",
         "",
         "06",
         "cmdWszystkie",
         {"1", "2", "3", "4", "5", "6", "7"},
         "125093,59"},
        {"unpaid from 7", "1999", "", "7", "CmdTylkoNieSplacone", {"1", "2", "3", "4", "5"}, "124970,53"},
        {"due on the working day", "2024", "", "", "cmdNaDzis", {"1", "2", "3", "4"}, "123456,78"},
        {"due on the working day of another year", "2023", "", "", "cmdNaDzis", {}, "0"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        pole("txtRokFr").setText(p.rok);
        kontrolka<QComboBox>("cmbMiesiacFr").setCurrentText(p.miesiac);
        pole("txtMiesiacZ").setText(p.odMiesiaca);
        kliknij(p.przycisk);
        EXPECT_EQ(kolumna(faktury(), FakturaNrKol), p.numery);
        EXPECT_EQ(etykieta("lbRazemBrutto"), p.brutto);
    }
    // The year box keeps the year typed for the last case.
    EXPECT_EQ(pole("txtRokFr").text(), "2023");
}

// Only Space pressed a button; a desktop user presses Enter on it, the keypad's Enter as well.
TEST_F(frmPlatnosciZTest, EnterOnAFocusedButtonPressesIt) {
    pokaz();
    // Six rows before and none after show that the button acted on month 13.
    ASSERT_EQ(kolumna(faktury(), FakturaNrKol).size(), 6);
    kontrolka<QComboBox>("cmbMiesiacFr").setCurrentText("13");
    QPushButton& miesiac = kontrolka<QPushButton>("cmdZmiany");
    miesiac.setFocus();
    // Key_Enter is the keypad key; Key_Return below is the main Enter key.
    QTest::keyClick(&miesiac, Qt::Key_Enter);
    EXPECT_EQ(kolumna(faktury(), FakturaNrKol), QStringList());
    QPushButton& koniec = kontrolka<QPushButton>("cmdKoniec");
    koniec.setFocus();
    QTest::keyClick(&koniec, Qt::Key_Return);
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPlatnosciZ>());
}

TEST_F(frmPlatnosciZTest, AMonthOrYearThatIsNoNumberListsNothing) {
    pokaz();
    // A month that is not a number empties the grid without a message and leaves the totals alone.
    kontrolka<QComboBox>("cmbMiesiacFr").setCurrentText("lipiec");
    kliknij("cmdZmiany");
    EXPECT_EQ(faktury().Rows(), 1);
    EXPECT_EQ(etykieta("lbRazemBrutto"), "125093,59"); // the totals stay as they were
    kontrolka<QComboBox>("cmbMiesiacFr").setCurrentText("07");
    pole("txtRokFr").setText("24");
    // A two-digit year is refused with a message that quotes it.
    okna.komunikat(" Źle wpisany rok \"24\" - wpisz go jako rrrr !").ikona(Ikona::Krytyczna).tytul("Błąd !");
    kliknij("cmdZmiany");
    EXPECT_EQ(faktury().Rows(), 1);
    // No table of another year was looked for, nor made.
    EXPECT_EQ(QDir(kolmar.sciezka("FIRMA/Parametry")).entryList(QDir::Files), QStringList{"NumZ24.dat"});
}

TEST_F(frmPlatnosciZTest, ContractorFilterUpperCasesItsWordAndNarrowsTheList) {
    pokaz();
    // With no word entered the filter only warns, and the grid keeps its header and six rows.
    okna.komunikat(" Nie wybrałeś słowa do wyszukania !?").ikona(Ikona::Brak).tytul("Tramel");
    kliknij("cmdTylkoKontrahent");
    EXPECT_EQ(faktury().Rows(), 7);
    // A click in any column but the gross amount only names the row's contractor.
    kliknijKomorke(faktury(), 4, FakturaNazwa1);
    EXPECT_EQ(pole("txtSlowo").text(), "BETON");
    pole("txtSlowo").setText("ow");
    // The typed word is stored upper-cased, yet it still matches names written in lower case.
    // Three rows remain, numbered again from 1.
    kliknij("cmdTylkoKontrahent");
    EXPECT_EQ(pole("txtSlowo").text(), "OW");
    EXPECT_EQ(kolumna(faktury(), FakturaNazwa1),
              (QStringList{"Hurtownia Żuraw", "Kowalski i Syn", "Nowy Dostawca"}));
    EXPECT_EQ(kolumna(faktury(), FakturaNrKol), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(faktury().CellBackColor(2, FakturaKwotaB), 0x0000FFu); // rows keep their colours
    // These three rows carry no payment, so the debt equals their gross, 123740,53.
    EXPECT_EQ(sumy(), (QStringList{"100626,37", "23114,17", "123740,53", "0", "123740,53"}));
}

TEST_F(frmPlatnosciZTest, SortOptionsSortByTheDatesTheyName) {
    pokaz();
    kontrolka<QRadioButton>("Option1").click();
    // Option1 and Option2 sort by different dates, so the two orders differ while the totals stay
    // as they were.
    EXPECT_EQ(kolumna(faktury(), FakturaNrKol), (QStringList{"3", "4", "2", "1", "5", "6"}));
    kontrolka<QRadioButton>("Option2").click();
    EXPECT_EQ(kolumna(faktury(), FakturaNrKol), (QStringList{"3", "6", "2", "4", "5", "1"}));
    // Option2 also selects the term column.
    EXPECT_EQ(faktury().ColSel(), FakturaTermin);
    EXPECT_EQ(sumy().at(2), "125093,59");
}

TEST_F(frmPlatnosciZTest, ChoosingAnAmountAddsTheTransferAndTakingItBackRestoresTheInvoice) {
    pokaz();
    okna.zapytanie(Pytanie).wpisz("100");
    okna.komunikat("Wpłacasz kwotę inną niż w fakturze")
        .ikona(Ikona::Informacja)
        .tytul("Wstaw dodatkowy opis");
    // A first answer of 100, below the invoice's 203,75, brings an information message.
    kliknijKomorke(faktury(), 1, FakturaKwotaB);
    zaplac(5, "123456,78", "123456,78");
    okna.sprawdzWszystkie();
    Siatka& p = przelewy();
    ASSERT_EQ(p.Rows(), 3);
    EXPECT_EQ(wiersz(p, 1).mid(0, 14),
              (QStringList{"1", "Hurtownia Żuraw", "Spółka z o.o.", "12345678901234567890123456", "175",
                           "28,75", "203,75", "FV 7/2024", "2024-07-03", "100", "103,75", "2024-07-17",
                           "16-07-2024", "SplCz"}));
    EXPECT_EQ(p.TextMatrix(2, 0), "2");
    // The newest transfer row becomes the current one.
    EXPECT_EQ(p.Row(), 2);
    EXPECT_EQ(p.CellBackColor(2, 9), 0x00FF00u);
    EXPECT_EQ(wiersz(faktury(), 1).mid(9, 4), (QStringList{"100", "103,75", "16-07-2024", "SplCz"}));
    EXPECT_EQ(faktury().CellBackColor(1, FakturaTermin), 0x00FF00u);
    // 100 + 123456,78 = 123556,78 is both the package sum and the payments label.
    EXPECT_EQ(pole("txtRazemKwota").text(), "123556,78");
    EXPECT_EQ(etykieta("lbWplaty"), "123556,78");
    // Debt: 125093,59 - 123556,78 = 1536,81.
    EXPECT_EQ(etykieta("lbZadluzenie"), "1536,81");

    // The highlighted row goes and its invoice is as listed again.
    kliknij("cmdUsunPlatnosc");
    EXPECT_EQ(kolumna(p, PaczkaNazwa1 + 1), QStringList{"Hurtownia Żuraw"});
    // Invoice 5 is back to nothing paid, its whole gross to pay, no payment day and DoPrzelewu.
    EXPECT_EQ(wiersz(faktury(), 5).mid(9, 4), (QStringList{"0", "123456,78", "", "DoPrzelewu"}));
    // Its term cell returns to the grid's base colour.
    EXPECT_EQ(faktury().CellBackColor(5, FakturaTermin), KolorBGR(faktury().palette().color(QPalette::Base)));
    EXPECT_EQ(pole("txtRazemKwota").text(), "100");
    // Clicking a cell makes the remaining transfer current, so the next removal takes it.
    kliknijKomorke(p, 1, 3);
    kliknij("cmdUsunPlatnosc");
    EXPECT_EQ(p.Rows(), 1);
    EXPECT_EQ(pole("txtRazemKwota").text(), "0");
    // With both transfers removed, the totals are those shown on opening.
    EXPECT_EQ(sumy(), (QStringList{"101726,42", "23367,18", "125093,59", "623,06", "124470,53"}));
    kliknij("cmdUsunPlatnosc"); // nothing left: nothing happens
}

// Above 200 invoices the grid no longer fitted its columns to its texts: short names showed as "…WNAK" and
// tax numbers were cut, while a shorter month showed them whole.
TEST_F(frmPlatnosciZTest, LongMonthFitsItsColumnsToItsFirstRows) {
    // Twenty more invoices than the number of rows the grid measures when fitting its columns.
    constexpr int Faktur = Siatka::WierszyDopasowania + 20;
    QByteArray numeracja = BajtyPliku(Fixture("invoices/NumZ24.dat"));
    // The month 7 line's last field goes from 6 to Faktur, so that many invoice files are listed.
    numeracja.replace("\r\n7,4,6\r\n", "\r\n7,4," + QByteArray::number(Faktur) + "\r\n");
    ZapiszPlik(kolmar.numeracja(), numeracja);
    const QString nip = QStringLiteral("123-456-32-18");
    const QString dlugiSkrot = QStringLiteral("ŻURAWNAK I SYNOWIE");
    for (int i = 1; i <= Faktur; ++i) {
        FakturaTestowa f;
        // File names number the invoices from 00001, zero-padded to five digits.
        const QString nazwa = QStringLiteral("Fz2407%1.dat").arg(i, 5, 10, QLatin1Char('0'));
        f.klucz = QLatin1Char('V') + nazwa;
        // Only the last invoice carries the longer short name.
        f.skrot = i == Faktur ? dlugiSkrot : QStringLiteral("ŻURAWNAK");
        f.nip = nip;
        kolmar.zapisz("FIRMA/Faktury/" + nazwa, f.tekst());
    }
    pokaz();
    ASSERT_EQ(faktury().Rows(), Faktur + 1);
    ASSERT_EQ(faktury().TextMatrix(Faktur, FakturaSkrot), dlugiSkrot);
    const QFontMetrics miara = faktury().fontMetrics();
    EXPECT_GT(faktury().columnWidth(FakturaSkrot), miara.horizontalAdvance(QStringLiteral("ŻURAWNAK")));
    EXPECT_GT(faktury().columnWidth(FakturaNip), miara.horizontalAdvance(nip));
    // The last invoice lies past the rows that set the widths.
    EXPECT_LT(faktury().columnWidth(FakturaSkrot), miara.horizontalAdvance(dlugiSkrot));
}

TEST_F(frmPlatnosciZTest, ATabInKolmarsTextShiftsNoColumn) {
    FakturaTestowa f;
    f.klucz = "VFz240700006.dat";
    // Puts a tab inside the contractor's name.
    kolmar.zapisz("FIRMA/Faktury/Fz240700006.dat", f.tekst().replace("\"Dostawca\"", "\"Dos\ttawca\""));
    pokaz();
    // The tab shows as a space, and the columns after the name keep their places.
    EXPECT_EQ(wiersz(faktury(), 6).mid(1, 3), (QStringList{"Dos tawca", "", "100"}));
    EXPECT_EQ(faktury().TextMatrix(6, FakturaNrKolFakt), "Fz240700006.dat");
    zaplac(6, "123", "123");
    // The tab is replaced in the transfer row built from that invoice as well.
    EXPECT_EQ(wiersz(przelewy(), 1).mid(1, 3), (QStringList{"Dos tawca", "", "11112222333344445555666677"}));
}

TEST_F(frmPlatnosciZTest, CancelInTheAmountBoxChangesNothingAndPaidInvoicesAreRefused) {
    pokaz();
    // Cancelling the amount question adds no transfer and leaves the paid amount at 0.
    okna.zapytanie(Pytanie).anuluj();
    kliknijKomorke(faktury(), 1, FakturaKwotaB);
    EXPECT_EQ(faktury().TextMatrix(1, FakturaSplacono), "0");
    // Invoice 2 is already paid, so a click on its gross amount is refused with a message giving
    // the day it was paid.
    okna.komunikat("Należności z tej faktury zostały spłacone w dniu 02-07-2024")
        .ikona(Ikona::Krytyczna)
        .tytul(" Zastanów się co robisz !");
    kliknijKomorke(faktury(), 2, FakturaKwotaB);
    EXPECT_EQ(przelewy().Rows(), 1);
}

TEST_F(frmPlatnosciZTest, SavingMakesThePackageAndReopensTheTransferWindowOnIt) {
    // The settings file, the company list and the bank folder that a save expects to find.
    zapisz("instalka.dat", InstalkaTestowa("", katalog.path(), "L", "", "1", "1"));
    zapisz("MojaFirma.txt", PlikFirmTestowy({RekordFirmyTestowy(" 1", "FIRMA")}));
    QDir(katalog.path()).mkdir("DoECorponet");
    pokaz();
    zaplac(1, "203,75", "203,75");
    // Answering No writes nothing and keeps the chosen transfer.
    okna.komunikat("Czy zapisać wybrane przelewy do dzisiejszej paczki ? ")
        .ikona(Ikona::Pytanie)
        .przyciski(Przyciski::TakNie)
        .tytul("Zapis paczki")
        .odpowiedz(Odpowiedz::Nie);
    kliknij("cmdZapiszPaczke");
    EXPECT_FALSE(QDir(tu("Paczki")).exists());
    EXPECT_EQ(przelewy().Rows(), 2);

    // Answering Yes saves package 01 of the month, closes this window and opens the transfer
    // window.
    okna.komunikat("Czy zapisać wybrane przelewy do dzisiejszej paczki ? ").odpowiedz(Odpowiedz::Tak);
    okna.komunikat(" Paczka zapisana !").ikona(Ikona::Informacja);
    kliknij("cmdZapiszPaczke");
    EXPECT_TRUE(QFile::exists(tu("Paczki/Paczka202407_01.dta")));
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPlatnosciZ>());
    ASSERT_TRUE(RejestrOkien::CzyZaladowane<frmPrzelewB>());
    const Siatka* lista = RejestrOkien::Okno<frmPrzelewB>().findChild<Siatka*>("MSFlexGrid2");
    ASSERT_NE(lista, nullptr);
    // The transfer window's package list shows the new package in one row.
    ASSERT_EQ(lista->Rows(), 2);
    EXPECT_EQ(lista->TextMatrix(1, 0), "1");
    // The new package is listed, not shown: the contents frame named it over an empty grid.
    EXPECT_EQ(RejestrOkien::Okno<frmPrzelewB>().findChild<SiatkaWirtualna*>("MSFlexGrid1")->Rows(), 1);
    EXPECT_EQ(RejestrOkien::Okno<frmPrzelewB>().findChild<QGroupBox*>("Frame2")->title(), "Zawartość paczki");
}

TEST_F(frmPlatnosciZTest, SavingWithoutTransfersOrOverAnExistingPackageKeepsTheWindow) {
    pokaz();
    // Saving with no transfer is refused with a critical message.
    okna.komunikat("Paczka nie zawiera przelewów")
        .ikona(Ikona::Krytyczna)
        .tytul("zastanów sie co chcesz zobić !!");
    kliknij("cmdZapiszPaczke");
    zaplac(1, "203,75", "203,75");
    // A file under the package's name is placed there after the transfer is chosen.
    zapisz("Paczki/Paczka202407_01.dta", "inna");
    okna.komunikat(" Ten numer paczki " + QDir::toNativeSeparators(tu("Paczki/Paczka202407_01.dta")) +
                   " juz istnieje w systemie ")
        .ikona(Ikona::Krytyczna);
    kliknij("cmdZapiszPaczke");
    EXPECT_TRUE(RejestrOkien::CzyZaladowane<frmPlatnosciZ>());
    EXPECT_EQ(przelewy().Rows(), 2);
    // The existing file keeps its bytes, and the window and its transfer stay.
    EXPECT_EQ(bajty("Paczki/Paczka202407_01.dta"), "inna");
}

TEST_F(frmPlatnosciZTest, MovingToTheBankEmptiesThePackageAndListsTheInvoicesPaid) {
    pokaz();
    zaplac(1, "203,75", "203,75");
    okna.komunikat("Czy napewno chcesz przenieść płatność z tych faktur do przelewu ?")
        .przyciski(Przyciski::OKAnuluj)
        .odpowiedz(Odpowiedz::Anuluj);
    kliknij("cmdDoPrzelewu");
    EXPECT_FALSE(QDir(tu("DoECorponet")).exists());

    okna.komunikat("Czy napewno chcesz przenieść płatność z tych faktur do przelewu ?")
        .ikona(Ikona::Informacja)
        .tytul(" Faktury oznaczone zostaną jako zapłacone !");
    // Confirming writes a bank file named after the company short name and month, empties the
    // package grid and marks the invoice paid in package 01.
    okna.komunikat("Paczka została uzupełniona")
        .ikona(Ikona::Wykrzyknik)
        .tytul("Dopisanie paczki do ECorponet na dzien ");
    kliknij("cmdDoPrzelewu");
    EXPECT_TRUE(QFile::exists(tu("DoECorponet/FIRMA202407_01.dta")));
    EXPECT_EQ(przelewy().Rows(), 1);
    EXPECT_EQ(faktury().TextMatrix(1, FakturaOznPrz), "Spłacona");
    EXPECT_EQ(faktury().TextMatrix(1, FakturaNrPaczki), "01");
    EXPECT_EQ(pole("txtRazemKwota").text(), "0");
}

// Part of an invoice chosen, then the rest: the move's second marking of that invoice was refused as a change
// the program had not made, once the transfers were in the bank file. The move goes with the one success
// box, and the invoice carries the marker of the last row, the rest.
TEST_F(frmPlatnosciZTest, PartThenRestOfOneInvoiceMovesWithOneBoxAndTheLastRowsMarker) {
    pokaz();
    // Two transfers for invoice 1: first 100, then the remaining 103,75.
    okna.zapytanie(Pytanie).domyslne("203,75").wpisz("100");
    okna.komunikat("Wpłacasz kwotę inną niż w fakturze");
    kliknijKomorke(faktury(), 1, FakturaKwotaB);
    zaplac(1, "103,75", "103,75");
    okna.sprawdzWszystkie();
    ASSERT_EQ(przelewy().Rows(), 3);
    const QString plik = QStringLiteral("Fz240700001.dat"); // the month's first invoice, 203,75
    okna.komunikat("Czy napewno chcesz przenieść płatność z tych faktur do przelewu ?");
    okna.komunikat("Paczka została uzupełniona").ikona(Ikona::Wykrzyknik);
    kliknij("cmdDoPrzelewu");
    okna.sprawdzWszystkie();
    const PlikFakturyZakupu faktura = CzytajFaktureZakupu(kolmar.faktura(plik));
    ASSERT_TRUE(faktura.naglowek) << plik.toStdString();
    // The stored marker carries the last row's amount, 103,75 written in hundredths as 10375, with
    // the clock's day.
    EXPECT_EQ(faktura.naglowek->tekst(NaglowekZnacznik), ZlozZnacznikPlatnosci(1, 10375, QDate(2024, 7, 16)));
    // The bank file ends two lines.
    EXPECT_EQ(BajtyPliku(tu("DoECorponet/FIRMA202407_01.dta")).count("\r\n"), 2);
    // No journal is left behind after the move.
    EXPECT_FALSE(QFile::exists(SciezkaDziennika(tu(""))));
}

TEST_F(frmPlatnosciZTest, ButtonsThatOpenTheInvoiceViewAndTheHistoryAndClose) {
    pokaz();
    // setRow sets the current row, which is the invoice that CmdFaktura opens.
    faktury().setRow(4);
    kliknij("CmdFaktura");
    EXPECT_EQ(Zm().WybranaFakturaZakupu, "Fz240700004.dat");
    ASSERT_TRUE(RejestrOkien::CzyZaladowane<frmKorektaFakturyZ>());
    EXPECT_TRUE(RejestrOkien::Okno<frmKorektaFakturyZ>().windowTitle().startsWith(
        "Faktura zakupu nr Fz240700004 od"));
    // Opening it again shows the invoice chosen now.
    faktury().setRow(1);
    kliknij("CmdFaktura");
    EXPECT_TRUE(RejestrOkien::Okno<frmKorektaFakturyZ>().windowTitle().startsWith(
        "Faktura zakupu nr Fz240700001 od"));
    okna.komunikat("Brak zbioru !"); // the company has no history yet
    kliknij("cmdHistoriaPrzelewow");
    EXPECT_TRUE(RejestrOkien::CzyZaladowane<frmHistoria>());
    kliknij("cmdKoniec");
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPlatnosciZ>());
    // Closing this window leaves the history window loaded.
    EXPECT_TRUE(RejestrOkien::CzyZaladowane<frmHistoria>());
}
} // namespace
