/*
 * Tests frmPrzelewA as the program's start window: reading instalka.dat and MojaFirma.txt at
 * start, the password login, the folder picker, and the menus for date, time, password, serial
 * text and company folders. The fixture clears shared state with ZerujStan, makes a temporary
 * folder current and replaces the program's end with a counter, so tests count endings instead of
 * exiting. Helpers build file bytes in the programs' quoted layout, and SkryptOkien lists the
 * expected boxes with their answers before the action that shows them. Settings files are compared
 * byte for byte, including the CRLF line end.
 */
#include "app/frmPrzelewA.h"
#include "app/HasloDostepu.h"
#include "app/Start.h"
#include "app/frmMojaFirma.h"
#include "history/frmHistoria.h"
#include "shared/BlokadaKopii.h"
#include "shared/WersjaTekst.h"
#include "shared/ZapisSekwencyjny.h"
#include "shared/ZegarStaly.h"
#include "shared/modZmiene.h"
#include "shared/platforma/ListaFolderow.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/Program.h"
#include "support/DaneTestowe.h"
#include "support/PlikiTestowe.h"
#include "support/SkryptOkien.h"
#include "support/TestMain.h"
#include "transfers/frmPrzelewB.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Short name for Cytat, the quoting used for every item these files hold.
QByteArray q(const QString& s) {
    return Cytat(s);
}

// Seven quoted items on one line, as instalka.dat holds them.
QByteArray instalka(const QString& haslo, const QString& folder,
                    const QByteArray& reszta = ",\"A\",\"\",\"1\",\"1\",\"F-ra nr.\"") {
    // The password and the data folder come first; the default reszta gives items three to seven,
    // ending with the serial text.
    return q(haslo) + ',' + q(folder) + reszta + "\r\n";
}

// Takes the fields of one or more records joined into one flat list, as przygotuj passes them, and
// hands them over as a single list.
QByteArray firma(const QStringList& pola) {
    return PlikFirmTestowy({pola});
}

// Field 14 holds the Kolmar path; FolderMenusRewriteOnlyTheCurrentCompany also sets field 15 for
// the Ecorponet path.
QStringList rekordFirmy(const QString& nr, const QString& skrot, const QString& kolmar = {}) {
    QStringList r = RekordFirmyTestowy(nr, skrot);
    r[14] = kolmar;
    return r;
}

class frmPrzelewATest : public ::testing::Test {
  protected:
    // Made current in SetUp, so the program finds its settings file here.
    QTemporaryDir katalog;
    // A second folder, used as another data folder or for the copy lock.
    QTemporaryDir inny;
    QString startowy = QDir::currentPath();
    // The time shown by lbGodzina after start, 09:30:05, comes from this clock.
    ZegarStaly zegar{QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5))};
    // Counts calls to the replaced program end; tests that log in wrongly or close expect it to
    // grow.
    int zakonczen = 0;
    // Keeps the previous end handler, so TearDown can restore it.
    std::function<void()> poprzedniKoniec;

    // State is cleared before the folder change and before the end handler is replaced, so no
    // earlier test's values leak in.
    void SetUp() override {
        ZerujStan();
        QDir::setCurrent(katalog.path());
        poprzedniKoniec = UstawKoniecProgramu([this] { ++zakonczen; });
    }
    // Windows are released before the end handler and folder are restored, and state is cleared
    // again for the next test.
    void TearDown() override {
        RejestrOkien::ZwolnijWszystkie();
        UstawKoniecProgramu(poprzedniKoniec);
        QDir::setCurrent(startowy);
        ZerujStan();
    }

    static void zapisz(const QString& sciezka, const QByteArray& b) { ZapiszPlik(sciezka, b); }
    static QByteArray bajty(const QString& sciezka) { return BajtyPliku(sciezka); }
    QString tu(const QString& nazwa) const { return katalog.filePath(nazwa); }
    // Three companies; the first two carry Kolmar paths and the third has none. An empty password
    // means the login is hidden at start.
    void przygotuj(const QString& haslo = {}) {
        zapisz(tu("instalka.dat"), instalka(haslo, katalog.path()));
        zapisz(tu("MojaFirma.txt"), firma(rekordFirmy(" 1", "ABC", "/kolmar1") +
                                          rekordFirmy(" 2", "XYZ", "/kolmar2") + rekordFirmy(" 3", "QQQ")));
    }
    frmPrzelewA& okno() { return RejestrOkien::Okno<frmPrzelewA>(); }
    // Returns null when no child has that name; callers dereference it directly.
    template <class T> T* kontrolka(const char* nazwa) {
        return okno().findChild<T*>(QString::fromUtf8(nazwa));
    }
    // ASSERT_NE here returns only from this helper, not from the test, so a missing entry is
    // reported and the test goes on.
    void menu(const char* nazwa) {
        QAction* a = kontrolka<QAction>(nazwa);
        ASSERT_NE(a, nullptr) << nazwa;
        a->trigger();
    }
    // Sets the text without clicking the login button;
    // MenusBehindThePasswordEndTheProgramWhenItIsWrong relies on that.
    void wpiszHaslo(const QString& haslo) { kontrolka<PoleTekstowe>("txtHasło")->setText(haslo); }
    // Parses the file into records of n items; value(0).value(0) in callers yields an empty text
    // when nothing parsed.
    QList<Rekord> rekordy(const QString& sciezka, int n) {
        return RozbierzRekordy(bajty(sciezka), n).rekordy;
    }
};

