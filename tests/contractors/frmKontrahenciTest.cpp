/*
 * Tests the contractor list window. On load it puts one grid row per register record under header
 * row 0, and choosing a row writes the row's name and short name into the shared settings `Zm()`.
 * The tests cover search, sort, delete, duplicate removal, refusals over a damaged register, and
 * handing a row to the transfer window. Each test places a register, calls `pokaz`, queues the
 * dialogs expected before each click, and checks file bytes, grid cells and settings. Several
 * steps change the file under an already loaded list to prove that actions read the register again
 * instead of trusting the grid.
 */
#include "contractors/frmKontrahenci.h"
#include "contractors/RejestryPrzesuniete.h"
#include "contractors/frmFirmaKontrahenta.h"
#include "shared/platforma/SiatkaWirtualna.h"
#include "support/TestOkna.h"
#include "transfers/frmPrzelewB.h"

#include <QLabel>
#include <QTest>

namespace {
const QString Baza = QStringLiteral("contractors/kontrah_baza.dta");
const QString Rejestr = QStringLiteral("kontrah.dta");
// Background the list gives the marked cells of a chosen or found row.
constexpr quint32 JasnaZielen = 0xC0FFC0;

class frmKontrahenciTest : public TestOkna<frmKontrahenci> {
  protected:
    SiatkaWirtualna& siatka() { return kontrolka<SiatkaWirtualna>(QStringLiteral("MSFlexGrid4")); }
    // Column k of every data row, skipping header row 0.
    QStringList kolumna(int k) {
        QStringList t;
        for (int w = 1; w < siatka().Rows(); ++w)
            t << siatka().TextMatrix(w, k);
        return t;
    }
    // Numbers of the rows whose first column is bold; search marks every matching row this way.
    QStringList pogrubioneWiersze() {
        QStringList t;
        for (int w = 1; w < siatka().Rows(); ++w)
            if (siatka().CellFontBold(w, 0)) t << QString::number(w);
        return t;
    }
    // A register of names and towns only, written by the program's own writer.
    void rejestr(const QList<std::pair<QString, QString>>& kontrahenci) {
        QList<Rekord> rekordy;
        int nr = 0;
        for (const auto& [nazwa, miasto] : kontrahenci) {
            Kontrahent k;
            k[PoleK::NrKol] = QString::number(++nr);
            k[PoleK::Nazwa] = nazwa;
            k[PoleK::Miejscowosc] = miasto;
            k[PoleK::Skrot] = nazwa.toUpper();
            rekordy.append(NowyRekordKontrahenta(k));
        }
        zapisz(Rejestr, ZlozRekordy(rekordy, Uklad::ElementWLinii));
    }
    QString tekstPrzelewu(const char* nazwa) {
        return RejestrOkien::Okno<frmPrzelewB>().findChild<PoleTekstowe*>(QString::fromUtf8(nazwa))->text();
    }
};

TEST_F(frmKontrahenciTest, LoadShowsEveryRecordInFileOrderWithTheFirstRowChosen) {
    // A name left from an earlier opening must be replaced by the first row's on load.
    Zm().WybranaNazwa = QStringLiteral("z poprzedniego otwarcia");
    kopiuj(Baza, Rejestr);
    pokaz();
    // Four records plus the header row.
    EXPECT_EQ(siatka().Rows(), 5);
    EXPECT_EQ(kolumna(0), (QStringList{"1", "2", "3", "4"}));
    // Rows keep file order: the list itself does not sort.
    EXPECT_EQ(kolumna(1), (QStringList{"Żuraw", "Adamski", "Bartek", "adamski"}));
    // The account is shown grouped with blanks and a dash; the transfer receives it without them.
    EXPECT_EQ(siatka().TextMatrix(1, 3), "12 3456-7890 1234 5678 9012 3456");
    EXPECT_EQ(siatka().TextMatrix(0, 1), "Nazwa kontrahenta   ");
    EXPECT_EQ(siatka().TextMatrix(0, 26), "TytulK");
    EXPECT_TRUE(siatka().CellFontBold(0, 6));
    EXPECT_EQ(siatka().CellForeColor(0, 6), 255u);
    EXPECT_FALSE(siatka().CellFontBold(0, 7));
    EXPECT_EQ(siatka().Row(), 1);
    // The selection reaches the last column, 26, whose header is TytulK.
    EXPECT_EQ(siatka().ColSel(), 26);
    EXPECT_EQ(Zm().WybranaNazwa, "Żuraw");
    EXPECT_EQ(Zm().WybranySkrot, "ZURAW");
}

TEST_F(frmKontrahenciTest, MissingRegisterOffersTheCardForANewContractor) {
    // Cancel leaves an empty grid and no card; OK opens the card in new mode numbered 1.
    okna.komunikat("Nie znaleziono zbioru Kontrahentow! Ok=Założyć - No = pobrac ze zbioru DOS")
        .ikona(Ikona::Pytanie)
        .przyciski(Przyciski::OKAnuluj)
        .tytul("Dodaje rekord!  ")
        .odpowiedz(Odpowiedz::Anuluj);
    pokaz();
    EXPECT_EQ(siatka().Rows(), 1);
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmFirmaKontrahenta>());
    RejestrOkien::ZwolnijWszystkie();

