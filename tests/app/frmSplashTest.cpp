#include "app/frmSplash.h"
#include "shared/WersjaTekst.h"
#include "support/TestOkna.h"

#include <QFrame>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {
using frmSplashTest = TestOkna<frmSplash>;

TEST_F(frmSplashTest, LoadShowsTheProgramsNameAndVersion) {
    pokaz();
    EXPECT_EQ(kontrolka<QLabel>("lblVersion").text(), "Wersja " + WersjaTekst());
    EXPECT_EQ(kontrolka<QLabel>("lblProductName").text(), "Tramel");
}

TEST_F(frmSplashTest, AnyKeyClosesIt) {
    for (const Qt::Key klawisz : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_F1}) {
        SCOPED_TRACE(klawisz);
        frmSplash& okno = RejestrOkien::Pokaz<frmSplash>();
        QTest::keyClick(&okno, klawisz);
        EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmSplash>());
        EXPECT_FALSE(okno.isVisible());
    }
}

TEST_F(frmSplashTest, ClickInTheFrameClosesIt) {
    // A click on a label inside the frame is a click in the frame too.
    for (const char* gdzie : {"fmokno1", "lblVersion"}) {
        SCOPED_TRACE(gdzie);
        frmSplash& okno = RejestrOkien::Pokaz<frmSplash>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        QTest::mouseClick(okno.findChild<QWidget*>(gdzie), Qt::LeftButton);
        EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmSplash>());
    }
}

TEST_F(frmSplashTest, ClosedWindowLoadsAgainOnTheNextOpening) {
    frmSplash& pierwsze = RejestrOkien::Pokaz<frmSplash>();
    QTest::keyClick(&pierwsze, Qt::Key_A);
    const frmSplash& drugie = RejestrOkien::Pokaz<frmSplash>();
    EXPECT_NE(&drugie, &pierwsze);
    EXPECT_EQ(drugie.findChild<QLabel*>("lblVersion")->text(), "Wersja " + WersjaTekst());
}
} // namespace
