/*
 * Checks frmPrzelewA's menu entries, captions and the settings and company files they touch, using
 * the TestOkna<frmPrzelewA> fixture, where okno() gives the window under test. SetUp makes a
 * temporary folder current and writes a settings file, a one-company file and that company's
 * history into it; TearDown puts the earlier working folder back. Each test scripts the message
 * and input boxes it expects with SkryptOkien before triggering an action, then calls
 * sprawdzWszystkie and compares file bytes to show what was or was not written. A derived fixture
 * makes the data folder read-only to check that failed writes are reported.
 */
#include "app/HasloDostepu.h"
#include "app/frmMojaFirma.h"
#include "app/frmPrzelewA.h"
#include "app/frmSplash.h"
#include "history/frmHistoria.h"
#include "shared/PlikInstalki.h"
#include "shared/ZegarStaly.h"
#include "support/PelnyDysk.h"
#include "support/TestOkna.h"
#include "transfers/frmNumeracjaMM.h"
#include "transfers/frmPrzelewB.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <unistd.h>

namespace {
class frmPrzelewAMenuTest : public TestOkna<frmPrzelewA> {
  protected:
    // Pins the clock to one moment, so every date the window reads is the same on each run.
    ZegarStaly zegar{QDateTime(QDate(2026, 12, 14), QTime(9, 0))};

    // The base SetUp runs first, and the folder is made current before the files are written, so
    // the relative names given to zapisz and bajty resolve inside it.
    void SetUp() override {
        TestOkna::SetUp();
        QDir::setCurrent(katalog.path());
        zapisz("instalka.dat", InstalkaTestowa({}, katalog.path()));
        zapisz("MojaFirma.txt", PlikFirmTestowy({RekordFirmyTestowy(" 1", "ABC")}));
        zapisz("ABC.dat", {}); // the company's history, empty
    }
    // The base TearDown runs first; the working folder is restored last because the fixture
    // changed it in SetUp.
    void TearDown() override {
        TestOkna::TearDown();
        QDir::setCurrent(startowy_);
    }
    // Looks the action up by object name among the window's children. It throws instead of
    // returning null, so a missing entry fails the test with the entry's name instead of crashing
    // on a null dereference.
    QAction& akcja(const QString& nazwa) {
        QAction* a = okno().findChild<QAction*>(nazwa);
        if (!a) throw std::runtime_error("brak menu " + nazwa.toStdString());
        return *a;
    }

