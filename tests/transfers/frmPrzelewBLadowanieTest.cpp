#include "frmPrzelewBTestBaza.h"

#include "invoices/frmPlatnosciZ.h"
#include "shared/platforma/Program.h"
#include "shared/platforma/Siatka.h"
#include "shared/platforma/SiatkaWirtualna.h"
#include "transfers/NumeracjaPaczek.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QColor Czerwony(255, 0, 0);
const QColor Zielony(0, 255, 0);

class frmPrzelewBLadowanieTest : public frmPrzelewBTestBaza {
  protected:
    QString paczka(int nr) const {
        return tu(QStringLiteral("Paczki/Paczka202007_%1.dta").arg(nr, 2, 10, QLatin1Char('0')));
    }
    // July's line of the numbering table naming `ostatnia` as the month's last package.
    void numeracja(int ostatnia) {
        QByteArray b;
        for (int m = 1; m <= 12; ++m)
            b += m == 7 ? QByteArray("7,1,") + QByteArray::number(ostatnia) + ",1,12,\"c\"\r\n"
                        : QByteArray::number(m) + ",0,0,0,0,\"c\"\r\n";
        zapisz(QStringLiteral("NumP20.dat"), b);
    }
    template <class S> QStringList wiersz(S* s, int w) {
        QStringList komorki;
        for (int c = 0; c < s->Cols(); ++c)
            komorki << s->TextMatrix(w, c);
        return komorki;
    }
    QString tekst(const char* etykieta) { return kontrolka<QLabel>(QString::fromUtf8(etykieta))->text(); }
    QColor kolor(const char* etykieta) {
        return kontrolka<QLabel>(QString::fromUtf8(etykieta))->palette().color(QPalette::WindowText);
    }
    Siatka* lista() { return kontrolka<Siatka>(QStringLiteral("MSFlexGrid2")); }
    QStringList plikiWyslane() {
        QStringList nazwy;
        const QListWidget* l = kontrolka<QListWidget>(QStringLiteral("FileList1"));
        for (int i = 0; i < l->count(); ++i)
            nazwy << l->item(i)->text();
        return nazwy;
    }
};

TEST_F(frmPrzelewBLadowanieTest, CaptionLabelsAndSharedValuesOfTheLoad) {
    okno();
    EXPECT_EQ(okno().windowTitle(),
              "Przelew z FIRMA Nr konta 11112222333344445555666677 Data przelewu 08-07-2020");
    EXPECT_EQ(pole("txtROKA")->text(), "2020");
    EXPECT_EQ(pole("txtMiesiac")->text(), "07");
    EXPECT_EQ(tekst("Label41"), " 1");
    EXPECT_EQ(tekst("Label38"), "1234563218");
    EXPECT_EQ(tekst("Label39"), "11234563218");
    EXPECT_EQ(tekst("Label40"), "21234563218");
    EXPECT_EQ(tekst("LbMikroPodatkowy"), "41234563218");
    EXPECT_EQ(tekst("Label43"), tu("DoECorponet"));
    EXPECT_EQ(tekst("Label13"), tu("Paczki"));
    EXPECT_EQ(tekst("lbSciezkadoKolmar"), "/kolmar/dane");
    EXPECT_EQ(tekst("lbdata"), "10-07-2020");
    EXPECT_EQ(tekst("Label34"), "07");
    EXPECT_EQ(pole("txtVat")->text(), "");
    EXPECT_TRUE(kontrolka<QGroupBox>("Frame1")->isHidden());
    EXPECT_TRUE(kontrolka<QRadioButton>("OpRodzaj1")->isChecked());

    const StanWspolny& z = Zm();
    EXPECT_EQ(z.TrybKarty, 0);
    EXPECT_EQ(z.RodzajPrzelewu, 1);
    EXPECT_EQ(z.DataRMD, "20200708");
    EXPECT_EQ(z.SciezkaKontrahentow, tu("kontrah.dta"));
    EXPECT_EQ(z.PlikMojaFirma, tu("MojaFirma.txt"));
}

