/*
 * Drives the history window through TestOkna. Each test copies fixture files into the test folder
 * as company AB's history, opens the window with pokaz, clicks its buttons, then reads the grid,
 * the total label, the archive list and the bytes left on disk. Expected message boxes are queued
 * on okna before the click that raises them, with their text, icon, buttons and title, and
 * sprawdzWszystkie checks that they showed. ZegarStaly fixes today at 3 February 2021; tests that
 * move the clock clear DataDzis and release all windows before opening again.
 */
#include "history/frmHistoria.h"
#include "history/ZapisZAwaria.h"
#include "shared/LiniePliku.h"
#include "shared/ZapisSekwencyjny.h"
#include "shared/ZegarStaly.h"
#include "shared/platforma/DrukarkaQt.h"
#include "shared/platforma/Program.h"
#include "shared/platforma/SiatkaWirtualna.h"
#include "support/AwariaPlikow.h"
#include "support/DrukarkaTestowa.h"
#include "support/TestOkna.h"
#include "transfers/PlikHistorii.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace {
const QString Mieszana = "history/historia_mieszana.dat";
// The question asked before every archive run; tests queue it even when a refusal follows it.
const QString Pytanie = "Czy chcesz archiwizować wybrany rok - z usunieciem z aktualnych wpisów ?";

// The history window of company AB on 3 February 2021.
class frmHistoriaTest : public TestOkna<frmHistoria> {
  protected:
    // As a member it is in place before SetUp opens anything; tests move it with ustawTeraz.
    ZegarStaly zegar{QDateTime(QDate(2021, 2, 3), QTime(9, 0))};

    void SetUp() override {
        TestOkna::SetUp();
        // Every test is company AB unless it sets SkrotFirmy itself, so "AB.dat" is the current
        // history file.
        Zm().SkrotFirmy = "AB";
    }

    SiatkaWirtualna& siatka() { return kontrolka<SiatkaWirtualna>("MSFlexGrid1"); }
    QString suma() { return kontrolka<QLabel>("LbKwotaRazem").text(); }
    // Starts at row 1 to skip the header row; an empty list means only the header is left.
    QStringList kolumna(int c) {
        QStringList k;
        for (int r = 1; r < siatka().Rows(); ++r)
            k << siatka().TextMatrix(r, c);
        return k;
    }
    QStringList archiwum() {
        QStringList linie;
        const QListWidget& lista = kontrolka<QListWidget>("lstArchiwum");
        for (int i = 0; i < lista.count(); ++i)
            linie << lista.item(i)->text();
        return linie;
    }
    void wybierz(const QString& skrot, const QString& od = {}, const QString& doDaty = {}) {
        pole("TxtSkrot").setText(skrot);
        pole("txtOddata").setText(od);
        pole("txtDoData").setText(doDaty);
        kliknij("cmdWybrane");
    }
    // The grid counts its header as row 0 while the model's rows start at the first record, hence
    // wiersz - 1. scrollTo comes first so the cell has a visible rectangle to click, and the last
    // check proves the click selected the row.
    void kliknijWiersz(int wiersz) {
        SiatkaWirtualna& s = siatka();
        const QModelIndex k = s.model()->index(wiersz - 1, 1);
        ASSERT_TRUE(k.isValid());
        s.scrollTo(k);
        QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, s.visualRect(k).center());
        ASSERT_EQ(s.Row(), wiersz);
    }
    // Queues the question, answered with its default, and the done box titled with the year, then
    // clicks the archive button.
    void archiwizuj(const QString& rok) {
        pole("txtROKA").setText(rok);
        okna.komunikat(Pytanie).ikona(Ikona::Pytanie).przyciski(Przyciski::OKAnuluj).tytul("Pytanie");
        okna.komunikat(" Wykonane ").ikona(Ikona::Informacja).tytul(" Archiwizacja Roku " + rok);
        kliknij("cmdArchiwizacjaRoku");
    }
};

