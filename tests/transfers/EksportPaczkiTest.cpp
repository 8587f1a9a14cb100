/*
 * Tests the export of a transfer package to the bank's import folder. The export asks for
 * confirmation and, when needed, for the transfer kind. It then checks every row, appends to the
 * history file, closes the package file, marks the paid Kolmar invoices and writes the bank file
 * last. The fixture lays out a data folder and a Kolmar folder inside a temporary directory, reads
 * the package as the grid shows it, and builds DaneEksportu from those shown rows. SkryptOkien
 * holds every dialog a test expects, and eksportuj checks that all of them appeared. Most tests
 * snapshot every file before and after, so a refusal or a failure must leave no byte changed.
 * AwariaPlikow injects failures at named write steps or just watches them.
 */
#include "transfers/EksportPaczki.h"
#include "kolmar/PlikFakturyZakupu.h"
#include "kolmar/ZnacznikPlatnosci.h"
#include "shared/DokonczenieOperacji.h"
#include "shared/DziennikOperacji.h"
#include "shared/Kodowanie.h"
#include "shared/PlikMojejFirmy.h"
#include "support/AwariaPlikow.h"
#include "support/DaneTestowe.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/SkryptOkien.h"
#include "support/TestMain.h"
#include "transfers/PlikHistorii.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {
// The confirmation is scripted first in every test, because the export asks it before anything
// else.
const QString Pytanie = QStringLiteral("Czy napewno chcesz przenieść płatność z tych faktur do przelewu ?");
const QString Przeniesiona = QStringLiteral("Paczka została przeniesiona");
// %1 takes the invoice file name, a dash and the reason it cannot be marked.
const QString NieDoOznaczenia = QString::fromUtf8(
    "Przelewy płacą faktury, których nie można oznaczyć jako zapłaconych:\nPrzelew nr 1 (Hurtownia Żuraw): "
    "%1\nPopraw te faktury w Kolmarze albo usuń ich przelewy z paczki, potem przenieś paczkę ponownie.");

// Items of a bank line, the quotes kept; no item of the fixtures holds a comma.
QStringList elementyLinii(const QByteArray& plik, int linia) {
    // Each line is trimmed, which also drops a carriage return, then decoded from Windows-1250 and
    // cut at commas. A missing line gives an empty list item.
    return Dekoduj1250(plik.split('\n').value(linia).trimmed()).split(QLatin1Char(','));
}

