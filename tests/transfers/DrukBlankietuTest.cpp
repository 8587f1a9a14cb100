#include "BlankietTestBaza.h"

#include "shared/BladPliku.h"
#include "support/DaneTestowe.h"
#include "transfers/DrukBlankietu.h"
#include "transfers/PlikHistorii.h"

#include "shared/BlokadaOperacji.h"

#include <QDir>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString NieLiczba =
    QStringLiteral("Kwota nie jest liczbą - dokończ sumowanie klawiszem Enter lub popraw kwotę");
const QString OstrzezenieFirmy = QStringLiteral("Sprawdź czy na włąściwą firmę wpłacasz?");
const QString DwaMiejsca = QStringLiteral("Kwota może mieć najwyżej dwa miejsca po przecinku");
const QString WiekszaOdZera = QStringLiteral("Kwota musi być większa od zera");
const QString ZaDluga = QStringLiteral("Kwota nie mieści się na blankiecie - najwyżej 14 znaków");
const QString Milion =
    QStringLiteral("Wpłata musi być mniejsza niż 1 000 000 zł - większej kwoty blankiet nie podaje słownie");
const QString NieMiesciSie =
    QStringLiteral("Liczba lub wartość banknotów %1 zł nie mieści się w kolumnie wydruku wpłaty");

QByteArray Wpis(const char* data, const QString& skrot, const QString& konto, const QString& kwota,
                const QString& tytul) {
    QByteArray b;
    for (const QString& e : {QString::fromLatin1(data), skrot, konto, kwota, tytul})
        b += '"' + e.toLatin1() + "\"\r\n"; // ASCII texts: the bytes of windows-1250
    return b;
}

// A printer whose page never reaches the paper.
class DrukarkaZawodna : public DrukarkaTestowa {
  protected:
    bool zakonczDokument() override {
        DrukarkaTestowa::zakonczDokument();
        return false;
    }
};

class DrukBlankietuTest : public BlankietTestBaza {
  protected:
    // The refusal shown, and neither the printer nor the history file touched.
    void odmowa(RodzajPrzelewu rodzaj, const QString& tresc, const QString& tytul) {
        okna.komunikat(tresc).tytul(tytul);
        EXPECT_FALSE(DrukujBlankiet(dane, rodzaj));
        okna.sprawdzWszystkie();
        EXPECT_TRUE(drukarka.dokumenty().isEmpty());
        EXPECT_FALSE(QFile::exists(tu("FIRMA.dat")));
    }
};

// A slip whose figures could disagree with the payment is refused before the printer is touched, and no
// print entry is written.
TEST_F(DrukBlankietuTest, AmountsRefused) {
    const QString wpiszKwote = QStringLiteral("Wpisz kwotę !");
    const struct {
        const char* opis;
        RodzajPrzelewu rodzaj;
        const char *kwota, *brutto;
        QString tresc, tytul;
    } przypadki[] = {
        {"no amount", RodzajPrzelewu::Przelew, "", "12", "Nie wpisana kwota przelewu!!", wpiszKwote},
        {"no gross", RodzajPrzelewu::Zus, "12", "", "Brak wpisanej kwoty przelewu brutto ", " Brak Kwoty"},
        {"unfinished sum", RodzajPrzelewu::Przelew, "12", "12+5", NieLiczba, wpiszKwote},
        {"grouped", RodzajPrzelewu::Skarbowy, "12", "1 200", NieLiczba, wpiszKwote},
        {"three decimals", RodzajPrzelewu::Przelew, "12", "12,345", DwaMiejsca, wpiszKwote},
        {"zero", RodzajPrzelewu::Przelew, "12", "0,00", WiekszaOdZera, wpiszKwote},
        {"below zero", RodzajPrzelewu::Przelew, "12", "-5", WiekszaOdZera, wpiszKwote},
        {"wider than the field", RodzajPrzelewu::Przelew, "12", "123456789012,34", ZaDluga, wpiszKwote},
        {"deposit without amount", RodzajPrzelewu::Wplata, "", "", "Nie wpisana kwota przelewu!!",
         wpiszKwote},
        {"deposit sum", RodzajPrzelewu::Wplata, "50+20", "", NieLiczba, wpiszKwote},
        {"deposit below zero", RodzajPrzelewu::Wplata, "-5", "", WiekszaOdZera, wpiszKwote},
        {"deposit of a million", RodzajPrzelewu::Wplata, "1000000", "", Milion, wpiszKwote},
    };
    dane.skrot = "FIRMA";
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        dane.kwota = QString::fromLatin1(p.kwota);
        dane.brutto = QString::fromLatin1(p.brutto);
        odmowa(p.rodzaj, p.tresc, p.tytul);
    }
}