TEST_F(frmPrzelewBLadowanieTest, GridsHaveTheirColumns) {
    SiatkaWirtualna* zawartosc = kontrolka<SiatkaWirtualna>(QStringLiteral("MSFlexGrid1"));
    ASSERT_EQ(zawartosc->Cols(), 28);
    EXPECT_EQ(wiersz(zawartosc, 0).mid(0, 4),
              (QStringList{"Nrkol", "Nazwa Kontrahenta ", "Imie Kontrahenta ", "Konto"}));
    EXPECT_EQ(zawartosc->TextMatrix(0, 8), "DataZakup");
    EXPECT_EQ(zawartosc->TextMatrix(0, 11), "TerminSpla");
    EXPECT_EQ(zawartosc->TextMatrix(0, 27), "KodIden");
    EXPECT_NEAR(zawartosc->ColWidth(7), 4500, 15); // twips through whole pixels
    EXPECT_TRUE(zawartosc->CellFontBold(0, 0));
    EXPECT_EQ(wiersz(lista(), 0),
              (QStringList{"Nrkol", "Nazwa Paczki", "TerminSplaty", "KwotaNetto", "KwotaVat", "KwotaBrutto",
                           "Spłacono", "DataSplaty", "StatusP", "ilPrzel"}));
    // The package's path is cut on the left to its file name, so the totals beside it stay in sight.
    EXPECT_EQ(lista()->ColWidth(1), 2500);
}

// The labels must describe the company chosen in the own-company window, not the file's last record.
TEST_F(frmPrzelewBLadowanieTest, LabelsShowTheCurrentCompanyAsItsRecordNowReads) {
    Zm().NrFirmy = QStringLiteral(" 2");
    Zm().SkrotFirmy = QStringLiteral("DRUGA");
    zapisz(QStringLiteral("MojaFirma.txt"),
           firmy({rekordFirmy(" 1", "PIERWSZA", "1111111111"), rekordFirmy(" 2", "DRUGA", "6771234567"),
                  rekordFirmy(" 3", "TRZECIA", "3333333333")}));
    okno();
    EXPECT_EQ(tekst("Label38"), "6771234567");
    EXPECT_EQ(tekst("Label39"), "16771234567");
    EXPECT_EQ(tekst("Label40"), "26771234567");
    EXPECT_EQ(tekst("LbMikroPodatkowy"), "46771234567");
    EXPECT_EQ(tekst("Label41"), " 2");
    EXPECT_EQ(Zm().SkrotFirmy, "DRUGA");
    EXPECT_EQ(Zm().NipPesel, "1234563218"); // the shared values are the own-company window's to change
    EXPECT_TRUE(okno().windowTitle().startsWith("Przelew z DRUGA Nr konta "));
}

TEST_F(frmPrzelewBLadowanieTest, SettingsFileIsReadAgainIntoTheSharedValues) {
    zapisz(QStringLiteral("instalka.dat"), instalka("a", "1", "1", "FV nr"));
    Zm().TekstSeryjny = QStringLiteral("stary");
    okno();
    EXPECT_EQ(Zm().SciezkaDanych, katalog.path());
    EXPECT_EQ(Zm().TekstSeryjny, "FV nr");
    EXPECT_EQ(Zm().RodzajDrukarki, "A");
}