// The header row: 28 columns, one of them fixed, each with its caption and width in twips. The
// number column's header is centred and not bold; column 6's header is bold.
TEST_F(frmHistoriaTest, CaptionsControlsAndTheListsHeader) {
    kopiuj(Mieszana, "AB.dat");
    const frmHistoria& o = pokaz();
    EXPECT_EQ(o.windowTitle(), "Historia");
    EXPECT_EQ(kontrolka<QLabel>("Label1").text(), "Historia przelewów");
    const std::pair<const char*, const char*> przyciski[] = {
        {"cmdWybrane", "&Wyświetl wybrane"},
        {"cmdDrukujH", "&Drukuj"},
        {"cmdArchiwizacjaRoku", "&Archiwizacja  wybranego roku"},
        {"cmdPodgladRoku", "Podglad arch. Roku"},
        {"cmdUsuń", "&Usuń rekord"},
        {"UsunWszystko", "Usuń &Wszystko"},
        {"koniecH", "  &Koniec"},
    };
    for (const auto& [nazwa, napis] : przyciski)
        EXPECT_EQ(kontrolka<QAbstractButton>(QString::fromUtf8(nazwa)).text(), QString::fromUtf8(napis));
    EXPECT_EQ(pole("TxtSkrot").text(), "Wszystkie");
    for (const char* nazwa : {"txtOddata", "txtDoData", "txtROKA"})
        EXPECT_EQ(pole(nazwa).text(), "") << nazwa;

    SiatkaWirtualna& s = siatka();
    ASSERT_EQ(s.Cols(), 28);
    EXPECT_EQ(s.FixedCols(), 1);
    const char* naglowki[] = {"Nrkol",
                              "Nazwa Kontrahenta ",
                              "Imie Kontrahenta ",
                              "Konto",
                              "KwotaN",
                              "VAT",
                              "KwotaB",
                              "Tytulem",
                              "DataSplaty",
                              "Spłacono",
                              "KwDoSplaty",
                              "TerminSpla",
                              "DataZakupu",
                              "OznPrz",
                              "Ulica",
                              "NrDomu",
                              "Adres",
                              "Kod",
                              " Skrót ",
                              "Bank",
                              "NrKolFakt",
                              "NrPaczk",
                              "NrPrzel",
                              "Nip ",
                              "Status",
                              "TypZlec",
                              "TypDok",
                              "KodIden"};
    const int szerokosci[] = {400,  3300, 1500, 2500, 950,  800,  1000, 4500, 900, 900,  900,  900, 900, 1100,
                              1500, 600,  1500, 600,  1200, 2500, 1200, 600,  600, 1200, 1000, 500, 500, 800};
    for (int c = 0; c < 28; ++c) {
        EXPECT_EQ(s.TextMatrix(0, c), QString::fromUtf8(naglowki[c])) << c;
        EXPECT_EQ(s.TwipyKolumny(c), szerokosci[c]) << c;
    }
    EXPECT_EQ(s.CellForeColor(0, 0), 0x0000FFu);
    EXPECT_EQ(s.CellAlignment(0, 0), Wyrownanie::DoSrodka);
    EXPECT_FALSE(s.CellFontBold(0, 0));
    EXPECT_EQ(s.CellForeColor(0, 6), 0x0000FFu);
    EXPECT_TRUE(s.CellFontBold(0, 6));
}

