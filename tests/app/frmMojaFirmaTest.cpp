#include "app/frmMojaFirma.h"
#include "app/frmPrzelewA.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/TestOkna.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {
const QString BlednySkrot =
    "Skrót nazwy firmy nazywa pliki historii i eksportu: nie może być pusty, nie może być kropką ani "
    "dwiema kropkami i nie może zawierać znaków \\ / : * ? < > | ani znaków sterujących";

QByteArray Bajty(const QString& sciezka) {
    return BajtyPliku(sciezka);
}

QString Konto(int rekord, int konto) {
    return QString::number(rekord) + QString::number(konto) + QString(24, '0');
}

class frmMojaFirmaTest : public TestOkna<frmMojaFirma> {
  protected:
    QString plik() const { return katalog.filePath("MojaFirma.txt"); }
    void zapisz(const QByteArray& dane, const QString& nazwa = "MojaFirma.txt") const {
        TestOkna::zapisz(nazwa, dane);
    }
    void wgraj(const QString& fixture) const { zapisz(Bajty(Fixture("app/" + fixture))); }
    QByteArray oczekiwane(const QString& fixture) const { return Bajty(Fixture("app/" + fixture)); }

    frmMojaFirma& otworz() { return pokaz(); }
    QString tekst(const QString& nazwa) { return pole(nazwa).text(); }
    QString liczba() { return kontrolka<QLabel>("lbOstatni").text(); }
};

TEST_F(frmMojaFirmaTest, CaptionsAndLabelsAreTheProgramsOwn) {
    wgraj("frmMojaFirma_trzy.txt");
    frmMojaFirma& okno = otworz();
    EXPECT_EQ(okno.windowTitle(), "Tramel-MojaFirma");
    const std::pair<const char*, const char*> przyciski[] = {
        {"cmdWstecz", "<-"},
        {"cmdNext", "->"},
        {"cmdZnajdź", "z&Najdź"},
        {"cmdDodaj", "&Dodaj"},
        {"cmdUsuń", "&Usuń"},
        {"cmdZmianyM", "&Zapisz Zmiany"},
        {"cmdKoniecM", "&Koniec-wstaw"},
        {"Konto1", "Konto1"},
        {"Option2", "Konto2"},
        {"Option3", "Konto3"},
    };
    for (const auto& [nazwa, napis] : przyciski)
        EXPECT_EQ(kontrolka<QAbstractButton>(nazwa).text(), napis) << nazwa;
    EXPECT_EQ(kontrolka<QLabel>("lbKatalog").text(), "od  1 .... do ");
    QStringList etykiety;
    for (const QLabel* l : okno.findChildren<QLabel*>())
        etykiety << l->text();
    for (const char* e : {"Skrót", "Nazwa 1", "Nazwa 2", "Kod", "Adres", "Ulica", "Numer domu", "Konto 1",
                          "Konto 2", "Konto 3", "Konto 4", "Mikro podatkowy", "Typ Ident", "Nip   Pes",
                          "Ścieżka do Kolmar", "Ściezka do Przelewów"})
        EXPECT_TRUE(etykiety.contains(e)) << e;
    EXPECT_EQ(okno.findChild<QWidget*>("frMojaFirma")->property("title").toString(), "Skrót  własnej Firmy");
}