TEST_F(frmPrzelewBLadowanieTest, PrinterKindAndPrintWeight) {
    const struct {
        const char* drukarka;
        const char* tryb;
        const char* ramka;
        const char* rodzaj;
        bool gruby;
    } przypadki[] = {
        {"l", "1", "Drukarka-Laserowa", "L", false},
        {"I", "2", "Drukarka-Igłowa", "I", true},
        {"A", "1", "Drukarka-Atramentowa", "A", false},
        {"x", "2", "Drukarka-", "X", true},
        {"", "1", "Drukarka-", "", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.drukarka);
        RejestrOkien::ZwolnijWszystkie();
        zapisz(QStringLiteral("instalka.dat"), instalka(p.drukarka, p.tryb, "1"));
        okno();
        EXPECT_EQ(kontrolka<QGroupBox>("Frame3")->title(), QString::fromUtf8(p.ramka));
        EXPECT_EQ(Zm().RodzajDrukarki, p.rodzaj);
        EXPECT_EQ(kontrolka<QRadioButton>("optdruk2")->isChecked(), p.gruby);
        EXPECT_EQ(kontrolka<QRadioButton>("optdruk1")->isChecked(), !p.gruby);
        EXPECT_EQ(Zm().DrukGruby, p.gruby ? "G" : "");
    }
}

TEST_F(frmPrzelewBLadowanieTest, EmptyPrintSettingsRefuseThePackageList) {
    kopiuj("transfers/nump_lipiec.dat", "NumP20.dat");
    kopiuj("transfers/paczka_mieszana.dta", "Paczki/Paczka202007_01.dta");
    QDir(tu("DoECorponet")).removeRecursively();
    for (const auto& [tryb, ustawienie] : {std::pair{"", "1"}, std::pair{"1", ""}}) {
        SCOPED_TRACE(std::string(tryb) + "/" + ustawienie);
        RejestrOkien::ZwolnijWszystkie();
        zapisz(QStringLiteral("instalka.dat"), instalka("L", tryb, ustawienie));
        okna.komunikat(QStringLiteral("Zle wybrana ściezka do przelewów "))
            .ikona(Ikona::Krytyczna)
            .przyciski(Przyciski::OK)
            .tytul(QStringLiteral("Ustaw drukarke i druk !"));
        okno();
        okna.sprawdzWszystkie();
        EXPECT_EQ(lista()->Rows(), 1);
        EXPECT_EQ(tekst("Label32"), "");
        EXPECT_EQ(tekst("Label35"), "");
        EXPECT_TRUE(plikiWyslane().isEmpty());
        EXPECT_FALSE(QDir(tu("DoECorponet")).exists());
        EXPECT_EQ(kontrolka<QGroupBox>("Frame3")->title(), "Drukarka");
    }
}

// Without its own company's file the load ends quietly: no list, no table created, no message.
TEST_F(frmPrzelewBLadowanieTest, MissingOwnCompanyFileEndsTheLoadQuietly) {
    QFile::remove(tu("MojaFirma.txt"));
    okno();
    EXPECT_TRUE(okno().windowTitle().startsWith("Przelew z FIRMA"));
    EXPECT_EQ(tekst("Label38"), "");
    EXPECT_FALSE(QFile::exists(tu("NumP20.dat")));
    EXPECT_EQ(lista()->Rows(), 1);
}

TEST_F(frmPrzelewBLadowanieTest, MissingSettingsFileEndsTheLoadQuietly) {
    QFile::remove(tu("instalka.dat"));
    okno();
    EXPECT_EQ(tekst("Label38"), "1234563218");
    EXPECT_FALSE(QFile::exists(tu("NumP20.dat")));
}

TEST_F(frmPrzelewBLadowanieTest, FirstOpeningOfTheYearCreatesTheNumberingTable) {
    okno();
    EXPECT_EQ(bajty(tu("NumP20.dat")), bajty(Fixture("transfers/nump_c.dat")));
    EXPECT_EQ(lista()->Rows(), 1);
    EXPECT_EQ(tekst("Label32"), "0");
    EXPECT_EQ(tekst("Label35"), "0");
    EXPECT_EQ(tekst("Label31"), "Otwarta");
    EXPECT_EQ(kolor("Label31"), Zielony);
}