// Print entries are skipped. Column 9 shows the amount paid as stored ("234.46", "5000"), while
// the total counts them as numbers: 1000,10 + 234,46 + 5000 + 12,50 = 6 247,06.
TEST_F(frmHistoriaTest, MixedFileListsItsRecordsOnlyNumberedWithTheTotalPaid) {
    kopiuj(Mieszana, "AB.dat");
    pokaz();
    EXPECT_EQ(kolumna(0), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(kolumna(22), QStringList({"1", "2", "3", "4"})); // the number, not the stored position
    EXPECT_EQ(kolumna(1), QStringList({"Zakład ''Żuraw''", "ZUS", "Abc Handel", "Abecadło"}));
    EXPECT_EQ(kolumna(9), QStringList({"1000,10", "234.46", "5000", "12,5"}));
    EXPECT_EQ(suma(), "6 247,06");
    for (int r = 1; r <= 4; ++r) {
        // Every row of the full view is coloured in columns 6 and 9.
        EXPECT_EQ(siatka().CellBackColor(r, 6), 0x00FF00u) << r;
        EXPECT_EQ(siatka().CellBackColor(r, 9), 0xC0C0FFu) << r;
        EXPECT_EQ(siatka().CellForeColor(r, 6), 0u) << r;
    }
    EXPECT_EQ(bajty("AB.dat"), BajtyPliku(Fixture(Mieszana))); // reading changes nothing
}

// On 12 August 2019 the window lists AB1908.dat's print entries; on the 13th it lists AB.dat's
// records. DataDzis is cleared so the moved clock is read again, and windows are released so each
// pokaz opens afresh.
TEST_F(frmHistoriaTest, OlderFileIsListedUntilTheTwelfthOfAugust2019) {
    kopiuj(Mieszana, "AB.dat");
    kopiuj("history/historia_starsza.dat", "AB1908.dat");
    const struct {
        QDate dzis;
        QStringList nazwy;
        const char* suma;
    } przypadki[] = {
        {QDate(2019, 8, 12), {"KOLMAR__", "AB______"}, "1 254,50"},
        {QDate(2019, 8, 13), {"Zakład ''Żuraw''", "ZUS", "Abc Handel", "Abecadło"}, "6 247,06"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.dzis.toString().toStdString());
        zegar.ustawTeraz(QDateTime(p.dzis, QTime(9, 0)));
        Zm().DataDzis.clear();
        pokaz();
        EXPECT_EQ(kolumna(1), p.nazwy);
        EXPECT_EQ(suma(), p.suma);
        RejestrOkien::ZwolnijWszystkie();
    }
}

// An empty or ".." short name asks for a company, and a missing AB.dat is reported as such. Each
// time the grid keeps only its header, the total stays blank and no file appears in the folder.
TEST_F(frmHistoriaTest, MissingCompanyOrFileLeavesTheListEmpty) {
    const struct {
        const char* skrot;
        const char* tresc;
        Ikona ikona;
        const char* tytul;
    } przypadki[] = {
        {"", " Wybierz firme w Moja firma !", Ikona::Brak, "Tramel"},
        {"..", " Wybierz firme w Moja firma !", Ikona::Brak, "Tramel"},
        {"AB", "Brak zbioru !", Ikona::Krytyczna, "Błąd"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.skrot);
        Zm().SkrotFirmy = p.skrot;
        okna.komunikat(QString::fromUtf8(p.tresc)).ikona(p.ikona).przyciski(Przyciski::OK).tytul(p.tytul);
        pokaz();
        okna.sprawdzWszystkie();
        EXPECT_EQ(siatka().Rows(), 1);
        EXPECT_EQ(suma(), "");
        RejestrOkien::ZwolnijWszystkie();
    }
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList());
}

TEST_F(frmHistoriaTest, HistoryFileFoundInAnotherLetterCase) {
    kopiuj(Mieszana, "ab.DAT");
    pokaz();
    // Header plus the four records, found though the file name differs in case.
    EXPECT_EQ(siatka().Rows(), 5);
}

// What the list's box adds about the list and its total.
const QString ZaLinia = QStringLiteral(
    "\nLista nie pokazuje wpisów zapisanych za tą linią, a jej suma liczy tylko wpisy zapisane przed nią.");