// Package 03 of July 2024 in the data folder of company FIRMA, shown in the grid: a supplier's invoice,
// a transfer typed by hand and a small one; the invoice in Kolmar's folder spelled as a Windows share may
// spell it; a history file holding two print entries. Exported on 15 July 2024.
class EksportPaczkiTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString dane = katalog.filePath("dane");
    QString kolmar = katalog.filePath("kolmar");
    // The optional is dereferenced, so the path for package 3 of July 2024 must exist.
    QString plikPaczki = *SciezkaPlikuPaczki(dane, 2024, 7, 3);
    QString plikBanku = QDir(dane).filePath("DoECorponet/FIRMA202407_03.TXT");
    QString plikHistorii = QDir(dane).filePath("FIRMA.dat");
    QString faktura = QDir(kolmar).filePath("FIRMA/FAKTURY/Fz240700012.dat");
    SkryptOkien okna;
    WidokPaczki widok;
    QTemporaryDir gdzieIndziej; // outside the data and Kolmar folders

    // Creates the package and invoice folders, copies the fixtures in, then shows the package so
    // widok matches the file.
    void SetUp() override {
        QDir().mkpath(QFileInfo(plikPaczki).path());
        QDir().mkpath(QFileInfo(faktura).path());
        ZapiszPlik(plikPaczki, BajtyPliku(Fixture("transfers/eksport_paczka.dta")));
        ZapiszPlik(faktura, BajtyPliku(Fixture("kolmar/Fz240700012.dat")));
        ZapiszPlik(plikHistorii, BajtyPliku(Fixture("transfers/historia_wydruki.dat")));
        pokaz();
    }

    // The package as the contents grid shows it.
    void pokaz() { widok = CzytajWidokPaczki(plikPaczki, {2024, 7, 3}, false); }

    // d.paczka points into widok, so a test that changes widok.paczka after this call is seen by
    // the export.
    DaneEksportu daneEksportu(RodzajPrzelewu rodzaj = RodzajPrzelewu::Przelew) {
        DaneEksportu d;
        d.folderDanych = dane;
        d.skrotFirmy = "FIRMA";
        d.nadawca = {"98 7654 3210 9876 5432 1098 7654", "FIRMA|Sp. j.|00-950 Warszawa Polna 1"};
        d.sciezkaKolmarDane = kolmar;
        d.folderFirmyKolmar = "FIRMA";
        d.dzis = QDate(2024, 7, 15);
        d.nrPaczki = 3;
        d.paczka = widok.paczka ? &*widok.paczka : nullptr;
        for (const QStringList& wiersz : widok.wiersze)
            d.przelewy.append(TekstyZWierszaSiatki(wiersz));
        d.rodzaj = rodzaj;
        return d;
    }

    // A fresh EksportPaczki runs each time. Any scripted dialog that was not shown fails the test
    // here.
    EksportPaczki::Wynik eksportuj(const DaneEksportu& d) {
        EksportPaczki eksport;
        const EksportPaczki::Wynik w = eksport.eksportuj(d);
        okna.sprawdzWszystkie();
        return w;
    }

    // The title carries the package number, and the answer OK lets the export go on.
    OczekiwaneOkno& pytanie(int numer = 3) {
        return okna.komunikat(Pytanie)
            .ikona(Ikona::Informacja)
            .przyciski(Przyciski::OKAnuluj)
            .tytul(QStringLiteral(" Faktury z przelewów z Paczki nr %1 oznaczone zostaną jako zapłacone !")
                       .arg(numer))
            .odpowiedz(Odpowiedz::OK);
    }
    OczekiwaneOkno& pytanieORodzaj() {
        return okna.komunikatZawierajacy("Czy wysłać wszystkie przelewy paczki");
    }

    // Every file of the data folder and of Kolmar's, with its bytes.
    QMap<QString, QByteArray> pliki() const {
        QMap<QString, QByteArray> wynik;
        QDirIterator it(katalog.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString sciezka = it.next();
            wynik.insert(QDir(katalog.path()).relativeFilePath(sciezka), BajtyPliku(sciezka));
        }
        return wynik;
    }
    QStringList wFolderze(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The export only appends: the history afterwards is the old history followed by the new
    // entries.
    QByteArray historiaPoEksporcie() const {
        return BajtyPliku(Fixture("transfers/historia_wydruki.dat")) +
               BajtyPliku(Fixture("transfers/eksport_historia.dat"));
    }
};

// The whole export at once: every file it writes, byte for byte.
TEST_F(EksportPaczkiTest, ThreeTransfersWithOneInvoiceGoOutWhole) {
    pytanie();
    const EksportPaczki::Wynik w = eksportuj(daneEksportu());
    EXPECT_TRUE(w.wyslana);
    EXPECT_EQ(w.plikBanku, plikBanku);
    ASSERT_TRUE(w.komunikat);
    EXPECT_EQ(w.komunikat->tresc, Przeniesiona);
    EXPECT_EQ(w.komunikat->ikona, Ikona::Wykrzyknik);
    // The date in the title comes from d.dzis, not from the clock.
    EXPECT_EQ(w.komunikat->tytul, "Wpisanie paczki do ECorponet na dzien 15-07-2024");

    EXPECT_EQ(BajtyPliku(plikBanku), BajtyPliku(Fixture("transfers/eksport_bank.TXT")));
    EXPECT_EQ(BajtyPliku(plikHistorii), historiaPoEksporcie());
    EXPECT_EQ(BajtyPliku(plikPaczki), BajtyPliku(Fixture("transfers/eksport_paczka_zamknieta.dta")));
    EXPECT_EQ(BajtyPliku(faktura), BajtyPliku(Fixture("kolmar/Fz240700012_oznaczona.dat")));
    // Each folder holds only its final file, so no copy, temporary file or backup is left behind.
    EXPECT_EQ(wFolderze(QFileInfo(plikBanku).path()), QStringList{"FIRMA202407_03.TXT"});
    EXPECT_EQ(wFolderze(QFileInfo(plikPaczki).path()), QStringList{"Paczka202407_03.dta"});
    EXPECT_EQ(wFolderze(QFileInfo(faktura).path()), QStringList{"Fz240700012.dat"});
}

