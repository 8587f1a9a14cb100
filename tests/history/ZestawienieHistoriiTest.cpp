/*
 * Checks the printed summary of print entries. ZlozZestawienie turns a parsed history file, a
 * filter, the typed texts and today's date into text lines: a heading, a ruled frame, one line and
 * rule per entry, a total and a signature line. PrzygotujZestawienie does the same from a path and
 * reports failures by error, step and line, and DrukujZestawienie sends the lines to a printer.
 * History records are skipped, yet a record whose amount paid is no number still stops the
 * summary.
 */
#include "history/ZestawienieHistorii.h"
#include "shared/BladPliku.h"
#include "support/DrukarkaTestowa.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Fixed, so the signature line always reads "Data 03,02,2021".
const QDate Dzis(2021, 2, 3);

PlikHistorii Mieszana() {
    return RozbierzHistorie(BajtyPliku(Fixture("history/historia_mieszana.dat")));
}

// The filter and the heading come from the same TekstyFiltru, so the heading names exactly the
// selection the filter applies.
ZestawienieHistorii Zestawienie(const PlikHistorii& plik, const TekstyFiltru& t) {
    const auto filtr = FiltrHistorii::Utworz(t.skrot, t.od, t.doDaty);
    EXPECT_TRUE(filtr);
    return ZlozZestawienie(plik, *filtr, t, Dzis);
}

// The golden files hold the printed lines in UTF-8, one per line.
QStringList Wzor(const QString& nazwa) {
    // The file's final newline leaves an empty last piece, which is dropped so the lists compare
    // line for line.
    QStringList linie = QString::fromUtf8(BajtyPliku(Fixture("history/" + nazwa))).split('\n');
    if (linie.last().isEmpty()) linie.removeLast();
    return linie;
}

TEST(ZestawienieHistorii, PrintEntriesOfTheFileRuledNumberedAndTotalled) {
    // History records are stepped over; an adding-machine sum is shown as stored and counted at its value.
    DrukarkaTestowa drukarka;
    const ZestawienieHistorii z = Zestawienie(Mieszana(), {"Wszystkie", "", ""});
    ASSERT_EQ(z.blad, 0);
    // false asks for plain type: every line is then Courier 9, not bold, sent as one landscape
    // document.
    ASSERT_TRUE(DrukujZestawienie(drukarka, z.linie, false));
    ASSERT_EQ(drukarka.wyslane(), 1);
    EXPECT_EQ(drukarka.tekst(), Wzor("zestawienie_wszystkie.txt"));
    EXPECT_EQ(drukarka.dokumenty()[0].orientacja, Orientacja::Pozioma);
    for (int i = 0; i < drukarka.liczbaLinii(); ++i) {
        const LiniaWydruku& l = drukarka.linia(i);
        EXPECT_EQ(l.czcionka, "Courier");
        EXPECT_EQ(l.rozmiar, 9);
        EXPECT_FALSE(l.pogrubienie);
    }
}

TEST(ZestawienieHistorii, BoldOnRequestAndAPrinterThatRefusesIsReported) {
    // Fails only when the document is closed; DrukujZestawienie must then return false.
    struct Odmawiajaca : DrukarkaTestowa {
        bool zakonczDokument() override { return false; }
    };
    const ZestawienieHistorii z = Zestawienie(Mieszana(), {"Wszystkie", "", ""});
    DrukarkaTestowa gruba;
    ASSERT_TRUE(DrukujZestawienie(gruba, z.linie, true));
    EXPECT_TRUE(gruba.linia(1).pogrubienie);
    Odmawiajaca odmawiajaca;
    EXPECT_FALSE(DrukujZestawienie(odmawiajaca, z.linie, false));
}

TEST(ZestawienieHistorii, HeadingNamesTheSelection) {
    const QString tytul = " Zestawienie wysłanych przelewów ";
    // "Wszystkie" typed exactly adds no name. Any other short name, even empty or a lower-case
    // "wszystkie", follows "dla". Without bounds the heading ends in "razem"; with bounds it shows
    // "od ... do ..." with an empty side left blank. wpisow counts the entries that pass.
    const struct {
        TekstyFiltru teksty;
        QString naglowek;
        int wpisow;
    } przypadki[] = {
        {{"Wszystkie", "", ""}, tytul + " razem", 3},
        {{"", "", ""}, tytul + " dla    razem", 3},
        {{"wszystkie", "", ""}, tytul + " dla wszystkie   razem", 3},
        {{"ABC", "01-07-2020", ""}, tytul + " dla ABC   od 01-07-2020 do ", 1},
        {{"Wszystkie", "", "31-12-2020"}, tytul + " od  do 31-12-2020", 1},
        {{"Wszystkie", "08-07-2020", "01-01-2021"}, tytul + " od 08-07-2020 do 01-01-2021", 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.naglowek.toStdString());
        const ZestawienieHistorii z = Zestawienie(Mieszana(), p.teksty);
        ASSERT_EQ(z.blad, 0);
        EXPECT_EQ(z.linie[1], p.naglowek);
        // Heading, two blank lines, three of the frame; an entry and a rule each; the close of six lines.
        EXPECT_EQ(z.linie.size(), 6 + 2 * p.wpisow + 6);
    }
}