// The banknote list must fit its columns and, once counted, add up to the deposit.
TEST_F(DrukBlankietuTest, BanknotesRefused) {
    const struct {
        const char* opis;
        const char* kwota;
        std::array<QString, 8> sztuki, wartosci;
        QString tresc;
    } przypadki[] = {
        {"count too wide", "12345", {"12345"}, {"12345"}, NieMiesciSie.arg(1)},
        {"value too wide",
         "999999",
         {"", "", "", "", "", "", "", "4999"},
         {"", "", "", "", "", "", "", "9999999"},
         NieMiesciSie.arg(200)},
        {"banknotes disagree",
         "100,50",
         {"", "", "", "", "4"},
         {"", "", "", "", "80"},
         "Kwota wpłaty 100,50 zł różni się od sumy banknotów 80,00 zł"},
    };
    dane.skrot = "FIRMA";
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        dane.kwota = QString::fromLatin1(p.kwota);
        dane.sztuki = p.sztuki;
        dane.wartosci = p.wartosci;
        odmowa(RodzajPrzelewu::Wplata, p.tresc, "Specyfikacja banknotów");
    }
}

// The print entry could not hold a character outside windows-1250: it would be written as "?".
TEST_F(DrukBlankietuTest, TextTheHistoryCannotHoldRefused) {
    dane.tytul = QStringLiteral("Faktura Ж");
    odmowa(RodzajPrzelewu::Przelew,
           "Pole \"Tytułem1\" zawiera znak spoza strony kodowej windows-1250 - popraw je przed drukiem",
           "Niedozwolony znak");
}

// The entry records the slip as printed: the gross of a transfer, the amount of a deposit; the short name
// from the window's box, cut or filled to 8; the title's own letters at 38 and a bar.
TEST_F(DrukBlankietuTest, PrintEntriesAfterThePage) {
    const QString bar = QStringLiteral("|          ");
    const struct {
        const char* opis;
        RodzajPrzelewu rodzaj;
        QString skrot, tytul;
        QByteArray wpis;
    } przypadki[] = {
        {"transfer", RodzajPrzelewu::Przelew, "ab", "Faktura 7",
         Wpis("08,07,2020", "AB______", dane.konto, "1234,56", QString("Faktura 7").leftJustified(38) + bar)},
        {"long name and title", RodzajPrzelewu::Zlecenie, "kontrahent1", QString(40, 't'),
         Wpis("08,07,2020", "KONTRAHE", dane.konto, "1234,56", QString(38, 't') + bar)},
        {"deposit", RodzajPrzelewu::Wplata, "FIRMA", "",
         Wpis("08,07,2020", "FIRMA___", dane.konto, "1000", QString(38, ' ') + bar)},
    };
    QByteArray oczekiwane;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        dane.skrot = p.skrot;
        dane.tytul = p.tytul;
        ASSERT_TRUE(DrukujBlankiet(dane, p.rodzaj));
        oczekiwane += p.wpis;
        EXPECT_EQ(historia(), oczekiwane);
    }
}

TEST(DrukBlankietu, EveryKindHasItsSlip) {
    const std::pair<RodzajPrzelewu, Blankiet> przypadki[] = {
        {RodzajPrzelewu::Przelew, Blankiet::Przelew},
        {RodzajPrzelewu::Skarbowy, Blankiet::Skarbowy},
        {RodzajPrzelewu::Wplata, Blankiet::Wplata},
        {RodzajPrzelewu::Zus, Blankiet::Przelew},
        {RodzajPrzelewu::PodzielonaPlatnosc, Blankiet::Przelew},
        {RodzajPrzelewu::Zlecenie, Blankiet::Przelew},
    };
    for (const auto& [rodzaj, blankiet] : przypadki)
        EXPECT_EQ(BlankietRodzaju(rodzaj), blankiet) << int(rodzaj);
}

