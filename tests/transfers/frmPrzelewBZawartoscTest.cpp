#include "ZapisyZAwaria.h"
#include "frmPrzelewBPaczkiBaza.h"
#include "transfers/PlikPaczki.h"

#include <QHeaderView>

namespace {
const QColor Czerwony(255, 0, 0);
const QColor Zielony(0, 255, 0);

class frmPrzelewBZawartoscTest : public frmPrzelewBPaczkiBaza {
  protected:
    QColor kolor(const char* nazwa) {
        return kontrolka<QLabel>(QString::fromUtf8(nazwa))->palette().color(QPalette::WindowText);
    }
    TekstyRekorduPaczki rekord(int nr, int pozycja) const {
        return TekstyRekordu(CzytajPaczke(paczka(nr)).rekordy.value(pozycja - 1));
    }
};

TEST_F(frmPrzelewBZawartoscTest, PackageShownFromTheList) {
    okno();
    pokazZListy(1);
    SiatkaWirtualna* s = zawartosc();
    ASSERT_EQ(s->Rows(), 4);
    EXPECT_EQ(wiersz(s, 2), (QStringList{"2",
                                         "Jan",
                                         "Kowalski",
                                         "22223333444455556666777788",
                                         "50",
                                         "0",
                                         "50",
                                         "Zwrot kaucji",
                                         "2020-07-02",
                                         "20,25",
                                         "29,75",
                                         "2020-07-08",
                                         "2020-07-08",
                                         "SplCz",
                                         "Krótka",
                                         "7a",
                                         "Gdańsk",
                                         "80-001",
                                         "KOWAL",
                                         "mBank",
                                         "Fz200700013.dat",
                                         "01",
                                         "3",
                                         "",
                                         "Otwarta",
                                         "110",
                                         "51",
                                         "X9"}));
    for (int w = 1; w <= 3; ++w) {
        EXPECT_EQ(s->CellBackColor(w, 9), 0xC0C0FFu);
        EXPECT_EQ(s->CellBackColor(w, 6), 0x00FF00u);
        EXPECT_EQ(s->CellForeColor(w, 9), 0u);
    }
    EXPECT_EQ(s->Row(), 3); // the last row added
    EXPECT_EQ(etykieta("Label3"), "1373,87");
    EXPECT_EQ(etykieta("Label31"), "Otwarta");
    EXPECT_EQ(kolor("Label31"), Zielony);
    EXPECT_EQ(ramka(), "Zawartość paczki nr " + paczka(1) + "     Status Paczki = Otwarta");
    EXPECT_EQ(Zm().NrPaczki, 1);
    ASSERT_NE(okno().Pokazana(), nullptr);
    EXPECT_EQ(okno().Pokazana()->sciezka, paczka(1));
    EXPECT_TRUE(kontrolka<QPushButton>("cmdCloseBOX")->isEnabled());
}

// The file of a package sent to the bank names the package it came from; the current package stays.
TEST_F(frmPrzelewBZawartoscTest, PackageShownFromAFileSentToTheBank) {
    zapisz("DoECorponet/FIRMA202007_03.TXT", "x");
    okno();
    pokazZListy(1);
    kliknijWyslany("FIRMA202007_03.TXT");
    SiatkaWirtualna* s = zawartosc();
    ASSERT_EQ(s->Rows(), 4);
    EXPECT_EQ(s->TextMatrix(1, 24), "Zamknieta");
    EXPECT_EQ(s->TextMatrix(2, 10), "29,75");
    EXPECT_EQ(s->CellBackColor(2, 9), 0x0000FFu);
    EXPECT_EQ(s->CellBackColor(2, 6), 0x00FF00u);
    EXPECT_EQ(etykieta("Label3"), "1373,87");
    EXPECT_EQ(etykieta("Label31"), "Zamknieta");
    EXPECT_EQ(kolor("Label31"), Czerwony);
    EXPECT_EQ(ramka(), "Zawartość paczki nr " + paczka(3) + "     Status Paczki = Zamknieta");
    EXPECT_FALSE(kontrolka<QPushButton>("cmdCloseBOX")->isEnabled());
    EXPECT_EQ(Zm().NrPaczki, 1);
    EXPECT_EQ(Zm().TrybKarty, 1);
    EXPECT_EQ(okno().Pokazana()->sciezka, paczka(3));

    // Once a closed package has been seen, the button stays off.
    pokazZListy(1);
    EXPECT_FALSE(kontrolka<QPushButton>("cmdCloseBOX")->isEnabled());
}

TEST_F(frmPrzelewBZawartoscTest, PackageWithoutItsFileShowsNothing) {
    okno();
    pokazZListy(1);
    okna.komunikat("Tej paczki nie ma w systemie !").ikona(Ikona::Krytyczna).tytul("Popraw licznik paczek");
    pokazZListy(2);
    okna.sprawdzWszystkie();
    EXPECT_EQ(zawartosc()->Rows(), 1);
    EXPECT_EQ(okno().Pokazana(), nullptr);
    EXPECT_EQ(Zm().NrPaczki, 2);
    // Neither the frame nor the total still tells of the package shown before.
    EXPECT_EQ(ramka(), "Zawartość paczki");
    EXPECT_EQ(etykieta("Label3"), "");
}

TEST_F(frmPrzelewBZawartoscTest, CellEditAsksStoresOrLeaves) {
    const QByteArray oryginal = fixture("transfers/paczka_mieszana.dta");
    const struct {
        int kolumna;
        const char* pytanie;
        const char* tytul;
        std::optional<const char*> odpowiedz; // nullopt: Cancel
        PolePaczki pole;
        const char* zapisane; // nullptr: the file stays as it was
    } przypadki[] = {
        {1, "Poz.1.Aktualna nazwa Kontrahenta = Jan\nWpisz nową nazwę Kontrahenta!",
         " Zmiana Kontrahenta poz.2", "Biuro \"Jan\"", PaczkaNazwa1, "Biuro ''Jan''"},
        {2, "Poz.1.Aktualna nazwa Kontrahenta = Kowalski\nWpisz nową nazwę Kontrahenta!",
         " Zmiana Kontrahenta poz.2", "Nowak\r\nJr", PaczkaNazwa2, "Nowak Jr"},
        {3, "Poz.1.Aktualny nr Konta = 22223333444455556666777788\nWpisz nową nowe konto!",
         " Zmiana Konta poz.2", "99998888777766665555444433", PaczkaKonto, "99998888777766665555444433"},
        {4, "Poz.1.Aktualny nr Konta = 50\nWpisz nową kwote netto!", " Zmiana kwoty netto.2", "60,5",
         PaczkaKwotaN, "60,5"},
        {7, "Poz.1.Aktualny tytuł przelewu = Zwrot kaucji\nWpisz nową tytuł przelewu ",
         " Zmiana tytułu przelewu poz.2", "Kaucja", PaczkaTytulem, "Kaucja"},
        {7, nullptr, nullptr, std::nullopt, PaczkaTytulem, nullptr},
        {1, nullptr, nullptr, "", PaczkaNazwa1, nullptr},
        {3, nullptr, nullptr, "0", PaczkaKonto, nullptr},
        {5, nullptr, nullptr, std::nullopt, PaczkaVat, nullptr},
    };
    okno();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.kolumna) + " " + (p.odpowiedz ? *p.odpowiedz : "<Anuluj>"));
        zapisz("Paczki/Paczka202007_01.dta", oryginal);
        pokazZListy(1);
        const QString przed = zawartosc()->TextMatrix(2, p.kolumna);
        OczekiwaneOkno& pytanie = p.pytanie ? okna.zapytanie(QString::fromUtf8(p.pytanie))
                                            : okna.zapytanieZawierajace(QStringLiteral("Poz.1."));
        if (p.tytul) pytanie.tytul(QString::fromUtf8(p.tytul)).domyslne(przed);
        if (p.odpowiedz)
            pytanie.wpisz(QString::fromUtf8(*p.odpowiedz));
        else
            pytanie.anuluj();
        if (p.zapisane)
            okna.komunikat("Dane w paczce zostaly zmienione").ikona(Ikona::Informacja).tytul(" Sukces");
        kliknijKomorke(zawartosc(), 2, p.kolumna);
        okna.sprawdzWszystkie();
        if (!p.zapisane) {
            EXPECT_EQ(bajty(paczka(1)), oryginal);
            EXPECT_EQ(zawartosc()->TextMatrix(2, p.kolumna), przed);
            continue;
        }
        EXPECT_EQ(rekord(1, 2)[p.pole], QString::fromUtf8(p.zapisane));
        EXPECT_EQ(zawartosc()->TextMatrix(2, p.kolumna), QString::fromUtf8(p.zapisane));
        EXPECT_EQ(rekord(1, 2)[PaczkaNrPrzel], "2"); // its position, though it was stored as 3
        EXPECT_EQ(rekord(1, 2)[PaczkaSplacono], "20,25");
        EXPECT_EQ(rekord(1, 1),
                  TekstyRekordu(CzytajPaczke(Fixture("transfers/paczka_mieszana.dta")).rekordy[0]));
        EXPECT_EQ(Zm().SciezkaPaczki, paczka(1));
    }
}

