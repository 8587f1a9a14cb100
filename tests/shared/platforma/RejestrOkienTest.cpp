/*
 * Checks a registry that keeps one live instance per window class. Zaladuj creates the window
 * hidden and runs its Form_Load once. Pokaz loads it if needed, then shows and activates it, and
 * Okno returns it. Zwolnij unloads it unless the window's QueryUnload refuses. An unloaded window
 * is hidden and deregistered at once but destroyed only when deferred deletes are processed, so
 * destructions are counted after flushing them. The fixture resets the static counters and unloads
 * everything afterwards, so each test starts with no window loaded.
 */
#include "shared/platforma/RejestrOkien.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Load and destruction counts, kept in a static member of each window class so they outlive the
// window object and can be read after its deferred deletion.
struct Liczniki {
    int zaladowan = 0;
    int zniszczen = 0;
};

class frmPierwsze : public OknoBazowe {
  public:
    static inline Liczniki liczniki;
    static inline bool odmawiaZamkniecia = false;
    ~frmPierwsze() override { ++liczniki.zniszczen; }
    void Form_Load() override {
        ++liczniki.zaladowan;
        setObjectName(QStringLiteral("frmPierwsze"));
        auto* koniec = new QPushButton(QStringLiteral("&Koniec"), this);
        koniec->setObjectName(QStringLiteral("cmdKoniec"));
        connect(koniec, &QPushButton::clicked, this, [this] {
            // Zwolnij called from the window's own click handler unloads it, yet the handler keeps
            // running on the same object, which stays alive until deferred deletes run.
            Zwolnij();
            setWindowTitle(QStringLiteral("po zwolnieniu")); // the object is still there
        });
    }

  protected:
    // Returning false refuses the unload. The tests show that this blocks both close() and
    // RejestrOkien::Zwolnij.
    bool QueryUnload(PowodZamkniecia) override { return !odmawiaZamkniecia; }
};

class frmDrugie : public OknoBazowe {
  public:
    static inline Liczniki liczniki;
    static inline QString tytulPierwszego;
    // With Ukryj, the close button only hides the window and it stays loaded, whereas frmPierwsze
    // is unloaded on close.
    frmDrugie() { setZamykanie(Zamykanie::Ukryj); }
    ~frmDrugie() override { ++liczniki.zniszczen; }
    // Reads a control of another window during its own load.
    void Form_Load() override {
        ++liczniki.zaladowan;
        // Zaladuj must run frmPierwsze's Form_Load before it returns, because findChild looks for
        // the button that Form_Load creates. This also shows that one window can be loaded from
        // inside another's Form_Load.
        tytulPierwszego = RejestrOkien::Zaladuj<frmPierwsze>().findChild<QPushButton*>()->text();
    }
};

void UsunOdlozone() {
    // Deletes the objects queued for deferred deletion without running an event loop, so
    // destructor counts can be checked right after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class RejestrOkienTest : public ::testing::Test {
  protected:
    RejestrOkienTest() {
        frmPierwsze::liczniki = {};
        frmDrugie::liczniki = {};
        frmPierwsze::odmawiaZamkniecia = false;
    }
    ~RejestrOkienTest() override {
        // Cleared before ZwolnijWszystkie, so a test that made frmPierwsze refuse to close cannot
        // leave it loaded for the next test.
        frmPierwsze::odmawiaZamkniecia = false;
        RejestrOkien::ZwolnijWszystkie();
        UsunOdlozone();
    }
};

TEST_F(RejestrOkienTest, ZaladujTworzyRazINiePokazuje) {
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPierwsze>());
    frmPierwsze& w = RejestrOkien::Zaladuj<frmPierwsze>();
    EXPECT_TRUE(RejestrOkien::CzyZaladowane<frmPierwsze>());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(&RejestrOkien::Okno<frmPierwsze>(), &w);
    EXPECT_EQ(frmPierwsze::liczniki.zaladowan, 1);
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmDrugie>());
}

