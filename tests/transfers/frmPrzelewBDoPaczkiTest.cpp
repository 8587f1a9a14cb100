/*
 * Drives the add-to-package button of the transfer window. Each test arranges the month's package
 * files and the year's numbering table through the base fixture, types a transfer, queues the
 * dialogs it expects, presses cmdDoPaczki, and compares package and table bytes with fixtures. The
 * expected confirmation title names the package number that should take the transfer. That title
 * checks the choice between joining the open package and starting the next one, alongside the
 * files. Stored records are read back through CzytajPaczke as package/transfer pairs.
 */
#include "ZapisyZAwaria.h"
#include "frmPrzelewBPaczkiBaza.h"
#include "support/AwariaPlikow.h"
#include "transfers/PlikPaczki.h"

#include <QRadioButton>

namespace {
// Adds helpers for typing a full transfer, choosing its kind and expecting the confirmation, on
// top of the package base fixture.
class frmPrzelewBDoPaczkiTest : public frmPrzelewBPaczkiBaza {
  protected:
    // The transfer of the package fixtures, typed into the window.
    void wpiszPrzelew(const QString& nazwa, const QString& konto = "12345678901234567890123456") {
        // The default account has 26 digits; GuardsBeforeStoring passes a 25-digit one to trigger
        // the account warning.
        const std::pair<const char*, QString> pola[] = {
            {"txtNazwa1K", nazwa},        {"txtNazwa2K", "Spółka z o.o."},
            {"txtKontoK", konto},         {"txtTytulem1", "Faktura 7/2020"},
            {"txtVat", "23,12"},          {"txtKwotaK", "100,50"},
            {"txtKwotaBrutto", "123,62"}, {"txtUlicaK", "Długa"},
            {"txtNumerDomuK", "5"},       {"txtAdresK", "Łódź"},
            {"txtKODK", "90-001"},        {"txtSkrótK", "ZURAW"},
            {"txtBankK", "PKO BP"},       {"txtNIPK", "1234563218"},
            {"txtKodIden", "K1"},
        };
        for (const auto& [nazwaPola, tekst] : pola)
            pole(QString::fromUtf8(nazwaPola))->setText(tekst);
    }
    // The kind buttons' names mix "OpRodzaj" and "opRodzaj" and are used exactly as they stand.
    void rodzaj(const char* przycisk) { kontrolka<QRadioButton>(QString::fromUtf8(przycisk))->click(); }
    // The confirmation title names the two-digit package number; its double space before "dzien"
    // is part of the expected text.
    OczekiwaneOkno& potwierdzenie(const char* nn) {
        return okna.komunikat("Paczka została uzupełniona")
            .ikona(Ikona::Wykrzyknik)
            .przyciski(Przyciski::OK)
            .tytul(QStringLiteral("Dopisanie do paczki %1 na  dzien 08-07-2020").arg(nn));
    }
    // Lists each record of package nr as its package and transfer numbers, for example "01/2".
    QStringList pozycje(int nr) const {
        QStringList p;
        for (const RekordPaczki& r : CzytajPaczke(paczka(nr)).rekordy)
            p << r[PaczkaNrPaczki].tekst() + "/" + r[PaczkaNrPrzel].tekst();
        return p;
    }
};

// The first transfer of the month starts package 01, the second joins it; a typed quote is stored
// as two apostrophes.
TEST_F(frmPrzelewBDoPaczkiTest, FirstOfTheMonthThenJoiningTheOpenPackage) {
    // With no table and no package folder, the first transfer must start package 01, and July's
    // row of a fresh continuous table records it.
    QFile::remove(tu("NumP20.dat"));
    QDir(tu("Paczki")).removeRecursively();
    okno();
    wpiszPrzelew("Zakład \"Żuraw\"");
    potwierdzenie("01");
    nacisnij("cmdDoPaczki");
    okna.sprawdzWszystkie();
    EXPECT_EQ(bajty(tu("NumP20.dat")), zLipcem("transfers/nump_c.dat", "7,1,1,1,1,\"c\""));

    wpiszPrzelew("Żuraw bis");
    rodzaj("OpRodzaj6");
    potwierdzenie("01");
    nacisnij("cmdDoPaczki");
    okna.sprawdzWszystkie();
    EXPECT_EQ(bajty(paczka(1)), fixture("transfers/paczka_dopisana.dta"));
    // After the second transfer July's last transfer number goes from 1 to 2 while the package
    // number stays 1.
    EXPECT_EQ(bajty(tu("NumP20.dat")), zLipcem("transfers/nump_c.dat", "7,1,1,1,2,\"c\""));
    // Three rows are the header and the two transfers.
    ASSERT_EQ(zawartosc()->Rows(), 3);
    EXPECT_EQ(zawartosc()->TextMatrix(1, 1), "Zakład ''Żuraw''");
    EXPECT_EQ(zawartosc()->CellBackColor(2, 9), 0xC0C0FFu);
    // The total is the two gross amounts of 123,62 added together: 123,62 + 123,62 = 247,24.
    EXPECT_EQ(etykieta("Label3"), "247,24");
    EXPECT_EQ(ramka(), "Zawartość paczki nr " + paczka(1) + "     Status Paczki = Otwarta");
    EXPECT_EQ(lista()->Rows(), 2);
    EXPECT_EQ(Zm().NrPaczki, 1);
    EXPECT_EQ(Zm().SciezkaPaczki, paczka(1));
    EXPECT_EQ(okno().Pokazana()->sciezka, paczka(1));
}

TEST_F(frmPrzelewBDoPaczkiTest, ThirdTransferJoiningOpenPackageTwo) {
    // Package 02 is built from a file that already holds two records, so the new one is expected
    // as the third, "02/3", and July's last transfer number goes from 12 to 13.
    QFile::remove(paczka(3));
    kopiuj("transfers/paczka_dopisana.dta", "Paczki/Paczka202007_02.dta");
    zapisz("NumP20.dat", zLipcem("transfers/nump_lipiec.dat", "7,1,2,1,12,\"c\""));
    okno();
    wpiszPrzelew("Trzeci");
    potwierdzenie("02");
    nacisnij("cmdDoPaczki");
    EXPECT_EQ(pozycje(2), (QStringList{"01/1", "01/2", "02/3"}));
    EXPECT_EQ(bajty(tu("NumP20.dat")), zLipcem("transfers/nump_lipiec.dat", "7,1,2,1,13,\"c\""));
}

// The state label shows "Otwarta" for the package shown, while the month's last package went to the bank:
// the transfer starts package 04, never joins 03.
TEST_F(frmPrzelewBDoPaczkiTest, AfterAClosedPackageTheNextNumberStarts) {
    // Showing open package 1 from the list must not make the button join it, because the table's
    // last package, 03, is closed.
    okno();
    pokazZListy(1);
    ASSERT_EQ(etykieta("Label31"), "Otwarta");
    wpiszPrzelew("Zakład \"Żuraw\"");
    potwierdzenie("04");
    nacisnij("cmdDoPaczki");
    okna.sprawdzWszystkie();
    EXPECT_EQ(bajty(paczka(4)), fixture("transfers/paczka_po_zamknietej.dta"));
    EXPECT_EQ(bajty(tu("NumP20.dat")), zLipcem("transfers/nump_lipiec.dat", "7,1,4,1,13,\"c\""));
    // The closed package and the package on show are left byte for byte as they were.
    EXPECT_EQ(bajty(paczka(3)), fixture("transfers/paczka_mieszana_zamknieta.dta"));
    EXPECT_EQ(bajty(paczka(1)), fixture("transfers/paczka_mieszana.dta"));
    ASSERT_EQ(zawartosc()->Rows(), 2);
    EXPECT_EQ(etykieta("Label3"), "123,62");
    EXPECT_EQ(lista()->Rows(), 5);
}

// Each case starts from fresh files and a fresh window and queues only the dialogs it expects.
// zapisany says whether package 03 and the table must change, and package 04 must never appear.
TEST_F(frmPrzelewBDoPaczkiTest, GuardsBeforeStoring) {
    const QString krotkie = "1234567890123456789012345";
    const struct {
        const char* opis;
        bool ostatniaOtwarta;
        QString konto, brutto, nazwa;
        const char* rodzaj;
        QList<std::pair<QString, QString>> komunikaty; // text and title, the confirmation last
        bool zapisany;
    } przypadki[] = {
        {"25 znaków, otwarta",
         true,
         krotkie,
         "123,62",
         "Firma",
         "OpRodzaj1",
         {{"Konto nieprawidłowe ", " Konto nieprawidlowe Ilość znaków =25"},
          {"Paczka została uzupełniona", "Dopisanie do paczki 03 na  dzien 08-07-2020"}},
         true},
        {"25 znaków, po zamkniętej",
         false,
         krotkie,
         "123,62",
         "Firma",
         "OpRodzaj1",
         {{"Konto nieprawidłowe ", " Konto nieprawidlowe"}},
         false},
        {"bez brutto",
         true,
         "12345678901234567890123456",
         "",
         "Firma",
         "OpRodzaj1",
         {{"Brak wpisanej kwoty przelewu brutto ", " Brak Kwoty"}},
         false},
        {"bez nazwy",
         true,
         "12345678901234567890123456",
         "123,62",
         "",
         "OpRodzaj1",
         {{" Brak nazwy beneficjenta ", " Wpisz Nazwę"}},
         false},
        {"wpłata", true, "12345678901234567890123456", "123,62", "Firma", "opRodzaj3", {}, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Releasing the window first makes okno() open a new one for this case's files.
        RejestrOkien::ZwolnijWszystkie();
        // Package 03 is open or already closed, which decides whether the short account is stored
        // after its warning or refused.
        kopiuj(p.ostatniaOtwarta ? "transfers/paczka_mieszana.dta"
                                 : "transfers/paczka_mieszana_zamknieta.dta",
               "Paczki/Paczka202007_03.dta");
        kopiuj("transfers/nump_lipiec.dat", "NumP20.dat");
        QFile::remove(paczka(4));
        // Package 03's bytes are taken after the copy, so any later difference comes from the
        // button.
        const QByteArray przed = bajty(paczka(3));
        okno();
        wpiszPrzelew(p.nazwa, p.konto);
        rodzaj(p.rodzaj);
        pole("txtKwotaBrutto")->setText(p.brutto);
        for (const auto& [tresc, tytul] : p.komunikaty)
            okna.komunikat(tresc).przyciski(Przyciski::OK).tytul(tytul);
        nacisnij("cmdDoPaczki");
        okna.sprawdzWszystkie();
        EXPECT_EQ(bajty(paczka(3)) != przed, p.zapisany);
        EXPECT_FALSE(QFile::exists(paczka(4)));
        EXPECT_EQ(bajty(tu("NumP20.dat")) != fixture("transfers/nump_lipiec.dat"), p.zapisany);
        // A stored transfer leaves package 03 on show with its records; otherwise the contents
        // grid holds only its header row.
        EXPECT_EQ(zawartosc()->Rows(), p.zapisany ? 5 : 1);
    }
}

// Stored in the same press: nothing is lost when the year's table is missing.
TEST_F(frmPrzelewBDoPaczkiTest, MissingNumberingTableIsMadeAndTheTransferStored) {
    // The table is removed after the window opens, so the same press must create it and still
    // store the transfer.
    okno();
    QFile::remove(tu("NumP20.dat"));
    wpiszPrzelew("Firma");
    potwierdzenie("04"); // files 01 and 03 exist; 03 went to the bank
    nacisnij("cmdDoPaczki");
    okna.sprawdzWszystkie();
    EXPECT_EQ(pozycje(4), QStringList{"04/1"});
    EXPECT_EQ(bajty(tu("NumP20.dat")), zLipcem("transfers/nump_c.dat", "7,1,4,1,1,\"c\""));
}

// The month's last package was deleted: it starts again under its own number.
TEST_F(frmPrzelewBDoPaczkiTest, MissingCurrentPackageStartsAfreshUnderItsNumber) {
    // With the month's last package file deleted, the transfer must restart that same number as
    // "03/1" rather than move on to 04.
    QFile::remove(paczka(3));
    okno();
    wpiszPrzelew("Firma");
    potwierdzenie("03");
    nacisnij("cmdDoPaczki");
    okna.sprawdzWszystkie();
    EXPECT_EQ(pozycje(3), QStringList{"03/1"});
    // The amount-to-pay field of the new record is stored as an empty quoted field.
    EXPECT_EQ(CzytajPaczke(paczka(3)).rekordy[0][PaczkaKwDoSplaty].bajty(), "\"\"");
    EXPECT_EQ(bajty(tu("NumP20.dat")), zLipcem("transfers/nump_lipiec.dat", "7,1,3,1,13,\"c\""));
    EXPECT_EQ(bajty(paczka(1)), fixture("transfers/paczka_mieszana.dta"));
}

// Writing the table's temporary copy fails at the write step, so only the failure message is
// queued and no confirmation.
TEST_F(frmPrzelewBDoPaczkiTest, TableThatCannotBeWrittenIsReportedWithoutConfirmation) {
    kopiuj("transfers/paczka_mieszana.dta", "Paczki/Paczka202007_03.dta");
    okno();
    AwariaPlikow awaria({KrokZapisu::Zapis}, {"NumP20.dat.tmp"});
    wpiszPrzelew("Firma");
    okna.komunikat(TekstPelnegoDysku(tu("NumP20.dat.tmp")) + "\nPrzelewu nie dopisano do paczki.");
    nacisnij("cmdDoPaczki");
    okna.sprawdzWszystkie();
    // Neither the package nor the table changes when the table cannot be written.
    EXPECT_EQ(bajty(paczka(3)), fixture("transfers/paczka_mieszana.dta"));
    EXPECT_EQ(bajty(tu("NumP20.dat")), fixture("transfers/nump_lipiec.dat"));
}
// A third decimal was stored and refused only by the export, leaving the user to find and delete the row.
TEST_F(frmPrzelewBDoPaczkiTest, EveryTypedAmountRefusesAThirdDecimalBeforeWriting) {
    // Each of the three places where an amount is typed gets a three-decimal value that must be
    // refused and two values that must be accepted.
    enum class Miejsce { Kwota, Brutto, Komorka };
    const struct {
        Miejsce miejsce;
        const char* kwota;
        bool przyjeta;
    } przypadki[] = {
        {Miejsce::Kwota, "12,345", false},   {Miejsce::Kwota, "1,5", true},
        {Miejsce::Kwota, "0,10", true},      {Miejsce::Brutto, "12,345", false},
        {Miejsce::Brutto, "1,5", true},      {Miejsce::Brutto, "0,10", true},
        {Miejsce::Komorka, "12,345", false}, {Miejsce::Komorka, "1,5", true},
        {Miejsce::Komorka, "0,10", true},
    };
    const QByteArray paczka1 = fixture("transfers/paczka_mieszana.dta");
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(int(p.miejsce)) + " " + p.kwota);
        RejestrOkien::ZwolnijWszystkie();
        // Package 01 is restored on every round, since an accepted cell edit changes it.
        zapisz("Paczki/Paczka202007_01.dta", paczka1);
        kopiuj("transfers/nump_lipiec.dat", "NumP20.dat");
        QFile::remove(paczka(4));
        okno();
        const QString kwota = QString::fromUtf8(p.kwota);
        // For a cell edit, the net-amount prompt is answered with the amount under test.
        if (p.miejsce == Miejsce::Komorka) okna.zapytanieZawierajace("kwote netto").wpisz(kwota);
        if (p.przyjeta)
            okna.komunikat(p.miejsce == Miejsce::Komorka ? "Dane w paczce zostaly zmienione"
                                                         : "Paczka została uzupełniona");
        else
            okna.komunikat(" Błąd wpisanej kwoty ").ikona(Ikona::Krytyczna).tytul(" Popraw");
        if (p.miejsce == Miejsce::Komorka) {
            pokazZListy(1);
            // Clicks the net-amount cell of the first transfer in package 1 shown from the list.
            kliknijKomorke(zawartosc(), 2, 4);
        } else {
            wpiszPrzelew("Firma");
            // A VAT that is no amount leaves the two boxes apart, so each is checked on its own.
            pole("txtKwotaK")->setText(p.miejsce == Miejsce::Kwota ? kwota : QString());
            pole("txtVat")->setText(QStringLiteral("zw"));
            // When the net box is under test, the gross box gets a valid two-decimal amount, so
            // only the net box can be refused.
            pole("txtKwotaBrutto")->setText(p.miejsce == Miejsce::Brutto ? kwota : QStringLiteral("12,35"));
            nacisnij("cmdDoPaczki");
        }
        okna.sprawdzWszystkie();
        // An accepted cell edit changes package 1 only, while an accepted typed amount creates
        // package 04 and updates the table; a refusal changes no file.
        EXPECT_EQ(bajty(paczka(1)) != paczka1, p.przyjeta && p.miejsce == Miejsce::Komorka);
        EXPECT_EQ(QFile::exists(paczka(4)), p.przyjeta && p.miejsce != Miejsce::Komorka);
        EXPECT_EQ(bajty(tu("NumP20.dat")) != fixture("transfers/nump_lipiec.dat"),
                  p.przyjeta && p.miejsce != Miejsce::Komorka);
    }
}
} // namespace