// Confirming the text offered said the data changed and rewrote the record's position and state.
TEST_F(frmPrzelewBZawartoscTest, ConfirmingTheSameValueSaysAndWritesNothing) {
    const QByteArray oryginal = fixture("transfers/paczka_mieszana.dta");
    okno();
    pokazZListy(1);
    for (int kolumna : {1, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(kolumna);
        // The VAT question takes a rate: 0 % is the VAT the transfer already has.
        const QString odpowiedz = kolumna == 5 ? QStringLiteral("0") : zawartosc()->TextMatrix(2, kolumna);
        okna.zapytanieZawierajace(QStringLiteral("Poz.1.")).wpisz(odpowiedz);
        kliknijKomorke(zawartosc(), 2, kolumna);
        okna.sprawdzWszystkie();
        EXPECT_EQ(bajty(paczka(1)), oryginal);
    }
}

TEST_F(frmPrzelewBZawartoscTest, TitleChangeRewritesOnlyThatItemAndThePosition) {
    okno();
    pokazZListy(1);
    okna.zapytanieZawierajace("Zwrot kaucji").wpisz("Kaucja zwrocona");
    okna.komunikat("Dane w paczce zostaly zmienione");
    kliknijKomorke(zawartosc(), 2, 7);
    QByteArray oczekiwane = fixture("transfers/paczka_mieszana.dta");
    oczekiwane.replace("\"Zwrot kaucji\"", "\"Kaucja zwrocona\"");
    oczekiwane.replace("\"01\"\r\n3\r\n", "\"01\"\r\n2\r\n");
    EXPECT_EQ(bajty(paczka(1)), oczekiwane);
    EXPECT_EQ(bajty(paczka(3)), fixture("transfers/paczka_mieszana_zamknieta.dta"));
}

// Net 100 at 23 % is 123,00 gross, paid in full; the VAT item holds the amount, never the rate.
TEST_F(frmPrzelewBZawartoscTest, VatRateOnANetAmountOfAHundred) {
    kopiuj("transfers/paczka_dopisana.dta", "Paczki/Paczka202007_01.dta");
    okno();
    pokazZListy(1);
    okna.zapytanieZawierajace("kwote netto").wpisz("100");
    okna.komunikat("Dane w paczce zostaly zmienione");
    kliknijKomorke(zawartosc(), 1, 4);
    okna.zapytanie("Poz.1.Aktualny nr Konta = 23,12\nWpisz nową stawke VAT !")
        .tytul(" Zmiana stawki VATa poz.1")
        .wpisz("23");
    okna.komunikat("Dane w paczce zostaly zmienione");
    kliknijKomorke(zawartosc(), 1, 5);
    okna.sprawdzWszystkie();
    EXPECT_EQ(wiersz(zawartosc(), 1).mid(4, 7),
              (QStringList{"100", "23,00", "123,00", "Faktura 7/2020", "", "123,00", "0"}));
    EXPECT_EQ(etykieta("Label3"), "246,62");
    EXPECT_EQ(bajty(paczka(1)), fixture("transfers/paczka_po_zmianie_vat.dta"));
}

TEST_F(frmPrzelewBZawartoscTest, CancelledVatKeepsTheRecordAndAnEmptyAnswerMeansNoVat) {
    kopiuj("transfers/paczka_dopisana.dta", "Paczki/Paczka202007_01.dta");
    okno();
    pokazZListy(1);
    okna.zapytanieZawierajace("stawke VAT").anuluj();
    kliknijKomorke(zawartosc(), 2, 5);
    EXPECT_EQ(bajty(paczka(1)), fixture("transfers/paczka_dopisana.dta"));
    okna.zapytanieZawierajace("stawke VAT").wpisz("");
    okna.komunikat("Dane w paczce zostaly zmienione");
    kliknijKomorke(zawartosc(), 2, 5);
    okna.sprawdzWszystkie();
    EXPECT_EQ(wiersz(zawartosc(), 2).mid(4, 3), (QStringList{"100,50", "0,00", "100,50"}));
    EXPECT_EQ(rekord(1, 2)[PaczkaSplacono], "100.5");
}

// Asking nothing: the gross, the dates and the rest must not be set to the full amount unseen.
TEST_F(frmPrzelewBZawartoscTest, ColumnsThatAreNotEditedAskAndChangeNothing) {
    okno();
    pokazZListy(1);
    for (int k : {6, 8, 9, 10, 11, 20, 24, 27})
        kliknijKomorke(zawartosc(), 2, k);
    kliknijKomorke(zawartosc(), 2, 0);
    okna.sprawdzWszystkie();
    EXPECT_TRUE(okna.pokazane().empty());
    EXPECT_EQ(zawartosc()->CellBackColor(2, 0), 0x00FF00u);
    EXPECT_EQ(bajty(paczka(1)), fixture("transfers/paczka_mieszana.dta"));
}

// "&Zmnień" leaves the state label describing the month's last package, not the one shown.
TEST_F(frmPrzelewBZawartoscTest, EditActsOnThePackageShownWhateverTheStateLabelSays) {
    okno();
    pokazZListy(1);
    nacisnij("cmdZmien");
    ASSERT_EQ(etykieta("Label31"), "Zamknieta");
    okna.zapytanieZawierajace("Zwrot kaucji").wpisz("Kaucja");
    okna.komunikat("Dane w paczce zostaly zmienione");
    kliknijKomorke(zawartosc(), 2, 7);
    okna.sprawdzWszystkie();
    EXPECT_EQ(rekord(1, 2)[PaczkaTytulem], "Kaucja");
    EXPECT_EQ(bajty(paczka(3)), fixture("transfers/paczka_mieszana_zamknieta.dta"));
}

TEST_F(frmPrzelewBZawartoscTest, ClosedPackageIsRefusedEvenWhenTheStateLabelSaysOpen) {
    kopiuj("transfers/paczka_mieszana_zamknieta.dta", "Paczki/Paczka202007_01.dta");
    kopiuj("transfers/paczka_mieszana.dta", "Paczki/Paczka202007_03.dta");
    okno();
    pokazZListy(1);
    nacisnij("cmdZmien");
    ASSERT_EQ(etykieta("Label31"), "Otwarta");
    for (int k : {0, 1, 7}) {
        okna.komunikat(
                " Paczka zamknieta - brak mozliwosci zmian -tylko w programie bankowym po zaimportowaniu ")
            .ikona(Ikona::Krytyczna)
            .tytul(" Paczka zamknieta");
        kliknijKomorke(zawartosc(), 1, k);
    }
    okna.sprawdzWszystkie();
    EXPECT_EQ(bajty(paczka(1)), fixture("transfers/paczka_mieszana_zamknieta.dta"));
}

TEST_F(frmPrzelewBZawartoscTest, FailedRewriteIsReportedAndTheGridShowsTheFileAgain) {
    okno();
    pokazZListy(1);
    ZapisyZAwaria awaria(paczka(1));
    okna.zapytanieZawierajace("Zwrot kaucji").wpisz("Kaucja");
    okna.komunikat(TekstPelnegoDysku(paczka(1))).przyciski(Przyciski::OK).tytul("Tramel");
    kliknijKomorke(zawartosc(), 2, 7);
    okna.sprawdzWszystkie();
    EXPECT_EQ(bajty(paczka(1)), fixture("transfers/paczka_mieszana.dta"));
    EXPECT_EQ(zawartosc()->TextMatrix(2, 7), "Zwrot kaucji");
    EXPECT_EQ(zawartosc()->Rows(), 4);
}

// The caption still named the current package over an empty grid, as if it were shown, and the total
// stayed.
TEST_F(frmPrzelewBZawartoscTest, ClearingEmptiesTheGridAndForgetsThePackage) {
    okno();
    pokazZListy(1);
    ASSERT_EQ(etykieta("Label3"), "1373,87");
    Zm().SciezkaPaczki = paczka(3);
    nacisnij("CmdWyczyscM1");
    EXPECT_EQ(zawartosc()->Rows(), 1);
    EXPECT_EQ(zawartosc()->Cols(), 28);
    EXPECT_EQ(ramka(), "Zawartość paczki");
    EXPECT_EQ(etykieta("Label3"), "");
    EXPECT_EQ(okno().Pokazana(), nullptr);
    EXPECT_EQ(bajty(paczka(1)), fixture("transfers/paczka_mieszana.dta"));
}
} // namespace