  private:
    // Captured when the fixture is constructed, which is before SetUp changes the current folder.
    QString startowy_ = QDir::currentPath();
};

// Compares exact captions, including accelerator ampersands and leading or trailing spaces, so a
// change of one space fails the test.
TEST_F(frmPrzelewAMenuTest, EveryCaptionIsTheProgramsOwn) {
    okno();
    // Pairs of object name and expected caption. Both go through fromUtf8 because some names and
    // texts hold Polish letters.
    const std::pair<const char*, const char*> menu[] = {
        {"kotr", "&Kontrahenci"},
        {"Mój", "&Moja Firma"},
        {"historia", "&Historia"},
        {"Data", "&Data"},
        {"Czas", "Czas"},
        {"Sciezka", "Scieżka do programu"},
        {"Hasło", "Zmiana Hasła"},
        {"Drukarki", "Ustawienie Drukarki"},
        {"Opis", "Opis seryjny"},
        {"siezkah", "Ścieżka Ecorponet( np.C:\\Tramel\\Dorno )"},
        {"mnudosklep", "Ścieżka do Kolmar  (np. C:\\Kolmar\\Dorno )  "},
        {"mnuNumP", "Numeracja paczek i Przelewów"},
        {"calc", "Ka&Lkulator"},
        {"pomoc", "&Pomoc"},
    };
    // Streaming the name tags each failed comparison with the entry that failed.
    for (const auto& [nazwa, tekst] : menu)
        EXPECT_EQ(akcja(QString::fromUtf8(nazwa)).text(), QString::fromUtf8(tekst)) << nazwa;
    EXPECT_EQ(okno().findChild<QMenu*>("globalne")->title(), "&Globalne");
    const std::pair<const char*, const char*> kontrolki[] = {
        {"lbInformacja1", "Przelewy, wpłaty i rozliczenia z kontrahentami"},
        {"lbinformacja", "Twoje konto do przelewu"},
        {"WprHasla", "Wprowadż Hasło masz 15 s"},
        {"Label4", "Wersja 1.0.0"},
    };
    for (const auto& [nazwa, tekst] : kontrolki)
        EXPECT_EQ(kontrolka<QLabel>(QString::fromUtf8(nazwa)).text(), QString::fromUtf8(tekst)) << nazwa;
    const std::pair<const char*, const char*> przyciski[] = {
        {"cmdZatwierdz", "Zatwierdź"}, {"cmdKoniec", " &KOniec"}, {"cmdAkceptuj", "Akceptuj wybór scieżki"}};
    for (const auto& [nazwa, tekst] : przyciski)
        EXPECT_EQ(kontrolka<QPushButton>(QString::fromUtf8(nazwa)).text(), QString::fromUtf8(tekst)) << nazwa;
}

// Each entry does its one thing: opens its window, asks its question (answered with Cancel, which changes
// nothing), or does nothing at all.
TEST_F(frmPrzelewAMenuTest, EveryEntryOpensItsWindowOrAsksItsQuestion) {
    // Both files are read before any entry runs, so every case can prove afterwards that it
    // changed neither file.
    const QByteArray instalka = bajty("instalka.dat");
    const QByteArray firmy = bajty("MojaFirma.txt");
    // Either otwarte or pytanie is set for an entry, or neither. Entries with neither pass only if
    // they show no box at all and change no file.
    struct Przypadek {
        const char* menu;
        std::function<bool()> otwarte; // the window it opens, or nullptr
        const char* pytanie;           // the input box it asks, or nullptr
    };
    const Przypadek przypadki[] = {
        {"kotr", [] { return RejestrOkien::CzyZaladowane<frmPrzelewB>(); }, nullptr},
        {"Mój", [] { return RejestrOkien::CzyZaladowane<frmMojaFirma>(); }, nullptr},
        {"historia", [] { return RejestrOkien::CzyZaladowane<frmHistoria>(); }, nullptr},
        {"mnuNumP", [] { return RejestrOkien::CzyZaladowane<frmNumeracjaMM>(); }, nullptr},
        {"pomoc", [] { return RejestrOkien::CzyZaladowane<frmSplash>(); }, nullptr},
        {"Data", nullptr, "Podaj zmienioną date w formacie rrrr-mm-dd"},
        {"Czas", nullptr, "Podaj zmieniony czas w formacie gg:ss"},
        {"Hasło", nullptr, "Podaj dotychczsowe hasło dostępu do programu! "},
        {"Opis", nullptr, " Wprowadź text opisu seryjnego przelewu"},
        {"siezkah", nullptr, "Wprowadź sciezke do Ecorponet "},
        {"mnudosklep", nullptr, "Wprowadź sciezke do Kolmar "},
        {"Drukarki", nullptr, nullptr},
        {"calc", nullptr, nullptr},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.menu);
        // Releasing every window before each entry means CzyZaladowane sees only the window this
        // entry opened; okno() then gives a fresh main window.
        RejestrOkien::ZwolnijWszystkie();
        okno();
        SkryptOkien skrypt;
        // The transfer window tells once that it made the bank-export folder.
        if (QString(p.menu) == "kotr" && !QDir(tu("DoECorponet")).exists())
            skrypt.komunikat("Załozono katalog DoECorponet");
        // Cancel is the answer, so no setting can change and the byte checks below must hold.
        if (p.pytanie) skrypt.zapytanie(QString::fromUtf8(p.pytanie)).anuluj();
        akcja(QString::fromUtf8(p.menu)).trigger();
        // Verifies the boxes scripted for this entry, so an entry that shows an unexpected box, or
        // misses its question, fails here.
        skrypt.sprawdzWszystkie();
        if (p.otwarte) {
            EXPECT_TRUE(p.otwarte());
        }
        EXPECT_EQ(bajty("instalka.dat"), instalka);
        EXPECT_EQ(bajty("MojaFirma.txt"), firmy);
    }
    // Sciezka sits outside the table because it opens neither a window nor a box; it only shows
    // the accept button for the folder picker.
    akcja("Sciezka").trigger();
    EXPECT_FALSE(kontrolka<QPushButton>("cmdAkceptuj").isHidden());
}