// With no password the login widgets stay hidden, and the card and shared state come from the
// first company record.
TEST_F(frmPrzelewATest, StartWithoutPasswordShowsTheFirstCompanyAndNoLogin) {
    przygotuj();
    okno();
    EXPECT_TRUE(kontrolka<QLabel>("WprHasla")->isHidden());
    EXPECT_TRUE(kontrolka<PoleTekstowe>("txtHasło")->isHidden());
    EXPECT_TRUE(kontrolka<QPushButton>("cmdZatwierdz")->isHidden());
    EXPECT_TRUE(kontrolka<QPushButton>("cmdAkceptuj")->isHidden());
    EXPECT_EQ(okno().windowTitle(), "Tramel " + katalog.path() + " Wersja " + WersjaTekst());
    EXPECT_EQ(kontrolka<QLabel>("Label4")->text(), "Wersja " + WersjaTekst());
    EXPECT_EQ(kontrolka<PoleTekstowe>("txtWizytówka")->text(), "ABC 1111ABC");
    EXPECT_EQ(kontrolka<QLabel>("lbdata")->text(), QString::fromUtf8("poniedziałek,14,grudzień,2026"));
    EXPECT_EQ(kontrolka<QLabel>("lbGodzina")->text(), "09:30:05");
    const StanWspolny& z = Zm();
    // Two date layouts from the same moment: 14-12-2026 as day-month-year with dashes, and
    // 20261214 as year-month-day without separators.
    EXPECT_EQ(z.DataDzis, "14-12-2026");
    EXPECT_EQ(z.DataRMD, "20261214");
    EXPECT_EQ(z.DataPrzelewu, "14-12-2026");
    EXPECT_EQ(z.NrFirmy, " 1");
    EXPECT_EQ(z.KontoFirmy, "1111ABC");
    EXPECT_EQ(z.NadawcaOpis, "Nazwa ABC|Druga|32-400 Myslenice Dluga 5");
    EXPECT_EQ(z.TekstSeryjny, "F-ra nr.");
    EXPECT_EQ(z.SciezkaKolmar, ""); // only the own-company window and the menus set it
    EXPECT_EQ(zakonczen, 0);
}

TEST_F(frmPrzelewATest, SettingsNamingAnotherFolderMakeItTheDataFolder) {
    // The settings file in the current folder names inny as the data folder, so the company file
    // is read from inny.
    zapisz(tu("instalka.dat"), instalka("", inny.path()));
    zapisz(inny.filePath("MojaFirma.txt"), firma(rekordFirmy(" 1", "INNA")));
    okno();
    EXPECT_EQ(Zm().SciezkaDanych, inny.path());
    EXPECT_TRUE(okno().windowTitle().startsWith("Tramel " + inny.path() + " Wersja "));
    EXPECT_EQ(Zm().SkrotFirmy, "INNA");
}

TEST_F(frmPrzelewATest, MissingOwnCompanyFileStillSetsDatesAndCaption) {
    // A new installation must still get its working date and caption, with the company values empty.
    zapisz(tu("instalka.dat"), instalka("", katalog.path()));
    okno();
    EXPECT_EQ(Zm().DataPrzelewu, "14-12-2026");
    EXPECT_TRUE(okno().windowTitle().endsWith(" Wersja " + WersjaTekst()));
    EXPECT_EQ(Zm().SkrotFirmy, "");
    EXPECT_EQ(kontrolka<PoleTekstowe>("txtWizytówka")->text(), "");
}

// Each round removes the file and clears state, so both answers meet the same missing file.
TEST_F(frmPrzelewATest, MissingSettingsFileAsksAndShowsThePicker) {
    for (Odpowiedz odp : {Odpowiedz::Tak, Odpowiedz::Nie}) {
        SCOPED_TRACE(odp == Odpowiedz::Tak ? "Tak" : "Nie");
        QFile::remove(tu("instalka.dat"));
        RejestrOkien::ZwolnijWszystkie();
        ZerujStan();
        SkryptOkien skrypt;
        skrypt
            .komunikat(QString::fromUtf8("Brak pliku Instalacyjnego w wybranym katalogu,Wybierz sciezke "
                                         "dostepu i naciśnij Akceptuj ?"))
            .ikona(Ikona::Informacja)
            .przyciski(Przyciski::TakNie)
            .tytul("Brak zbioru Instalka.dat")
            .odpowiedz(odp);
        okno();
        skrypt.sprawdzWszystkie();
        EXPECT_FALSE(kontrolka<QPushButton>("cmdAkceptuj")->isHidden());
        EXPECT_FALSE(kontrolka<ListaFolderow>("dirFolder")->isHidden());
        // The login stays for the chosen folder's password and the card waits for its company.
        EXPECT_FALSE(kontrolka<QPushButton>("cmdZatwierdz")->isHidden());
        EXPECT_EQ(kontrolka<PoleTekstowe>("txtWizytówka")->text(), "");
        // On Tak the new file keeps an empty password and the current folder, with "", "", "1",
        // "1" and "F-ra nr." after them; on Nie nothing is written. The picker shows in both
        // cases.
        if (odp == Odpowiedz::Tak)
            EXPECT_EQ(bajty(tu("instalka.dat")),
                      q("") + ',' + q(katalog.path()) + ",\"\",\"\",\"1\",\"1\",\"F-ra nr.\"\r\n");
        else
            EXPECT_FALSE(QFile::exists(tu("instalka.dat")));
        EXPECT_EQ(Zm().DataPrzelewu, "14-12-2026");
    }
}