    okna.komunikat("Nie znaleziono zbioru Kontrahentow! Ok=Założyć - No = pobrac ze zbioru DOS")
        .odpowiedz(Odpowiedz::OK);
    pokaz();
    ASSERT_TRUE(RejestrOkien::CzyZaladowane<frmFirmaKontrahenta>());
    EXPECT_EQ(Zm().TrybKarty, 4);
    EXPECT_EQ(RejestrOkien::Okno<frmFirmaKontrahenta>().findChild<QLabel*>("LbNrKol")->text(), "1");
}

TEST_F(frmKontrahenciTest, SelectingARowTakesItsKeysAndMarksIt) {
    kopiuj(Baza, Rejestr);
    pokaz();
    // Setting the row alone takes its keys, without a click.
    siatka().setRow(2);
    EXPECT_EQ(Zm().WybranaNazwa, "Adamski");
    EXPECT_EQ(Zm().WybranySkrot, "ADAM");
    // Model row 3 is grid row 4: the model has no row for the grid's header.
    const QRect komorka = siatka().visualRect(siatka().model()->index(3, 2));
    QTest::mouseClick(siatka().viewport(), Qt::LeftButton, {}, komorka.center());
    EXPECT_EQ(Zm().WybranaNazwa, "adamski");
    EXPECT_EQ(siatka().MouseCol(), 2);
    EXPECT_EQ(siatka().Col(), 2);
    EXPECT_EQ(siatka().Row(), 4);
    EXPECT_EQ(siatka().ColSel(), 26);
    // The clicked column and the last one are bold and highlighted on the chosen row; the name
    // column stays plain.
    for (int k : {2, 26}) {
        EXPECT_TRUE(siatka().CellFontBold(4, k)) << k;
        EXPECT_EQ(siatka().CellBackColor(4, k), JasnaZielen) << k;
    }
    EXPECT_FALSE(siatka().CellFontBold(4, 1));
}

TEST_F(frmKontrahenciTest, SearchScansColumnsBeforeRowsAndStopsOnTheFirstMatch) {
    QList<std::pair<QString, QString>> kontrahenci{
        {"Alfa", "Opole"}, {"Beta", "Kraków"}, {"Gamma", "Opole"}, {"Krakowiak", "Łódź"}};
    // Sixty rows below the match let the grid scroll row 4 to the top.
    for (int i = 0; i < 60; ++i) // enough rows below the match to scroll it to the top
        kontrahenci.append({QStringLiteral("Z%1").arg(i), QStringLiteral("Pcim")});
    rejestr(kontrahenci);
    pokaz();
    okna.zapytanie(
            "Podaj dowolny ciąg znaków charakterystycznych dla kontrahenta np.NIP, ulica, miejscowosc )")
        .tytul(" Szukanie kontrahenta ")
        .wpisz("krak");
    kliknij("cmdZnajdzK");
    // Both rows containing "krak" in any case are bolded: Beta in Kraków and Krakowiak.
    EXPECT_EQ(pogrubioneWiersze(), (QStringList{"2", "4"}));
    EXPECT_EQ(siatka().Row(), 4); // the name column comes before the town column
    EXPECT_EQ(siatka().ColSel(), 24);
    EXPECT_EQ(siatka().CellBackColor(4, 24), JasnaZielen);
    EXPECT_EQ(siatka().TopRow(), 4);
    EXPECT_EQ(Zm().WybranaNazwa, "Krakowiak");

    okna.zapytanie(
            "Podaj dowolny ciąg znaków charakterystycznych dla kontrahenta np.NIP, ulica, miejscowosc )")
        .wpisz("gam");
    kliknij("cmdZnajdzK");
    // The new match is added to the bold rows without clearing the first search's.
    EXPECT_EQ(pogrubioneWiersze(), (QStringList{"2", "3", "4"})); // the bold of the first search stays
    EXPECT_EQ(siatka().Row(), 3);

    okna.zapytanie(
            "Podaj dowolny ciąg znaków charakterystycznych dla kontrahenta np.NIP, ulica, miejscowosc )")
        .anuluj();
    // Cancelling the search question gives this message and moves nothing.
    okna.komunikat(" Nie wybrałeś słowa do wyszukania !?").ikona(Ikona::Brak);
    kliknij("cmdZnajdzK");
}