TEST_F(frmHistoriaTest, DamagedEntryStopsTheListWithAMessageKeepingTheRowsRead) {
    const QList<QByteArray> linie = BajtyPliku(Fixture(Mieszana)).split('\n');
    zapisz("AB.dat", linie.mid(0, 13).join('\n') + "\n\"x\",1\r\n" + linie.mid(13).join('\n'));
    // The list says that it and its total stop there.
    okna.komunikat(*OdmowaUszkodzonejHistorii(BladOdczytu(13, 14, tu("AB.dat"))) + ZaLinia)
        .ikona(Ikona::Krytyczna)
        .tytul("Błąd");
    pokaz();
    EXPECT_EQ(kolumna(0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(suma(), "6 234,56");
}

// Damage high in the history, far above its last bytes, stops the list, the printed list, the archive and
// the deletion: each says so in one box naming the file and the damaged line (the printed list once named
// only its step), and nothing is printed or written.
TEST_F(frmHistoriaTest, DamageHighInTheHistoryIsNamedByEveryReaderAndNothingChanges) {
    // On one window, the list, the print, the archive and the delete are tried in turn on the same
    // damaged file, each expecting the same box. The file and folder stay as written. Windows are
    // released first so each case opens afresh.
    for (const HistoriaUszkodzona& p : HistorieUszkodzoneWysoko()) {
        SCOPED_TRACE(p.opis);
        RejestrOkien::ZwolnijWszystkie();
        zapisz("AB.dat", p.dane);
        const QString blad = *OdmowaUszkodzonejHistorii(BladOdczytu(13, p.linia, tu("AB.dat")));
        okna.komunikat(blad + ZaLinia).ikona(Ikona::Krytyczna).tytul("Błąd");
        pokaz();
        okna.sprawdzWszystkie();
        EXPECT_EQ(kolumna(0), QStringList({"1", "2"})); // the records above the damage

        DrukarkaTestowa drukarka;
        // The print repeats the list's box without ZaLinia, and no document reaches the printer.
        okna.komunikat(blad).ikona(Ikona::Krytyczna).tytul("Błąd");
        kliknij("cmdDrukujH");
        okna.sprawdzWszystkie();
        EXPECT_TRUE(drukarka.dokumenty().isEmpty());

        pole("txtROKA").setText("2020");
        // The damage box comes only after the question is answered with its default.
        okna.komunikat(Pytanie);
        okna.komunikat(blad).ikona(Ikona::Krytyczna).tytul("Błąd");
        kliknij("cmdArchiwizacjaRoku");
        okna.sprawdzWszystkie();

        kliknijWiersz(1);
        okna.komunikat(blad).ikona(Ikona::Krytyczna).tytul("Błąd");
        kliknij("cmdUsuń");
        okna.sprawdzWszystkie();
        EXPECT_EQ(kolumna(0), QStringList({"1", "2"}));
        // Neither the archive nor the delete wrote anything, and no archive file was created.
        EXPECT_EQ(bajty("AB.dat"), p.dane);
        EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList({"AB.dat"}));
    }
}

// An entry whose amount the list cannot count stops the list there: the box names the file and line, says
// what to mend (the amount among the reasons) and what the list and its total leave out.
TEST_F(frmHistoriaTest, AnAmountThatIsNoNumberIsNamedWithWhatTheListLeavesOut) {
    // Each case must name the unreadable amount among the reasons, and the file is left as
    // written.
    for (const HistoriaUszkodzona& p : HistorieZNieczytelnaKwota()) {
        SCOPED_TRACE(p.opis);
        RejestrOkien::ZwolnijWszystkie();
        zapisz("AB.dat", p.dane);
        const QString blad = *OdmowaUszkodzonejHistorii(BladOdczytu(13, p.linia, tu("AB.dat")));
        ASSERT_TRUE(blad.contains(QStringLiteral("kwota nie jest liczbą")));
        okna.komunikat(blad + ZaLinia).ikona(Ikona::Krytyczna).tytul("Błąd");
        pokaz();
        okna.sprawdzWszystkie();
        EXPECT_EQ(bajty("AB.dat"), p.dane);
    }
}

TEST_F(frmHistoriaTest, FilteredViewKeepsFileNumbersAndTotalsItsRows) {
    kopiuj(Mieszana, "AB.dat");
    pokaz();
    // The cases share one window. wybierz types all three boxes each time, so empty bounds clear
    // the previous case's. Equal bounds pass nothing and leave a total of 0,00; "ab" keeps records
    // 3 and 4: 5000 + 12,50 = 5 012,50.
    const struct {
        const char* skrot;
        const char* od;
        const char* doDaty;
        QStringList numery;
        const char* suma;
    } przypadki[] = {
        {"wszystkie", "", "", {"1", "2", "3", "4"}, "6 247,06"},
        {"", "", "", {"1", "2", "3", "4"}, "6 247,06"},
        {"ab", "", "", {"3", "4"}, "5 012,50"},
        {"ABECADŁO1", "", "", {"4"}, "12,50"},
        {"zus", "", "", {"2"}, "234,46"},
        // Payment dates 8 July, 1 July (day first) and 1 August; the ZUS record is dated by its due date.
        {"Wszystkie", "01-07-2020", "01-08-2020", {"1", "2"}, "1 234,56"},
        {"Wszystkie", "01-07-2020", "31-07-2020", {"1"}, "1 000,10"},
        {"Wszystkie", "30-06-2020", "", {"1", "2", "3", "4"}, "6 247,06"},
        {"Wszystkie", "", "01-08-2020", {"1", "2", "3"}, "6 234,56"},
        {"Wszystkie", "08-07-2020", "08-07-2020", {}, "0,00"},
        {"nikt", "", "", {}, "0,00"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.skrot) + " " + p.od + " " + p.doDaty);
        wybierz(QString::fromUtf8(p.skrot), p.od, p.doDaty);
        EXPECT_EQ(kolumna(0), p.numery);
        EXPECT_EQ(kolumna(22), p.numery);
        EXPECT_EQ(suma(), p.suma);
    }
    // The history file's rows of this view are not coloured.
    wybierz("ab");
    EXPECT_NE(siatka().CellBackColor(1, 6), 0x00FF00u);
}