// Builds the question shown for a damaged file, naming the file and how many of its seven items
// were read.
QString PytanieOUszkodzonej(const QString& plik, int elementow) {
    return QStringLiteral(
               "Plik ustawień %1 jest uszkodzony (odczytano pozycji: %2 z 7).\nCzy zapisać go na "
               "nowo? Odczytane pozycje, w tym hasło i folder danych, zostaną zachowane, a brakujące "
               "dostaną wartości domyślne.")
        .arg(plik)
        .arg(elementow);
}

// A damaged settings file was taken for a missing one: the new file written on Yes dropped the password
// hash and the data folder, and the login then let anyone in.
TEST_F(frmPrzelewATest, DamagedSettingsFileIsReportedAndItsHashIsNeverDropped) {
    const QString hash = ZahaszujHaslo("tajne");
    const QByteArray uszkodzona = q(hash) + ',' + q(inny.path()) + ",\"L"; // cut inside the third item
    for (Odpowiedz odp : {Odpowiedz::Tak, Odpowiedz::Nie}) {
        SCOPED_TRACE(odp == Odpowiedz::Tak ? "Tak" : "Nie");
        RejestrOkien::ZwolnijWszystkie();
        ZerujStan();
        zakonczen = 0;
        zapisz(tu("instalka.dat"), uszkodzona);
        SkryptOkien skrypt;
        skrypt.komunikat(PytanieOUszkodzonej(tu("instalka.dat"), 2))
            .ikona(Ikona::Wykrzyknik)
            .przyciski(Przyciski::TakNie)
            .tytul("Uszkodzony zbiór Instalka.dat")
            .odpowiedz(odp);
        okno();
        skrypt.sprawdzWszystkie();
        // The hash and the folder read before the cut survive whichever answer is given.
        EXPECT_EQ(Zm().Haslo, hash);
        EXPECT_EQ(Zm().SciezkaDanych, inny.path());
        EXPECT_FALSE(kontrolka<QPushButton>("cmdZatwierdz")->isHidden());
        // Tak rewrites the file with the kept hash and folder plus defaults and hides the picker.
        // Nie leaves the damaged bytes and keeps the picker open.
        if (odp == Odpowiedz::Tak) {
            EXPECT_EQ(bajty(tu("instalka.dat")),
                      q(hash) + ',' + q(inny.path()) + ",\"\",\"\",\"1\",\"1\",\"F-ra nr.\"\r\n");
            EXPECT_TRUE(kontrolka<QPushButton>("cmdAkceptuj")->isHidden());
        } else {
            EXPECT_EQ(bajty(tu("instalka.dat")), uszkodzona);
            EXPECT_FALSE(kontrolka<QPushButton>("cmdAkceptuj")->isHidden());
            // Without a password typed there is no way in.
            skrypt.komunikat(QString::fromUtf8("Brak Dostępu niestety nie rozpoznaje Cie !"));
            kontrolka<QPushButton>("cmdZatwierdz")->click();
            skrypt.sprawdzWszystkie();
            EXPECT_EQ(zakonczen, 1);
        }
    }
}

// The file is damaged after start, so Hasło and Opis find the damage when they rewrite it, and
// they must leave the damaged bytes as they are.
TEST_F(frmPrzelewATest, MenusThatRewriteTheSettingsSayTheFileIsDamagedNotMissing) {
    const std::pair<const char*, const char*> menu_[] = {
        {"Hasło", "Plik instalka.dat jest uszkodzony - hasło nie zostało zmienione"},
        {"Opis", "Plik instalka.dat jest uszkodzony - opis nie został zapisany"},
    };
    for (const auto& [pozycja, komunikat] : menu_) {
        SCOPED_TRACE(pozycja);
        RejestrOkien::ZwolnijWszystkie();
        ZerujStan();
        przygotuj();
        okno();
        // Ends inside the second item, whose opening quote is never closed.
        const QByteArray uszkodzona = q("") + ",\"" + katalog.path().toUtf8();
        zapisz(tu("instalka.dat"), uszkodzona);
        SkryptOkien skrypt;
        if (QByteArray(pozycja) == "Opis") skrypt.zapytanieZawierajace("opisu seryjnego").wpisz("abc");
        skrypt.komunikat(QString::fromUtf8(komunikat)).ikona(Ikona::Wykrzyknik);
        menu(pozycja);
        skrypt.sprawdzWszystkie();
        EXPECT_EQ(bajty(tu("instalka.dat")), uszkodzona);
    }
}

