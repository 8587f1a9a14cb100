/*
 * Drives the contractor card window through the TestOkna harness. Each test puts a register under
 * the name kontrah.dta, either copied from a fixture or built record by record. It then opens the
 * card the way the list does, in mode 4 for a new contractor or mode 0 for an edit of a grid row,
 * and fills boxes by object name. The message boxes the next click must raise are queued on `okna`
 * before that click. Results are checked against the register's bytes or parsed records. Several
 * tests follow the card into the transfer window and check which boxes it fills there and from
 * where.
 */
#include "contractors/frmFirmaKontrahenta.h"
#include "contractors/RejestryPrzesuniete.h"
#include "contractors/frmKontrahenci.h"
#include "shared/platforma/SiatkaWirtualna.h"
#include "support/TestOkna.h"
#include "transfers/frmPrzelewB.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// Fixture holding four contractors, so a new card over it is numbered 5 and an edit can pick rows
// 1 to 4.
const QString Baza = QStringLiteral("contractors/kontrah_baza.dta");
// Name of the register the card reads and writes; each test places bytes under it before the card
// needs them.
const QString Rejestr = QStringLiteral("kontrah.dta");
// Text of the message every successful edit save shows; an append shows a different one that names
// the contractor.
const QString ZmianyWprowadzone = QStringLiteral("Zmiany zostały wprowadzone");

// Helpers that open the card as the list would and read or write its boxes by object name.
class frmFirmaKontrahentaTest : public TestOkna<frmFirmaKontrahenta> {
  protected:
    // The card as an opener opens it; for an edit the list's row `wiersz` is chosen first.
    void otworz(qint16 tryb, int wiersz = 0) {
        // Row 0 is the grid's header, so a new card never touches the list window; for an edit,
        // setting the row is what picks the record the card then loads.
        if (wiersz > 0)
            RejestrOkien::Okno<frmKontrahenci>().findChild<SiatkaWirtualna*>("MSFlexGrid4")->setRow(wiersz);
        OtworzKarteKontrahenta(tryb);
    }
    // Boxes are set in list order, so a later entry overrides what an earlier one filled: a postal
    // code fills the town, and a town given after it wins.
    void ustaw(const QList<std::pair<const char*, QString>>& pola) {
        for (const auto& [nazwa, tekst] : pola)
            pole(QString::fromUtf8(nazwa)).setText(tekst);
    }
    QString tekst(const char* nazwa) { return pole(QString::fromUtf8(nazwa)).text(); }
    QString numer() { return kontrolka<QLabel>("LbNrKol").text(); }
    // The save button shows unsaved state: it is hidden after an edit save and shown again by
    // typing in the name or by any account change.
    bool zapisWidoczny() { return !kontrolka<QPushButton>("cmdZmianyK").isHidden(); }
    QString tekstPrzelewu(const char* nazwa) {
        return RejestrOkien::Okno<frmPrzelewB>().findChild<PoleTekstowe*>(QString::fromUtf8(nazwa))->text();
    }
    // The key goes straight to the widget, so the test sees what Enter alone does to text and
    // focus.
    void enter(QWidget& w) { QTest::keyClick(&w, Qt::Key_Return); }
};