// A bad Do bound raises the box and changes nothing: the full list and its total stay, and the
// typed "ab" is not applied either.
TEST_F(frmHistoriaTest, BoundThatIsNoDateIsRefusedAndTheListStays) {
    kopiuj(Mieszana, "AB.dat");
    pokaz();
    okna.komunikat(" Źle wpisana data \"Do\" - wpisz ją jako dd-mm-rrrr !")
        .ikona(Ikona::Krytyczna)
        .tytul("Błąd !");
    wybierz("ab", "01-07-2020", "2020-07-31");
    EXPECT_EQ(kolumna(0), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(suma(), "6 247,06");
}

// The file goes after it was listed. A filtered view then reports it and empties the grid and the
// total instead of keeping the old rows.
TEST_F(frmHistoriaTest, FilteredViewOfAMissingFileClearsListAndTotal) {
    kopiuj(Mieszana, "AB.dat");
    pokaz();
    QFile::remove(tu("AB.dat"));
    okna.komunikat("Brak zbioru !").ikona(Ikona::Krytyczna).tytul("Błąd");
    wybierz("ab");
    EXPECT_EQ(siatka().Rows(), 1);
    EXPECT_EQ(suma(), "");
}

// The print takes its lines from the file's print entries, not from the grid.
TEST_F(frmHistoriaTest, PrintedListOfThePrintEntriesWithTheDateOfToday) {
    kopiuj(Mieszana, "AB.dat");
    pokaz();
    DrukarkaTestowa drukarka;
    kliknij("cmdDrukujH");
    ASSERT_EQ(drukarka.wyslane(), 1);
    QStringList wzor =
        QString::fromUtf8(BajtyPliku(Fixture("history/zestawienie_wszystkie.txt"))).split('\n');
    // Drops the empty piece after the golden file's final newline.
    wzor.removeLast();
    EXPECT_EQ(drukarka.tekst(), wzor);

    // The heading names the selection; an entry of the 8th of July is after a bound of the 1st.
    pole("TxtSkrot").setText("ABC");
    pole("txtOddata").setText("01-07-2020");
    // "G" turns bold type on for the printed lines.
    Zm().DrukGruby = "G";
    kliknij("cmdDrukujH");
    ASSERT_EQ(drukarka.wyslane(), 2);
    EXPECT_EQ(drukarka.tekstLinii(1), " Zestawienie wysłanych przelewów  dla ABC   od 01-07-2020 do ");
    EXPECT_TRUE(drukarka.tekstLinii(6).startsWith("!   1!01,01,2021!ABC_____!        100,00!"));
    EXPECT_EQ(drukarka.tekstLinii(9), "! Razem                  !        100,00|");
    EXPECT_TRUE(drukarka.linia(6).pogrubienie);
    EXPECT_EQ(Zm().RodzajDrukarki, ""); // the printer kind of the settings is left alone
}

// The window once told of the PDF a second time, after the printer had told of it.
TEST_F(frmHistoriaTest, PrintedListToAPdfForWantOfAPrinterIsAnnouncedInOneBox) {
    // A PDF printer writing into the test folder, with a callback answering false, stands in for
    // the printer; the window must show only the printer's own box.
    kopiuj(Mieszana, "AB.dat");
    pokaz();
    DrukarkaQt pdf([this] { return katalog.path(); }, DrukarkaQt::Cel::DomyslnaDrukarka,
                   [] { return false; });
    Drukarka* poprzednia = UstawDrukarke(&pdf);
    okna.komunikatZawierajacy("Brak drukarki - wydruk zapisano w pliku:")
        .ikona(Ikona::Informacja)
        .tytul("Wydruk do pliku");
    kliknij("cmdDrukujH");
    // Restored before the checks, so a failed expectation cannot leave the PDF printer in place
    // for later tests.
    UstawDrukarke(poprzednia);
    okna.sprawdzWszystkie();
    EXPECT_EQ(okna.pokazane().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(pdf.plikPdf()));
}

// With no AB.dat the print reports the failed opening as a number and step, and a lower bound
// "1.7.2020" is refused before any reading. Neither click prints.
TEST_F(frmHistoriaTest, PrintedListFailuresPrintNothing) {
    okna.komunikat("Brak zbioru !");
    pokaz();
    DrukarkaTestowa drukarka;
    okna.komunikat("Wystapil bład nr53w linii 2")
        .ikona(Ikona::Informacja)
        .tytul("Przekaż autorowi Programu !");
    kliknij("cmdDrukujH");
    okna.komunikat(" Źle wpisana data \"Od\" - wpisz ją jako dd-mm-rrrr !");
    pole("txtOddata").setText("1.7.2020");
    kliknij("cmdDrukujH");
    EXPECT_TRUE(drukarka.dokumenty().isEmpty());
}

// Archiving 2020 moves the year's print entries into AB2020.arh and leaves AB.dat as its golden
// file. AB2.dat is untouched, though its name starts with AB. lstArchiwum then shows the entry
// left in the history, and the grid still holds the four records.
TEST_F(frmHistoriaTest, ArchiveMovesTheYearAndShowsWhatIsLeftThenASecondRunAppends) {
    kopiuj(Mieszana, "AB.dat");
    kopiuj("history/historia_starsza.dat", "AB2.dat"); // another company's history, AB2
    pokaz();
    archiwizuj("2020");
    EXPECT_EQ(bajty("AB.dat"), BajtyPliku(Fixture("history/historia_po_archiwum_2020.dat")));
    EXPECT_EQ(bajty("AB2020.arh"), BajtyPliku(Fixture("history/archiwum_2020.arh")));
    EXPECT_EQ(bajty("AB2.dat"), BajtyPliku(Fixture("history/historia_starsza.dat")));
    ASSERT_EQ(archiwum().size(), 1);
    EXPECT_TRUE(
        archiwum()[0].startsWith("  1.01,01,2021 ABC_____       100,00 11112222333344445555666677 Za"));
    EXPECT_EQ(siatka().Rows(), 5); // the records are still listed

    // One more 2020 print entry; the second run must append it to the archive and leave AB.dat the
    // same golden bytes again.
    DopiszWpisWydruku(tu("AB.dat"), {QDate(2020, 11, 5), "ab", "1", "5", "Druga"});
    archiwizuj("2020");
    EXPECT_EQ(bajty("AB2020.arh"), BajtyPliku(Fixture("history/archiwum_2020_po_drugim.arh")));
    EXPECT_EQ(bajty("AB.dat"), BajtyPliku(Fixture("history/historia_po_archiwum_2020.dat")));
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList({"AB.dat", "AB2.dat", "AB2020.arh"}));
}

