/*
 * Tests the list window's import of contractors from the Kolmar data folder. SetUp points the
 * settings at a kolmar folder beside the register and puts a Kolmar register at
 * FIRMA/KONTRAH/kontrah.dta under it. Each test queues the dialogs that cmdPobierzKontrahentow
 * raises, clicks it, and checks the resulting bytes. The first dialog is always a start question.
 * For a register in the old layout, a skipped-contractors notice and a replace question follow,
 * and every path that goes on ends with a merge question and a done message. The checks cover the
 * register's bytes, the side files kontrah1.dta and kontrahStary.dta, and the grid's row count. A
 * damaged register or Kolmar file must leave every file as it was and name its file and line.
 */
#include "contractors/PlikKontrahentow.h"
#include "contractors/RejestryPrzesuniete.h"
#include "contractors/frmKontrahenci.h"
#include "shared/platforma/SiatkaWirtualna.h"
#include "support/TestOkna.h"

namespace {
const QString Rejestr = QStringLiteral("kontrah.dta");
const QString Pytanie = QStringLiteral("Czy chcesz pobrać kontrahentów z Kolmar ? ");
const QString PytanieOZamiane =
    QStringLiteral("Zbiór nowy został utworzony, czy chcesz go zamienić za stary ?  ");
const QString PytanieOScalenie =
    QStringLiteral("Zbiór zamieniony , Czy chcesz go połaczyć ze zbiorem z Kolmar?  ");
const QString Zrobione = QStringLiteral("Zrobione ! :) Posortuj !");

class frmKontrahenciKolmarTest : public TestOkna<frmKontrahenci> {
  protected:
    // The base SetUp runs first; then the settings are set and the Kolmar file copied, so both
    // exist before any test shows the list.
    void SetUp() override {
        TestOkna::SetUp();
        Zm().SciezkaKolmarDane = tu("kolmar");
        Zm().FolderFirmyKolmar = QStringLiteral("FIRMA");
        kopiuj("kolmar/kontrah_kolmar.dta", "kolmar/FIRMA/KONTRAH/kontrah.dta");
    }
    // Data rows only: the grid's row 0 is the header.
    int wierszy() { return kontrolka<SiatkaWirtualna>(QStringLiteral("MSFlexGrid4")).Rows() - 1; }
    // The question every click of the import button starts with; Nie ends the click with nothing
    // written (see the damaged-register test).
    void pytanieStartowe(Odpowiedz o) {
        okna.komunikat(Pytanie)
            .ikona(Ikona::Krytyczna)
            .przyciski(Przyciski::TakNie)
            .tytul(" Tylko z aktualnym nr konta")
            .odpowiedz(o);
    }
    // The list over a register of the old layout names it as one, not as damage.
    void staryUklad() {
        // The list shows this warning as it loads, so tests queue it before `pokaz`.
        okna.komunikat(
                "Zbiór kontrahentów " + QDir::toNativeSeparators(tu(Rejestr)) +
                " jest w starym układzie rekordów - zamień go przyciskiem \"Dodaj kontrahentow z Kolmar\".")
            .ikona(Ikona::Krytyczna);
    }
    // Shape of every file-and-line message; 62 is the default number, and shifted registers pass
    // 13.
    QString wLinii(int linia, const QString& plik, int numer = 62) {
        return QStringLiteral("Błąd nr %1 w linii %2 pliku %3 - popraw plik w tej linii !")
            .arg(numer)
            .arg(linia)
            .arg(QDir::toNativeSeparators(plik));
    }
    // Matched by part of its text: the notice of old contractors that the conversion leaves out.
    void pominieci() {
        okna.komunikatZawierajacy("nie zostaną przeniesieni")
            .ikona(Ikona::Informacja)
            .tytul(" Transformacja do nowego formatu");
    }
};

// Two of five old contractors have an account of 26 to 32 characters, two of Kolmar's three: the register
// ends with four records numbered 1 to 4 across both phases, Kolmar's last; the old register is kept.
TEST_F(frmKontrahenciKolmarTest, OldRegisterIsConvertedThenKolmarsContractorsFollow) {
    kopiuj("contractors/kontrah_stary.dta", Rejestr);
    // Queued before `pokaz` because loading an old-layout register raises it.
    staryUklad();
    pokaz();
    pytanieStartowe(Odpowiedz::Tak);
    pominieci();
    okna.komunikat(PytanieOZamiane)
        .ikona(Ikona::Informacja)
        .przyciski(Przyciski::TakNie)
        .tytul(" Transformacja do nowego formatu")
        .odpowiedz(Odpowiedz::Tak);
    okna.komunikat(PytanieOScalenie)
        .ikona(Ikona::Informacja)
        .przyciski(Przyciski::TakNie)
        .tytul(" Dodanie rekordów kontrahentow z Kolmar")
        .odpowiedz(Odpowiedz::Tak);
    okna.komunikat(Zrobione).ikona(Ikona::Wykrzyknik);
    kliknij("cmdPobierzKontrahentow");
    // Two converted and two merged: records 1 to 4, with Kolmar's two last.
    EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture("contractors/kontrah_konwersja_i_scalenie.dta")));
    // The old register is kept byte for byte as kontrahStary.dta; the intermediate kontrah1.dta is
    // gone once it replaced the register.
    EXPECT_EQ(bajty("kontrahStary.dta"), BajtyPliku(Fixture("contractors/kontrah_stary.dta")));
    EXPECT_FALSE(QFile::exists(tu("kontrah1.dta")));
    EXPECT_EQ(wierszy(), 4);
}