TEST_F(frmPrzelewBLadowanieTest, MissingExportFolderIsCreatedWithItsMessage) {
    QDir(tu("DoECorponet")).removeRecursively();
    okna.komunikat(QStringLiteral("Załozono katalog DoECorponet"))
        .ikona(Ikona::Informacja)
        .przyciski(Przyciski::OK)
        .tytul(QStringLiteral("Utworzenie Katalogu DoEcorponet"));
    okno();
    okna.sprawdzWszystkie();
    EXPECT_TRUE(QDir(tu("DoECorponet")).exists());
    EXPECT_EQ(tekst("Label43"), tu("DoECorponet"));
    EXPECT_TRUE(plikiWyslane().isEmpty());
    // Only once: the next opening finds the folder.
    RejestrOkien::ZwolnijWszystkie();
    okno();
}

TEST_F(frmPrzelewBLadowanieTest, ExportFolderFilesAreListedByName) {
    zapisz(QStringLiteral("DoECorponet/FIRMA202007_02.TXT"), "x");
    zapisz(QStringLiteral("DoECorponet/FIRMA202007_01.TXT"), "x");
    QDir(tu("DoECorponet")).mkdir(QStringLiteral("podfolder"));
    okno();
    EXPECT_EQ(plikiWyslane(), (QStringList{"FIRMA202007_01.TXT", "FIRMA202007_02.TXT"}));
}

// Package 2 of July is named by the table but has no file; packages 1 and 3 are read whole.
class ListaLipca : public frmPrzelewBLadowanieTest {
  protected:
    void SetUp() override {
        frmPrzelewBLadowanieTest::SetUp();
        kopiuj("transfers/nump_lipiec.dat", "NumP20.dat");
        kopiuj("transfers/paczka_mieszana.dta", "Paczki/Paczka202007_01.dta");
        kopiuj("transfers/paczka_mieszana_zamknieta.dta", "Paczki/Paczka202007_03.dta");
    }
};

TEST_F(ListaLipca, RowsSumsAndTheBrakRow) {
    okno();
    ASSERT_EQ(lista()->Rows(), 4);
    EXPECT_EQ(wiersz(lista(), 1), (QStringList{"1", paczka(1), "2020-07-08", "1150,5", "253,12", "1403,62",
                                               "1373,87", "2020-07-08", "Otwarta", "3"}));
    EXPECT_EQ(wiersz(lista(), 2), (QStringList{"2", paczka(2), "brak", "0", "0", "0", "0", "Brak", "", "0"}));
    EXPECT_EQ(wiersz(lista(), 3), (QStringList{"3", paczka(3), "2020-07-08", "1150,5", "253,12", "1403,62",
                                               "1373,87", "2020-07-08", "Zamknieta", "3"}));
    EXPECT_EQ(tekst("Label32"), "2807,24");
    EXPECT_EQ(tekst("Label35"), "6");
    EXPECT_EQ(Zm().SciezkaPaczki, paczka(3));
}