// Only the exact short name passes without the warning; the deposit slip is printed either way.
TEST_F(DrukBlankietuTest, DepositForAnotherFirmWarnsAndPrints) {
    for (const char* skrot : {"FIRMA", "firma", "INNA", ""}) {
        SCOPED_TRACE(skrot);
        dane.skrot = QString::fromLatin1(skrot);
        if (dane.skrot != "FIRMA")
            okna.komunikat(OstrzezenieFirmy)
                .ikona(Ikona::Krytyczna)
                .tytul("Skrót firmy powinien byc rowny ze skrótem kontrahenta");
        EXPECT_TRUE(DrukujBlankiet(dane, RodzajPrzelewu::Wplata));
        okna.sprawdzWszystkie();
        EXPECT_TRUE(drukarka.tekst().join('\n').contains(QStringLiteral("Specyfikacja banknotów")));
    }
}

// The deposit hands its tax boxes on to the shared values, as typed.
TEST_F(DrukBlankietuTest, DepositCopiesTheTaxBoxes) {
    dane.skrot = "FIRMA";
    dane.okres = "m";
    dane.symbol = "vat7";
    dane.rok = "20";
    ASSERT_TRUE(DrukujBlankiet(dane, RodzajPrzelewu::Wplata));
    EXPECT_EQ(Zm().PodatekOkres, "m");
    EXPECT_EQ(Zm().PodatekSymbol, "vat7");
    EXPECT_EQ(Zm().PodatekRok, "20");
}

// The sender is the current company, found by its number, never the file's first record; a number the
// file no longer holds falls back on the current company's shared values.
TEST_F(DrukBlankietuTest, SenderIsTheCurrentCompany) {
    ASSERT_TRUE(DrukujBlankiet(dane, RodzajPrzelewu::Przelew));
    EXPECT_TRUE(drukarka.tekstLinii(12).startsWith(QStringLiteral("HURTOWNIA ĆMA ")));
    EXPECT_TRUE(drukarka.tekstLinii(16).startsWith(QStringLiteral("32-400 MYŚLENICE RYNEK 5 ")));

    StanWspolny& z = Zm();
    z.NrFirmy = " 7";
    z.NazwaFirmy1 = "Biezaca";
    z.MiejscowoscFirmy = "Wadowice";
    ASSERT_TRUE(DrukujBlankiet(dane, RodzajPrzelewu::Przelew));
    EXPECT_TRUE(drukarka.tekstLinii(12).startsWith("BIEZACA "));
    EXPECT_TRUE(drukarka.tekstLinii(16).startsWith(" WADOWICE "));
}