// The kind selected when the button is pressed decides every line, whatever kind the rows were added with.
TEST_F(EksportPaczkiTest, EveryKindWritesItsCodesBeneficiaryAndTitle) {
    const QString beneficjent = QString::fromUtf8("\"Hurtownia Żuraw|Spółka z o.o.|90-001 Łódź Długa 5\"");
    // "FV 7/2024" is 9 characters, padded with 96 spaces to 105. wTrzech cuts it into three
    // 35-character parts joined by '|'. Only Skarbowy and PodzielonaPlatnosc keep the title whole.
    const QString tytul = "FV 7/2024" + QString(96, ' ');
    const QString wTrzech = tytul.left(35) + '|' + tytul.mid(35, 35) + '|' + tytul.mid(70);
    const struct {
        RodzajPrzelewu rodzaj;
        const char* kod;
        QString beneficjent;
        const char* bankBeneficjenta;
        QString tytul;
        const char* klasyfikacja;
    } rodzaje[] = {
        {RodzajPrzelewu::Przelew, "110", beneficjent, "0", wTrzech, "\"51\""},
        {RodzajPrzelewu::Skarbowy, "114", beneficjent, "0", tytul, "\"71\""},
        {RodzajPrzelewu::Zus, "120", "\"ZUS\"", "60000002", wTrzech, "\"51\""},
        {RodzajPrzelewu::PodzielonaPlatnosc, "110", beneficjent, "0", tytul, "\"53\""},
        {RodzajPrzelewu::Zlecenie, "210", beneficjent, "0", wTrzech, "\"01\""},
    };
    for (const auto& r : rodzaje) {
        SCOPED_TRACE(r.kod + std::string(" ") + r.klasyfikacja);
        // An existing bank file would be refused as a duplicate number, so each kind starts
        // without the bank folder.
        QDir(QFileInfo(plikBanku).path()).removeRecursively();
        // The previous export closed the package file, so the open fixture is restored and shown
        // again.
        ZapiszPlik(plikPaczki, BajtyPliku(Fixture("transfers/eksport_paczka.dta")));
        pokaz();
        pytanie();
        // The rows were saved with code 110 and classification 51, so every other kind triggers
        // the question, and Tak accepts it.
        if (r.rodzaj != RodzajPrzelewu::Przelew) pytanieORodzaj().odpowiedz(Odpowiedz::Tak);
        ASSERT_TRUE(eksportuj(daneEksportu(r.rodzaj)).wyslana);
        const QByteArray plik = BajtyPliku(plikBanku);
        // Three transfers give three lines, each ending in a newline.
        EXPECT_EQ(plik.count('\n'), 3);
        const QStringList e = elementyLinii(plik, 0);
        // The line items used below are the code at 0, the beneficiary at 8, the beneficiary's
        // bank at 10, the title at 11 and the classification at 14.
        ASSERT_EQ(e.size(), 15);
        EXPECT_EQ(e[0], r.kod);
        EXPECT_EQ(e[8], r.beneficjent);
        EXPECT_EQ(e[10], r.bankBeneficjenta);
        EXPECT_EQ(e[11], '"' + r.tytul + '"');
        EXPECT_EQ(e[14], r.klasyfikacja);
    }
}

TEST_F(EksportPaczkiTest, CashDepositSelectedTouchesNothing) {
    const QMap<QString, QByteArray> przed = pliki();
    pytanie();
    // The first question is still scripted, and a cash deposit then sends nothing.
    EXPECT_FALSE(eksportuj(daneEksportu(RodzajPrzelewu::Wplata)).wyslana);
    EXPECT_EQ(pliki(), przed);
}

TEST_F(EksportPaczkiTest, KindOtherThanTheRowsAsksNamingKindAndRowAndNoChangesNothing) {
    const QMap<QString, QByteArray> przed = pliki();
    pytanie();
    // The message names the chosen kind, the first row that differs and how many rows differ: 3
    // here.
    okna.komunikat(QString::fromUtf8(
                       "Wybrany rodzaj przelewu \"ZUS\" ma kod 120 i klasyfikację 51.\n"
                       "Przelew nr 1 (Hurtownia Żuraw) zapisano z kodem \"110\" i klasyfikacją \"51\".\n"
                       "Przelewów zapisanych z innym rodzajem: 3.\n"
                       "Czy wysłać wszystkie przelewy paczki jako \"ZUS\" ?"))
        .ikona(Ikona::Pytanie)
        .przyciski(Przyciski::TakNie)
        .tytul("Rodzaj przelewu")
        .domyslny(2); // answered with its default
    EXPECT_FALSE(eksportuj(daneEksportu(RodzajPrzelewu::Zus)).wyslana);
    EXPECT_EQ(pliki(), przed);
}