TEST_F(frmFirmaKontrahentaTest, NewContractorIsNumberedAfterTheListAndAppended) {
    kopiuj(Baza, Rejestr);
    otworz(4);
    // Four records in Baza, so the new card takes the next number, 5.
    EXPECT_EQ(numer(), "5");
    ustaw({{"txtNazwiskoK", "kowalski"},
           {"txtImieK", "Jan"},
           {"txtKODK", "32-400"},
           {"txtMiejscK", "Myślenice"},
           {"txtUlicaK", "Rynek"},
           {"txtTelK", "12 345"},
           {"txtNIPpesK", "1234563218"},
           {"txtRodzajPlatnikaK", "v"},
           {"txtNumerDomuK", "3"},
           {"txtWOJK", "małopolskie"},
           {"txtKonto2K", "22223333444455556666777788"},
           {"txtKonto1K", "33334444555566667777888899"},
           {"txtUwagiK", "stały"},
           {"txtSkrótK", "kowal"},
           {"txtKodKontrahenta", "KW1"},
           {"txtMailK", "jan@kowal.pl"},
           {"txtWWWK", "kowal.pl"},
           {"txtPowK", "myślenicki"},
           {"txtGMINK", "Myślenice"},
           {"txtRegonK", "123456789"},
           {"txtlokK", "4"},
           {"txtFaxK", "nie zapisywany"}});
    // Currency is a combo box, not a text box, so it is set apart from the `ustaw` list.
    kontrolka<QComboBox>("cmbWalutaKH").setCurrentText("EU");
    // The payer-kind box upper-cases as it is typed: "v" reads back as "V".
    EXPECT_EQ(tekst("txtRodzajPlatnikaK"), "V");
    // The append message names the surname already capitalized, "Kowalski", even though "kowalski"
    // was typed.
    okna.komunikat(" Rekord Kowalski został dopisany na końcu zbioru !")
        .ikona(Ikona::Informacja)
        .tytul("Posortuj kontrahentów");
    kliknij("cmdZmianyK");
    // The appended record, field by field and quoting included, must match the fixture's bytes
    // exactly.
    EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture("contractors/kontrah_karta_nowy.dta")));
    EXPECT_EQ(tekst("txtNazwiskoK"), "Kowalski");
    // After an append the card drops to mode 0 and the list window is unloaded, so the next save
    // edits the record just written.
    EXPECT_EQ(Zm().TrybKarty, 0);
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmKontrahenci>());
    // Unlike an edit save (see the end of this test), an append leaves the save button visible.
    EXPECT_TRUE(zapisWidoczny());

    // A second save edits the record just appended.
    ustaw({{"txtUwagiK", "zmienione"}});
    // The second save must show the edit message, not a second append message.
    okna.komunikat(ZmianyWprowadzone).ikona(Ikona::Wykrzyknik);
    kliknij("cmdZmianyK");
    const QList<Rekord> rekordy = CalyRejestr(tu(Rejestr));
    // Still five records: the second save replaced record 5 instead of appending a sixth.
    ASSERT_EQ(rekordy.size(), 5);
    EXPECT_EQ(Pole(rekordy[4], PoleK::Uwagi), "zmienione");
    EXPECT_FALSE(zapisWidoczny());
}

TEST_F(frmFirmaKontrahentaTest, NewContractorGetsADefaultShortNameAndThePostOfficeAsTown) {
    otworz(4);
    // The register file is absent here, so the first number is 1.
    EXPECT_EQ(numer(), "1"); // no register yet: no question, the first number
    // The town box is left empty so the post office text is used as the town.
    ustaw({{"txtNazwiskoK", "k"}, {"txtImieK", "\"Jan\""}, {"txtPocztK", "Pcim"}});
    okna.komunikat(" Rekord k został dopisany na końcu zbioru !");
    kliknij("cmdZmianyK");
    const Kontrahent k(CalyRejestr(tu(Rejestr)).first());
    EXPECT_EQ(k[PoleK::NrKol], "1");
    // The default short name is the surname upper-cased and padded to ten characters: "k" becomes
    // "K" followed by nine spaces.
    EXPECT_EQ(k[PoleK::Skrot], "K         ");
    // Each double quote in the first name is stored as two apostrophes: "Jan" in quotes becomes
    // ''Jan''.
    EXPECT_EQ(k[PoleK::Imie], "''Jan''");
    EXPECT_EQ(k[PoleK::Miejscowosc], "Pcim");
    // Without a box for them, the last amount is stored as "0" and the currency defaults to PLN.
    EXPECT_EQ(k[PoleK::OstKwota], "0");
    EXPECT_EQ(k[PoleK::Waluta], "PLN");
    EXPECT_EQ(tekst("txtSkrótK"), "K         ");
    EXPECT_EQ(tekst("txtMiejscK"), "Pcim");
}