// "µ" in the serial title went to the settings as a Greek capital, which windows-1250 cannot hold.
TEST_F(frmPrzelewAMenuTest, SerialTitleIsUpperCasedWithinTheCodePage) {
    okno();
    SkryptOkien s;
    // The text holds µ and double quotes. The expected record below keeps µ, upper-cases the Latin
    // letters and turns each double quote into two apostrophes: 5 µm "folii" nr becomes 5 µM
    // ''FOLII'' NR.
    s.zapytanie(" Wprowadź text opisu seryjnego przelewu").wpisz("5 µm \"folii\" nr");
    akcja("Opis").trigger();
    s.sprawdzWszystkie();
    // The state is checked before the record, because the record is meaningful only when the file
    // was read completely.
    const OdczytInstalki odczyt = CzytajInstalke(tu("instalka.dat"));
    ASSERT_EQ(odczyt.stan, StanInstalki::Odczytany);
    EXPECT_EQ(odczyt.rekord.TekstSeryjny, "5 µM ''FOLII'' NR");
}

// Settings that cannot be written or are gone after the start: the password held stays the password, and
// nothing that would need the file pretends to have saved.
TEST_F(frmPrzelewAMenuTest, SettingsThatCannotBeWrittenOrAreGoneKeepThePassword) {
    const QString hash = ZahaszujHaslo("tajne");
    // A three-item settings line holding a hash, the folder and one more item. Startup tries to
    // rewrite it in the seven-item layout.
    zapisz("instalka.dat", Cytat(hash) + "," + Cytat(katalog.path()) + ",\"L\"\r\n");
    {
        // Writing and flushing fail only while this scope lives, so the upgrade done by okno()
        // fails but the later steps write normally.
        PelnyDyskTestowy pelny({KrokZapisu::Zapis, KrokZapisu::Oproznienie});
        okno();
    }
    EXPECT_EQ(Zm().Haslo, hash); // the upgrade failed, the old three items still count
    // The login stays visible because the held password is not empty.
    EXPECT_FALSE(kontrolka<PoleTekstowe>("txtHasło").isHidden());

    // The file is removed after the window has started, so both entries below meet a missing file
    // while the program still holds its settings in memory.
    QFile::remove(tu("instalka.dat"));
    for (const auto& [menu, komunikat] :
         {std::pair{"Hasło", "Brak pliku instalka.dat - hasło nie zostało zmienione"},
          std::pair{"Opis", "Brak pliku instalka.dat - opis nie został zapisany"}}) {
        SCOPED_TRACE(menu);
        SkryptOkien s;
        // Opis asks for its text before it finds that the file is missing; Hasło reports at once.
        if (QString(menu) == "Opis") s.zapytanie(" Wprowadź text opisu seryjnego przelewu").wpisz("FV");
        s.komunikat(QString::fromUtf8(komunikat));
        Zm().HasloWpisane = "tajne";
        akcja(menu).trigger();
        s.sprawdzWszystkie();
    }
    // Logging in with the held hash still succeeds, and the check below shows that the login does
    // not create the settings file again.
    SkryptOkien s;
    s.komunikat("Wyślij forsę!");
    pole("txtHasło").setText("tajne");
    kliknij("cmdZatwierdz");
    s.sprawdzWszystkie();
    EXPECT_FALSE(QFile::exists(tu("instalka.dat")));
}

// A data folder the program may only read: writes fail with the error form, no success box appears, and
// every file keeps its bytes. Root writes anywhere, so as root the folder is a small read-only disk.
class frmPrzelewAFolderTylkoDoOdczytuTest : public frmPrzelewAMenuTest {
  protected:
    MalyDysk maly;
    QString folder;

