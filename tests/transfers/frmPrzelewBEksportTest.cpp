#include "support/AwariaPlikow.h"
#include "frmPrzelewBPaczkiBaza.h"
#include "kolmar/PlikFakturyZakupu.h"
#include "kolmar/ZnacznikPlatnosci.h"
#include "shared/Kwota.h"
#include "transfers/PlikHistorii.h"
#include "transfers/PlikPaczki.h"
#include "transfers/StatusPaczki.h"

#include <QRadioButton>

namespace {
// Company FIRMA with its sender data and its folder in Kolmar's data, where the invoices of package 01's
// first two transfers lie.
class frmPrzelewBEksportTest : public frmPrzelewBPaczkiBaza {
  protected:
    QString plikBanku = tu("DoECorponet/FIRMA202007_01.TXT");
    QString faktura = tu("kolmar/FIRMA/Faktury/Fz200700012.dat");

    void SetUp() override {
        frmPrzelewBPaczkiBaza::SetUp();
        StanWspolny& z = Zm();
        z.NadawcaOpis = QStringLiteral("Nazwa FIRMA|Druga|32-400 Myslenice Dluga 5");
        z.SciezkaKolmarDane = tu("kolmar");
        z.FolderFirmyKolmar = QStringLiteral("FIRMA");
        kopiuj("kolmar/Fz240700012.dat", "kolmar/FIRMA/Faktury/Fz200700012.dat");
        kopiuj("kolmar/Fz240700012.dat", "kolmar/FIRMA/Faktury/Fz200700013.dat");
    }

    OczekiwaneOkno& pytanie() {
        return okna.komunikat("Czy napewno chcesz przenieść płatność z tych faktur do przelewu ?")
            .przyciski(Przyciski::OKAnuluj)
            .tytul(" Faktury z przelewów z Paczki nr 1 oznaczone zostaną jako zapłacone !")
            .odpowiedz(Odpowiedz::OK);
    }
};

TEST_F(frmPrzelewBEksportTest, PackageShownGoesToTheBankAndTheWindowShowsItClosed) {
    okno();
    pokazZListy(1);
    zawartosc()->setRow(2); // the export takes every row whatever cell was clicked last
    pytanie();
    okna.komunikat("Paczka została przeniesiona")
        .ikona(Ikona::Wykrzyknik)
        .tytul("Wpisanie paczki do ECorponet na dzien 08-07-2020");
    nacisnij("cmdDoEcorponet");
    okna.sprawdzWszystkie();

    EXPECT_EQ(bajty(plikBanku).count("\r\n"), 3);
    EXPECT_TRUE(bajty(plikBanku).startsWith("110,20200708,00000000000123000,86020000,0,"));
    const PlikHistorii historia = CzytajHistorie(tu("FIRMA.dat"));
    ASSERT_EQ(historia.wpisy.size(), 3);
    EXPECT_EQ(historia.wpisy[2].elementy[PaczkaNrPrzel].tekst(), "3");
    const OdczytRekordow paczka1 = CzytajPaczke(paczka(1));
    EXPECT_EQ(StanPaczki(paczka1.rekordy), StatusPaczki::Zamknieta);
    EXPECT_TRUE(RekordZamkniety(paczka1.rekordy.value(2)));
    EXPECT_EQ(CzytajFaktureZakupu(faktura).naglowek->tekst(NaglowekZnacznik), "01   1230,002020-07-08");
    EXPECT_TRUE(CzytajFaktureZakupu(tu("kolmar/FIRMA/Faktury/Fz200700013.dat"))
                    .naglowek->tekst(NaglowekZnacznik)
                    .startsWith("01 "));

    EXPECT_EQ(lista()->TextMatrix(1, 8), "Zamknieta");
    EXPECT_EQ(etykieta("Label31"), "Zamknieta");
    EXPECT_EQ(ramka(), "Zawartość paczki nr " + paczka(1) + "     Status Paczki = Zamknieta");
    EXPECT_EQ(wyslane()->findItems("FIRMA202007_01.TXT", Qt::MatchExactly).size(), 1);
    EXPECT_EQ(Zm().TrybKarty, 1);
    EXPECT_EQ(Zm().SciezkaPaczki, paczka(1));
    EXPECT_EQ(zawartosc()->Rows(), 4); // the rows stay as shown until the package is shown again

    // A second press changes nothing and names the bank file it made, not the closed package.
    const QByteArray wyslany = bajty(plikBanku);
    pytanie();
    okna.komunikat(" Ten numer paczki " + plikBanku + " już istnieje w systemie ")
        .ikona(Ikona::Krytyczna)
        .tytul("Sprawdź numeracje paczek");
    nacisnij("cmdDoEcorponet");
    okna.sprawdzWszystkie();
    EXPECT_EQ(bajty(plikBanku), wyslany);
    EXPECT_EQ(CzytajHistorie(tu("FIRMA.dat")).wpisy.size(), 3);
}

TEST_F(frmPrzelewBEksportTest, NothingGoesOutWithoutRowsOrWhenTheKindIsNotConfirmed) {
    okno();
    nacisnij("CmdWyczyscM1");
    okna.komunikat("Czy napewno chcesz przenieść płatność z tych faktur do przelewu ?")
        .odpowiedz(Odpowiedz::OK);
    okna.komunikat("Paczka nie zawiera przelewów").ikona(Ikona::Krytyczna);
    nacisnij("cmdDoEcorponet");
    okna.sprawdzWszystkie();

    pokazZListy(1);
    kontrolka<QRadioButton>("opRodzaj4")->click(); // ZUS, left selected by mistake
    pytanie();
    okna.komunikatZawierajacy("Wybrany rodzaj przelewu \"ZUS\"").odpowiedz(Odpowiedz::Nie);
    nacisnij("cmdDoEcorponet");
    okna.sprawdzWszystkie();
    EXPECT_TRUE(QDir(tu("DoECorponet")).isEmpty());
    EXPECT_FALSE(QFile::exists(tu("FIRMA.dat")));
    EXPECT_EQ(bajty(paczka(1)), fixture("transfers/paczka_mieszana.dta"));
    EXPECT_EQ(etykieta("Label31"), "Otwarta");
}

// An invoice that cannot be marked stops the whole export before anything goes to the bank: the box names
// it and says what to do, and the window keeps the package open.
TEST_F(frmPrzelewBEksportTest, AnInvoiceThatCannotBeMarkedKeepsThePackageHome) {
    QFile::remove(tu("kolmar/FIRMA/Faktury/Fz200700013.dat"));
    okno();
    pokazZListy(1);
    pytanie();
    okna.komunikat("Przelewy płacą faktury, których nie można oznaczyć jako zapłaconych:\n"
                   "Przelew nr 2 (Jan): Fz200700013.dat - brak pliku faktury\n"
                   "Popraw te faktury w Kolmarze albo usuń ich przelewy z paczki, potem przenieś paczkę "
                   "ponownie.")
        .ikona(Ikona::Krytyczna)
        .tytul("Paczka nie została przeniesiona");
    nacisnij("cmdDoEcorponet");
    okna.sprawdzWszystkie();
    EXPECT_FALSE(QFile::exists(plikBanku));
    EXPECT_FALSE(QFile::exists(tu("FIRMA.dat")));
    EXPECT_EQ(bajty(paczka(1)), fixture("transfers/paczka_mieszana.dta"));
    EXPECT_FALSE(CzytajFaktureZakupu(faktura).naglowek->tekst(NaglowekZnacznik).startsWith("01 "));
    EXPECT_EQ(etykieta("Label31"), "Otwarta");
}

// A failure while the bank file is written is reported and the window keeps the package open.
TEST_F(frmPrzelewBEksportTest, FailedExportLeavesThePackageOpenOnScreen) {
    okno();
    pokazZListy(1);
    AwariaPlikow awaria({KrokZapisu::Zapis}, {"FIRMA.dat"});
    pytanie();
    okna.komunikat(TekstPelnegoDysku(tu("FIRMA.dat")) + "\nPaczki nie przeniesiono: nic nie trafiło do banku.");
    nacisnij("cmdDoEcorponet");
    okna.sprawdzWszystkie();
    EXPECT_FALSE(QFile::exists(plikBanku));
    EXPECT_EQ(wyslane()->count(), 0);
    EXPECT_EQ(lista()->TextMatrix(1, 8), "Otwarta");
    EXPECT_EQ(okno().Pokazana()->status, StatusPaczki::Otwarta);
}
} // namespace

