/*
 * Checks PrzeniesDoECorponet, which moves the chosen transfers out. It writes the bank file
 * DoECorponet/FIRMA202407_01.dta, appends print entries to the history FIRMA.dat, and puts a
 * payment marker at the start of each paid invoice file. SetUp pays invoice 1 in full and invoice
 * 5 in part, and dane_ gathers the data folder, company short name, sender, Kolmar folder, date
 * and transfers into the move's input. Each refusal case checks that no file appears and no
 * invoice changes, so every check must pass before anything is written.
 */
#include "invoices/PrzeniesienieDoECorponet.h"
#include "PlatnosciTestowe.h"
#include "shared/BladPliku.h"
#include "support/DaneTestowe.h"
#include "transfers/PlikHistorii.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The single box text a successful move returns.
const QString Sukces = "Paczka została uzupełniona";

class PrzeniesienieDoECorponetTest : public PlatnosciTestowe {
  protected:
    // The base SetUp lists July first, so zaplac's row indexes point at invoices 1 and 5 of that
    // list.
    void SetUp() override {
        PlatnosciTestowe::SetUp();
        // Invoice 1 in full and part of invoice 5, as package 01 of a month without packages.
        zaplac(0, "203,75");
        zaplac(4, "100");
    }
    // Built anew from the fixture's current state on each call, so a case may spoil its copy
    // without touching the next one. The sender's account holds the 26 digits the move requires.
    DanePrzeniesieniaDoECorponet dane_() const {
        return {dane.path(),
                "FIRMA",
                {"11112222333344445555666677", "Nazwa FIRMA|Druga|32-400 Myslenice Dluga 5"},
                firma,
                dzis,
                wybor.przelewy()};
    }
    // Returns only the box texts. The optional flag receives whether the bank file was sent.
    QStringList przenies(const DanePrzeniesieniaDoECorponet& d, bool* wyslano = nullptr) {
        const WynikPrzeniesieniaDoECorponet w = PrzeniesDoECorponet(d);
        if (wyslano) *wyslano = w.wyslano;
        QStringList tresci;
        for (const Komunikat& k : w.komunikaty)
            tresci << k.tresc;
        return tresci;
    }
    // Where the bank file lands for FIRMA, July 2024, package 01.
    QString bank() const { return tu("DoECorponet/FIRMA202407_01.dta"); }
    // An invoice's expected bytes after marking: its fixture with the first two bytes replaced by
    // the quoted marker. A marker such as "01    203,752024-07-16" is the package number, the
    // amount filling ten characters, and the date.
    static QByteArray oznaczona(const char* fixture, const QByteArray& znacznik) {
        return "\"" + znacznik + "\"" + BajtyPliku(Fixture(QString("invoices/") + fixture)).mid(2);
    }
    // Names in the invoices folder starting with T, none of which may remain after a move.
    QStringList fakturyT() const {
        return QDir(kolmar.sciezka("FIRMA/Faktury")).entryList({"T*"}, QDir::Files);
    }
};

// The print entries' amounts fill ten characters, blanks behind, as the history's readers expect.
TEST_F(PrzeniesienieDoECorponetTest, BankFilePrintEntriesAndThenTheMarkers) {
    bool wyslano = false;
    EXPECT_EQ(przenies(dane_(), &wyslano), QStringList{Sukces}); // the export folder is made on the way
    EXPECT_TRUE(wyslano);
    EXPECT_EQ(BajtyPliku(bank()), BajtyPliku(Fixture("invoices/FIRMA202407_01.dta")));
    EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), BajtyPliku(Fixture("invoices/FIRMA_wpisy.dat")));
    EXPECT_EQ(BajtyPliku(kolmar.faktura("Fz240700001.dat")),
              oznaczona("Fz240700001.dat", "01    203,752024-07-16"));
    EXPECT_EQ(BajtyPliku(kolmar.faktura("Fz240700005.dat")),
              oznaczona("Fz240700005.dat", "01    100,002024-07-16"));
    // A move leaves no T file beside the invoices and makes no package copy in Paczki.
    EXPECT_EQ(fakturyT(), QStringList{});
    EXPECT_FALSE(folder.exists("Paczki"));

    // Listed again, both invoices count as paid through package 01.
    const ListaFaktur l = CzytajListeFaktur(*firma, {RodzajListy::Otwarcie, 2024, 7, dzis, {}});
    // Invoice 1, paid in full, reads Spłacona, and invoice 5, paid in part, carries package 01.
    EXPECT_EQ(l.wiersze[0].komorki[FakturaOznPrz], "Spłacona");
    EXPECT_EQ(l.wiersze[4].komorki[FakturaNrPaczki], "01");
}

TEST_F(PrzeniesienieDoECorponetTest, PrintEntriesNeverJoinALastLineWithoutItsEnd) {
    // The history's last line "3" has no CRLF. The move must end that line before adding its
    // entries, or the first entry would run on after "3".
    ZapiszPlik(tu("FIRMA.dat"), "\"15,07,2024\"\r\n\"A_______\"\r\n\"1\"\r\n\"2\"\r\n\"3\"");
    przenies(dane_());
    EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), "\"15,07,2024\"\r\n\"A_______\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n" +
                                               BajtyPliku(Fixture("invoices/FIRMA_wpisy.dat")));
}