TEST_F(frmKontrahenciTest, SearchWithoutMatchOffersTheCardAndClosesTheList) {
    kopiuj(Baza, Rejestr);
    pokaz();
    // After the second pass, answered Tak, the list is closed and the card is open in new mode.
    for (Odpowiedz o : {Odpowiedz::Nie, Odpowiedz::Tak}) {
        okna.zapytanie(
                "Podaj dowolny ciąg znaków charakterystycznych dla kontrahenta np.NIP, ulica, miejscowosc )")
            .wpisz("nie ma");
        okna.komunikat("Przejscie do dopisania kontrahenta = Tak , Wyjście = Nie ?")
            .ikona(Ikona::Krytyczna)
            .przyciski(Przyciski::TakNie)
            .domyslny(2)
            .tytul("Nie znaleziono takiego rekordu !! ")
            .odpowiedz(o);
        kliknij("cmdZnajdzK");
    }
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmKontrahenci>());
    EXPECT_TRUE(RejestrOkien::CzyZaladowane<frmFirmaKontrahenta>());
    EXPECT_EQ(Zm().TrybKarty, 4);
}

TEST_F(frmKontrahenciTest, SortRewritesTheRegisterAndTakesTheListOffTheScreen) {
    kopiuj(Baza, Rejestr);
    pokaz();
    // Nie leaves the file byte-identical.
    okna.komunikat("Sortowanie wg. Nazwy(Nazwiska) =Tak, Nie=Rezygnacja ").odpowiedz(Odpowiedz::Nie);
    kliknij("CmdSortowanie");
    EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture(Baza)));
    okna.komunikat("Sortowanie wg. Nazwy(Nazwiska) =Tak, Nie=Rezygnacja ")
        .ikona(Ikona::Pytanie)
        .przyciski(Przyciski::TakNie)
        .tytul("Sortowanie")
        .odpowiedz(Odpowiedz::Tak);
    okna.komunikat("Zbior posortowany i zapisany! ").ikona(Ikona::Wykrzyknik).tytul("Sortowanie");
    kliknij("CmdSortowanie");
    EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture("contractors/kontrah_po_sortowaniu.dta")));
    ASSERT_TRUE(RejestrOkien::CzyZaladowane<frmKontrahenci>());
    // After sorting, the window stays loaded but hidden, and its grid shows the sorted order.
    EXPECT_FALSE(okno().isVisible());
    EXPECT_EQ(kolumna(1), (QStringList{"Adamski", "adamski", "Bartek", "Żuraw"}));
}

TEST_F(frmKontrahenciTest, DeleteRemovesTheChosenRowAndRefusesWithoutOne) {
    kopiuj(Baza, Rejestr);
    pokaz();
    siatka().setRow(2);
    okna.komunikat("Czy chcesz usunąć wskazanego kontrahenta?")
        .ikona(Ikona::Informacja)
        .przyciski(Przyciski::TakNie)
        .tytul("Usuwanie rekordu kontrahenta")
        .odpowiedz(Odpowiedz::Tak);
    okna.komunikat("Rekord usuniety !").ikona(Ikona::Wykrzyknik);
    kliknij("cmdUsun");
    EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture("contractors/kontrah_po_usunieciu.dta")));
    // The remaining records are renumbered 1 to 3, and the list stays on screen.
    EXPECT_EQ(kolumna(0), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(okno().isVisible());

    // The register changed under the list: the row's record is gone, nothing is removed.
    kopiuj(Baza, Rejestr);
    siatka().setRow(3);
    okna.komunikat("Czy chcesz usunąć wskazanego kontrahenta?").odpowiedz(Odpowiedz::Tak);
    okna.komunikatZawierajacy("nic nie zapisano").ikona(Ikona::Wykrzyknik);
    kliknij("cmdUsun");
    EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture(Baza)));

    // Over an empty register no row can be chosen, so delete refuses without asking.
    zapisz(Rejestr, "");
    RejestrOkien::ZwolnijWszystkie();
    pokaz();
    okna.komunikat("Nie wybrałeś kontrahenta do usunięcia").ikona(Ikona::Wykrzyknik);
    kliknij("cmdUsun");
    EXPECT_EQ(bajty(Rejestr), "");
}