// A failure is reported in the program's error form; a page that did not go out leaves no entry, and a
// history file that cannot take the entry is found before anything is printed.
TEST_F(DrukBlankietuTest, FailuresAreReportedAndLeaveNoEntry) {
    {
        DrukarkaZawodna zawodna;
        okna.komunikat(" Błąd nr 482 w linii 7");
        EXPECT_FALSE(DrukujBlankiet(dane, RodzajPrzelewu::Przelew));
        okna.komunikat(" Błąd nr 482 w linii 6");
        dane.skrot = "FIRMA";
        EXPECT_FALSE(DrukujBlankiet(dane, RodzajPrzelewu::Wplata));
        okna.sprawdzWszystkie();
        EXPECT_FALSE(QFile::exists(tu("FIRMA.dat")));
    }
    const struct {
        const char* opis;
        std::function<void()> przygotuj;
        QString komunikat;
    } przypadki[] = {
        {"history file is a folder", [&] { QDir(katalog.path()).mkdir("FIRMA.dat"); },
         TekstBrakuDostepu(tu("FIRMA.dat"))},
        {"no short name", [&] { Zm().SkrotFirmy.clear(); },
         "Bieżąca firma nie ma skrótu, a skrót nazywa jej plik historii - wpisz go w danych własnej firmy !\n"
         "Blankietu nie wydrukowano."},
        {"no own-company file", [&] { QFile::remove(tu(NazwaPlikuMojejFirmy)); },
         TekstBrakuPliku(tu(NazwaPlikuMojejFirmy))},
        {"no data folder", [&] { Zm().SciezkaDanych = tu("brak"); },
         "Brak folderu " + QDir::toNativeSeparators(tu("brak")) +
             " - sprawdź, czy folder jest dostępny i czy nie zmienił nazwy."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        p.przygotuj();
        okna.komunikat(p.komunikat);
        EXPECT_FALSE(DrukujBlankiet(dane, RodzajPrzelewu::Przelew));
        okna.sprawdzWszystkie();
        EXPECT_TRUE(drukarka.dokumenty().isEmpty());
    }
}
// A slip went to the printer before the history's end was checked, and a damaged history then left it
// without its entry: the whole history is checked first, and a refusal prints nothing, writes nothing and
// names the file and the damaged line.
TEST_F(DrukBlankietuTest, DamagedHistoryRefusesTheSlipBeforeThePrinter) {
    const QByteArray rekordy = BajtyPliku(Fixture("transfers/historia_rekordy.dat"));
    const QByteArray wydruki = BajtyPliku(Fixture("transfers/historia_wydruki.dat"));
    struct Przypadek {
        HistoriaUszkodzona historia;
        int numer;
    };
    QList<Przypadek> przypadki = {
        {{"record cut by the end", wydruki + rekordy.left(60), 11, wydruki}, NrBledu::KoniecPliku},
        {{"print entry cut by the end", rekordy + wydruki.left(40), 6, rekordy}, NrBledu::KoniecPliku},
        {{"foreign line near the end", rekordy + "obcy wiersz\r\n" + wydruki, 3, rekordy + wydruki},
         NrBledu::NiezgodnyTyp},
        // Named at the cut entry, so that completing or deleting what the box names keeps the record.
        {{"print entry cut short by the last record",
          wydruki + wydruki.left(wydruki.indexOf('\n', wydruki.indexOf('\n') + 1) + 1) +
              rekordy.left(rekordy.indexOf('\n') + 1),
          11, wydruki},
         NrBledu::NiezgodnyTyp},
    };
    for (const HistoriaUszkodzona& h : HistorieUszkodzoneWysoko() + HistorieZNieczytelnaKwota())
        przypadki.append({h, NrBledu::NiezgodnyTyp});
    dane.skrot = "FIRMA";
    for (const Przypadek& p : przypadki) {
        for (const RodzajPrzelewu rodzaj : {RodzajPrzelewu::Przelew, RodzajPrzelewu::Wplata}) {
            SCOPED_TRACE(std::string(p.historia.opis) +
                         (rodzaj == RodzajPrzelewu::Wplata ? ", deposit" : ""));
            ZapiszPlik(tu("FIRMA.dat"), p.historia.dane);
            okna.komunikat(
                    *OdmowaUszkodzonejHistorii(BladOdczytu(p.numer, p.historia.linia, tu("FIRMA.dat"))) +
                    "\nBlankietu nie wydrukowano.")
                .ikona(Ikona::Krytyczna)
                .tytul("Uszkodzony plik historii");
            EXPECT_FALSE(DrukujBlankiet(dane, rodzaj));
            okna.sprawdzWszystkie();
            EXPECT_TRUE(drukarka.dokumenty().isEmpty());
            EXPECT_EQ(historia(), p.historia.dane);
        }
    }
}

// A history reached through a link out of the data folder cannot take the entry: found before printing.
TEST_F(DrukBlankietuTest, HistoryLinkedOutOfTheFolderRefusesTheSlipBeforeThePrinter) {
    QTemporaryDir gdzieIndziej;
    const QString cel = QDir(gdzieIndziej.path()).filePath("FIRMA.dat");
    ZapiszPlik(cel, BajtyPliku(Fixture("transfers/historia_wydruki.dat")));
    ASSERT_TRUE(QFile::link(cel, tu("FIRMA.dat")));
    FolderyZapisuTestu foldery({katalog.path()});
    okna.komunikat(QStringLiteral("Plik %1 prowadzi przez dowiązanie symboliczne poza folder danych i folder "
                                  "Kolmar (do %2). Program nie zapisuje plików poza tymi folderami - zastąp "
                                  "dowiązanie zwykłym plikiem albo folderem.")
                       .arg(QDir::toNativeSeparators(tu("FIRMA.dat")), QDir::toNativeSeparators(cel)));
    EXPECT_FALSE(DrukujBlankiet(dane, RodzajPrzelewu::Przelew));
    okna.sprawdzWszystkie();
    EXPECT_TRUE(drukarka.dokumenty().isEmpty());
    EXPECT_EQ(BajtyPliku(cel), BajtyPliku(Fixture("transfers/historia_wydruki.dat")));
}

// The history changed after the check, while the page was going out (by hand, or by a program that takes
// no lock): the page is on paper, so the box says it was printed, that its entry was not written and why,
// naming the file, and what to do.
TEST_F(DrukBlankietuTest, AnEntryThatCannotBeWrittenAfterThePrintSaysTheSlipWasPrinted) {
    class DrukarkaZmieniajacaHistorie : public DrukarkaTestowa {
      public:
        QString historia;

      protected:
        bool zakonczDokument() override {
            ZapiszPlik(historia,
                       BajtyPliku(historia) + BajtyPliku(Fixture("transfers/historia_wydruki.dat")));
            return DrukarkaTestowa::zakonczDokument();
        }
    } zmieniajaca;
    zmieniajaca.historia = tu("FIRMA.dat");
    ZapiszPlik(tu("FIRMA.dat"), BajtyPliku(Fixture("transfers/historia_rekordy.dat")));
    const QByteArray poZmianie = BajtyPliku(Fixture("transfers/historia_rekordy.dat")) +
                                 BajtyPliku(Fixture("transfers/historia_wydruki.dat"));
    okna.komunikat(
            QStringLiteral("Blankiet został wydrukowany, ale wpisu o nim nie dopisano do historii.\n"
                           "Plik %1 zmienił się, odkąd operacja go sprawdziła - nic do niego nie dopisano.\n"
                           "Historia nie pokaże tego wydruku. Jeśli ma go pokazywać, usuń przyczynę, "
                           "wydrukuj blankiet jeszcze raz, a pierwszy egzemplarz zniszcz.")
                .arg(QDir::toNativeSeparators(tu("FIRMA.dat"))))
        .ikona(Ikona::Wykrzyknik)
        .tytul("Wydruk bez wpisu w historii");
    EXPECT_FALSE(DrukujBlankiet(dane, RodzajPrzelewu::Przelew));
    okna.sprawdzWszystkie();
    EXPECT_EQ(zmieniajaca.dokumenty().size(), 1);
    EXPECT_EQ(historia(), poZmianie);
}

// Another copy at work in the data folder holds the slip back before anything is printed: its export or
// archive could change the history between the check and the entry.
TEST_F(DrukBlankietuTest, AnotherCopyAtWorkHoldsTheSlipBackBeforeThePrinter) {
    ZapiszPlik(tu("FIRMA.dat"), BajtyPliku(Fixture("transfers/historia_rekordy.dat")));
    int rura[2];
    ASSERT_EQ(::pipe(rura), 0);
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        BlokadaOperacji blokada(katalog.path());
        const char znak = blokada.zajmij() ? 'T' : 'N';
        (void)!::write(rura[1], &znak, 1);
        ::pause();
        ::_exit(0);
    }
    char znak = 0;
    ASSERT_EQ(::read(rura[0], &znak, 1), 1);
    ASSERT_EQ(znak, 'T');
    okna.komunikatZawierajacy(QStringLiteral("trwa operacja innej kopii programu"));
    EXPECT_FALSE(DrukujBlankiet(dane, RodzajPrzelewu::Przelew));
    okna.sprawdzWszystkie();
    ::kill(dziecko, SIGKILL);
    ::waitpid(dziecko, nullptr, 0);
    ::close(rura[0]);
    ::close(rura[1]);
    EXPECT_TRUE(drukarka.dokumenty().isEmpty());
    EXPECT_EQ(historia(), BajtyPliku(Fixture("transfers/historia_rekordy.dat")));
    // The other copy gone, the slip prints and its entry follows.
    EXPECT_TRUE(DrukujBlankiet(dane, RodzajPrzelewu::Przelew));
    EXPECT_EQ(drukarka.dokumenty().size(), 1);
}
} // namespace