// A damaged numbering table gave an empty list without a word; one that other programs end with blank lines
// or a Ctrl-Z was refused as cut.
TEST_F(ListaLipca, DamagedNumberingTableIsReportedInsteadOfAnEmptyList) {
    const QByteArray pelna = bajty(Fixture("transfers/nump_lipiec.dat"));
    const struct {
        const char* opis;
        QByteArray dane;
        bool uszkodzona;
    } przypadki[] = {
        {"cut short", pelna.chopped(6), true},
        {"eleven lines", pelna.left(pelna.indexOf("12,")), true},
        {"blank line among the months", QByteArray(pelna).insert(pelna.indexOf("7,1,3,"), "\r\n"), true},
        {"blank lines and a Ctrl-Z after December", pelna + "\r\n\r\n\x1a", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        RejestrOkien::ZwolnijWszystkie();
        zapisz(QStringLiteral("NumP20.dat"), p.dane);
        if (p.uszkodzona)
            okna.komunikat(OpisUszkodzonejNumeracji(tu("NumP20.dat")) +
                           "\nLista paczek miesiąca nie zostanie pokazana.")
                .ikona(Ikona::Krytyczna)
                .przyciski(Przyciski::OK)
                .tytul("Uszkodzona numeracja paczek");
        okno();
        okna.sprawdzWszystkie();
        EXPECT_EQ(lista()->Rows(), p.uszkodzona ? 1 : 4);
        EXPECT_EQ(bajty(tu("NumP20.dat")), p.dane);
    }
}

TEST_F(ListaLipca, ClosedLastPackageShowsRedAndLeavesTheFrameCaption) {
    okno();
    EXPECT_EQ(tekst("Label31"), "Zamknieta");
    EXPECT_EQ(kolor("Label31"), Czerwony);
    EXPECT_EQ(kontrolka<QGroupBox>("Frame2")->title(), "Zawartość paczki");
}

// The contents frame named the open last package while its grid, never filled at the start, was empty.
TEST_F(ListaLipca, OpenLastPackageShowsGreenAndTheEmptyGridNamesNoPackage) {
    kopiuj("transfers/paczka_dopisana.dta", "Paczki/Paczka202007_03.dta");
    okno();
    EXPECT_EQ(tekst("Label31"), "Otwarta");
    EXPECT_EQ(kolor("Label31"), Zielony);
    EXPECT_EQ(kontrolka<SiatkaWirtualna>("MSFlexGrid1")->Rows(), 1);
    EXPECT_EQ(kontrolka<QGroupBox>("Frame2")->title(), "Zawartość paczki");
    EXPECT_EQ(tekst("Label3"), "");
    EXPECT_EQ(Zm().SciezkaPaczki, paczka(3)); // still the current package, for the next "Do Paczki"
}

// An export that stopped half-way leaves one record closed: the package must not look open.
TEST_F(ListaLipca, OneClosedRecordMakesThePackageClosed) {
    QByteArray b = bajty(Fixture("transfers/paczka_dopisana.dta"));
    b.replace(b.indexOf("\"Otwarta\""), 9, "\"Zamknieta\"");
    zapisz(QStringLiteral("Paczki/Paczka202007_03.dta"), b);
    okno();
    EXPECT_EQ(lista()->TextMatrix(3, 8), "Zamknieta");
    EXPECT_EQ(tekst("Label31"), "Zamknieta");
    EXPECT_EQ(kolor("Label31"), Czerwony);
}

TEST_F(ListaLipca, AmountThatIsNoNumberCountsZero) {
    QByteArray b = bajty(Fixture("transfers/paczka_dopisana.dta"));
    const QByteArray brutto = "\"123,62\",\"Faktura";
    b.replace(b.indexOf(brutto), brutto.size(), "\"12x\",\"Faktura"); // the first record's gross
    zapisz(QStringLiteral("Paczki/Paczka202007_03.dta"), b);
    okno();
    EXPECT_EQ(lista()->TextMatrix(3, 5), "123,62");
    EXPECT_EQ(tekst("Label32"), "1527,24");
}

TEST_F(ListaLipca, RebuildShowsNewPackagesAndRefreshesTheLabels) {
    okno();
    kopiuj("transfers/paczka_dopisana.dta", "Paczki/Paczka202007_04.dta");
    numeracja(4);
    kontrolka<QPushButton>("cmdZmien")->click();
    ASSERT_EQ(lista()->Rows(), 5);
    // A rebuild numbers the rows and shows the last record's position in the last column.
    EXPECT_EQ(wiersz(lista(), 1).last(), "4");
    EXPECT_EQ(wiersz(lista(), 2), (QStringList{"2", paczka(2), "brak", "0", "0", "0", "0", "Brak", "", "0"}));
    EXPECT_EQ(wiersz(lista(), 4), (QStringList{"4", paczka(4), "2020-07-08", "201", "46,24", "247,24",
                                               "247,24", "2020-07-08", "Otwarta", "2"}));
    EXPECT_EQ(tekst("Label32"), "3054,48");
    EXPECT_EQ(tekst("Label35"), "8");
    EXPECT_EQ(tekst("Label31"), "Otwarta");
    EXPECT_EQ(kolor("Label31"), Zielony);
    EXPECT_EQ(Zm().SciezkaPaczki, paczka(4));
}

TEST_F(ListaLipca, RebuildWithoutNumberingTableLeavesAnEmptyList) {
    okno();
    QFile::remove(tu("NumP20.dat"));
    kontrolka<QPushButton>("cmdZmien")->click();
    EXPECT_EQ(lista()->Rows(), 1);
    EXPECT_FALSE(QFile::exists(tu("NumP20.dat")));
}

// The grid cannot scroll past its end: the last package comes as near the top as it can, and in sight.
TEST_F(frmPrzelewBLadowanieTest, MoreThanSevenPackagesScrollTheLastIntoSight) {
    numeracja(40);
    RejestrOkien::Pokaz<frmPrzelewB>();
    ASSERT_EQ(lista()->Rows(), 41);
    EXPECT_GT(lista()->TopRow(), 1);
    const QRect ostatni = lista()->visualRect(lista()->model()->index(39, 0));
    EXPECT_TRUE(lista()->viewport()->rect().contains(ostatni)) << ostatni.y();

    RejestrOkien::ZwolnijWszystkie();
    numeracja(7);
    RejestrOkien::Pokaz<frmPrzelewB>();
    EXPECT_EQ(lista()->TopRow(), 1);
}

// Every show scrolled the list back to the last package, undoing the user's own scrolling.
TEST_F(frmPrzelewBLadowanieTest, UsersScrollingOutlivesMinimisingAndRestoring) {
    numeracja(40);
    frmPrzelewB& o = RejestrOkien::Pokaz<frmPrzelewB>();
    ASSERT_GT(lista()->TopRow(), 1);
    lista()->setTopRow(3);
    o.showMinimized();
    o.showNormal();
    EXPECT_EQ(lista()->TopRow(), 3);
    o.hide();
    o.show();
    EXPECT_EQ(lista()->TopRow(), 3);
}

TEST_F(frmPrzelewBLadowanieTest, LoadWithoutShowScrollsAtTheFirstShowOnly) {
    numeracja(40);
    frmPrzelewB& o = RejestrOkien::Zaladuj<frmPrzelewB>();
    ASSERT_FALSE(o.isVisible());
    o.show();
    EXPECT_GT(lista()->TopRow(), 1);
    lista()->setTopRow(2);
    o.hide();
    o.show();
    EXPECT_EQ(lista()->TopRow(), 2);
}

TEST_F(frmPrzelewBLadowanieTest, RebuildScrollsToTheLastPackageOnceAndNotAgainOnRestoring) {
    numeracja(40);
    frmPrzelewB& o = RejestrOkien::Pokaz<frmPrzelewB>();
    lista()->setTopRow(1);
    kontrolka<QPushButton>("cmdZmien")->click();
    ASSERT_EQ(lista()->Rows(), 41);
    EXPECT_GT(lista()->TopRow(), 1);
    const QRect ostatni = lista()->visualRect(lista()->model()->index(39, 0));
    EXPECT_TRUE(lista()->viewport()->rect().contains(ostatni)) << ostatni.y();

    lista()->setTopRow(4);
    o.hide();
    o.show();
    EXPECT_EQ(lista()->TopRow(), 4);

    // A rebuild while the window is hidden scrolls at the next show.
    o.hide();
    o.OdswiezListePaczek();
    lista()->setTopRow(1);
    o.show();
    EXPECT_GT(lista()->TopRow(), 1);
}

TEST_F(frmPrzelewBLadowanieTest, KoniecUnloadsAndShowsTheMainWindow) {
    QWidget glowne;
    UstawOknoGlowne(&glowne);
    okno();
    kontrolka<QPushButton>("wyjscie")->click();
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPrzelewB>());
    EXPECT_TRUE(glowne.isVisible());
    UstawOknoGlowne(nullptr);
    // Opened again, it is loaded afresh from the files.
    kopiuj("transfers/nump_lipiec.dat", "NumP20.dat");
    EXPECT_EQ(lista()->Rows(), 4);
}