// Accepting inny, whose file holds only a hash and a folder. Nie comes first, so the Tak round
// writes the file after the Nie round has left it untouched.
TEST_F(frmPrzelewATest, AcceptingAFolderWithADamagedSettingsFileAsksAndKeepsWhatItHolds) {
    const QString hash = ZahaszujHaslo("inne");
    const QByteArray uszkodzona = q(hash) + ",\"/gdzie\"\r\n";
    for (Odpowiedz odp : {Odpowiedz::Nie, Odpowiedz::Tak}) {
        SCOPED_TRACE(odp == Odpowiedz::Tak ? "Tak" : "Nie");
        RejestrOkien::ZwolnijWszystkie();
        ZerujStan();
        przygotuj();
        zapisz(inny.filePath("instalka.dat"), uszkodzona);
        zapisz(inny.filePath("MojaFirma.txt"), firma(rekordFirmy(" 1", "INNA")));
        okno();
        kontrolka<ListaFolderow>("dirFolder")->setPath(inny.path());
        SkryptOkien skrypt;
        skrypt.komunikat(PytanieOUszkodzonej(inny.filePath("instalka.dat"), 2))
            .ikona(Ikona::Wykrzyknik)
            .tytul("Uszkodzony zbiór Instalka.dat")
            .odpowiedz(odp);
        kontrolka<QPushButton>("cmdAkceptuj")->click();
        skrypt.sprawdzWszystkie();
        EXPECT_EQ(Zm().SciezkaDanych, inny.path());
        EXPECT_EQ(Zm().Haslo, hash);
        // On Tak the hash is kept but the folder item becomes inny itself, not /gdzie. Items three
        // to seven match those of the starting folder's file, and the company file of inny is then
        // read.
        if (odp == Odpowiedz::Tak) {
            EXPECT_EQ(bajty(inny.filePath("instalka.dat")),
                      q(hash) + ',' + q(inny.path()) + ",\"A\",\"\",\"1\",\"1\",\"F-ra nr.\"\r\n");
            EXPECT_EQ(Zm().SkrotFirmy, "INNA");
        } else {
            EXPECT_EQ(bajty(inny.filePath("instalka.dat")), uszkodzona);
        }
    }
}

// A plain password in the old three-item layout is rewritten at start as seven items, with the
// first hashed and the folder and L kept.
TEST_F(frmPrzelewATest, OldThreeItemFileIsRewrittenWithAHashedPassword) {
    zapisz(tu("instalka.dat"), q("tajne") + ',' + q(katalog.path()) + ",\"L\"\r\n");
    okno();
    const QList<Rekord> r = rekordy(tu("instalka.dat"), 7);
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(HasloPasuje("tajne", r[0][0].tekst()));
    EXPECT_NE(r[0][0].tekst(), "tajne");
    EXPECT_EQ(r[0][1].tekst(), katalog.path());
    EXPECT_EQ(r[0][2].tekst(), "L");
    // Indexes 3 to 6 are the four items the old layout did not have; they are written empty.
    for (int i = 3; i < 7; ++i)
        EXPECT_EQ(r[0][i].tekst(), "") << i;
    EXPECT_FALSE(kontrolka<QPushButton>("cmdZatwierdz")->isHidden());
}

// Both hashed and plain stored values are checked. On success the own-company window opens and a
// plain value is replaced by its hash; on failure the end counter grows and the file is unchanged.
TEST_F(frmPrzelewATest, LoginChecksThePassword) {
    struct {
        const char* opis;
        QString zapisane;
        QString wpisane;
        bool wpuszczony;
    } przypadki[] = {
        {"hash, right", ZahaszujHaslo("tajne"), "tajne", true},
        {"hash, one letter off", ZahaszujHaslo("tajne"), "tajnE", false},
        {"hash, nothing typed", ZahaszujHaslo("tajne"), "", false},
        {"old plain value, right", "tajne", "tajne", true},
        {"old plain value, wrong", "tajne", "x", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        RejestrOkien::ZwolnijWszystkie();
        ZerujStan();
        zakonczen = 0;
        przygotuj(p.zapisane);
        okno();
        SkryptOkien skrypt;
        if (p.wpuszczony)
            skrypt.komunikat(QString::fromUtf8("Wyślij forsę!"))
                .ikona(Ikona::Informacja)
                .tytul(QString::fromUtf8("Dzień Dobry witaj w Tramel"));
        else
            skrypt.komunikat(QString::fromUtf8("Brak Dostępu niestety nie rozpoznaje Cie !"))
                .ikona(Ikona::Krytyczna)
                .tytul(QString::fromUtf8("Błąd wprowadzenia Hasła"));
        wpiszHaslo(p.wpisane);
        kontrolka<QPushButton>("cmdZatwierdz")->click();
        skrypt.sprawdzWszystkie();
        EXPECT_EQ(zakonczen, p.wpuszczony ? 0 : 1);
        EXPECT_EQ(RejestrOkien::CzyZaladowane<frmMojaFirma>(), p.wpuszczony);
        const QString wPliku = rekordy(tu("instalka.dat"), 7).value(0).value(0).tekst();
        if (p.wpuszczony) {
            EXPECT_FALSE(HasloJawne(wPliku)); // a plain value is replaced right after the login
        } else {
            EXPECT_EQ(wPliku, p.zapisane);
        }
    }
}

// At start the user types the password: the keys must land in its box, and Enter must confirm.
TEST_F(frmPrzelewATest, PasswordBoxHasTheFocusAndEnterConfirms) {
    przygotuj(ZahaszujHaslo("tajne"));
    // The window is really shown and made active, so the focus check below concerns the live focus
    // widget.
    frmPrzelewA& glowne = RejestrOkien::Pokaz<frmPrzelewA>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&glowne));
    auto* haslo = kontrolka<PoleTekstowe>("txtHasło");
    EXPECT_EQ(QApplication::focusWidget(), haslo);
    QTest::keyClicks(QApplication::focusWidget(), "tajne");
    EXPECT_EQ(haslo->text(), "tajne");
    SkryptOkien skrypt;
    skrypt.komunikat(QString::fromUtf8("Wyślij forsę!"))
        .tytul(QString::fromUtf8("Dzień Dobry witaj w Tramel"));
    QTest::keyClick(haslo, Qt::Key_Return);
    skrypt.sprawdzWszystkie();
    EXPECT_TRUE(RejestrOkien::CzyZaladowane<frmMojaFirma>());
}