// Joined, the name X1 with the number 2 and the name X with the number 12 both read "X12".
TEST_F(frmFirmaKontrahentaTest, EditLoadsTheRecordOfTheRowByNameAndNumberApart) {
    QList<Rekord> rekordy;
    // Twelve records, where record 2 is named X1 and record 12 is named X. Matching on name and
    // number joined would load record 2 for row 12.
    for (int i = 1; i <= 12; ++i) {
        Kontrahent k;
        k[PoleK::NrKol] = QString::number(i);
        k[PoleK::Nazwa] = i == 2    ? QStringLiteral("X1")
                          : i == 12 ? QStringLiteral("X")
                                    : QStringLiteral("N%1").arg(i);
        k[PoleK::Ulica] = QStringLiteral("ulica %1").arg(i);
        k[PoleK::Waluta] = QStringLiteral("EU");
        // Records go through the program's own record builder and writer, so only the lookup is
        // under test.
        rekordy.append(NowyRekordKontrahenta(k));
    }
    zapisz(Rejestr, ZlozRekordy(rekordy, Uklad::ElementWLinii));
    // Edit mode over grid row 12.
    otworz(0, 12);
    EXPECT_EQ(tekst("txtNazwiskoK"), "X");
    EXPECT_EQ(tekst("txtUlicaK"), "ulica 12");
    EXPECT_EQ(numer(), "12");
    EXPECT_EQ(kontrolka<QComboBox>("cmbWalutaKH").currentText(), "EU");
    EXPECT_TRUE(kontrolka<QAbstractButton>("Option1").isChecked());
    // The card remembers the grid row it was opened from.
    EXPECT_EQ(Zm().WybranyWiersz, 12);
}

TEST_F(frmFirmaKontrahentaTest, EditSaveKeepsTheFieldsWithoutABoxAndEveryOtherRecord) {
    kopiuj(Baza, Rejestr);
    otworz(0, 2);
    EXPECT_EQ(tekst("txtKODK"), "30-001");
    EXPECT_EQ(tekst("txtMiejscK"), "Kraków"); // as stored, not as the postal code would give
    ustaw({{"txtNazwiskoK", "Adamski i Syn"},
           {"txtKonto1K", "11112222333344445555666600"},
           {"txtKonto2K", "99990000111122223333444455"},
           {"txtSkrótK", "adams"},
           {"txtUwagiK", "nowe \"uwagi\""}});
    kontrolka<QComboBox>("cmbWalutaKH").setCurrentText("EU");
    // An edit save shows its message with the exclamation icon and a single OK button.
    okna.komunikat(ZmianyWprowadzone).ikona(Ikona::Wykrzyknik).przyciski(Przyciski::OK).tytul("Tramel");
    kliknij("cmdZmianyK");
    // Record 2 is rewritten in place; its fields that have no box keep their stored values, and
    // the other three records stay byte-identical.
    EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture("contractors/kontrah_karta_zmiana.dta")));
    EXPECT_FALSE(zapisWidoczny());

    // The save button comes back with typing in the name or any change of the account.
    QTest::keyClick(&pole("txtNazwiskoK"), Qt::Key_A);
    EXPECT_TRUE(zapisWidoczny());
    // Hidden again so that the account change alone must show it.
    kontrolka<QPushButton>("cmdZmianyK").hide();
    pole("txtKonto1K").setText("1");
    EXPECT_TRUE(zapisWidoczny());
}