// A second move of package 01 is refused because its bank file already exists. The bank file, the
// history and the restored invoice 1 all stay as they were.
TEST_F(PrzeniesienieDoECorponetTest, TheSameTransfersCannotGoTwice) {
    przenies(dane_());
    const QByteArray historia = BajtyPliku(tu("FIRMA.dat"));
    // Invoice 1 goes back to its unmarked fixture bytes, and the refused move must leave them so.
    ZapiszPlik(kolmar.faktura("Fz240700001.dat"), BajtyPliku(Fixture("invoices/Fz240700001.dat")));
    bool wyslano = true;
    EXPECT_EQ(
        przenies(dane_(), &wyslano),
        QStringList{" Ten numer paczki " + QDir::toNativeSeparators(bank()) + " już istnieje w systemie "});
    EXPECT_FALSE(wyslano);
    EXPECT_EQ(BajtyPliku(bank()), BajtyPliku(Fixture("invoices/FIRMA202407_01.dta")));
    EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), historia);
    EXPECT_EQ(BajtyPliku(kolmar.faktura("Fz240700001.dat")), BajtyPliku(Fixture("invoices/Fz240700001.dat")));
}

TEST_F(PrzeniesienieDoECorponetTest, AHistoryThatCannotBeWrittenSendsNothingAndMarksNothing) {
    folder.mkdir("FIRMA.dat"); // a folder where the history file should be
    bool wyslano = true;
    // The history path is a folder, so the move stops with the no-access text naming it. No bank
    // file appears and neither invoice gets a marker.
    EXPECT_EQ(przenies(dane_(), &wyslano), QStringList{TekstBrakuDostepu(tu("FIRMA.dat"))});
    EXPECT_FALSE(wyslano);
    EXPECT_EQ(QDir(tu("DoECorponet")).entryList(QDir::Files), QStringList{});
    EXPECT_EQ(BajtyPliku(kolmar.faktura("Fz240700001.dat")), BajtyPliku(Fixture("invoices/Fz240700001.dat")));
    EXPECT_EQ(BajtyPliku(kolmar.faktura("Fz240700005.dat")), BajtyPliku(Fixture("invoices/Fz240700005.dat")));
}

// Print entries behind damage anywhere in the history, an amount paid the list cannot count too, would
// never be listed: the move is refused before anything is written, in one box naming the file and the
// damaged line and what to mend.
TEST_F(PrzeniesienieDoECorponetTest, ADamagedHistorySendsNothingAndNamesItsLine) {
    // Each damaged history from both sets gives one box, titled as not moved, that names the line
    // exactly once. The history, the bank folder and invoice 1 all stay unchanged.
    for (const HistoriaUszkodzona& p : HistorieUszkodzoneWysoko() + HistorieZNieczytelnaKwota()) {
        SCOPED_TRACE(p.opis);
        ZapiszPlik(tu("FIRMA.dat"), p.dane);
        const WynikPrzeniesieniaDoECorponet w = PrzeniesDoECorponet(dane_());
        EXPECT_FALSE(w.wyslano);
        ASSERT_EQ(w.komunikaty.size(), 1);
        // The expected text comes from the same refusal helper, given a type-mismatch error at the
        // case's line.
        EXPECT_EQ(w.komunikaty[0].tresc,
                  *OdmowaUszkodzonejHistorii(BladOdczytu(NrBledu::NiezgodnyTyp, p.linia, tu("FIRMA.dat"))));
        EXPECT_EQ(w.komunikaty[0].tytul, "Przelewy nie zostały przeniesione");
        EXPECT_EQ(w.komunikaty[0].tresc.count(" w linii "), 1);
        EXPECT_EQ(BajtyPliku(tu("FIRMA.dat")), p.dane);
        EXPECT_EQ(QDir(tu("DoECorponet")).entryList(QDir::Files), QStringList{});
        EXPECT_EQ(BajtyPliku(kolmar.faktura("Fz240700001.dat")),
                  BajtyPliku(Fixture("invoices/Fz240700001.dat")));
    }
}

