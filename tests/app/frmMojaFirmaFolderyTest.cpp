#include "app/frmMojaFirma.h"
#include "app/frmPrzelewA.h"
#include "shared/ZegarStaly.h"
#include "shared/platforma/ListaFolderow.h"
#include "support/TestOkna.h"

#include <QPushButton>
#include <QTemporaryDir>

namespace {
// The own-company window against the data folder and the main window's folder menus.
class frmMojaFirmaFolderyTest : public TestOkna<frmMojaFirma> {
  protected:
    QTemporaryDir innyKatalog;
    ZegarStaly zegar{QDateTime(QDate(2026, 12, 14), QTime(9, 0))};

    void SetUp() override {
        TestOkna::SetUp();
        zapisz("instalka.dat", InstalkaTestowa({}, katalog.path()));
        QStringList a = RekordFirmyTestowy(" 1", "AAA");
        a[FirmaSciezkaKolmar] = "/kolmar/a";
        zapisz("MojaFirma.txt", PlikFirmTestowy({a}));
        ZapiszPlik(innyKatalog.filePath("instalka.dat"), InstalkaTestowa({}, innyKatalog.path()));
        ZapiszPlik(innyKatalog.filePath("MojaFirma.txt"), PlikFirmTestowy({RekordFirmyTestowy(" 1", "BBB")}));
    }
    frmPrzelewA& glowne() { return RejestrOkien::Okno<frmPrzelewA>(); }
    void akceptujInnyFolder() {
        glowne().findChild<ListaFolderow*>("dirFolder")->setPath(innyKatalog.path());
        glowne().findChild<QPushButton*>("cmdAkceptuj")->click();
    }
};

// A window loaded from folder A must never write folder A's company over folder B's file.
TEST_F(frmMojaFirmaFolderyTest, AcceptedFolderReloadsAShownWindowAndItsSaveKeepsTheNewFile) {
    glowne();
    pokaz();
    EXPECT_EQ(pole("txtSkrótM").text(), "AAA");
    akceptujInnyFolder();
    const QByteArray przed = BajtyPliku(innyKatalog.filePath("MojaFirma.txt"));
    EXPECT_TRUE(okno().isVisible());
    EXPECT_EQ(pole("txtSkrótM").text(), "BBB");
    okna.komunikat("Zmiany zostały wprowadzone");
    kliknij("cmdZmianyM");
    okna.sprawdzWszystkie();
    EXPECT_EQ(BajtyPliku(innyKatalog.filePath("MojaFirma.txt")), przed);
    EXPECT_EQ(Zm().SkrotFirmy, "BBB");
}

// The Kolmar folder chosen is the one the file holds now, also when a menu changed it after the boxes
// were filled; the menu also refreshes the box.
TEST_F(frmMojaFirmaFolderyTest, KoniecWstawTakesTheKolmarFolderAsStored) {
    glowne();
    Zm().NrFirmy = " 1";
    pokaz();
    okna.zapytanie("Wprowadź sciezke do Kolmar ").wpisz("/kolmar/nowy");
    okna.komunikat("Zmiany zostały wprowadzone");
    glowne().findChild<QAction*>("mnudosklep")->trigger();
    okna.sprawdzWszystkie();
    EXPECT_EQ(pole("txtSciezkaDoKolmar").text(), "/kolmar/nowy");

    pole("txtSciezkaDoKolmar").setText("/kolmar/wpisany-bez-zapisu");
    kliknij("cmdKoniecM");
    EXPECT_EQ(Zm().SciezkaKolmar, "/kolmar/nowy");
    EXPECT_EQ(Zm().SciezkaKolmarDane, "/kolmar/nowy");
}

// With no company left in the file the window simply closes back to the main window.
TEST_F(frmMojaFirmaFolderyTest, KoniecWstawOnAnEmptyFileHidesTheWindowWithoutAsking) {
    zapisz("MojaFirma.txt", {});
    glowne();
    pokaz();
    kliknij("cmdKoniecM");
    EXPECT_FALSE(okno().isVisible());
    EXPECT_TRUE(glowne().isVisible());
}
} // namespace