// AwariaPlikow fails the replacement step of AB.dat. The box names the year and the access problem
// and says both files stayed, and both keep their bytes.
TEST_F(frmHistoriaTest, ArchiveThatFailsSaysSoAndLeavesBothFiles) {
    kopiuj(Mieszana, "AB.dat");
    kopiuj("history/archiwum_2020.arh", "AB2020.arh");
    pokaz();
    AwariaPlikow awaria({KrokZapisu::Przeniesienie}, {"AB.dat"});
    pole("txtROKA").setText("2020");
    okna.komunikat(Pytanie);
    okna.komunikat("Archiwizacja roku 2020 nie została wykonana.\n" + TekstBrakuDostepu(tu("AB.dat")) +
                   "\n"
                   "Plik historii i archiwum roku pozostały bez zmian.")
        .ikona(Ikona::Krytyczna)
        .tytul(" Archiwizacja Roku 2020");
    kliknij("cmdArchiwizacjaRoku");
    EXPECT_EQ(bajty("AB.dat"), BajtyPliku(Fixture(Mieszana)));
    EXPECT_EQ(bajty("AB2020.arh"), BajtyPliku(Fixture("history/archiwum_2020.arh")));
}

// An archive that ends inside an entry is named with its damaged line, and neither file changes.
TEST_F(frmHistoriaTest, DamagedArchiveIsNamedWithItsLineAndNothingChanges) {
    // The archive's foreign line ends it inside an entry. It is refused with the history's box
    // before anything is written, so both files keep their bytes.
    kopiuj(Mieszana, "AB.dat");
    const QByteArray archiwum = BajtyPliku(Fixture("history/archiwum_2020.arh")) + "\"x\",1\r\n";
    zapisz("AB2020.arh", archiwum);
    pokaz();
    pole("txtROKA").setText("2020");
    okna.komunikat(Pytanie);
    // The archive holds history entries: the box says what to mend as for the history.
    okna.komunikat(*OdmowaUszkodzonejHistorii(BladOdczytu(62, 11, tu("AB2020.arh"))))
        .ikona(Ikona::Krytyczna)
        .tytul("Błąd");
    kliknij("cmdArchiwizacjaRoku");
    okna.sprawdzWszystkie();
    EXPECT_EQ(bajty("AB.dat"), BajtyPliku(Fixture(Mieszana)));
    EXPECT_EQ(bajty("AB2020.arh"), archiwum);
}