// The first lock on inny is held, so a second start with its own lock is refused, opens no window
// and writes no file into the current folder.
TEST_F(frmPrzelewATest, SecondCopyIsRefusedAndWritesNothing) {
    BlokadaKopii pierwsza(inny.path());
    ASSERT_TRUE(pierwsza.zajmij());
    BlokadaKopii druga(inny.path());
    SkryptOkien skrypt;
    skrypt
        .komunikat(QString::fromUtf8(
            "Aplikacja Tramel jest aktywna - próba ponownego zainstalowania tego programu !"))
        .ikona(Ikona::Brak)
        .przyciski(Przyciski::OK)
        .tytul("Tramel");
    EXPECT_FALSE(UruchomTramel(druga));
    skrypt.sprawdzWszystkie();
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPrzelewA>());
    EXPECT_TRUE(QDir(katalog.path()).entryList(QDir::Files).isEmpty());
}

// Choosing a path in the picker alone does not move the data folder; only cmdAkceptuj does.
TEST_F(frmPrzelewATest, PickerOnlySelectsAndAcceptanceMovesTheDataFolder) {
    przygotuj();
    QDir(inny.path()).mkdir("Dane");
    const QString p = inny.filePath("Dane");
    zapisz(p + "/instalka.dat", instalka("", "/gdzie/indziej", ",\"I\",\"G\",\"0\",\"\",\"TXT\""));
    zapisz(p + "/MojaFirma.txt", firma(rekordFirmy(" 1", "NOWA", "/kolmarN")));
    okno();
    menu("Sciezka");
    kontrolka<ListaFolderow>("dirFolder")->setPath(p);
    EXPECT_EQ(Zm().SciezkaDanych, katalog.path());
    kontrolka<QPushButton>("cmdAkceptuj")->click();
    const StanWspolny& z = Zm();
    EXPECT_EQ(z.SciezkaDanych, p);
    // Only the data folder changes; the other items stay as the file had them.
    EXPECT_EQ(bajty(p + "/instalka.dat"), q("") + ',' + q(p) + ",\"I\",\"G\",\"0\",\"\",\"TXT\"\r\n");
    EXPECT_EQ(z.FolderEksportu, "/ecoABC"); // the new folder's first company does not bring its own
    EXPECT_EQ(z.SkrotFirmy, "NOWA");
    // Both Kolmar values come from field 14 of the new folder's first company record.
    EXPECT_EQ(z.SciezkaKolmar, "/kolmarN");
    EXPECT_EQ(z.SciezkaKolmarDane, "/kolmarN");
    EXPECT_EQ(z.FolderFirmyKolmar, "NOWA");
    EXPECT_EQ(kontrolka<QLabel>("Label4")->text(), "Versja " + WersjaTekst());
    EXPECT_TRUE(kontrolka<QPushButton>("cmdAkceptuj")->isHidden());
}

// inny has no settings file, and Nie is tried before Tak. The data folder moves either way, but
// SkrotFirmy stays ABC because inny holds no company file.
TEST_F(frmPrzelewATest, AcceptingAFolderWithoutSettingsOffersANewFile) {
    for (Odpowiedz odp : {Odpowiedz::Nie, Odpowiedz::Tak}) {
        SCOPED_TRACE(odp == Odpowiedz::Tak ? "Tak" : "Nie");
        RejestrOkien::ZwolnijWszystkie();
        ZerujStan();
        przygotuj();
        zapisz(tu("instalka.dat"), instalka("", katalog.path(), ",\"L\",\"\",\"0\",\"0\",\"STARY\""));
        okno();
        kontrolka<ListaFolderow>("dirFolder")->setPath(inny.path());
        SkryptOkien skrypt;
        skrypt
            .komunikat(
                QString::fromUtf8("Brak pliku Instalacyjnego w wybranej lokalizacji!  Czy Zapisać Nowy ?"))
            .ikona(Ikona::Informacja)
            .przyciski(Przyciski::TakNie)
            .tytul("Brak zbioru Instalka.dat")
            .odpowiedz(odp);
        kontrolka<QPushButton>("cmdAkceptuj")->click();
        skrypt.sprawdzWszystkie();
        EXPECT_EQ(Zm().SciezkaDanych, inny.path());
        EXPECT_EQ(Zm().SkrotFirmy, "ABC");
        // The new file keeps L and the empty fourth item from the current file, but the last three
        // items become 1, 1 and F-ra nr. instead of 0, 0 and STARY.
        if (odp == Odpowiedz::Tak)
            EXPECT_EQ(bajty(inny.filePath("instalka.dat")),
                      q("") + ',' + q(inny.path()) + ",\"L\",\"\",\"1\",\"1\",\"F-ra nr.\"\r\n");
        else
            EXPECT_FALSE(QFile::exists(inny.filePath("instalka.dat")));
    }
}

// A password is stored but not typed. historia still opens, while kotr ends the program once and
// opens nothing. Typing the password then lets kotr open without a new ending.
TEST_F(frmPrzelewATest, MenusBehindThePasswordEndTheProgramWhenItIsWrong) {
    przygotuj(ZahaszujHaslo("tajne"));
    zapisz(tu("ABC.dat"), ""); // the current company's history, which the history window lists
    okno();
    menu("historia");
    EXPECT_TRUE(RejestrOkien::CzyZaladowane<frmHistoria>());
    menu("kotr");
    EXPECT_EQ(zakonczen, 1);
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPrzelewB>());
    wpiszHaslo("tajne"); // typed without pressing the login button already opens them
    // The folder is made first, so kotr shows no message about creating it.
    QDir(katalog.path()).mkdir("DoECorponet");
    menu("kotr");
    EXPECT_EQ(zakonczen, 1);
    EXPECT_TRUE(RejestrOkien::CzyZaladowane<frmPrzelewB>());
}