// Money leaves only for invoices that will be marked: one gone meanwhile, or one whose lines are cut (it
// would be counted paid now and called damaged at the next listing), stops the whole move before anything
// is written, and the box names it and says what to do.
TEST_F(PrzeniesienieDoECorponetTest, AnInvoiceThatCannotBeMarkedRefusesTheWholeMove) {
    // The whole of invoice 5, kept to restore it after each case.
    const QByteArray cala = BajtyPliku(Fixture("invoices/Fz240700005.dat"));
    const struct {
        const char* opis;
        std::function<void()> zmiana;
        QString powod;
    } przypadki[] = {
        {"gone meanwhile", [&] { QFile::remove(kolmar.faktura("Fz240700005.dat")); }, "brak pliku"},
        {"a line cut", [&] { ZapiszPlik(kolmar.faktura("Fz240700005.dat"), cala.left(cala.size() - 8)); },
         QString::fromUtf8("uszkodzona: Błąd nr 62 w linii 2 pliku ") +
             QDir::toNativeSeparators(kolmar.faktura("Fz240700005.dat")) + " - popraw plik w tej linii !"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Invoice 5 changes after it was chosen and before the move runs.
        p.zmiana();
        // The bytes after the change, which the refused move must leave alone.
        const QByteArray piata = BajtyPliku(kolmar.faktura("Fz240700005.dat"));
        bool wyslano = true;
        EXPECT_EQ(przenies(dane_(), &wyslano),
                  QStringList{QString::fromUtf8("Przelewy nie zostały przeniesione: tych faktur nie można "
                                                "oznaczyć jako zapłaconych:\nFz240700005.dat - ") +
                              p.powod +
                              QString::fromUtf8("\nPopraw je w Kolmarze albo usuń ich przelewy z listy, potem "
                                                "przenieś paczkę ponownie.")});
        EXPECT_FALSE(wyslano);
        // The data folder stays empty: no bank folder and no history.
        EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
        EXPECT_EQ(BajtyPliku(kolmar.faktura("Fz240700001.dat")), BajtyPliku(Fixture("invoices/Fz240700001.dat")));
        EXPECT_EQ(BajtyPliku(kolmar.faktura("Fz240700005.dat")), piata);
        // Restored so the next case starts from a whole invoice.
        ZapiszPlik(kolmar.faktura("Fz240700005.dat"), cala);
    }
}

// The bank's program imports every file that appears in DoECorponet: nothing but the finished bank file is
// ever made there, and no journal stays behind a finished move.
TEST_F(PrzeniesienieDoECorponetTest, OnlyTheBankFileEverAppearsInTheBankFolder) {
    folder.mkdir("DoECorponet");
    przenies(dane_());
    EXPECT_EQ(QDir(tu("DoECorponet")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"FIRMA202407_01.dta"});
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"FIRMA.dat"});
}

// Each case spoils one copy of the input. Each refusal returns only its text and leaves the data
// folder empty, including a package number of 00 and transfers split between packages 1 and 2.
TEST_F(PrzeniesienieDoECorponetTest, RefusalsWriteNothing) {
    const struct {
        const char* opis;
        std::function<void(DanePrzeniesieniaDoECorponet&)> zmiana;
        QString tresc;
    } przypadki[] = {
        {"no transfer", [](DanePrzeniesieniaDoECorponet& d) { d.przelewy.clear(); },
         "Paczka nie zawiera przelewów"},
        {"no company", [](DanePrzeniesieniaDoECorponet& d) { d.skrotFirmy.clear(); },
         " Wybierz firme w Moja firma !"},
        {"no Kolmar folder", [](DanePrzeniesieniaDoECorponet& d) { d.kolmar.reset(); },
         "Brak ustalonego dostepu do Kolmar"},
        {"two package numbers", [](DanePrzeniesieniaDoECorponet& d) { d.przelewy[0].numerPaczki = 2; },
         "Wybrane przelewy mają różne numery paczki - usuń je i wybierz faktury jeszcze raz."},
        {"package 00",
         [](DanePrzeniesieniaDoECorponet& d) { d.przelewy[0].numerPaczki = d.przelewy[1].numerPaczki = 0; },
         KomunikatWyczerpanejNumeracji()},
        {"the sender's account", [](DanePrzeniesieniaDoECorponet& d) { d.nadawca.konto = "123"; },
         "Dane firmy: konto firmy \"123\" nie ma 26 cyfr."},
        {"an amount the marker cannot hold",
         [](DanePrzeniesieniaDoECorponet& d) {
             // 1'000'000'000 grosze is 10 000 000 zł. As "10000000,00" that takes eleven
             // characters, one more than the marker's amount field holds.
             d.przelewy[1].grosze = 1'000'000'000;
             d.przelewy[1].teksty[PaczkaSplacono] = "10000000";
         },
         "Przelew nr 2 (Kowalski i Syn): kwota 10000000 nie mieści się w znaczniku płatności faktury."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        DanePrzeniesieniaDoECorponet d = dane_();
        p.zmiana(d);
        EXPECT_EQ(przenies(d), QStringList{p.tresc});
        EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    }
    // A different file already named for July's package 01 in Paczki refuses the move as well.
    folder.mkdir("Paczki");
    ZapiszPlik(tu("Paczki/Paczka202407_01.dta"), "inna");
    EXPECT_EQ(przenies(dane_()),
              QStringList{"Paczka " + QDir::toNativeSeparators(tu("Paczki/Paczka202407_01.dta")) +
                          " już istnieje - zapisz wybrane przelewy przyciskiem \"Zapisz "
                          "Paczkę\" albo popraw numerację paczek."});
    // Refused before the bank folder is made, with invoice 1 left unmarked.
    EXPECT_FALSE(folder.exists("DoECorponet"));
    EXPECT_EQ(BajtyPliku(kolmar.faktura("Fz240700001.dat")), BajtyPliku(Fixture("invoices/Fz240700001.dat")));
}
} // namespace