TEST_F(frmMojaFirmaTest, LoadShowsTheFirstRecordAndMakesItCurrent) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    EXPECT_EQ(tekst("txtNrIdM"), " 1");
    EXPECT_EQ(tekst("txtSkrótM"), "ABC");
    EXPECT_EQ(kontrolka<QLabel>("lbNazwaFirmyM").text(), "abc");
    EXPECT_EQ(tekst("txtNazwa2M"), "Spółka");
    EXPECT_EQ(tekst("txtKODM"), "00-950");
    // A six-character code outside the table empties the town; the stored town must come after it.
    EXPECT_EQ(tekst("txtAdresM"), "Warszawa");
    EXPECT_EQ(tekst("txtKontoM(3)"), Konto(1, 4));
    EXPECT_EQ(tekst("txtSciezkaDoEcorponet"), "/eco/abc");
    EXPECT_EQ(liczba(), "3");

    const StanWspolny& zm = Zm();
    EXPECT_EQ(zm.PlikMojaFirma, plik());
    EXPECT_EQ(zm.NrFirmy, " 1");
    EXPECT_EQ(zm.SkrotFirmy, "ABC");
    EXPECT_EQ(zm.NazwaFirmy2, "Spółka");
    EXPECT_EQ(zm.MiejscowoscFirmy, "Warszawa");
    EXPECT_EQ(zm.KontoFirmy, Konto(1, 1));
    EXPECT_EQ(zm.KontoFirmy3, Konto(1, 3));
    EXPECT_EQ(zm.KontoFirmy4, Konto(1, 4));
    EXPECT_EQ(zm.TypIdentyfikatora, "N");
    EXPECT_EQ(zm.NipPesel, "1234563218");
    EXPECT_EQ(zm.FolderEksportu, "/eco/abc");
    EXPECT_EQ(zm.SciezkaKolmarZPliku, "/kolmar/abc");
    EXPECT_EQ(zm.SciezkaKolmar, "/kolmar/abc");
    EXPECT_EQ(zm.SciezkaKolmarDane, "/kolmar/abc");
    EXPECT_EQ(zm.FolderFirmyKolmar, "ABC"); // the short name as every file name takes it
    // The user's first keys go into the first data box.
    EXPECT_EQ(RejestrOkien::Okno<frmMojaFirma>().focusWidget(), &pole("txtSkrótM"));
}

TEST_F(frmMojaFirmaTest, MissingFileIsCreatedFromTheShortNameAsked) {
    okna.zapytanie(" Podaj skrót nazwy swojej firmy ")
        .tytul("Brak nazwy własnej firmy")
        .domyslne("")
        .wpisz("Dorno Łódź");
    otworz();
    EXPECT_EQ(Bajty(plik()), oczekiwane("frmMojaFirma_utworzona.txt"));
    EXPECT_EQ(tekst("txtSkrótM"), "DORNO ŁÓDŹ");
    EXPECT_EQ(liczba(), "1");
    EXPECT_EQ(Zm().NrFirmy, " 1");
}

TEST_F(frmMojaFirmaTest, ShortNameThatCannotNameAFileIsAskedAgainAndNeverCreated) {
    for (const QString zly :
         {"", ".", "..", "a/b", "a\\b", "c:d", "a*b", "a?b", "a<b", "a>b", "a|b", "a\tb"}) {
        SCOPED_TRACE(zly.toStdString());
        okna.zapytanie(" Podaj skrót nazwy swojej firmy ").wpisz(zly);
        okna.komunikat(BlednySkrot).ikona(Ikona::Wykrzyknik).tytul("Błędny skrót firmy");
        okna.zapytanie(" Podaj skrót nazwy swojej firmy ").anuluj();
        okna.komunikat("Nie podano skrótu nazwy firmy - plik MojaFirma.txt nie został utworzony")
            .ikona(Ikona::Informacja)
            .tytul("Tramel");
        otworz();
        okna.sprawdzWszystkie();
        EXPECT_FALSE(QFile::exists(plik()));
        EXPECT_EQ(liczba(), "0");
        RejestrOkien::ZwolnijWszystkie();
    }
}

TEST_F(frmMojaFirmaTest, EmptyFileShowsNothingAndBrowsingFindsNothing) {
    zapisz({});
    otworz();
    EXPECT_EQ(liczba(), "0");
    EXPECT_EQ(Zm().NrFirmy, "1");
    kliknij("cmdNext");
    kliknij("cmdWstecz");
    EXPECT_EQ(tekst("txtNrIdM"), "");
    EXPECT_EQ(tekst("txtSkrótM"), "");
}