// Cancel and an empty answer change nothing. Dates must be yyyy-mm-dd with two-digit month and
// day, so 2027-1-2 is refused; times take hh:mm or hh:mm:ss, and anything after them is refused.
TEST_F(frmPrzelewATest, SystemDateAndTimeAreReadStrictly) {
    przygotuj();
    okno();
    struct {
        const char* menu;
        std::optional<QString> odpowiedz;
        bool ustawione;
        const char* komunikat;
    } przypadki[] = {
        {"Data", std::nullopt, false, nullptr},
        {"Data", QString(""), false, nullptr},
        {"Data", QString("2027-01-02"), true, nullptr},
        {"Data", QString("2027-13-01"), false, "Niepoprawna data - wpisz ją w formacie rrrr-mm-dd"},
        {"Data", QString("2027-1-2"), false, "Niepoprawna data - wpisz ją w formacie rrrr-mm-dd"},
        {"Czas", QString("12:30"), true, nullptr},
        {"Czas", QString("07:05:09"), true, nullptr},
        {"Czas", QString("25:00"), false, "Niepoprawny czas - wpisz go w formacie gg:mm lub gg:mm:ss"},
        {"Czas", QString("12:30; date"), false, "Niepoprawny czas - wpisz go w formacie gg:mm lub gg:mm:ss"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.menu) + " " + p.odpowiedz.value_or("<anuluj>").toStdString());
        // Counts the clock's requests before the case, so each case can expect exactly one more
        // when it sets a value and none otherwise.
        const qsizetype bylo = zegar.zadaneDaty().size() + zegar.zadaneCzasy().size();
        SkryptOkien skrypt;
        auto& z = skrypt
                      .zapytanie(std::string(p.menu) == "Data"
                                     ? QString::fromUtf8("Podaj zmienioną date w formacie rrrr-mm-dd")
                                     : QStringLiteral("Podaj zmieniony czas w formacie gg:ss"))
                      .tytul(std::string(p.menu) == "Data" ? "Zmiana daty systemowej !"
                                                           : "Zmiana czasu systemowego !");
        if (p.odpowiedz)
            z.wpisz(*p.odpowiedz);
        else
            z.anuluj();
        if (p.komunikat) skrypt.komunikat(QString::fromUtf8(p.komunikat));
        menu(p.menu);
        skrypt.sprawdzWszystkie();
        EXPECT_EQ(zegar.zadaneDaty().size() + zegar.zadaneCzasy().size(), bylo + (p.ustawione ? 1 : 0));
    }
    // The last accepted date and time show in the labels.
    EXPECT_EQ(zegar.zadaneDaty().last(), QDate(2027, 1, 2));
    EXPECT_EQ(kontrolka<QLabel>("lbdata")->text(), QString::fromUtf8("sobota,02,styczeń,2027"));
    EXPECT_EQ(kontrolka<QLabel>("lbGodzina")->text(), "07:05:09");
    EXPECT_EQ(Zm().DataDzis, "14-12-2026"); // the windows keep the date taken at start
}

TEST_F(frmPrzelewATest, SystemRefusingTheDateIsReported) {
    przygotuj();
    okno();
    // The clock refuses changes from now on, so the message appears and lbdata keeps the start
    // date.
    zegar.setOdmowa(true);
    SkryptOkien skrypt;
    skrypt.zapytanieZawierajace("rrrr-mm-dd").wpisz("2027-01-02");
    skrypt.komunikat(QString::fromUtf8("System nie pozwolił zmienić daty"));
    menu("Data");
    skrypt.sprawdzWszystkie();
    EXPECT_EQ(kontrolka<QLabel>("lbdata")->text(), QString::fromUtf8("poniedziałek,14,grudzień,2026"));
}