// A double quote typed in a box without a quote rule of its own reached the file as two apostrophes while the
// card kept the quote: its next save said the contractor was no longer in the register.
TEST_F(frmFirmaKontrahentaTest, TypedQuoteInAnyBoxCanBeSavedAgain) {
    // Each listed box has no quote rule of its own and goes through the same two saves.
    for (const char* box : {"txtUlicaK", "txtUwagiK", "txtMailK", "txtlokK"}) {
        SCOPED_TRACE(box);
        // Every box starts from released windows and a new copy of Baza, so one box's saves cannot
        // affect the next.
        RejestrOkien::ZwolnijWszystkie();
        kopiuj(Baza, Rejestr);
        otworz(0, 2);
        ustaw({{box, "a \"b\""}});
        okna.komunikat(ZmianyWprowadzone);
        kliknij("cmdZmianyK");
        // After the save, the box holds what the file holds (quotes as two apostrophes), so the
        // next save's record lookup matches the file.
        EXPECT_EQ(tekst(box), "a ''b''"); // the box shows what was written
        // The phone is changed on the second save; finding it in record 2 proves the record was
        // found again.
        ustaw({{"txtTelK", "1"}, {box, "c \"d\""}});
        okna.komunikat(ZmianyWprowadzone);
        kliknij("cmdZmianyK");
        okna.sprawdzWszystkie();
        const Kontrahent k(CalyRejestr(tu(Rejestr))[1]);
        EXPECT_EQ(k[PoleK::Telefon], "1");
    }
}

// "µ" was upper-cased to the Greek "Μ", which windows-1250 cannot hold: the save was refused naming a letter
// the user never typed, and the box showed it.
TEST_F(frmFirmaKontrahentaTest, MicroSignStaysAsTypedAndIsSaved) {
    // Pairs of a typed short name and the short name expected after saving.
    const struct {
        const char* skrot;
        const char* skrotZapisany;
    } przypadki[] = {
        {"µsk", "µSK"}, {"", "µ-SKLEP   "}, // the default one, from the name
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.skrot);
        RejestrOkien::ZwolnijWszystkie();
        // Removing the register makes each case append record 1 to a new file.
        QFile::remove(tu(Rejestr));
        otworz(4);
        ustaw({{"txtNazwiskoK", "µ-sklep"},
               {"txtImieK", "µm"},
               {"txtSkrótK", QString::fromUtf8(p.skrot)},
               {"txtRodzajPlatnikaK", "vµ"}});
        // Upper-casing leaves µ alone: "vµ" becomes "Vµ".
        EXPECT_EQ(tekst("txtRodzajPlatnikaK"), "Vµ");
        okna.komunikat(" Rekord µ-sklep został dopisany na końcu zbioru !");
        kliknij("cmdZmianyK");
        okna.sprawdzWszystkie();
        EXPECT_EQ(tekst("txtSkrótK"), QString::fromUtf8(p.skrotZapisany));
        EXPECT_EQ(tekst("txtNazwiskoK"), "µ-sklep");
        const Kontrahent k(CalyRejestr(tu(Rejestr)).first());
        EXPECT_EQ(k[PoleK::Skrot], QString::fromUtf8(p.skrotZapisany));
        EXPECT_EQ(k[PoleK::Nazwa], "µ-sklep");
        EXPECT_EQ(k[PoleK::Imie], "µm");
        EXPECT_EQ(k[PoleK::Svat], "Vµ");
        // The file is written in windows-1250, where µ is the single byte B5, and the surname is
        // written inside double quotes.
        EXPECT_TRUE(bajty(Rejestr).contains("\"\xb5-sklep\""));
    }
}

TEST_F(frmFirmaKontrahentaTest, EditSaveWritesNothingWhenTheRegisterNoLongerHoldsTheRecord) {
    kopiuj(Baza, Rejestr);
    otworz(0, 2);
    // The register is swapped for a sorted one after the card loaded record 2, so the save can no
    // longer find that record.
    kopiuj("contractors/kontrah_po_sortowaniu.dta", Rejestr);
    ustaw({{"txtUwagiK", "x"}});
    // The refusal is matched by part of its text, "nic nie zapisano", and the file is left as the
    // sorted fixture.
    okna.komunikatZawierajacy("nic nie zapisano").ikona(Ikona::Wykrzyknik);
    kliknij("cmdZmianyK");
    EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture("contractors/kontrah_po_sortowaniu.dta")));

    RejestrOkien::ZwolnijWszystkie();
    kopiuj(Baza, Rejestr);
    otworz(0, 3);
    kopiuj("contractors/kontrah_uciety.dta", Rejestr);
    okna.komunikat("Błąd nr 62 w linii 59 pliku " + QDir::toNativeSeparators(tu(Rejestr)) +
                   " - popraw plik w tej linii !")
        .ikona(Ikona::Brak)
        .tytul("Tramel");
    kliknij("cmdZmianyK");
    EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture("contractors/kontrah_uciety.dta")));
}