TEST_F(frmMojaFirmaTest, BrowsingWrapsAroundBothWays) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    const std::pair<const char*, const char*> kroki[] = {
        {"cmdNext", " 2"}, {"cmdNext", " 3"}, {"cmdNext", " 1"}, {"cmdWstecz", " 3"}, {"cmdWstecz", " 2"},
    };
    for (const auto& [przycisk, numer] : kroki) {
        kliknij(przycisk);
        EXPECT_EQ(tekst("txtNrIdM"), numer) << przycisk;
        EXPECT_EQ(Zm().NrFirmy, numer) << przycisk;
    }
    EXPECT_EQ(tekst("txtSkrótM"), "DORNO");
    EXPECT_EQ(Zm().SkrotFirmy, "DORNO");
    EXPECT_EQ(liczba(), "3");
}

// A record number at the ends of the int range was stepped past them by next and back.
TEST_F(frmMojaFirmaTest, BrowsingFromARecordNumberAtTheEndsOfTheRangeWrapsAround) {
    const QByteArray trzy = oczekiwane("frmMojaFirma_trzy.txt");
    const std::pair<const char*, const char*> przypadki[] = {{"cmdNext", " 2147483647"},
                                                             {"cmdWstecz", " -2147483648"}};
    for (const auto& [przycisk, numer] : przypadki) {
        SCOPED_TRACE(przycisk);
        zapisz(QByteArray(trzy).replace("\" 2\"", QByteArray("\"") + numer + "\""));
        otworz();
        okna.zapytanie("Wprowadź szukany Skrót nazwy").wpisz("dorno");
        kliknij("cmdZnajdź");
        ASSERT_EQ(tekst("txtNrIdM"), numer);
        kliknij(przycisk);
        EXPECT_EQ(tekst("txtNrIdM"), QString(przycisk) == "cmdNext" ? " 1" : " 3");
        RejestrOkien::ZwolnijWszystkie();
    }
}

TEST_F(frmMojaFirmaTest, ShownTownWinsOverThePostalCodeLookUp) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    kliknij("cmdNext");
    EXPECT_EQ(tekst("txtKODM"), "32-400"); // in the table as Myślenice
    EXPECT_EQ(tekst("txtAdresM"), "Myślenice-Zarabie");
}

TEST_F(frmMojaFirmaTest, FindShowsTheFirstRecordWithTheShortNameInAnyCase) {
    wgraj("frmMojaFirma_trzy.txt");
    struct Przypadek {
        std::optional<QString> odpowiedz; // nullopt: Cancel
        const char* pokazany;
        bool brak;
    };
    const Przypadek przypadki[] = {
        {"abc", " 1", false}, {"ABC", " 1", false}, {"xyz", " 2", true}, {"", " 2", false}, {{}, " 2", false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.odpowiedz.value_or("<Anuluj>").toStdString());
        RejestrOkien::ZwolnijWszystkie();
        otworz();
        kliknij("cmdNext");
        OczekiwaneOkno& pytanie =
            okna.zapytanie("Wprowadź szukany Skrót nazwy").tytul("Poszukiwanie rekordu");
        if (p.odpowiedz)
            pytanie.domyslne("").wpisz(*p.odpowiedz);
        else
            pytanie.anuluj();
        if (p.brak)
            okna.komunikat("Nie znaleziono rekordu o tym skrócie").ikona(Ikona::Wykrzyknik).tytul("Tramel");
        kliknij("cmdZnajdź");
        okna.sprawdzWszystkie();
        EXPECT_EQ(tekst("txtNrIdM"), p.pokazany);
        EXPECT_EQ(Zm().NrFirmy, p.pokazany);
    }
}

TEST_F(frmMojaFirmaTest, AddAppendsNowyWithTheLastFoldersAndShowsIt) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    okna.komunikat("Dodaj nowy rekord i kliknij Zapisz Zmiany")
        .ikona(Ikona::Brak)
        .przyciski(Przyciski::OKAnuluj)
        .tytul("Dodaj rekord")
        .odpowiedz(Odpowiedz::OK);
    kliknij("cmdDodaj");
    EXPECT_EQ(Bajty(plik()), oczekiwane("frmMojaFirma_po_dodaniu.txt"));
    EXPECT_EQ(liczba(), "4");
    EXPECT_EQ(tekst("txtNrIdM"), " 4");
    EXPECT_EQ(tekst("txtSkrótM"), "NOWY 4");
    EXPECT_EQ(tekst("txtNazwaM"), "");
    EXPECT_EQ(tekst("txtKontoM(0)"), "");
    EXPECT_EQ(tekst("txtSciezkaDoKolmar"), "/kolmar/abc3");
    EXPECT_EQ(Zm().NrFirmy, " 4");
}