TEST_F(frmHistoriaTest, ArchiveRefusesAWrongYearAndCancelChangesNothing) {
    kopiuj(Mieszana, "AB.dat");
    pokaz();
    // Each wrong year, including " 2020" with a leading space, is refused by both the archive and
    // the view button. A Cancel on the question then leaves AB.dat alone and creates no archive.
    for (const char* rok : {"20", " 2020", "abcd", "20201"}) {
        SCOPED_TRACE(rok);
        pole("txtROKA").setText(rok);
        okna.komunikat(" Źle wpisany rok !").ikona(Ikona::Krytyczna).tytul("Błąd !");
        kliknij("cmdArchiwizacjaRoku");
        okna.komunikat(" Źle wpisany rok !");
        kliknij("cmdPodgladRoku");
    }
    pole("txtROKA").setText("2020");
    okna.komunikat(Pytanie).odpowiedz(Odpowiedz::Anuluj);
    kliknij("cmdArchiwizacjaRoku");
    EXPECT_EQ(bajty("AB.dat"), BajtyPliku(Fixture(Mieszana)));
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList({"AB.dat"}));
}

TEST_F(frmHistoriaTest, ArchiveViewShowsTheYearsEntriesAsNumberedLines) {
    kopiuj(Mieszana, "AB.dat");
    kopiuj("history/archiwum_2020.arh", "AB2020.arh");
    pokaz();
    pole("txtROKA").setText("2020");
    kliknij("cmdPodgladRoku");
    const QStringList linie = archiwum();
    ASSERT_EQ(linie.size(), 2);
    EXPECT_TRUE(
        linie[0].startsWith("  1.08,07,2020 AB______      12,50+7 12 3456                    Zaliczka"));
    EXPECT_TRUE(
        linie[1].startsWith("  2.31,12,2020 ZURAW___     1 234,50 PL 61 1090                 Faktura"));
    EXPECT_EQ(linie[0].size(), 146);

    pole("txtROKA").setText("2018");
    okna.komunikat("Brak zbioru !").ikona(Ikona::Krytyczna).tytul("Błąd");
    kliknij("cmdPodgladRoku");
    EXPECT_TRUE(archiwum().isEmpty());
}