// A save into a register damaged by a quote inside a quoted text was refused as "Bład nr 62 w linii 0" (a new
// contractor) or "w linii 2" (an edit): the step, never the file or the damaged line. One shifted by a stray
// or missing line took the new contractor behind records the list no longer shows whole, or the edit.
TEST_F(frmFirmaKontrahentaTest, SaveIntoADamagedRegisterNamesItsFileAndLine) {
    QByteArray cytat = BajtyPliku(Fixture(Baza));
    // The insertion lands four bytes past the opening quote of "Adamski", which gives "Ada"x"
    // mski" with a quote inside a quoted text.
    cytat.insert(cytat.indexOf("\"Adamski\"") + 4, "\"x\" ");
    struct Uszkodzony {
        const char* opis;
        QByteArray rejestr;
        int linia;
        // Error number expected by default; shifted registers expect 13 instead.
        int numer = 62;
    };
    QList<Uszkodzony> rejestry{{"quote inside a quoted text", cytat, 31}};
    // Each shifted register from RejestryPrzesuniete brings its own description, bytes and
    // expected line.
    for (const RejestrPrzesuniety& r : RejestryPrzesuniete())
        rejestry.append({r.opis, r.dane, r.linia, 13});
    const struct {
        const char* opis;
        qint16 tryb;
        int wiersz;
    } przypadki[] = {{"new", 4, 0}, {"edit", 0, 1}};
    for (const Uszkodzony& u : rejestry) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(u.opis) + " / " + p.opis);
            RejestrOkien::ZwolnijWszystkie();
            // The register the card was opened over, whose first record it edits.
            zapisz(Rejestr, RejestrDziewieciu());
            otworz(p.tryb, p.wiersz);
            // The damaged bytes are written only after the card opened, so the load succeeds and
            // only the save meets the damage.
            zapisz(Rejestr, u.rejestr);
            ustaw({{"txtNazwiskoK", "Nowak"}, {"txtUwagiK", "x"}});
            okna.komunikat(QStringLiteral("Błąd nr %1 w linii %2 pliku ").arg(u.numer).arg(u.linia) +
                           QDir::toNativeSeparators(tu(Rejestr)) + " - popraw plik w tej linii !");
            kliknij("cmdZmianyK");
            okna.sprawdzWszystkie();
            // Whether appending or editing, the damaged file is left exactly as it was.
            EXPECT_EQ(bajty(Rejestr), u.rejestr);
        }
    }
}

TEST_F(frmFirmaKontrahentaTest, EditLoadWithoutARegisterAsksAndStaysEmpty) {
    // With no register, an edit-mode opening asks a question; answering Cancel must leave the card
    // empty and in mode 0.
    okna.komunikat("Nie znaleziono zbioru Wybrać! OK Zalozyc")
        .ikona(Ikona::Pytanie)
        .przyciski(Przyciski::OKAnuluj)
        .tytul("Usuwa rekord !  ")
        .odpowiedz(Odpowiedz::Anuluj);
    otworz(0);
    EXPECT_EQ(tekst("txtNazwiskoK"), "");
    EXPECT_EQ(Zm().TrybKarty, 0);
}

