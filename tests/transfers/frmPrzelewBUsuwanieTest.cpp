#include "ZapisyZAwaria.h"
#include "frmPrzelewBPaczkiBaza.h"
#include "support/AwariaPlikow.h"
#include "transfers/PlikPaczki.h"

namespace {
class frmPrzelewBUsuwanieTest : public frmPrzelewBPaczkiBaza {
  protected:
    OczekiwaneOkno& usunieto() {
        return okna.komunikat("Rekord zostal usuniety z Paczki")
            .ikona(Ikona::Wykrzyknik)
            .przyciski(Przyciski::OK)
            .tytul("Korekta paczki 01 na  dzien 08-07-2020");
    }
    QStringList nazwy(int nr) const {
        QStringList n;
        for (const RekordPaczki& r : CzytajPaczke(paczka(nr)).rekordy)
            n << r[PaczkaNazwa1].tekst() + "/" + r[PaczkaNrPrzel].tekst();
        return n;
    }
};

// Package 01 is shown while 03, the month's last, went to the bank.
TEST_F(frmPrzelewBUsuwanieTest, SecondOfThreeTransfersThenTheRowChosenNext) {
    okno();
    pokazZListy(1);
    nacisnij("cmdZmien"); // the state label now describes package 03
    zawartosc()->setRow(2);
    usunieto();
    nacisnij("cmdUsunRekord");
    okna.sprawdzWszystkie();
    EXPECT_EQ(bajty(paczka(1)), fixture("transfers/paczka_po_usunieciu.dta"));
    EXPECT_EQ(bajty(tu("NumP20.dat")), zLipcem("transfers/nump_lipiec.dat", "7,1,3,1,11,\"c\""));
    EXPECT_EQ(bajty(paczka(3)), fixture("transfers/paczka_mieszana_zamknieta.dta"));
    EXPECT_EQ(etykieta("Label3"), "1353,62");
    ASSERT_EQ(zawartosc()->Rows(), 3);
    EXPECT_EQ(zawartosc()->TextMatrix(2, 0), "3"); // numbered again only when shown again
    EXPECT_EQ(lista()->TextMatrix(1, 9), "2");

    // Without showing the package again, the row chosen is the one deleted.
    zawartosc()->setRow(1);
    usunieto();
    nacisnij("cmdUsunRekord");
    okna.sprawdzWszystkie();
    EXPECT_EQ(nazwy(1), QStringList{"Zakład ''Żuraw''/1"});
    EXPECT_EQ(etykieta("Label3"), "123,62");
    EXPECT_EQ(bajty(tu("NumP20.dat")), zLipcem("transfers/nump_lipiec.dat", "7,1,3,1,10,\"c\""));
}

TEST_F(frmPrzelewBUsuwanieTest, RecordDeletionRefusals) {
    const struct {
        const char* opis;
        const char* paczka1; // fixture of package 01
        bool wyczysc;        // "Wyczyść Zawartość" first
        int wiersz;
        const char* komunikat;
        const char* tytul;
    } przypadki[] = {
        {"jedyna", "transfers/paczka_po_zamknietej.dta", false, 1,
         "Wstaw drugą pozycję wówczas możesz usunąć pierwszą!",
         "Błąd- nie można usunać jedynej pozycji z paczki - mozesz usunąć paczkę"},
        {"zamknięta", "transfers/paczka_mieszana_zamknieta.dta", false, 2,
         "Ta paczka jest już zamknięta - Nie można usunąć z niej rekordu ! ", " Błąd"},
        {"nic nie pokazano", "transfers/paczka_mieszana.dta", true, 2,
         "Nie pokazano żadnej paczki - kliknij paczkę na liście paczek !", " Błąd"},
        {"bez wiersza", "transfers/paczka_mieszana.dta", false, -1,
         "Wskaż w zawartości paczki przelew do usunięcia !", " Błąd"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        RejestrOkien::ZwolnijWszystkie();
        kopiuj(p.paczka1, "Paczki/Paczka202007_01.dta");
        // The last package open, so that the state label reads "Otwarta" after "&Zmnień".
        kopiuj("transfers/paczka_mieszana.dta", "Paczki/Paczka202007_03.dta");
        okno();
        pokazZListy(1);
        nacisnij("cmdZmien");
        if (p.wyczysc) nacisnij("CmdWyczyscM1");
        zawartosc()->setRow(p.wiersz);
        okna.komunikat(QString::fromUtf8(p.komunikat))
            .ikona(Ikona::Krytyczna)
            .tytul(QString::fromUtf8(p.tytul));
        nacisnij("cmdUsunRekord");
        okna.sprawdzWszystkie();
        EXPECT_EQ(bajty(paczka(1)), fixture(p.paczka1));
        EXPECT_EQ(bajty(tu("NumP20.dat")), fixture("transfers/nump_lipiec.dat"));
    }
}

TEST_F(frmPrzelewBUsuwanieTest, TableThatCannotBeWrittenPutsThePackageBack) {
    okno();
    pokazZListy(1);
    AwariaPlikow awaria({KrokZapisu::Zapis}, {"NumP20.dat.tmp"});
    zawartosc()->setRow(2);
    okna.komunikat(TekstPelnegoDysku(tu("NumP20.dat.tmp")) + "\nPrzelewu nie usunięto z paczki.");
    nacisnij("cmdUsunRekord");
    okna.sprawdzWszystkie();
    EXPECT_EQ(bajty(paczka(1)), fixture("transfers/paczka_mieszana.dta"));
    EXPECT_EQ(bajty(tu("NumP20.dat")), fixture("transfers/nump_lipiec.dat"));
    EXPECT_EQ(zawartosc()->Rows(), 4); // shown again from the file
}

TEST_F(frmPrzelewBUsuwanieTest, OpenPackageDeleted) {
    okno();
    pokazZListy(3);
    lista()->setRow(1);
    okna.komunikat("Czy napewno chcesz usunąć wskazaną paczkę z aktualnych wpisów ?")
        .przyciski(Przyciski::OKAnuluj)
        .tytul("Pytanie")
        .odpowiedz(Odpowiedz::Anuluj);
    nacisnij("CmdUsunpaczke");
    EXPECT_TRUE(QFile::exists(paczka(1)));

    okna.komunikat("Czy napewno chcesz usunąć wskazaną paczkę z aktualnych wpisów ?")
        .odpowiedz(Odpowiedz::OK);
    okna.komunikat(" Paczkę usunięto !").ikona(Ikona::Informacja).tytul("Tramel");
    nacisnij("CmdUsunpaczke");
    okna.sprawdzWszystkie();
    EXPECT_FALSE(QFile::exists(paczka(1)));
    EXPECT_EQ(lista()->Rows(), 3);
    EXPECT_EQ(lista()->TextMatrix(1, 1), paczka(2));
    EXPECT_EQ(zawartosc()->Rows(), 1);
    EXPECT_EQ(okno().Pokazana(), nullptr);
    // The emptied grid names no package and sums nothing.
    EXPECT_EQ(ramka(), "Zawartość paczki");
    EXPECT_EQ(etykieta("Label3"), "");
    EXPECT_EQ(bajty(tu("NumP20.dat")), fixture("transfers/nump_lipiec.dat"));
}

TEST_F(frmPrzelewBUsuwanieTest, PackageDeletionRefusals) {
    const struct {
        int wiersz;
        bool pytanie;
        const char* komunikat;
        const char* tytul;
    } przypadki[] = {
        {3, true, "Paczka zamknieta i wysłana do Ecorponet - nie można usunąć!", " Bład !"},
        {2, true, "Tej paczki nie ma w systemie !", "Popraw licznik paczek"},
        {-1, false, "Wskaż na liście paczkę do usunięcia !", " Bład !"},
    };
    okno();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wiersz);
        lista()->setRow(p.wiersz);
        if (p.pytanie)
            okna.komunikat("Czy napewno chcesz usunąć wskazaną paczkę z aktualnych wpisów ?")
                .odpowiedz(Odpowiedz::OK);
        okna.komunikat(QString::fromUtf8(p.komunikat))
            .ikona(Ikona::Krytyczna)
            .tytul(QString::fromUtf8(p.tytul));
        nacisnij("CmdUsunpaczke");
        okna.sprawdzWszystkie();
        EXPECT_EQ(lista()->Rows(), 4);
    }
    EXPECT_EQ(bajty(paczka(3)), fixture("transfers/paczka_mieszana_zamknieta.dta"));
}