TEST_F(frmKontrahenciTest, DuplicateRemovalAsksFirstAndShowsTheNewRegister) {
    kopiuj("contractors/kontrah_podwojne.dta", Rejestr);
    pokaz();
    okna.komunikat("Czy posortowałeś zbiór klienci =Tak, Nie=Posortuj ")
        .ikona(Ikona::Pytanie)
        .przyciski(Przyciski::TakNie)
        .tytul("Usuwanie podwójnych wpisów")
        .odpowiedz(Odpowiedz::Tak);
    okna.komunikat("Podwójne wpisy Usuniete !").ikona(Ikona::Wykrzyknik);
    kliknij("cmdUsunPodwojne");
    EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture("contractors/kontrah_po_podwojnych.dta")));
    // Column 25 of the three records left after removing duplicates.
    EXPECT_EQ(kolumna(25), (QStringList{"pierwszy", "piaty", ""}));
}

// A register whose second record held a quote inside a quoted text showed one of nine contractors without a
// word, and every change was refused as "Błąd nr 62 w linii 3" naming neither the file nor the damaged line.
TEST_F(frmKontrahenciTest, DamagedRegisterIsToldOnceAndEveryChangeRefusedNamingItsFileAndLine) {
    QList<std::pair<QString, QString>> dziewiec;
    for (const char* nazwa :
         {"Adam", "Bartek", "Cezary", "Dawid", "Edward", "Filip", "Gerard", "Henryk", "Igor"})
        dziewiec.append({QString::fromUtf8(nazwa), "Łódź"});
    rejestr(dziewiec);
    QByteArray uszkodzony = bajty(Rejestr);
    // Inserting four bytes past the opening quote of "Bartek" damages record 2, so only record 1
    // can be shown.
    uszkodzony.insert(uszkodzony.indexOf("\"Bartek\"") + 4, "\"x\" ");
    const QByteArray uciety = BajtyPliku(Fixture("contractors/kontrah_uciety.dta"));
    const QString plik = QDir::toNativeSeparators(tu(Rejestr));
    const auto wLinii = [&](int numer, int linia) {
        return QStringLiteral("Błąd nr %1 w linii %2 pliku %3 - popraw plik w tej linii !")
            .arg(numer)
            .arg(linia)
            .arg(plik);
    };
    struct Uszkodzony {
        const char* opis;
        QByteArray rejestr;
        int wierszy; // rows shown
        int linia;   // the damaged line
        int numer = 62;
    };
    QList<Uszkodzony> rejestry{
        {"quote inside a quoted text of record 2", uszkodzony, 1, 31},
        {"last record cut", uciety, 2, 59},
    };
    // Shifted records were shown as if whole and sorted, cleared of duplicates and deleted from for good.
    for (const RejestrPrzesuniety& r : RejestryPrzesuniete())
        rejestry.append({r.opis, r.dane, r.rekordow, r.linia, 13});
    const struct {
        const char* przycisk;
        const char* pytanie;
    } zmiany[] = {
        {"cmdUsun", "Czy chcesz usunąć wskazanego kontrahenta?"},
        {"CmdSortowanie", "Sortowanie wg. Nazwy(Nazwiska) =Tak, Nie=Rezygnacja "},
        {"cmdUsunPodwojne", "Czy posortowałeś zbiór klienci =Tak, Nie=Posortuj "},
        {"cmdPobierzKontrahentow", "Czy chcesz pobrać kontrahentów z Kolmar ? "},
    };
    for (const auto& r : rejestry) {
        SCOPED_TRACE(r.opis);
        RejestrOkien::ZwolnijWszystkie();
        zapisz(Rejestr, r.rejestr);
        // The load warning gives the count of rows shown and then the file-and-line message.
        okna.komunikat(QStringLiteral("Lista pokazuje tylko kontrahentów zapisanych w zbiorze przed jego "
                                      "uszkodzeniem (%1).\n")
                           .arg(r.wierszy) +
                       wLinii(r.numer, r.linia))
            .ikona(Ikona::Krytyczna);
        pokaz();
        okna.sprawdzWszystkie();
        EXPECT_EQ(siatka().Rows(), r.wierszy + 1);
        // Each change button's question is answered Tak; every one must then refuse with the file
        // and line, leaving the bytes as they were.
        for (const auto& z : zmiany) {
            SCOPED_TRACE(z.przycisk);
            okna.komunikat(QString::fromUtf8(z.pytanie)).odpowiedz(Odpowiedz::Tak);
            okna.komunikat(wLinii(r.numer, r.linia)).ikona(Ikona::Krytyczna);
            kliknij(z.przycisk);
            okna.sprawdzWszystkie();
            EXPECT_EQ(bajty(Rejestr), r.rejestr);
        }
    }
}