TEST_F(frmMojaFirmaTest, AddCancelledChangesNothing) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    kliknij("cmdNext");
    okna.komunikat("Dodaj nowy rekord i kliknij Zapisz Zmiany").anuluj();
    kliknij("cmdDodaj");
    EXPECT_EQ(Bajty(plik()), oczekiwane("frmMojaFirma_trzy.txt"));
    EXPECT_EQ(liczba(), "3");
    EXPECT_EQ(tekst("txtNrIdM"), " 2");
}

TEST_F(frmMojaFirmaTest, DeleteRemovesEveryRecordWithTheShortNameInAnyCase) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    okna.komunikat("Czy naprawdę chcesz usunąć ten rekord ?")
        .ikona(Ikona::Brak)
        .przyciski(Przyciski::OKAnuluj)
        .tytul("Usuwa rekord")
        .odpowiedz(Odpowiedz::OK);
    kliknij("cmdUsuń");
    EXPECT_EQ(Bajty(plik()), oczekiwane("frmMojaFirma_po_usunieciu.txt"));
    EXPECT_EQ(liczba(), "1");
    EXPECT_EQ(tekst("txtNrIdM"), " 1");
    EXPECT_EQ(tekst("txtSkrótM"), "DORNO");
}

TEST_F(frmMojaFirmaTest, DeleteCancelledKeepsTheFileAndShowsTheFirstRecord) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    kliknij("cmdNext");
    okna.komunikat("Czy naprawdę chcesz usunąć ten rekord ?").anuluj();
    kliknij("cmdUsuń");
    EXPECT_EQ(Bajty(plik()), oczekiwane("frmMojaFirma_trzy.txt"));
    EXPECT_EQ(liczba(), "3");
    EXPECT_EQ(tekst("txtNrIdM"), " 1");
}

TEST_F(frmMojaFirmaTest, DeletingTheLastRecordLeavesEmptyBoxesAndCountZero) {
    wgraj("frmMojaFirma_po_usunieciu.txt");
    otworz();
    okna.komunikat("Czy naprawdę chcesz usunąć ten rekord ?").odpowiedz(Odpowiedz::OK);
    kliknij("cmdUsuń");
    EXPECT_EQ(Bajty(plik()), QByteArray());
    EXPECT_EQ(liczba(), "0");
    for (const char* nazwa : {"txtNrIdM", "txtSkrótM", "txtNazwaM", "txtAdresM", "txtKontoM(0)", "txtNIPpes"})
        EXPECT_EQ(tekst(nazwa), "") << nazwa;
}

TEST_F(frmMojaFirmaTest, SaveReplacesTheShownRecordWithQuotesReplacedAndShortNameAsTyped) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    kliknij("cmdNext");
    pole("txtSkrótM").setText("dorno-2");
    pole("txtNazwaM").setText("Hurtownia \"Dorno\"");
    pole("txtKODM").setText("32-410"); // fills the town from the table
    pole("txtUlicaM").setText("Żwirki i \"Wigury\"");
    pole("txtKontoM(2)").setText("33333333333333333333333333");
    okna.komunikat("Zmiany zostały wprowadzone")
        .ikona(Ikona::Wykrzyknik)
        .przyciski(Przyciski::OK)
        .tytul("Tramel");
    kliknij("cmdZmianyM");
    EXPECT_EQ(Bajty(plik()), oczekiwane("frmMojaFirma_po_zapisie.txt"));
    EXPECT_EQ(tekst("txtNazwaM"), "Hurtownia ''Dorno''");
    EXPECT_EQ(tekst("txtSkrótM"), "DORNO-2");
    EXPECT_EQ(Zm().SkrotFirmy, "DORNO-2");
    EXPECT_EQ(Zm().NazwaFirmy1, "Hurtownia ''Dorno''");
    EXPECT_EQ(Zm().MiejscowoscFirmy, "Dobczyce");
    EXPECT_EQ(Zm().NrFirmy, " 2");
}