// " Paczkę usunięto !" for a package sent to the bank whose first record held a quote inside a quoted text.
TEST_F(frmPrzelewBUsuwanieTest, DamagedClosedPackageIsNotDeleted) {
    QByteArray b = fixture("transfers/paczka_mieszana_zamknieta.dta");
    b.insert(b.indexOf("\"Sp. z") + 2, "\"x\" ");
    zapisz("Paczki/Paczka202007_03.dta", b);
    okna.komunikatZawierajacy(paczka(3)); // the month's list tells of the damage once
    okno();
    okna.sprawdzWszystkie();
    lista()->setRow(3);
    okna.komunikat("Czy napewno chcesz usunąć wskazaną paczkę z aktualnych wpisów ?")
        .odpowiedz(Odpowiedz::OK);
    okna.komunikat("Paczki nie usunięto - jej uszkodzony plik może ukrywać, że została już wysłana do "
                   "Ecorponet.\nBłąd nr 62 w linii 2 pliku " +
                   QDir::toNativeSeparators(paczka(3)) + " - popraw plik w tej linii !");
    nacisnij("CmdUsunpaczke");
    okna.sprawdzWszystkie();
    EXPECT_EQ(bajty(paczka(3)), b);
    EXPECT_EQ(lista()->Rows(), 4);
}