// A refusal comes before anything is written, so every file stays as it was.
TEST_F(EksportPaczkiTest, RefusalsChangeNothing) {
    const struct {
        const char* opis;
        std::function<void(DaneEksportu&)> przygotuj;
        QString komunikat;
        QString tytul;
    } przypadki[] = {
        {"nothing shown",
         [](DaneEksportu& d) {
             d.paczka = nullptr;
             d.przelewy.clear();
         },
         "Paczka nie zawiera przelewów", "Zastanów się co chcesz zrobić !!"},
        {"closed package",
         [this](DaneEksportu& d) {
             // d.paczka points into widok, so this closes the package the export sees, and the
             // row's status agrees with it.
             widok.paczka->status = StatusPaczki::Zamknieta;
             d.przelewy[0][PaczkaStatus] = "Zamknieta";
         },
         "Paczka " + plikBanku + " już została zmknięta i przeniesiona do Ecoponet " + plikBanku +
             " już istnieje w w Ecorponet ",
         "Sprawdź numeracje paczek"},
        {"package closed in its file since it was shown",
         [this](DaneEksportu&) {
             // Only the file is closed, behind the view that was shown.
             QByteArray b = BajtyPliku(plikPaczki);
             ZapiszPlik(plikPaczki, b.replace("\"Otwarta\"", "\"Zamknieta\""));
         },
         "Paczka " + plikBanku + " już została zmknięta i przeniesiona do Ecoponet " + plikBanku +
             " już istnieje w w Ecorponet ",
         "Sprawdź numeracje paczek"},
        {"bank file in another letter case",
         [this](DaneEksportu&) {
             QDir(dane).mkdir("DoECorponet");
             // The name differs only in letter case, so the check for an existing bank file must
             // ignore case.
             ZapiszPlik(QDir(dane).filePath("DoECorponet/firma202407_03.txt"), "sent");
         },
         " Ten numer paczki " + QDir(dane).filePath("DoECorponet/firma202407_03.txt") +
             " już istnieje w systemie ",
         "Sprawdź numeracje paczek"},
        {"amount with grouping", [](DaneEksportu& d) { d.przelewy[1][PaczkaSplacono] = "12 345,00"; },
         QString::fromUtf8("Przelew nr 2 (Jan | Kowalski): kwota do zapłaty \"12 345,00\" nie jest kwotą."),
         "Paczka nie została przeniesiona"},
        {"account of 25 digits",
         [](DaneEksportu& d) { d.przelewy[2][PaczkaKonto] = "3333444455556666777788889"; },
         QString::fromUtf8(
             "Przelew nr 3 (Biuro Rachunkowe Ala): konto beneficjenta \"3333444455556666777788889\" "
             "nie ma 26 cyfr."),
         "Paczka nie została przeniesiona"},
        {"row of another package", [](DaneEksportu& d) { d.przelewy[2][PaczkaNrPaczki] = "04"; },
         QString::fromUtf8("Przelew nr 3 (Biuro Rachunkowe Ala): należy do paczki nr \"04\", a pokazana jest "
                           "paczka nr 03."),
         "Paczka nie została przeniesiona"},
        {"amount wider than the invoice marker",
         [](DaneEksportu& d) { d.przelewy[0][PaczkaSplacono] = "12345678,91"; },
         QString::fromUtf8(
             "Przelew nr 1 (Hurtownia Żuraw): kwota do zapłaty \"12345678,91\" nie mieści się w "
             "znaczniku zapłaty faktury Fz240700012.dat."),
         "Paczka nie została przeniesiona"},
        {"transfer added to the file since the package was shown",
         [this](DaneEksportu&) {
             const QByteArray b = BajtyPliku(plikPaczki);
             // The file's third line is appended again, so the file holds four records while three
             // were shown.
             ZapiszPlik(plikPaczki, b + b.split('\n')[2] + '\n');
         },
         "Plik paczki " + plikPaczki + " ma przelewów: 4, a pokazano: 3 - pokaż paczkę ponownie !",
         "Paczka nie została przeniesiona"},
        // Money leaves only for invoices that will be marked.
        {"invoice file missing", [this](DaneEksportu&) { QFile::remove(faktura); },
         NieDoOznaczenia.arg(QString::fromUtf8("Fz240700012.dat - brak pliku faktury")),
         "Paczka nie została przeniesiona"},
        {"invoice folder missing", [this](DaneEksportu&) { QDir(kolmar).removeRecursively(); },
         NieDoOznaczenia.arg(QString::fromUtf8("Fz240700012.dat - brak pliku faktury")),
         "Paczka nie została przeniesiona"},
        {"invoice with a cut line",
         [this](DaneEksportu&) {
             const QByteArray cala = BajtyPliku(Fixture("kolmar/Fz240700012.dat"));
             ZapiszPlik(faktura, cala.left(cala.size() - 8));
         },
         NieDoOznaczenia.arg(QString::fromUtf8("Fz240700012.dat - uszkodzona: Błąd nr 62 w linii 3 pliku ") +
                             QDir::toNativeSeparators(faktura) +
                             QStringLiteral(" - popraw plik w tej linii !")),
         "Paczka nie została przeniesiona"},
        {"invoice a link out of the Kolmar folder",
         [this](DaneEksportu&) {
             ZapiszPlik(QDir(gdzieIndziej.path()).filePath("Fz240700012.dat"),
                        BajtyPliku(Fixture("kolmar/Fz240700012.dat")));
             QFile::remove(faktura);
             // The invoice name becomes a link to a copy outside both folders, so marking it would
             // write outside them.
             ASSERT_TRUE(QFile::link(QDir(gdzieIndziej.path()).filePath("Fz240700012.dat"), faktura));
         },
         // The link is named, and where it leads.
         NieDoOznaczenia.arg(
             QString::fromUtf8("Fz240700012.dat - Plik ") + QDir::toNativeSeparators(faktura) +
             QStringLiteral(" prowadzi przez dowiązanie symboliczne poza folder danych i folder "
                            "Kolmar (do ") +
             QDir::toNativeSeparators(QDir(gdzieIndziej.path()).filePath("Fz240700012.dat")) +
             QStringLiteral("). Program nie zapisuje plików poza tymi folderami - zastąp dowiązanie "
                            "zwykłym plikiem albo folderem.")),
         "Paczka nie została przeniesiona"},
        {"a name that is no invoice's, never opened",
         [](DaneEksportu& d) { d.przelewy[0][PaczkaNrKolFakt] = "../Fz240700012.dat"; },
         NieDoOznaczenia.arg(QString::fromUtf8("../Fz240700012.dat - to nie jest nazwa pliku faktury")),
         "Paczka nie została przeniesiona"},
        {"Kolmar folder not known yet", [](DaneEksportu& d) { d.sciezkaKolmarDane.clear(); },
         QString::fromUtf8("Przelewy tej paczki płacą faktury Kolmaru, a program nie wie jeszcze, w którym "
                           "folderze są faktury firmy FIRMA.\nOtwórz okno \"Moja Firma\" (a gdy firma nie "
                           "ma w nim ścieżki do Kolmaru, wpisz ją), potem przenieś paczkę ponownie."),
         "Paczka nie została przeniesiona"},
        {"unsafe short name", [](DaneEksportu& d) { d.skrotFirmy = "../FIRMA"; },
         QString::fromUtf8(
             "Skrót firmy \"../FIRMA\" nie może nazywać pliku - popraw go w danych własnej firmy !"),
         "Błędny skrót firmy"},
    };
    // After each case, the package, the invoice and the bank folder are restored, so the next case
    // starts from the fixtures.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        pokaz();
        DaneEksportu d = daneEksportu();
        p.przygotuj(d);
        const QMap<QString, QByteArray> przed = pliki();
        pytanie();
        okna.komunikat(p.komunikat).ikona(Ikona::Krytyczna).przyciski(Przyciski::OK).tytul(p.tytul);
        EXPECT_FALSE(eksportuj(d).wyslana);
        EXPECT_EQ(pliki(), przed);
        ZapiszPlik(plikPaczki, BajtyPliku(Fixture("transfers/eksport_paczka.dta")));
        QDir().mkpath(QFileInfo(faktura).path());
        QFile::remove(faktura);
        ZapiszPlik(faktura, BajtyPliku(Fixture("kolmar/Fz240700012.dat")));
        QDir(QDir(dane).filePath("DoECorponet")).removeRecursively();
    }
}