// On a full disk the save said "Zmiany zostały wprowadzone" and left MojaFirma.txt empty.
TEST_F(frmMojaFirmaTest, SaveOnAFullDiskIsReportedAndLeavesTheFileAsItWas) {
    SprawdzNaPelnychDyskach(katalog.path(), "MojaFirma.txt", oczekiwane("frmMojaFirma_trzy.txt"),
                            [&](const PelnyDysk& dysk) {
                                Zm().SciezkaDanych = dysk.folder;
                                otworz();
                                pole("txtNazwaM").setText("Nowa nazwa, która się nie zmieści");
                                const std::shared_ptr<void> pelny = dysk.zapelnij();
                                okna.komunikat(TekstPelnegoDysku(QDir(dysk.folder).filePath("MojaFirma.txt")))
                                    .ikona(Ikona::Brak)
                                    .tytul("Tramel");
                                kliknij("cmdZmianyM");
                                okna.sprawdzWszystkie();
                                RejestrOkien::ZwolnijWszystkie();
                            });
}

TEST_F(frmMojaFirmaTest, SaveWithoutTheShownRecordInTheFileWritesNothing) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    kliknij("cmdWstecz");
    wgraj("frmMojaFirma_po_usunieciu.txt"); // the file changed behind the window: no record " 3"
    okna.komunikat("Nie znaleziono rekordu firmy - zmian nie zapisano")
        .ikona(Ikona::Krytyczna)
        .tytul("Tramel");
    kliknij("cmdZmianyM");
    EXPECT_EQ(Bajty(plik()), oczekiwane("frmMojaFirma_po_usunieciu.txt"));
}

TEST_F(frmMojaFirmaTest, SaveRefusesAShortNameThatCannotNameAFile) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    for (const QString zly : {"", "..", "a/b", "c:d", "a\nb"}) {
        SCOPED_TRACE(zly.toStdString());
        pole("txtSkrótM").setText(zly);
        okna.komunikat(BlednySkrot).ikona(Ikona::Wykrzyknik).tytul("Błędny skrót firmy");
        kliknij("cmdZmianyM");
        okna.sprawdzWszystkie();
        EXPECT_EQ(Bajty(plik()), oczekiwane("frmMojaFirma_trzy.txt"));
    }
}

TEST_F(frmMojaFirmaTest, SixCharacterPostalCodeFillsTheTown) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    const std::pair<const char*, const char*> przypadki[] = {
        {"32-040", "Rzeszotary"}, // the later of two rows wins
        {"99-999", ""},
        {"32-40", "Warszawa"},
        {"32-4000", "Warszawa"},
    };
    for (const auto& [kod, miasto] : przypadki) {
        pole("txtAdresM").setText("Warszawa");
        pole("txtKODM").setText(kod);
        EXPECT_EQ(tekst("txtAdresM"), miasto) << kod;
    }
}

TEST_F(frmMojaFirmaTest, EnterInPostalCodeMovesToTheTownAndIsDropped) {
    wgraj("frmMojaFirma_trzy.txt");
    frmMojaFirma& okno = otworz();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    PoleTekstowe& kod = pole("txtKODM");
    kod.setFocus();
    QSignalSpy enter(&kod, &QLineEdit::returnPressed);
    QTest::keyClick(&kod, Qt::Key_Return);
    EXPECT_TRUE(pole("txtAdresM").hasFocus());
    EXPECT_EQ(enter.count(), 0);
    EXPECT_EQ(kod.text(), "00-950");
}