TEST_F(frmPrzelewBUsuwanieTest, FileSentToTheBankDeleted) {
    zapisz("DoECorponet/FIRMA202007_01.TXT", "x");
    zapisz("DoECorponet/FIRMA202007_03.TXT", "x");
    okno();
    Zm().SciezkaPaczki = paczka(3);
    okna.komunikat("Wskaż na liście paczek wysłanych plik do usunięcia !")
        .ikona(Ikona::Krytyczna)
        .tytul(" Usuwanie");
    nacisnij("CmdUsunWskazanPaczke");
    okna.sprawdzWszystkie();

    kliknijWyslany("FIRMA202007_03.TXT");
    ASSERT_EQ(zawartosc()->Rows(), 4);
    okna.komunikat("Czy napewno chcesz usunąć wskazaną paczkę z Katalogu Paczek  ?")
        .przyciski(Przyciski::OKAnuluj)
        .tytul("Pytanie")
        .odpowiedz(Odpowiedz::Anuluj);
    nacisnij("CmdUsunWskazanPaczke");
    EXPECT_TRUE(QFile::exists(tu("DoECorponet/FIRMA202007_03.TXT")));

    okna.komunikat("Czy napewno chcesz usunąć wskazaną paczkę z Katalogu Paczek  ?").odpowiedz(Odpowiedz::OK);
    okna.komunikat("Paczkę usunieto !").ikona(Ikona::Informacja).tytul(" Usuwanie");
    nacisnij("CmdUsunWskazanPaczke");
    okna.sprawdzWszystkie();
    EXPECT_FALSE(QFile::exists(tu("DoECorponet/FIRMA202007_03.TXT")));
    ASSERT_EQ(wyslane()->count(), 1);
    EXPECT_EQ(wyslane()->item(0)->text(), "FIRMA202007_01.TXT");
    EXPECT_EQ(zawartosc()->Rows(), 1);
    EXPECT_EQ(ramka(), "Zawartość paczki");
    EXPECT_EQ(bajty(paczka(3)), fixture("transfers/paczka_mieszana_zamknieta.dta"));
}

TEST_F(frmPrzelewBUsuwanieTest, FileSentToTheBankThatCannotBeDeletedIsReported) {
    zapisz("DoECorponet/FIRMA202007_03.TXT", "x");
    okno();
    kliknijWyslany("FIRMA202007_03.TXT");
    ZapisyZAwaria awaria(tu("DoECorponet/FIRMA202007_03.TXT"), 75);
    okna.komunikat("Czy napewno chcesz usunąć wskazaną paczkę z Katalogu Paczek  ?").odpowiedz(Odpowiedz::OK);
    okna.komunikat(TekstBrakuDostepu(tu("DoECorponet/FIRMA202007_03.TXT")));
    nacisnij("CmdUsunWskazanPaczke");
    okna.sprawdzWszystkie();
    EXPECT_TRUE(QFile::exists(tu("DoECorponet/FIRMA202007_03.TXT")));
    EXPECT_EQ(zawartosc()->Rows(), 4);
}
} // namespace