// A package file damaged since it was shown was refused as "Błąd nr 62 w linii 12", naming neither the
// file nor the damaged line.
TEST_F(EksportPaczkiTest, PackageDamagedSinceItWasShownIsRefusedNamingItsFileAndLine) {
    const QByteArray cala = BajtyPliku(plikPaczki);
    const qsizetype drugi = cala.indexOf("\"Jan | Kowalski\"");
    const struct {
        const char* opis;
        QByteArray bajty;
        int linia;
    } przypadki[] = {
        {"quote inside a quoted text", cala.left(drugi + 4) + "\"Kowal\" " + cala.mid(drugi + 4), 2},
        {"last record cut", cala.left(cala.lastIndexOf(',')), 3},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZapiszPlik(plikPaczki, p.bajty);
        const QMap<QString, QByteArray> przed = pliki();
        pytanie();
        okna.komunikat(QStringLiteral("Błąd nr 62 w linii %1 pliku %2 - popraw plik w tej linii !")
                           .arg(p.linia)
                           .arg(QDir::toNativeSeparators(plikPaczki)))
            .przyciski(Przyciski::OK);
        EXPECT_FALSE(eksportuj(daneEksportu()).wyslana);
        EXPECT_EQ(pliki(), przed);
    }
}

TEST_F(EksportPaczkiTest, CancelOnTheFirstQuestionEndsBeforeAnything) {
    const QMap<QString, QByteArray> przed = pliki();
    // Cancel ends the export so early that not even the DoECorponet folder is created.
    pytanie().odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(eksportuj(daneEksportu()).wyslana);
    EXPECT_EQ(pliki(), przed);
    EXPECT_FALSE(QDir(dane).exists("DoECorponet"));
}