TEST(ZestawienieHistorii, NoEntryPassingStillPrintsTheFrameAndAZeroTotal) {
    const ZestawienieHistorii z = Zestawienie(Mieszana(), {"NIKT", "", ""});
    const QString r1 = "!----!----------!--------!--------------!---------------------------!"
                       "-------------------------------!";
    ASSERT_EQ(z.linie.size(), 12);
    EXPECT_EQ(z.linie[5], r1);
    EXPECT_EQ(z.linie[6], r1);
    EXPECT_EQ(z.linie[7], "! Razem                  !          0,00|");
    EXPECT_EQ(z.linie[11], " Sporządził : ......................   Data 03,02,2021");
}

// The amount column widens from 14 to 18 dashes to fit "123 456 789 012,50". The header, rule,
// rows, total and closing rule all follow the wider column, and the total is 123 456 789 012,50 +
// 1,00 = 123 456 789 013,50.
TEST(ZestawienieHistorii, AmountTooWideForItsColumnWidensTheColumnInsteadOfLosingDigits) {
    QByteArray dane;
    for (const char* kwota : {"123456789012,5", "1"})
        dane += ZlozRekord(ElementyWpisuWydruku({QDate(2020, 7, 8), "AB", "1", kwota, "T"}),
                           Uklad::ElementWLinii);
    const ZestawienieHistorii z = Zestawienie(RozbierzHistorie(dane), {"Wszystkie", "", ""});
    ASSERT_EQ(z.blad, 0);
    EXPECT_EQ(z.linie[3], "!----!----------!--------!------------------!---------------------------!"
                          "-------------------------------!");
    EXPECT_EQ(z.linie[4], "!Lp. !Data      ! skrót  !  Kwota           !   Numer konta bankowego   !"
                          " Tytuł przelewu                !");
    EXPECT_TRUE(z.linie[6].startsWith("!   1!08,07,2020!AB______!123 456 789 012,50!1  "));
    EXPECT_TRUE(z.linie[8].startsWith("!   2!08,07,2020!AB______!              1,00!1  "));
    EXPECT_EQ(z.linie[11], "! Razem                  !123 456 789 013,50|");
    EXPECT_EQ(z.linie[12], "!------------------------!------------------!---------------------------!"
                           "-------------------------------!");
}

// A damaged entry refuses the list at its line, which the window names with the file; a file that could
// not be read is named by its number and step. An amount that cannot be counted is damage found in reading,
// a record's too, though the list prints no record: the history list stops there as well.
TEST(ZestawienieHistorii, FailuresAreNamedByNumberStepAndLineAndPrintNothing) {
    // Each row gives the file content or none, the expected error, step and line, and the box text
    // TrescBleduZestawienia makes from the error and step alone. Every failure leaves linie empty,
    // so nothing can be printed.
    QTemporaryDir katalog;
    const auto filtr = FiltrHistorii::Utworz("Wszystkie", "", "");
    const TekstyFiltru t{"Wszystkie", "", ""};
    const QByteArray wpis =
        ZlozRekord(ElementyWpisuWydruku({QDate(2020, 7, 8), "AB", "1", "abc", "T"}), Uklad::ElementWLinii);
    const QByteArray dobry =
        ZlozRekord(ElementyWpisuWydruku({QDate(2020, 7, 8), "AB", "1", "5", "T"}), Uklad::ElementWLinii);
    const QList<QByteArray> mieszana = BajtyPliku(Fixture("history/historia_mieszana.dat")).split('\n');
    // Record 2 of the mixed file with its amount paid made unreadable. The summary would skip this
    // history record, yet it must stop at it with NiezgodnyTyp.
    const QByteArray rekord = QByteArray(mieszana[6]).replace("\"234.46\"", "\"h\"") + '\n';
    const struct {
        const char* opis;
        std::optional<QByteArray> dane;
        int blad;
        int krok;
        int linia;
        const char* tresc;
    } przypadki[] = {
        {"missing history file", std::nullopt, NrBledu::BrakPliku, KrokOtwarcia, 0,
         "Wystapil bład nr53w linii 2"},
        {"an entry cut by the end", dobry + dobry.left(30), NrBledu::KoniecPliku, KrokOdczytu, 6,
         "Wystapil bład nr62w linii 4"},
        {"an amount that is no amount", dobry + wpis + wpis, NrBledu::NiezgodnyTyp, KrokOdczytu, 6,
         "Wystapil bład nr13w linii 4"},
        {"a record's amount paid that is no amount", dobry + rekord + dobry, NrBledu::NiezgodnyTyp,
         KrokOdczytu, 6, "Wystapil bład nr13w linii 4"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QString sciezka = katalog.filePath("AB.dat");
        QFile::remove(sciezka);
        if (p.dane) ZapiszPlik(sciezka, *p.dane);
        // Reads from the path itself, unlike ZlozZestawienie, which was given parsed entries.
        const ZestawienieHistorii z = PrzygotujZestawienie(sciezka, *filtr, t, Dzis);
        EXPECT_EQ(z.blad, p.blad);
        EXPECT_EQ(z.krok, p.krok);
        EXPECT_EQ(z.liniaBledu, p.linia);
        EXPECT_TRUE(z.linie.isEmpty());
        EXPECT_EQ(TrescBleduZestawienia(z.blad, z.krok), QString::fromUtf8(p.tresc));
    }
}
} // namespace