TEST_F(RejestrOkienTest, LoadMozeCzytacInneOkno) {
    // Showing frmDrugie loads frmPierwsze as a side effect of its Form_Load, but leaves
    // frmPierwsze hidden.
    RejestrOkien::Pokaz<frmDrugie>();
    EXPECT_EQ(frmDrugie::tytulPierwszego, QStringLiteral("&Koniec"));
    EXPECT_TRUE(RejestrOkien::CzyZaladowane<frmPierwsze>());
    EXPECT_FALSE(RejestrOkien::Okno<frmPierwsze>().isVisible());
}

TEST_F(RejestrOkienTest, PokazPonownieTenSamIZPrzodu) {
    frmPierwsze& pierwsze = RejestrOkien::Pokaz<frmPierwsze>();
    frmDrugie& drugie = RejestrOkien::Pokaz<frmDrugie>();
    EXPECT_TRUE(pierwsze.isVisible());
    EXPECT_TRUE(drugie.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&drugie));

    // Pokaz on a loaded window reuses it without another Form_Load and brings it to the front.
    EXPECT_EQ(&RejestrOkien::Pokaz<frmPierwsze>(), &pierwsze);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&pierwsze));
    EXPECT_EQ(QApplication::activeWindow(), &pierwsze);
    EXPECT_EQ(frmPierwsze::liczniki.zaladowan, 1);
    EXPECT_TRUE(drugie.isVisible()); // shown beside, not instead
}

TEST_F(RejestrOkienTest, ZwolnijINastepnyPokazLadujeOdNowa) {
    frmPierwsze* stare = &RejestrOkien::Pokaz<frmPierwsze>();
    EXPECT_TRUE(RejestrOkien::Zwolnij<frmPierwsze>());
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPierwsze>());
    // The window is hidden and deregistered at once, but its destructor runs only after the
    // deferred deletes are flushed.
    EXPECT_FALSE(stare->isVisible());
    UsunOdlozone();
    EXPECT_EQ(frmPierwsze::liczniki.zniszczen, 1);

    RejestrOkien::Pokaz<frmPierwsze>();
    EXPECT_EQ(frmPierwsze::liczniki.zaladowan, 2);
    EXPECT_TRUE(RejestrOkien::Zwolnij<frmDrugie>()); // not loaded: nothing to do
}

// A window's own "Koniec" handler unloads it and goes on running: the object must outlive it.
TEST_F(RejestrOkienTest, ZwolnienieZWlasnejObslugi) {
    frmPierwsze& w = RejestrOkien::Pokaz<frmPierwsze>();
    auto* koniec = w.findChild<QPushButton*>(QStringLiteral("cmdKoniec"));
    QTest::mouseClick(koniec, Qt::LeftButton);
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPierwsze>());
    EXPECT_EQ(frmPierwsze::liczniki.zniszczen, 0);
    UsunOdlozone();
    EXPECT_EQ(frmPierwsze::liczniki.zniszczen, 1);
}

TEST_F(RejestrOkienTest, PrzyciskZamknieciaUkrywaLubZwalnia) {
    frmDrugie& ukrywane = RejestrOkien::Pokaz<frmDrugie>();
    EXPECT_TRUE(ukrywane.close());
    EXPECT_FALSE(ukrywane.isVisible());
    EXPECT_TRUE(RejestrOkien::CzyZaladowane<frmDrugie>());
    EXPECT_EQ(&RejestrOkien::Pokaz<frmDrugie>(), &ukrywane);
    EXPECT_EQ(frmDrugie::liczniki.zaladowan, 1);

    RejestrOkien::Pokaz<frmPierwsze>().close();
    EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmPierwsze>());
}

TEST_F(RejestrOkienTest, QueryUnloadZatrzymujeOkno) {
    frmPierwsze& w = RejestrOkien::Pokaz<frmPierwsze>();
    frmPierwsze::odmawiaZamkniecia = true;
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(RejestrOkien::Zwolnij<frmPierwsze>());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(RejestrOkien::CzyZaladowane<frmPierwsze>());
}
} // namespace