namespace {
// A package paying one invoice in two rows (part of it, then the rest) went out with an error box: the
// second row's marking was refused once the first had changed the invoice. It goes out with the one
// success box, and the invoice carries the marker of the last row that pays it.
TEST_F(frmPrzelewBEksportTest, AnInvoicePaidByTwoRowsGoesOutWithOneBoxAndTheLastRowsMarker) {
    OdczytRekordow odczyt = CzytajPaczke(paczka(1));
    ASSERT_GE(odczyt.rekordy.size(), 2);
    QList<RekordPaczki> rekordy;
    for (qsizetype i = 0; i < odczyt.rekordy.size(); ++i) {
        TekstyRekorduPaczki t = TekstyRekordu(odczyt.rekordy[i]);
        if (i < 2) t[PaczkaNrKolFakt] = QStringLiteral("Fz200700012.dat");
        rekordy.append(RekordZTekstow(t));
    }
    const QString reszta = TekstyRekordu(rekordy[1])[PaczkaSplacono];
    ZapiszPlik(paczka(1), ZlozPaczke(rekordy));
    okno();
    pokazZListy(1);
    pytanie();
    okna.komunikat("Paczka została przeniesiona").ikona(Ikona::Wykrzyknik);
    nacisnij("cmdDoEcorponet");
    okna.sprawdzWszystkie();
    EXPECT_EQ(CzytajFaktureZakupu(faktura).naglowek->tekst(NaglowekZnacznik),
              ZlozZnacznikPlatnosci(1, *CzytajGrosze(reszta), QDate(2020, 7, 8)));
    EXPECT_EQ(bajty(plikBanku).count("\r\n"), rekordy.size());
    EXPECT_EQ(lista()->TextMatrix(1, 8), "Zamknieta");
}
} // namespace