// Three prompts come in order: current, new, repeat. Each case scripts them up to where the
// program stops asking.
TEST_F(frmPrzelewATest, PasswordChange) {
    const QString poczatkowe = ZahaszujHaslo("stare");
    struct {
        const char* opis;
        std::optional<QString> stare, nowe, powtorzone;
        bool zmienione;
        const char* komunikat;
    } przypadki[] = {
        {"wrong current password", QString("zle"), {}, {}, false, nullptr},
        {"cancel at the current password", std::nullopt, {}, {}, false, nullptr},
        {"cancel at the new password", QString("stare"), std::nullopt, {}, false, nullptr},
        {"cancel at the repeat", QString("stare"), QString("nowe"), std::nullopt, false, nullptr},
        {"repeat differs", QString("stare"), QString("nowe"), QString("nowa"), false,
         "Powtórzone hasło różni się od nowego - hasło nie zostało zmienione"},
        {"new password", QString("stare"), QString("nowe"), QString("nowe"), true, nullptr},
        {"empty new password removes it", QString("stare"), QString(""), QString(""), true, nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        RejestrOkien::ZwolnijWszystkie();
        ZerujStan();
        przygotuj(poczatkowe);
        okno();
        const QByteArray przed = bajty(tu("instalka.dat"));
        SkryptOkien skrypt;
        const std::optional<QString>* odpowiedzi[] = {&p.stare, &p.nowe, &p.powtorzone};
        const char* pytania[] = {"Podaj dotychczsowe hasło dostępu do programu! ",
                                 "Podaj nowe hasło dostępu do programu i zapamiętaj !",
                                 "Powtórz nowe hasło dostępu do programu !"};
        for (int i = 0; i < 3; ++i) {
            auto& z = skrypt.zapytanie(QString::fromUtf8(pytania[i]))
                          .tytul(QString::fromUtf8("Zmiana Hasła dostepu !!"))
                          .haslo();
            if (*odpowiedzi[i])
                z.wpisz(**odpowiedzi[i]);
            else
                z.anuluj();
            // The script stops after a cancel or the wrong current password, because no later
            // prompt appears in those cases.
            if (!*odpowiedzi[i] || (i == 0 && **odpowiedzi[i] == "zle")) break;
        }
        if (p.komunikat) skrypt.komunikat(QString::fromUtf8(p.komunikat));
        menu("Hasło");
        skrypt.sprawdzWszystkie();
        if (!p.zmienione) {
            EXPECT_EQ(bajty(tu("instalka.dat")), przed);
            continue;
        }
        // On a change the stored value matches the new password, the shared hash equals the file,
        // and HasloWpisane holds the typed new password.
        const QString wPliku = rekordy(tu("instalka.dat"), 7).value(0).value(0).tekst();
        EXPECT_TRUE(HasloPasuje(*p.nowe, wPliku));
        EXPECT_EQ(Zm().Haslo, wPliku);
        EXPECT_EQ(Zm().HasloWpisane, *p.nowe);
        // An empty new password is stored as an empty item, and the next start then hides the
        // login.
        if (p.nowe->isEmpty()) {
            EXPECT_EQ(wPliku, "");
            RejestrOkien::ZwolnijWszystkie();
            okno(); // the next start shows no login
            EXPECT_TRUE(kontrolka<QPushButton>("cmdZatwierdz")->isHidden());
        }
    }
}

// Cancel leaves the file byte for byte; the answer abc "x" is stored as ABC ''X''.
TEST_F(frmPrzelewATest, SerialTextIsStoredUpperCasedWithoutQuotes) {
    przygotuj();
    okno();
    {
        SkryptOkien skrypt;
        skrypt.zapytanie(QString::fromUtf8(" Wprowadź text opisu seryjnego przelewu"))
            .tytul("Text do seryjnego wstawiania")
            .domyslne("F-ra nr")
            .anuluj();
        menu("Opis");
    }
    EXPECT_EQ(bajty(tu("instalka.dat")), instalka("", katalog.path()));
    SkryptOkien skrypt;
    skrypt.zapytanieZawierajace("opisu seryjnego").wpisz("abc \"x\"");
    menu("Opis");
    EXPECT_EQ(bajty(tu("instalka.dat")),
              instalka("", katalog.path(), ",\"A\",\"\",\"1\",\"1\",\"ABC ''X''\""));
    EXPECT_EQ(Zm().TekstSeryjny, "F-ra nr."); // the new text applies from the next read of the file
}

TEST_F(frmPrzelewATest, FolderMenusRewriteOnlyTheCurrentCompany) {
    przygotuj();
    okno();
    // The number is set without the leading space of the record " 2", and that record is still the
    // one rewritten.
    Zm().NrFirmy = "2";
    Zm().SkrotFirmy = "XYZ";
    {
        SkryptOkien skrypt;
        skrypt.zapytanie(QString::fromUtf8("Wprowadź sciezke do Kolmar "))
            .tytul(QString::fromUtf8("Aktualna scieżka="))
            .wpisz("/k\"2");
        skrypt.komunikat(QString::fromUtf8("Zmiany zostały wprowadzone")).ikona(Ikona::Wykrzyknik);
        menu("mnudosklep");
    }
    {
        SkryptOkien skrypt;
        skrypt.zapytanie(QString::fromUtf8("Wprowadź sciezke do Ecorponet "))
            .tytul(QString::fromUtf8("Aktualna scieżka="))
            .domyslne("/ecoABC")
            .wpisz("/e2");
        skrypt.komunikat(QString::fromUtf8("Zmiany zostały wprowadzone"));
        menu("siezkah");
    }
    // Kolmar /k"2 is stored as /k''2 in field 14 and the Ecorponet path in field 15; the other two
    // records keep their bytes.
    QStringList drugi = rekordFirmy(" 2", "XYZ", "/k''2");
    drugi[15] = "/e2";
    EXPECT_EQ(bajty(tu("MojaFirma.txt")),
              firma(rekordFirmy(" 1", "ABC", "/kolmar1") + drugi + rekordFirmy(" 3", "QQQ")));
    EXPECT_EQ(Zm().SciezkaKolmar, "/k''2");
    EXPECT_EQ(Zm().SciezkaKolmarDane, "/k''2");
    EXPECT_EQ(Zm().FolderEksportu, "/e2");
    EXPECT_EQ(Zm().SkrotFirmy, "XYZ");
}

TEST_F(frmPrzelewATest, FolderMenuWithoutTheCurrentRecordWritesNothing) {
    przygotuj();
    okno();
    // No record has number 9, so the Kolmar entry reports the missing record, writes nothing and
    // leaves SciezkaKolmar empty.
    Zm().NrFirmy = "9";
    const QByteArray przed = bajty(tu("MojaFirma.txt"));
    SkryptOkien skrypt;
    skrypt.zapytanieZawierajace("Kolmar").wpisz("/nowy");
    skrypt.komunikat("Nie znaleziono rekordu firmy - zmian nie zapisano").ikona(Ikona::Krytyczna);
    menu("mnudosklep");
    skrypt.sprawdzWszystkie();
    EXPECT_EQ(bajty(tu("MojaFirma.txt")), przed);
    EXPECT_EQ(Zm().SciezkaKolmar, "");
}

// With the company file gone, the entry names the missing file and does not create it again.
TEST_F(frmPrzelewATest, FolderMenuWithoutTheFileNamesIt) {
    przygotuj();
    okno();
    QFile::remove(tu("MojaFirma.txt"));
    SkryptOkien skrypt;
    skrypt.zapytanieZawierajace("Ecorponet").wpisz("/e");
    skrypt.komunikat(TekstBrakuPliku(tu("MojaFirma.txt")))
        .ikona(Ikona::Brak)
        .przyciski(Przyciski::OK)
        .tytul("Tramel");
    menu("siezkah");
    skrypt.sprawdzWszystkie();
    EXPECT_FALSE(QFile::exists(tu("MojaFirma.txt")));
}

// Advancing the clock and ticking updates lbGodzina. A calendar click sets the transfer date and
// lbdata, and both close paths count one ending each.
TEST_F(frmPrzelewATest, ClockCalendarAndClose) {
    przygotuj();
    okno();
    zegar.ustawTeraz(QDateTime(QDate(2026, 12, 14), QTime(9, 31, 0)));
    zegar.tyknij();
    EXPECT_EQ(kontrolka<QLabel>("lbGodzina")->text(), "09:31:00");
    emit kontrolka<QCalendarWidget>("MonthView1")->clicked(QDate(2026, 12, 3));
    EXPECT_EQ(Zm().DataPrzelewu, "03-12-2026");
    EXPECT_EQ(kontrolka<QLabel>("lbdata")->text(), QString::fromUtf8("czwartek,03,grudzień,2026"));
    okno().close(); // the title bar's close ends the program like the end button
    EXPECT_EQ(zakonczen, 1);
    kontrolka<QPushButton>("cmdKoniec")->click();
    EXPECT_EQ(zakonczen, 2);
}

// Only Space pressed a button; a desktop user presses Enter on it, the keypad's Enter as well.
TEST_F(frmPrzelewATest, EnterOnAFocusedButtonPressesIt) {
    przygotuj();
    frmPrzelewA& glowne = RejestrOkien::Pokaz<frmPrzelewA>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&glowne));
    auto* koniec = kontrolka<QPushButton>("cmdKoniec");
    koniec->setFocus();
    for (Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(koniec, klawisz);
    // Both Enter keys were pressed, so the button's action ran twice.
    EXPECT_EQ(zakonczen, 2);
}