    void SetUp() override {
        frmPrzelewAMenuTest::SetUp();
        // As root, permissions do not stop writes, so the test needs the mounted disk and is
        // skipped where it cannot be mounted.
        if (geteuid() == 0 && !maly.zamontowany()) GTEST_SKIP() << "cannot mount a small disk here";
        folder = geteuid() == 0 ? maly.folder() : katalog.filePath("tylko");
        QDir().mkpath(folder);
        // Both files are written before the folder is made read-only; afterwards the folder can
        // only be read.
        ZapiszPlik(QDir(folder).filePath("instalka.dat"), InstalkaTestowa({}, folder));
        QStringList a = RekordFirmyTestowy(" 1", "ABC");
        ZapiszPlik(QDir(folder).filePath("MojaFirma.txt"),
                   PlikFirmTestowy({a, RekordFirmyTestowy(" 2", "XYZ")}));
        // The root path remounts the small disk read-only; any other user removes the owner's
        // write bit from the folder.
        if (geteuid() == 0)
            ASSERT_TRUE(maly.tylkoDoOdczytu());
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        // The data folder is set in shared state before the window is made; the test then asserts
        // that startup kept it.
        Zm().SciezkaDanych = folder;
    }
    void TearDown() override {
        // The write bit is given back before the base TearDown, so the temporary folder and its
        // files can still be removed.
        if (geteuid() != 0)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        frmPrzelewAMenuTest::TearDown();
    }
};

TEST_F(frmPrzelewAFolderTylkoDoOdczytuTest, OwnCompanyAndFolderMenusReportAndWriteNothing) {
    // Bytes taken before the window starts, to prove at the end that no attempt changed the file.
    const QByteArray firmy = BajtyPliku(QDir(folder).filePath("MojaFirma.txt"));
    okno();
    ASSERT_EQ(Zm().SciezkaDanych, folder);
    // Opens the own-company window directly, so its buttons can be clicked without going through
    // the menu.
    frmMojaFirma& mojaFirma = RejestrOkien::Pokaz<frmMojaFirma>();
    const auto klik = [&](const char* przycisk) {
        mojaFirma.findChild<QAbstractButton*>(QString::fromUtf8(przycisk))->click();
    };
    // The file is named, and what to check.
    const auto bladZapisu = [&](SkryptOkien& s) {
        // The expected message holds the full path with native separators, so the user can see
        // which file failed.
        s.komunikatZawierajacy(QStringLiteral("Program nie ma dostępu do pliku ") +
                               QDir::toNativeSeparators(QDir(folder).filePath("MojaFirma.txt")));
    };
    {
        SkryptOkien s;
        bladZapisu(s);
        klik("cmdZmianyM");
        s.sprawdzWszystkie();
    }
    {
        SkryptOkien s;
        // The user confirms with OK, then the save attempt must fail with the error form.
        s.komunikat("Dodaj nowy rekord i kliknij Zapisz Zmiany").odpowiedz(Odpowiedz::OK);
        bladZapisu(s);
        klik("cmdDodaj");
        s.sprawdzWszystkie();
    }
    {
        SkryptOkien s;
        // Deleting is confirmed, and the rewrite of the file must then fail the same way.
        s.komunikat("Czy naprawdę chcesz usunąć ten rekord ?").odpowiedz(Odpowiedz::OK);
        bladZapisu(s);
        klik("cmdUsuń");
        s.sprawdzWszystkie();
    }
    // Both folder entries rewrite the company file, so each must report the same error after its
    // path is typed.
    for (const auto& [menu, pytanie] : {std::pair{"siezkah", "Wprowadź sciezke do Ecorponet "},
                                        std::pair{"mnudosklep", "Wprowadź sciezke do Kolmar "}}) {
        SCOPED_TRACE(menu);
        SkryptOkien s;
        s.zapytanie(QString::fromUtf8(pytanie)).wpisz("/nowa");
        bladZapisu(s);
        akcja(menu).trigger();
        s.sprawdzWszystkie();
    }
    EXPECT_EQ(BajtyPliku(QDir(folder).filePath("MojaFirma.txt")), firmy);
}
} // namespace