// A history that cannot take the records is found before the bank file is written, not after: damage
// anywhere in it, an amount paid the list cannot count too, since records behind it would never be listed.
// The box names the file and the damaged line, with no step number beside it.
TEST_F(EksportPaczkiTest, ADamagedHistoryRefusesTheExportBeforeAnythingNamingItsLine) {
    const QByteArray historia = BajtyPliku(plikHistorii);
    QList<HistoriaUszkodzona> przypadki = HistorieUszkodzoneWysoko() + HistorieZNieczytelnaKwota();
    przypadki.append({"entry cut by the end", historia.left(historia.size() - 9), 10, historia});
    for (const HistoriaUszkodzona& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZapiszPlik(plikHistorii, p.dane);
        const QMap<QString, QByteArray> przed = pliki();
        const int numer = p.linia == 10 ? NrBledu::KoniecPliku : NrBledu::NiezgodnyTyp;
        pytanie();
        okna.komunikat(*OdmowaUszkodzonejHistorii(BladOdczytu(numer, p.linia, plikHistorii)))
            .ikona(Ikona::Krytyczna)
            .tytul("Paczka nie została przeniesiona");
        EXPECT_FALSE(eksportuj(daneEksportu()).wyslana);
        EXPECT_EQ(pliki(), przed);
        ASSERT_FALSE(okna.pokazane().empty());
        // The line is named once only.
        EXPECT_EQ(okna.pokazane().back().tresc().count(" w linii "), 1);
    }
}

// The bank's program is pointed at the data folder's DoECorponet; one that leads elsewhere through a link
// would take the bank file out of the program's folders, on any disk.
TEST_F(EksportPaczkiTest, ADoECorponetLinkedOutOfTheDataFolderIsRefusedBeforeAnything) {
    QTemporaryDir bank;
    // DoECorponet is made a link to another temporary folder, and afterwards that folder must stay
    // empty.
    ASSERT_TRUE(QFile::link(bank.path(), QDir(dane).filePath("DoECorponet")));
    const QMap<QString, QByteArray> przed = pliki();
    pytanie();
    // The folder is named, and where it leads.
    okna.komunikatZawierajacy(QDir::toNativeSeparators(QDir(dane).filePath("DoECorponet")) +
                              QStringLiteral(" jest dowiązaniem symbolicznym do ") + bank.path());
    EXPECT_FALSE(eksportuj(daneEksportu()).wyslana);
    EXPECT_EQ(pliki(), przed);
    EXPECT_EQ(wFolderze(bank.path()), QStringList{});
}