// The picker showed only the folders there were when the window was made.
TEST_F(frmPrzelewATest, PickerShownAgainListsTheFoldersMadeMeanwhile) {
    przygotuj();
    frmPrzelewA& glowne = RejestrOkien::Pokaz<frmPrzelewA>();
    auto* lista = kontrolka<ListaFolderow>("dirFolder");
    const auto foldery = [lista] {
        QStringList nazwy;
        for (int i = 0; i < lista->count(); ++i)
            nazwy << lista->item(i)->text();
        return nazwy;
    };
    ASSERT_TRUE(glowne.isVisible());
    ASSERT_EQ(lista->Path(), katalog.path());
    // Each round makes a folder after the window is shown, reopens the picker, and must find the
    // folder listed; accepting hides the list before the next round.
    for (const char* nowy : {"Pierwszy", "Drugi"}) {
        SCOPED_TRACE(nowy);
        QDir(katalog.path()).mkdir(nowy);
        menu("Sciezka");
        EXPECT_TRUE(foldery().contains(nowy));
        kontrolka<QPushButton>("cmdAkceptuj")->click();
        ASSERT_TRUE(lista->isHidden());
    }
}

// inny has its own settings but no company file. The new-file question is still asked, and on Tak
// only the folder item changes, so the serial text becomes WLASNY.
TEST_F(frmPrzelewATest, AcceptedFolderWithSettingsButNoCompanyKeepsItsSettings) {
    przygotuj();
    zapisz(inny.filePath("instalka.dat"), instalka("", "/gdzie", ",\"L\",\"\",\"2\",\"1\",\"WLASNY\""));
    okno();
    kontrolka<ListaFolderow>("dirFolder")->setPath(inny.path());
    SkryptOkien skrypt;
    skrypt.komunikatZawierajacy("Czy Zapisać Nowy").odpowiedz(Odpowiedz::Tak);
    kontrolka<QPushButton>("cmdAkceptuj")->click();
    skrypt.sprawdzWszystkie();
    EXPECT_EQ(bajty(inny.filePath("instalka.dat")),
              q("") + ',' + q(inny.path()) + ",\"L\",\"\",\"2\",\"1\",\"WLASNY\"\r\n");
    EXPECT_EQ(Zm().TekstSeryjny, "WLASNY");
}

// A plain stored password is replaced by its hash whenever the settings file is rewritten, here by
// saving the serial text.
TEST_F(frmPrzelewATest, PlainPasswordOfAnOlderVersionIsHashedByAnyRewrite) {
    przygotuj("tajne");
    okno();
    SkryptOkien skrypt;
    skrypt.zapytanieZawierajace("opisu seryjnego").wpisz("abc");
    menu("Opis");
    const QString wPliku = rekordy(tu("instalka.dat"), 7).value(0).value(0).tekst();
    EXPECT_FALSE(HasloJawne(wPliku));
    EXPECT_TRUE(HasloPasuje("tajne", wPliku));
    EXPECT_EQ(Zm().Haslo, wPliku);
}
} // namespace