TEST_F(frmPrzelewBLadowanieTest, PaymentsButtonOpensThePaymentsWindow) {
    okna.komunikat("Brak ustalonego dostepu do Kolmar"); // no company folder in Kolmar's data yet
    kontrolka<QPushButton>("cmdPlatnosci")->click();
    ASSERT_TRUE(RejestrOkien::CzyZaladowane<frmPlatnosciZ>());
    const frmPlatnosciZ& platnosci = RejestrOkien::Okno<frmPlatnosciZ>();
    EXPECT_TRUE(platnosci.isVisible());
    EXPECT_EQ(platnosci.windowTitle(), "Płatności własne z faktur zakupu");
}

TEST_F(frmPrzelewBLadowanieTest, ButtonsAndCaptionsOfTheWindow) {
    const struct {
        const char* nazwa;
        const char* podpis;
    } przyciski[] = {
        {"wyjscie", "K&Oniec"},
        {"cmdDodaj", "&Dodaj"},
        {"cmdPodglad", "&Podglad +sortowanie"},
        {"cmdPlatnosci", "Płatnosci &fakturowe ze sklepu"},
        {"cmdZmien", "&Zmnień"},
        {"cmdDoPaczki", "Do &Paczki"},
        {"CmdUsunpaczke", "&Usuń Paczkę"},
        {"cmdUsunRekord", "Usuń &Rekord z Paczki"},
        {"CmdUsunWskazanPaczke", "Usuń wskazaną paczkę z Ecoropnet"},
        {"CmdWyczyscM1", "Wyczyść Zawartość"},
        {"cmdCloseBOX", "Oznacz jako zamknietą"},
        {"cmdDoEcorponet", "Paczka &Do Ecorponet"},
        {"cmdDRUKUJ", "D&Rukuj x4 lub wpłata"},
        {"cmdZnajdź", "z&Nnajdź skrót"},
        {"cmdZmianyK", "&Zapisz Zmiany"},
        {"cmdSprNIP", "&Sprawdź NIP"},
        {"CmdSeryjny", "&Wstaw opis seryjny"},
    };
    for (const auto& p : przyciski)
        EXPECT_EQ(kontrolka<QPushButton>(QString::fromUtf8(p.nazwa))->text(), QString::fromUtf8(p.podpis));
    const struct {
        const char* nazwa;
        const char* tytul;
    } ramki[] = {{"Frame1", "Specyfikacja banknotów"}, {"frKontrah", "Nazwa Kontrahenta"}};
    for (const auto& r : ramki)
        EXPECT_EQ(kontrolka<QGroupBox>(QString::fromUtf8(r.nazwa))->title(), QString::fromUtf8(r.tytul));
    const struct {
        const char* nazwa;
        const char* tekst;
    } etykiety[] = {{"lbskarbowy", "Rok  |Okres|  NrOkr  |Symbol płatności"},
                    {"lbe_mail", "Tytułem1"},
                    {"LBOgraniczenie", "Max105znakow"},
                    {"Label11", "Pole sumowania kwot +/ - (Enter)"}};
    for (const auto& e : etykiety)
        EXPECT_EQ(kontrolka<QLabel>(QString::fromUtf8(e.nazwa))->text(), QString::fromUtf8(e.tekst));
    EXPECT_EQ(kontrolka<QRadioButton>("opRodzaj5")->text(), "F-ra Podzielona Płayt");
    EXPECT_EQ(kontrolka<QRadioButton>("optdruk1")->text(), "Zwykły");
    EXPECT_EQ(kontrolka<QRadioButton>("optdruk2")->text(), "Gruby");
}
} // namespace