// The register damaged after the list was loaded: a row past the damage no longer goes to the transfer.
TEST_F(frmKontrahenciTest, ToTransferFromARegisterDamagedSinceNamesItsFileAndLine) {
    kopiuj(Baza, Rejestr);
    pokaz();
    kopiuj("contractors/kontrah_uciety.dta", Rejestr);
    siatka().setRow(4);
    okna.komunikat("Błąd nr 62 w linii 59 pliku " + QDir::toNativeSeparators(tu(Rejestr)) +
                   " - popraw plik w tej linii !")
        .ikona(Ikona::Krytyczna);
    kliknij("cmdZakup");
    okna.sprawdzWszystkie();
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPrzelewB>());
}

// Two contractors share the short name ADAM: the row chosen is the one that goes, not the first in the file.
TEST_F(frmKontrahenciTest, ToTransferTakesTheChosenRowsOwnRecord) {
    kopiuj(Baza, Rejestr);
    pokaz();
    // Row 4 is "adamski", the second contractor with short name ADAM; its own record goes, and its
    // number 4 becomes the chosen contractor.
    siatka().setRow(4);
    kliknij("cmdZakup");
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmKontrahenci>());
    ASSERT_TRUE(RejestrOkien::CzyZaladowane<frmPrzelewB>());
    EXPECT_EQ(tekstPrzelewu("txtNazwa1K"), "adamski");
    EXPECT_EQ(tekstPrzelewu("txtNazwa2K"), "Ewa");
    EXPECT_EQ(tekstPrzelewu("txtNrKol"), "4");
    EXPECT_EQ(Zm().KontrWybrany, "4");

    // Row 1: the account loses its blanks and dashes, the short name is upper-cased in its box and shown as
    // stored in the caption, the post office is left alone.
    RejestrOkien::ZwolnijWszystkie();
    pokaz();
    // Text put in the transfer's post office box before the click must survive it.
    RejestrOkien::Okno<frmPrzelewB>().findChild<PoleTekstowe*>("txtPoczta")->setText("bez zmian");
    kliknij("cmdZakup");
    const struct {
        const char* pole;
        const char* tekst;
    } przypadki[] = {
        {"txtNazwa1K", "Żuraw"}, {"txtSkrótK", "ZURAW"},
        {"txtKODK", "90-001"},   {"txtAdresK", "Łódź"},
        {"txtUlicaK", "Długa"},  {"txtNumerDomuK", "5"},
        {"txtBankK", "PKO BP"},  {"txtKontoK", "12345678901234567890123456"},
        {"txtKwotaK", "100"},    {"txtKwotaBrutto", "100"},
        {"txtVat", "23"},        {"txtNIPK", "1234563218"},
        {"txtKodIden", "K1"},    {"txtPoczta", "bez zmian"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(tekstPrzelewu(p.pole), QString::fromUtf8(p.tekst)) << p.pole;
    EXPECT_EQ(RejestrOkien::Okno<frmPrzelewB>().findChild<QLabel*>("lbNazwaFirmy")->text(), "ZURAW");
}

TEST_F(frmKontrahenciTest, ToTransferRefusesARowTheRegisterNoLongerHolds) {
    kopiuj(Baza, Rejestr);
    pokaz();
    siatka().setRow(2);
    // The sorted register no longer holds row 2's record, so the transfer is refused and the list
    // stays open.
    kopiuj("contractors/kontrah_po_sortowaniu.dta", Rejestr);
    okna.komunikat(" Nie wybrałeś kontrahenta do Przelewu ").ikona(Ikona::Krytyczna).tytul("Tramel");
    kliknij("cmdZakup");
    EXPECT_TRUE(okno().isVisible());
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPrzelewB>());

    // An empty register gives a different refusal, since there is no row at all.
    zapisz(Rejestr, "");
    RejestrOkien::ZwolnijWszystkie();
    pokaz();
    okna.komunikat("Nie wybrałeś kontrahenta do wypisania faktury")
        .ikona(Ikona::Krytyczna)
        .tytul(" Błąd kardynalny !!");
    kliknij("cmdZakup");
}
} // namespace