TEST_F(frmMojaFirmaTest, OptionButtonsChooseTheDebitAccountForEveryRecordShown) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    EXPECT_TRUE(kontrolka<QAbstractButton>("Konto1").isChecked());
    const std::tuple<const char*, int> opcje[] = {{"Option2", 1}, {"Option3", 2}, {"Konto1", 0}};
    for (const auto& [opcja, numer] : opcje) {
        kliknij(opcja);
        EXPECT_EQ(Zm().WybraneKonto, numer) << opcja;
        EXPECT_EQ(Zm().KontoFirmy, Konto(1, numer + 1)) << opcja;
    }
    kliknij("Option3");
    kliknij("cmdNext");
    EXPECT_EQ(Zm().KontoFirmy, Konto(2, 3));
}

TEST_F(frmMojaFirmaTest, IdentifierBoxesSetTheSharedValuesOnEveryChange) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    pole("txtidn").setText("P");
    pole("txtNIPpes").setText("85010112345");
    EXPECT_EQ(Zm().TypIdentyfikatora, "P");
    EXPECT_EQ(Zm().NipPesel, "85010112345");
}

TEST_F(frmMojaFirmaTest, KoniecWstawMakesTheShownCompanyCurrentWithTheChosenAccount) {
    wgraj("frmMojaFirma_trzy.txt");
    for (const auto& [opcja, numer] :
         std::initializer_list<std::tuple<const char*, int>>{{"Konto1", 1}, {"Option2", 2}, {"Option3", 3}}) {
        SCOPED_TRACE(opcja);
        frmMojaFirma& okno = otworz();
        kliknij("cmdNext");
        kliknij(opcja);
        // Upper-cased: the short name names the company's files, and Linux names are case-sensitive.
        pole("txtSkrótM").setText("Dorno");
        kliknij("cmdKoniecM");
        const StanWspolny& zm = Zm();
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(zm.KontoFirmy, Konto(2, numer));
        EXPECT_EQ(zm.SkrotFirmy, "DORNO");
        EXPECT_EQ(zm.NipPesel, "85010112345");
        EXPECT_EQ(zm.TypIdentyfikatora, "R");
        EXPECT_EQ(zm.NadawcaOpis, "Dorno Sp. z o.o.|Hurtownia|32-400 Myślenice-Zarabie Żwirki 12a");
        // The load took these from the first record; the chosen company must bring its own.
        EXPECT_EQ(zm.SciezkaKolmar, "/kolmar/dorno");
        EXPECT_EQ(zm.SciezkaKolmarDane, "/kolmar/dorno");
        EXPECT_EQ(zm.FolderFirmyKolmar, "DORNO");
        EXPECT_EQ(zm.FolderEksportu, "/eco/dorno");
        RejestrOkien::ZwolnijWszystkie();
        ZerujStan();
        Zm().SciezkaDanych = katalog.path();
    }
}

TEST_F(frmMojaFirmaTest, KoniecWstawBuildsTheSenderFromNamesAndAddress) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    kliknij("cmdKoniecM");
    EXPECT_EQ(Zm().NadawcaOpis, "ABC|Spółka|00-950 Warszawa Długa 5");
    EXPECT_EQ(Zm().SkrotFirmy, "ABC");
}

TEST_F(frmMojaFirmaTest, KoniecWstawRefusesAShortNameThatCannotNameAFile) {
    wgraj("frmMojaFirma_trzy.txt");
    frmMojaFirma& okno = otworz();
    pole("txtSkrótM").setText("../abc");
    okna.komunikat(BlednySkrot).ikona(Ikona::Wykrzyknik).tytul("Błędny skrót firmy");
    kliknij("cmdKoniecM");
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(Zm().SkrotFirmy, "ABC");
    EXPECT_EQ(Zm().NadawcaOpis, "");
}