namespace {
// A tab typed into a name reached the file; shown through tab-separated text it shifted every column.
TEST_F(frmPrzelewBZawartoscTest, TabInAStoredNameStaysInItsCell) {
    QByteArray b = fixture("transfers/paczka_mieszana.dta");
    b.replace("\"Jan\"", "\"Jan\tMaria\"");
    zapisz("Paczki/Paczka202007_01.dta", b);
    okno();
    pokazZListy(1);
    EXPECT_EQ(zawartosc()->TextMatrix(2, 1), "Jan\tMaria");
    EXPECT_EQ(zawartosc()->TextMatrix(2, 2), "Kowalski");
}

// Headers, accounts, amounts and dates are read whole; long names and titles may be cut.
TEST_F(frmPrzelewBZawartoscTest, ColumnsHoldTheirHeadersAndFigures) {
    okno();
    pokazZListy(1);
    SiatkaWirtualna* s = zawartosc();
    const QFontMetrics m(s->font());
    for (int k = 0; k < s->Cols(); ++k)
        EXPECT_GE(s->columnWidth(k), s->horizontalHeader()->sectionSizeHint(k)) << k;
    for (int k : {3, 4, 6, 8, 9, 11, 12, 20, 23})
        for (int w = 1; w < s->Rows(); ++w)
            EXPECT_GT(s->columnWidth(k), m.horizontalAdvance(s->TextMatrix(w, k))) << k << " " << w;
}
} // namespace