// Whatever write fails, the bank gets nothing and every file is as before: a second try starts afresh.
TEST_F(EksportPaczkiTest, AFailureAnywhereSendsNothingAndLeavesEveryFileAsItWas) {
    // Every failure message ends with this sentence, saying the bank got nothing.
    const QString Nic = QStringLiteral("\nPaczki nie przeniesiono: nic nie trafiło do banku.");
    const struct {
        const char* opis;
        KrokZapisu krok;
        const char* plik;
        QString komunikat;
    } przypadki[] = {
        {"the journal", KrokZapisu::Zapis, "Tramel.dziennik",
         TekstPelnegoDysku(SciezkaDziennika(dane)) + Nic},
        {"the bank file's copy", KrokZapisu::Oproznienie, "FIRMA202407_03.TXT.tmp",
         TekstPelnegoDysku(QDir(dane).filePath("FIRMA202407_03.TXT.tmp")) + Nic},
        {"the history", KrokZapisu::Zapis, "FIRMA.dat", TekstPelnegoDysku(plikHistorii) + Nic},
        {"the package", KrokZapisu::Zapis, "Paczka202407_03.dta", TekstPelnegoDysku(plikPaczki) + Nic},
        {"the invoice", KrokZapisu::Zatwierdzenie, "Fz240700012.dat", TekstBrakuDostepu(faktura) + Nic},
        {"the bank file's name", KrokZapisu::Przeniesienie, "FIRMA202407_03.TXT",
         TekstBrakuDostepu(plikBanku) + Nic},
    };
    // Without a history file the export must create one, and a failure must then remove it again.
    for (const bool bezHistorii : {false, true}) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(p.opis) + (bezHistorii ? ", no history file yet" : ""));
            if (bezHistorii) QFile::remove(plikHistorii);
            const QMap<QString, QByteArray> przed = pliki();
            {
                // Exactly one step fails. The braces end awaria before the files are compared.
                AwariaPlikow awaria({p.krok}, {p.plik});
                pytanie();
                okna.komunikat(p.komunikat).przyciski(Przyciski::OK).tytul("Tramel");
                EXPECT_FALSE(eksportuj(daneEksportu()).wyslana);
                EXPECT_EQ(awaria.nieudanych(), 1);
            }
            EXPECT_EQ(pliki(), przed);
        }
    }
}

// The bank may import a file the moment it appears: its file appears only once the history, the package
// and the invoice are written, never before.
TEST_F(EksportPaczkiTest, TheBankFileAppearsOnlyOnceEveryOtherFileIsWritten) {
    QMap<QString, QByteArray> gdyPojawilSie;
    {
        // This watcher never fails a step. It records every file at the moment the bank file would
        // get its name.
        AwariaPlikow podglad([&](KrokZapisu krok, const QString& nazwa) {
            if (krok == KrokZapisu::Przeniesienie && nazwa == "FIRMA202407_03.TXT") gdyPojawilSie = pliki();
            return false;
        });
        pytanie();
        const EksportPaczki::Wynik w = eksportuj(daneEksportu());
        ASSERT_TRUE(w.wyslana);
        EXPECT_EQ(w.komunikat->tresc, Przeniesiona);
    }
    EXPECT_EQ(gdyPojawilSie.value("dane/FIRMA.dat"), historiaPoEksporcie());
    EXPECT_EQ(gdyPojawilSie.value("dane/Paczki/Paczka202407_03.dta"),
              BajtyPliku(Fixture("transfers/eksport_paczka_zamknieta.dta")));
    EXPECT_EQ(gdyPojawilSie.value("kolmar/FIRMA/FAKTURY/Fz240700012.dat"), BajtyPliku(faktura));
    EXPECT_NE(BajtyPliku(faktura), BajtyPliku(Fixture("kolmar/Fz240700012.dat")));
    // At that moment the history, the package and the invoice are already final, and the bank file
    // does not exist yet.
    EXPECT_FALSE(gdyPojawilSie.contains("dane/DoECorponet/FIRMA202407_03.TXT"));
}

// A take-back that cannot be made now (the package cannot be put back: the disk is full) keeps the journal;
// the user is told, and the next start takes the export back.
TEST_F(EksportPaczkiTest, ATakeBackThatFailsIsLeftToTheNextStart) {
    // The next start knows the Kolmar folder only from the own company's record.
    RekordMojejFirmy firma;
    firma[FirmaNr] = NumerFirmy(1);
    firma[FirmaSkrot] = "FIRMA";
    firma[FirmaSciezkaKolmar] = kolmar;
    // Written before the snapshot, so the record is part of the files expected afterwards.
    ZapiszFirmy(QDir(dane).filePath(NazwaPlikuMojejFirmy), {firma});
    const QMap<QString, QByteArray> przed = pliki();
    {
        // The invoice fails; every rewrite after it fails too, as on a disk that has just become full.
        bool pelny = false;
        // The invoice commit fails, and every Zapis step after it fails as well, so the package
        // cannot be put back.
        AwariaPlikow pelnyDysk([&](KrokZapisu krok, const QString& nazwa) {
            const bool faktura = krok == KrokZapisu::Zatwierdzenie && nazwa == "Fz240700012.dat";
            if (faktura) pelny = true;
            return faktura || (pelny && krok == KrokZapisu::Zapis);
        });
        pytanie();
        // The user is told that the journal is kept.
        okna.komunikatZawierajacy("Dziennik operacji").przyciski(Przyciski::OK);
        EXPECT_FALSE(eksportuj(daneEksportu()).wyslana);
    }
    EXPECT_TRUE(QFileInfo::exists(SciezkaDziennika(dane)));
    EXPECT_FALSE(QFileInfo::exists(plikBanku));
    // The next start rolls the export back, and every file then matches the snapshot.
    EXPECT_EQ(DokonczPrzerwanaOperacje(dane).stan, StanDokonczenia::Cofnieta);
    EXPECT_EQ(pliki(), przed);
}