// After the "ab" filter, row 1 of the grid is record 3 of the file. WierszHistorii holds that file
// number, so the deletion removes record 3, not record 1.
TEST_F(frmHistoriaTest, DeletionAfterAFilteredViewRemovesTheSelectedFileRecord) {
    kopiuj(Mieszana, "AB.dat");
    pokaz();
    wybierz("ab");
    ASSERT_EQ(kolumna(0), QStringList({"3", "4"}));
    kliknijWiersz(1);
    EXPECT_EQ(Zm().WierszHistorii, 3);
    kliknij("cmdUsuń");
    EXPECT_EQ(bajty("AB.dat"), BajtyPliku(Fixture("history/historia_bez_rekordu_3.dat")));
    // The row below takes its record's new number, and the selection stays in its place.
    EXPECT_EQ(kolumna(0), QStringList({"3"}));
    EXPECT_EQ(kolumna(22), QStringList({"3"}));
    EXPECT_EQ(kolumna(1), QStringList({"Abecadło"}));
    EXPECT_EQ(suma(), "12,50");
    EXPECT_EQ(Zm().WierszHistorii, 3);

    // Pressed again, it deletes the record that moved into the selected place; then nothing is left.
    kliknij("cmdUsuń");
    EXPECT_EQ(siatka().Rows(), 1);
    EXPECT_EQ(suma(), "0,00");
    wybierz("Wszystkie");
    EXPECT_EQ(kolumna(1), QStringList({"Zakład ''Żuraw''", "ZUS"}));
    okna.komunikat("Juz nie ma co usuwać !").ikona(Ikona::Krytyczna).tytul("Błąd");
    siatka().setRow(-1);
    kliknij("cmdUsuń");
}

TEST_F(frmHistoriaTest, DeletionThatCannotBeDoneKeepsTheRow) {
    kopiuj(Mieszana, "AB.dat");
    kopiuj("history/historia_starsza.dat", "AB1908.dat");
    pokaz();
    // Row 3 is record 3. The vanished file and the hand-changed file, which lacks record 3's bytes
    // at that place, are both refused, and the grid keeps its rows.
    kliknijWiersz(3);
    const struct {
        const char* opis;
        std::function<void()> przygotuj;
        const char* tresc;
    } przypadki[] = {
        {"the file is gone", [&] { QFile::remove(tu("AB.dat")); }, "Brak zbioru !"},
        {"the file was changed by hand", [&] { kopiuj("history/historia_bez_rekordu_3.dat", "AB.dat"); },
         "Plik historii zmienił się od wyświetlenia listy - rekord nie został usunięty.\n"
         "Wyświetl listę ponownie i wybierz rekord jeszcze raz."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        p.przygotuj();
        okna.komunikat(QString::fromUtf8(p.tresc)).ikona(Ikona::Krytyczna).tytul("Błąd");
        kliknij("cmdUsuń");
        EXPECT_EQ(kolumna(0), QStringList({"1", "2", "3", "4"}));
    }
    // The older file's entries are never deleted.
    RejestrOkien::ZwolnijWszystkie();
    // 1 August 2019 falls before the switch day, so the window lists AB1908.dat, whose entries the
    // delete refuses.
    zegar.ustawTeraz(QDateTime(QDate(2019, 8, 1), QTime(9, 0)));
    Zm().DataDzis.clear();
    pokaz();
    kliknijWiersz(1);
    okna.komunikat(" Ze starszego pliku historii nie usuwa się rekordów !").ikona(Ikona::Krytyczna);
    kliknij("cmdUsuń");
    EXPECT_EQ(bajty("AB1908.dat"), BajtyPliku(Fixture("history/historia_starsza.dat")));
}

// Delete All clears only the grid and the total; the file keeps every byte.
TEST_F(frmHistoriaTest, DeleteAllEmptiesOnlyTheListOnScreen) {
    kopiuj(Mieszana, "AB.dat");
    pokaz();
    kliknij("UsunWszystko");
    EXPECT_EQ(siatka().Rows(), 1);
    EXPECT_EQ(suma(), "");
    EXPECT_EQ(bajty("AB.dat"), BajtyPliku(Fixture(Mieszana)));
}

// koniecH unloads the window and shows the main window again. The typed "ab" does not survive, so
// the next opening starts with "Wszystkie".
TEST_F(frmHistoriaTest, KoniecUnloadsAndBringsTheMainWindowBack) {
    QWidget glowne;
    UstawOknoGlowne(&glowne);
    kopiuj(Mieszana, "AB.dat");
    pokaz();
    pole("TxtSkrot").setText("ab");
    kliknij("koniecH");
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmHistoria>());
    EXPECT_TRUE(glowne.isVisible());
    UstawOknoGlowne(nullptr);
    // The next opening starts afresh.
    pokaz();
    EXPECT_EQ(pole("TxtSkrot").text(), "Wszystkie");
}
} // namespace