TEST_F(frmMojaFirmaTest, OpeningEndsTheMainWindowsLoginAndKoniecWstawWritesItsCard) {
    wgraj("frmMojaFirma_trzy.txt");
    zapisz(QByteArray("\"tajne\",\"") + katalog.path().toUtf8() +
               "\",\"A\",\"\",\"1\",\"1\",\"F-ra nr.\"\r\n",
           "instalka.dat");
    frmPrzelewA& glowne = RejestrOkien::Okno<frmPrzelewA>();
    const char* logowanie[] = {"WprHasla", "txtHasło", "cmdZatwierdz"};
    for (const char* nazwa : logowanie)
        ASSERT_FALSE(glowne.findChild<QWidget*>(nazwa)->isHidden()) << nazwa;
    otworz();
    for (const char* nazwa : logowanie)
        EXPECT_TRUE(glowne.findChild<QWidget*>(nazwa)->isHidden()) << nazwa;
    kliknij("cmdNext");
    kliknij("Option2");
    kliknij("cmdKoniecM");
    EXPECT_EQ(glowne.findChild<QLineEdit*>("txtWizytówka")->text(), "DORNO " + Konto(2, 2));
}

TEST_F(frmMojaFirmaTest, HiddenWindowOpensAgainOnTheRecordLastShown) {
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    kliknij("cmdWstecz");
    kliknij("cmdKoniecM");
    zapisz({}); // not read again
    otworz();
    EXPECT_EQ(tekst("txtNrIdM"), " 3");
    EXPECT_EQ(liczba(), "3");
}

TEST_F(frmMojaFirmaTest, AFileThatCannotBeReadIsReportedAndNothingChanges) {
    struct Przypadek {
        const char* przycisk;
        std::function<void(SkryptOkien&)> pytania;
    };
    const Przypadek przypadki[] = {
        {"cmdNext", [](SkryptOkien&) {}},
        {"cmdWstecz", [](SkryptOkien&) {}},
        {"cmdZnajdź", [](SkryptOkien& o) { o.zapytanie("Wprowadź szukany Skrót nazwy").wpisz("xyz"); }},
        {"cmdDodaj",
         [](SkryptOkien& o) {
             o.komunikat("Dodaj nowy rekord i kliknij Zapisz Zmiany").odpowiedz(Odpowiedz::OK);
         }},
        {"cmdUsuń",
         [](SkryptOkien& o) {
             o.komunikat("Czy naprawdę chcesz usunąć ten rekord ?").odpowiedz(Odpowiedz::OK);
         }},
        {"cmdZmianyM", [](SkryptOkien&) {}},
    };
    // A cut last record must not be dropped by a rewrite, nor a missing file be made by one.
    const std::pair<QByteArray, int> pliki[] = {{oczekiwane("frmMojaFirma_trzy.txt").chopped(13), 62},
                                                {{}, 53}};
    for (const auto& [dane, numer] : pliki) {
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(std::string(p.przycisk) + " " + std::to_string(numer));
            wgraj("frmMojaFirma_trzy.txt");
            otworz();
            if (numer == 53)
                QFile::remove(plik());
            else
                zapisz(dane);
            p.pytania(okna);
            // A missing file is named; a cut one is told by its step, the reader giving no line.
            okna.komunikat(numer == 53 ? TekstBrakuPliku(plik()) : QStringLiteral(" Błąd nr %1 w linii 2").arg(numer))
                .ikona(Ikona::Brak)
                .przyciski(Przyciski::OK)
                .tytul("Tramel");
            kliknij(p.przycisk);
            okna.sprawdzWszystkie();
            EXPECT_EQ(tekst("txtNrIdM"), " 1");
            EXPECT_EQ(liczba(), "3");
            EXPECT_EQ(Bajty(plik()), numer == 53 ? QByteArray("<brak>") : dane);
            RejestrOkien::ZwolnijWszystkie();
        }
    }
}
TEST_F(frmMojaFirmaTest, ClosedByItsTitleBarItLoadsAfreshNextTime) {
    // Only "&Koniec-wstaw" keeps the window with its record; any other close unloads it.
    wgraj("frmMojaFirma_trzy.txt");
    otworz();
    kliknij("cmdNext");
    EXPECT_EQ(Zm().NrFirmy.trimmed(), "2");
    RejestrOkien::Okno<frmMojaFirma>().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmMojaFirma>());
    otworz();
    EXPECT_EQ(Zm().NrFirmy.trimmed(), "1");
}
} // namespace