TEST_F(frmKontrahenciKolmarTest, NoToTheReplacementLeavesTheRegisterAndTheNewFileBesideIt) {
    kopiuj("contractors/kontrah_stary.dta", Rejestr);
    staryUklad();
    pokaz();
    pytanieStartowe(Odpowiedz::Tak);
    pominieci();
    // Nie to the replacement leaves the register untouched, keeps the converted file as
    // kontrah1.dta, and saves no copy of the old register.
    okna.komunikat(PytanieOZamiane).odpowiedz(Odpowiedz::Nie);
    kliknij("cmdPobierzKontrahentow");
    EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture("contractors/kontrah_stary.dta")));
    EXPECT_EQ(bajty("kontrah1.dta"), BajtyPliku(Fixture("contractors/kontrah_po_konwersji.dta")));
    EXPECT_FALSE(QFile::exists(tu("kontrahStary.dta")));
}

// A register already in the current layout is never converted, whatever its item count: the merge is
// offered at once and appends after the register's own records.
TEST_F(frmKontrahenciKolmarTest, CurrentRegisterGoesStraightToTheMerge) {
    kopiuj("contractors/kontrah_baza.dta", Rejestr);
    pokaz();
    pytanieStartowe(Odpowiedz::Tak);
    // No conversion dialogs are queued; the merge question comes right after the start question.
    okna.komunikatZawierajacy("Czy chcesz go połaczyć ze zbiorem z Kolmar?").odpowiedz(Odpowiedz::Tak);
    okna.komunikat(Zrobione);
    kliknij("cmdPobierzKontrahentow");
    EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture("contractors/kontrah_po_scaleniu.dta")));
    EXPECT_FALSE(QFile::exists(tu("kontrah1.dta")));
    // Four base records plus the two Kolmar contractors that pass: six rows.
    EXPECT_EQ(wierszy(), 6);
}

// The merge appended after blank lines or a final Ctrl-Z the reader takes for the register's tail: Kolmar's
// records landed one item off and the register was refused from then on.
TEST_F(frmKontrahenciKolmarTest, MergeLandsWholeAfterEveryTailTheReaderCuts) {
    const QByteArray baza = BajtyPliku(Fixture("contractors/kontrah_baza.dta"));
    const struct {
        const char* opis;
        QByteArray dane;
    } przypadki[] = {
        {"one extra CR LF", baza + "\r\n"},
        {"two extra CR LF", baza + "\r\n\r\n"},
        {"lone Ctrl-Z line", baza + "\x1a"},
        {"Ctrl-Z stuck to the last line", baza.chopped(2) + "\x1a"},
    };
    // The list is shown once over the clean register; each case then rewrites the file under the
    // open list.
    zapisz(Rejestr, baza);
    pokaz();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        zapisz(Rejestr, p.dane);
        pytanieStartowe(Odpowiedz::Tak);
        okna.komunikatZawierajacy("Czy chcesz go połaczyć ze zbiorem z Kolmar?").odpowiedz(Odpowiedz::Tak);
        okna.komunikat(Zrobione);
        kliknij("cmdPobierzKontrahentow");
        // Every tail gives the same bytes as the clean merge, so the tail is dropped before
        // appending.
        EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture("contractors/kontrah_po_scaleniu.dta")));
        const OdczytRekordow odczyt = CzytajKontrahentow(tu(Rejestr));
        EXPECT_EQ(odczyt.blad, 0);
        ASSERT_EQ(odczyt.rekordy.size(), 6);
        // The first appended record is numbered 5, after the base's four; the last one has short
        // name KOLC.
        EXPECT_EQ(NumerKontrahenta(odczyt.rekordy[4]), 5);
        EXPECT_EQ(Pole(odczyt.rekordy[5], PoleK::Skrot), "KOLC");
        EXPECT_EQ(wierszy(), 6);
    }
}