TEST_F(frmFirmaKontrahentaTest, PostalCodeOfTheTableFillsTheAddress) {
    otworz(4);
    // The five address boxes a postal code fills, in the order the expectations list them.
    const char* const adres[] = {"txtMiejscK", "txtPocztK", "txtWOJK", "txtPowK", "txtGMINK"};
    const struct {
        const char* kod;
        QStringList oczekiwane;
    } przypadki[] = {
        {"32-400", {"Myślenice", "Myślenice", "Małopolskie", "Myślenice", "Myślenice"}},
        {"32-40", {"Myślenice", "Myślenice", "Małopolskie", "Myślenice", "Myślenice"}}, // five: left alone
        {"99-999", {"", "", "", "", ""}},
    };
    for (const auto& p : przypadki) {
        pole("txtKODK").setText(p.kod);
        QStringList jest;
        for (const char* a : adres)
            jest << tekst(a);
        EXPECT_EQ(jest, p.oczekiwane) << p.kod;
    }
}

// The card opened with the focus in the postal code, and Tab wandered in the order the boxes were made. The
// account options are one stop, at the chosen one.
TEST_F(frmFirmaKontrahentaTest, OpensInTheShortNameAndTabFollowsTheScreen) {
    otworz(4);
    // Focus starts in the short name and Tab follows the on-screen order; the account options take
    // one stop, Option1.
    EXPECT_EQ(kolejnoscTab(), QStringList({"txtSkrótK",
                                           "txtRodzajPlatnikaK",
                                           "txtNazwiskoK",
                                           "txtImieK",
                                           "txtNIPpesK",
                                           "txtRegonK",
                                           "txtKODK",
                                           "txtPocztK",
                                           "txtMiejscK",
                                           "txtGMINK",
                                           "txtUlicaK",
                                           "txtNumerDomuK",
                                           "txtlokK",
                                           "txtPowK",
                                           "txtWOJK",
                                           "txtKodKontrahenta",
                                           "txtKonto1K",
                                           "Option1",
                                           "txtKonto2K",
                                           "txtTelK",
                                           "txtFaxK",
                                           "txtKomorkaK",
                                           "txtMailK",
                                           "txtWWWK",
                                           "cmbWalutaKH",
                                           "txtZEU",
                                           "txtUwagiK",
                                           "cmdZmianyK",
                                           "cmdDoFakturyZakupu",
                                           "cmdKoniecM"}));
}

TEST_F(frmFirmaKontrahentaTest, EnterMovesAlongTheChainToTheSaveButtonWhichSaves) {
    otworz(4);
    // The window is shown so that focus can actually move between its widgets.
    okno().show();
    const char* const lancuch[] = {
        "txtSkrótK", "txtRodzajPlatnikaK", "txtNazwiskoK", "txtImieK",      "txtNIPpesK", "txtKODK",
        "txtPocztK", "txtMiejscK",         "txtUlicaK",    "txtNumerDomuK", "txtlokK"};
    // A surname is set so that the final Enter on the save button has something to append.
    pole("txtNazwiskoK").setText("Nowak");
    for (size_t i = 0; i < std::size(lancuch); ++i) {
        PoleTekstowe& p = pole(lancuch[i]);
        const QString przed = p.text();
        enter(p);
        // Enter moves focus only; it never alters the box's text.
        EXPECT_EQ(p.text(), przed) << lancuch[i];
        // The last box in the chain hands focus to the save button rather than to another box.
        QWidget* nastepny = i + 1 < std::size(lancuch) ? static_cast<QWidget*>(&pole(lancuch[i + 1]))
                                                       : &kontrolka<QPushButton>("cmdZmianyK");
        EXPECT_EQ(okno().focusWidget(), nastepny) << lancuch[i];
    }
    okna.komunikat(" Rekord Nowak został dopisany na końcu zbioru !");
    // Enter on the save button saves: the missing register gains one record.
    enter(kontrolka<QPushButton>("cmdZmianyK"));
    EXPECT_EQ(CalyRejestr(tu(Rejestr)).size(), 1);
}