// Two exports of one number must never overwrite each other's bank file.
TEST_F(EksportPaczkiTest, NameTakenWhileTheBankFileIsWrittenIsNeverReplaced) {
    const QByteArray obcy = "written by another export";
    AwariaPlikow inny([&](KrokZapisu krok, const QString& nazwa) {
        // Another bank file with the same name appears just as this export renames its copy.
        if (krok == KrokZapisu::Przeniesienie && nazwa == "FIRMA202407_03.TXT") ZapiszPlik(plikBanku, obcy);
        return false;
    });
    QDir(dane).mkdir("DoECorponet");
    pytanie();
    okna.komunikat(QStringLiteral(" Ten numer paczki ") + plikBanku +
                   " już istnieje w systemie \nPaczki nie przeniesiono: nic nie trafiło do banku.");
    EXPECT_FALSE(eksportuj(daneEksportu()).wyslana);
    // The other file survives, and history, package and invoice are back to their fixtures.
    EXPECT_EQ(BajtyPliku(plikBanku), obcy);
    EXPECT_EQ(wFolderze(QFileInfo(plikBanku).path()), QStringList{"FIRMA202407_03.TXT"});
    EXPECT_EQ(BajtyPliku(plikHistorii), BajtyPliku(Fixture("transfers/historia_wydruki.dat")));
    EXPECT_EQ(BajtyPliku(plikPaczki), BajtyPliku(Fixture("transfers/eksport_paczka.dta")));
    EXPECT_EQ(BajtyPliku(faktura), BajtyPliku(Fixture("kolmar/Fz240700012.dat")));
}

// A package paying one invoice in two rows (part of it, then the rest) went out, and the second row's
// marking was then refused as a change the operation had not made; the invoice kept the first row's
// marker. The invoice is marked once, with the marker of the last row.
TEST_F(EksportPaczkiTest, AnInvoicePaidByTwoRowsIsMarkedOnceWithTheLastRowsMarker) {
    DaneEksportu d = daneEksportu();
    ASSERT_EQ(d.przelewy[0][PaczkaNrKolFakt], "Fz240700012.dat");
    // Row 0 pays 100,00 and a copy of it pays the remaining 23,45 of the same invoice.
    d.przelewy[0][PaczkaSplacono] = "100,00";
    TekstyRekorduPaczki reszta = d.przelewy[0];
    reszta[PaczkaSplacono] = "23,45";
    d.przelewy.insert(1, reszta);
    // The package's file holds the rows shown.
    QList<RekordPaczki> rekordy;
    for (const TekstyRekorduPaczki& t : d.przelewy)
        rekordy.append(RekordZTekstow(t));
    // The file must hold the rows shown, or the count check would refuse the export.
    ZapiszPlik(plikPaczki, ZlozPaczke(rekordy));
    pytanie();
    const EksportPaczki::Wynik w = eksportuj(d);
    ASSERT_TRUE(w.wyslana);
    EXPECT_EQ(w.komunikat->tresc, Przeniesiona);
    // The marker carries package 3, the last row's 2345 grosz and the export date.
    EXPECT_EQ(CzytajFaktureZakupu(faktura).naglowek->tekst(NaglowekZnacznik),
              ZlozZnacznikPlatnosci(3, 2345, QDate(2024, 7, 15)));
    // A successful export removes its journal, and four rows give four bank lines.
    EXPECT_FALSE(QFileInfo::exists(SciezkaDziennika(dane)));
    EXPECT_EQ(BajtyPliku(plikBanku).count('\n'), 4);
}
} // namespace