TEST_F(frmKontrahenciKolmarTest, MergeRefusedWithoutKolmar) {
    kopiuj("contractors/kontrah_baza.dta", Rejestr);
    const QByteArray przed = bajty(Rejestr);
    pokaz();
    const struct {
        const char* kolmar;
        const char* firma;
        const char* komunikat;
    } przypadki[] = {
        {"", "FIRMA", "Brak ustalonego dostepu do Kolmar"},
        {"kolmar", "", "Brak ustalonego dostepu do Kolmar"},
        {"kolmar", "INNA", "Brak zbioru !"},
    };
    for (const auto& p : przypadki) {
        // An empty path becomes a null string, and an empty firm folder is set as empty text; each
        // case stops before any write.
        Zm().SciezkaKolmarDane = *p.kolmar ? tu(p.kolmar) : QString();
        Zm().FolderFirmyKolmar = p.firma;
        pytanieStartowe(Odpowiedz::Tak);
        okna.komunikatZawierajacy("Czy chcesz go połaczyć ze zbiorem z Kolmar?").odpowiedz(Odpowiedz::Tak);
        okna.komunikat(p.komunikat).ikona(Ikona::Krytyczna);
        kliknij("cmdPobierzKontrahentow");
        EXPECT_EQ(bajty(Rejestr), przed) << p.komunikat;
    }
    okna.sprawdzWszystkie();
    // The third message shown overall (index 2) is the first case's refusal, which carries this
    // title.
    EXPECT_EQ(okna.pokazane()[2].komunikat.tytul, "Wprowadź sciezke w Moja Firma");
}

// A register damaged by a quote inside a quoted text, or shifted by a stray or missing line, was said to be
// "ani w starym, ani w obecnym układzie", naming no line to mend.
TEST_F(frmKontrahenciKolmarTest, DamagedRegisterIsNeitherConvertedNorAppendedToAndNamedWithItsLine) {
    QByteArray cytat = BajtyPliku(Fixture("contractors/kontrah_baza.dta"));
    cytat.insert(cytat.indexOf("\"Adamski\"") + 4, "\"x\" ");
    struct Przypadek {
        const char* opis;
        QByteArray rejestr;
        int linia;
        int numer = 62;
    };
    QList<Przypadek> przypadki{
        {"last record cut", BajtyPliku(Fixture("contractors/kontrah_uciety.dta")), 59},
        {"quote inside a quoted text", cytat, 31},
    };
    for (const RejestrPrzesuniety& r : RejestryPrzesuniete())
        przypadki.append({r.opis, r.dane, r.linia, 13});
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        RejestrOkien::ZwolnijWszystkie();
        zapisz(Rejestr, p.rejestr);
        // Warning of the list's load, matched by part and queued before `pokaz`.
        okna.komunikatZawierajacy("przed jego uszkodzeniem");
        pokaz();
        pytanieStartowe(Odpowiedz::Tak);
        // The import refuses with the damaged line and writes nothing.
        okna.komunikat(wLinii(p.linia, tu(Rejestr), p.numer)).ikona(Ikona::Krytyczna);
        kliknij("cmdPobierzKontrahentow");
        // A second click answered Nie ends at the start question.
        pytanieStartowe(Odpowiedz::Nie);
        kliknij("cmdPobierzKontrahentow");
        okna.sprawdzWszystkie();
        EXPECT_EQ(bajty(Rejestr), p.rejestr);
        // No conversion file is made from a damaged register.
        EXPECT_FALSE(QFile::exists(tu("kontrah1.dta")));
    }
}

// A Kolmar file cut short had its contractors before the cut appended and then "Błąd nr 62 w linii 5" said,
// naming neither the file nor the line; merged again once mended, they came twice.
TEST_F(frmKontrahenciKolmarTest, DamagedKolmarFileAppendsNothingAndIsNamedWithItsLine) {
    const QString kolmar = tu("kolmar/FIRMA/KONTRAH/kontrah.dta");
    QByteArray cytat = BajtyPliku(Fixture("kolmar/kontrah_kolmar.dta"));
    cytat.insert(cytat.indexOf("\"Kolmar B\"") + 4, "\"x\" ");
    const struct {
        const char* opis;
        QByteArray plik;
        int linia;
    } przypadki[] = {
        {"last record cut", BajtyPliku(Fixture("kolmar/kontrah_kolmar_uciety.dta")), 4},
        {"quote inside a quoted text", cytat, 2},
    };
    kopiuj("contractors/kontrah_baza.dta", Rejestr);
    pokaz();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        zapisz("kolmar/FIRMA/KONTRAH/kontrah.dta", p.plik);
        pytanieStartowe(Odpowiedz::Tak);
        okna.komunikatZawierajacy("Czy chcesz go połaczyć ze zbiorem z Kolmar?").odpowiedz(Odpowiedz::Tak);
        // The refusal adds that no Kolmar contractor was appended, and the register keeps its four
        // records.
        okna.komunikat(wLinii(p.linia, kolmar) + "\nNie dopisano żadnego kontrahenta z Kolmar.")
            .ikona(Ikona::Krytyczna);
        kliknij("cmdPobierzKontrahentow");
        okna.sprawdzWszystkie();
        EXPECT_EQ(bajty(Rejestr), BajtyPliku(Fixture("contractors/kontrah_baza.dta")));
        EXPECT_EQ(wierszy(), 4);
    }
}
} // namespace