TEST_F(frmFirmaKontrahentaTest, ToTransferTakesWhatTheCardShowsAndTheRecordsBankTitleAndAmount) {
    kopiuj(Baza, Rejestr);
    // These tax period settings are copied into the transfer's year, period and period-number
    // boxes.
    Zm().PodatekRok = "20";
    Zm().PodatekOkres = "M";
    Zm().PodatekNrOkresu = "07";
    otworz(0, 1);
    // Name and account come from the card as typed and unsaved; bank, title and amount come from
    // the stored record.
    ustaw({{"txtNazwiskoK", "Żuraw i S-ka"}, {"txtKonto1K", "12 3456"}});
    kliknij("cmdDoFakturyZakupu");
    // Opening the transfer unloads both the card and the list.
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmFirmaKontrahenta>());
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmKontrahenci>());
    const struct {
        const char* pole;
        const char* tekst;
    } przypadki[] = {
        {"txtNazwa1K", "Żuraw i S-ka"},
        {"txtNazwa2K", "Handel, hurt"},
        {"txtSkrótK", "ZURAW"},
        {"txtKODK", "90-001"},
        {"txtPoczta", "Łódź"},
        {"txtAdresK", "Łódź"},
        {"txtUlicaK", "Długa"},
        {"txtNumerDomuK", "5"},
        {"txtNrLok", ""},
        {"txtBankK", "PKO BP"},
        {"txtKontoK", "12 3456"},
        {"txtKwotaK", "100"},
        {"txtRok", "20"},
        {"txtOkres", "M"},
        {"txtNrOkresu", "07"},
        {"txtRodzKl", "V"},
        {"txtNIPK", "1234563218"},
        {"txtNrKol", "1"},
        {"txtKodIden", "K1"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(tekstPrzelewu(p.pole), QString::fromUtf8(p.tekst)) << p.pole;
    // The title is compared trimmed, so only its words are checked.
    EXPECT_EQ(tekstPrzelewu("txtTytulem1").trimmed(), "FAKTURA 1");
    EXPECT_EQ(RejestrOkien::Okno<frmPrzelewB>().findChild<QLabel*>("lbNazwaFirmy")->text(), "ZURAW");
}

TEST_F(frmFirmaKontrahentaTest, NewCardBringsNoBankTitleOrAmountOfAContractorReadBefore) {
    // Settings left over from a contractor read earlier.
    Zm().KontrBank = "stary bank";
    Zm().KontrTytul = "stary tytul";
    Zm().KontrKwota = "99";
    otworz(4);
    // With no name, the transfer is refused with a critical message and the card stays open.
    okna.komunikat(" Brak nazwy kontrahenta lub konta nie możliwe wejscie przelewów ")
        .ikona(Ikona::Krytyczna);
    kliknij("cmdDoFakturyZakupu");
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPrzelewB>());
    EXPECT_TRUE(RejestrOkien::CzyZaladowane<frmFirmaKontrahenta>());

    ustaw({{"txtNazwiskoK", "Nowy"}});
    kliknij("cmdDoFakturyZakupu");
    // A new card passes no bank, title or amount, whatever the settings held, and clears the
    // chosen contractor.
    for (const char* p : {"txtBankK", "txtTytulem1", "txtKwotaK"})
        EXPECT_EQ(tekstPrzelewu(p), "") << p;
    EXPECT_EQ(tekstPrzelewu("txtNazwa1K"), "Nowy");
    EXPECT_EQ(Zm().KontrWybrany, "");
}

TEST_F(frmFirmaKontrahentaTest, EveryOpeningLoadsTheCardInTheOpenersMode) {
    kopiuj(Baza, Rejestr);
    // The card is opened twice without being released in between; each opening reloads it in the
    // mode it is given.
    otworz(0, 2);
    EXPECT_EQ(tekst("txtNazwiskoK"), "Adamski");
    otworz(4);
    EXPECT_EQ(tekst("txtNazwiskoK"), "");
    // Back in new mode, the number again follows the four records.
    EXPECT_EQ(numer(), "5");
}
} // namespace
