#include "app/frmMojaFirma.h"
#include "app/frmPrzelewA.h"
#include "app/frmSplash.h"
#include "contractors/frmFirmaKontrahenta.h"
#include "contractors/frmKontrahenci.h"
#include "history/frmHistoria.h"
#include "shared/ZegarStaly.h"
#include "support/TestOkna.h"
#include "transfers/frmNumeracjaMM.h"
#include "transfers/frmPrzelewB.h"

#include <functional>

namespace {
// Every window must fit a 1280×800 screen with room for its title bar; a wider one hides its right-hand
// controls from the user.
class frmRozmiaryOkienTest : public TestOkna<frmPrzelewA> {
  protected:
    ZegarStaly zegar{QDateTime(QDate(2026, 12, 14), QTime(9, 0))};
};

TEST_F(frmRozmiaryOkienTest, EveryWindowFitsA1280x800Screen) {
    zapisz("instalka.dat", InstalkaTestowa({}, katalog.path()));
    zapisz("MojaFirma.txt", PlikFirmTestowy({RekordFirmyTestowy(" 1", "ABC")}));
    zapisz("ABC.dat", {});
    zapisz("kontrah.dta", {});
    zapisz("DoECorponet/.keep", {});
    // A package listed, so that the transfer window's frames carry its long path in their titles.
    QByteArray numeracja;
    for (int m = 1; m <= 12; ++m)
        numeracja += m == 12 ? QByteArray("12,1,1,1,3,\"c\"\r\n") : QByteArray::number(m) + ",0,0,0,0,\"c\"\r\n";
    zapisz("NumP26.dat", numeracja);
    kopiuj("transfers/paczka_mieszana.dta", "Paczki/Paczka202612_01.dta");
    const std::pair<const char*, std::function<QWidget&()>> okna[] = {
        {"frmPrzelewA", []() -> QWidget& { return RejestrOkien::Okno<frmPrzelewA>(); }},
        {"frmMojaFirma", []() -> QWidget& { return RejestrOkien::Okno<frmMojaFirma>(); }},
        {"frmSplash", []() -> QWidget& { return RejestrOkien::Okno<frmSplash>(); }},
        {"frmPrzelewB", []() -> QWidget& { return RejestrOkien::Okno<frmPrzelewB>(); }},
        {"frmNumeracjaMM", []() -> QWidget& { return RejestrOkien::Okno<frmNumeracjaMM>(); }},
        {"frmHistoria", []() -> QWidget& { return RejestrOkien::Okno<frmHistoria>(); }},
        {"frmKontrahenci", []() -> QWidget& { return RejestrOkien::Okno<frmKontrahenci>(); }},
        {"frmFirmaKontrahenta", []() -> QWidget& { return RejestrOkien::Okno<frmFirmaKontrahenta>(); }},
    };
    okno();
    for (const auto& [nazwa, otworz] : okna) {
        SCOPED_TRACE(nazwa);
        QWidget& w = otworz();
        const QSize najmniejszy = w.minimumSizeHint().expandedTo(w.minimumSize());
        EXPECT_LE(najmniejszy.width(), 1280);
        EXPECT_LE(najmniejszy.height(), 770);
    }
}
} // namespace
