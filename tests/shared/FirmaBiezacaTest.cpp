/*
 * Tests which fields of a company record `UstawFirmeBiezaca` copies into the shared state for each
 * set of fields (start, acceptance, browsing, choice), and which it must leave as they were.
 */
#include "shared/FirmaBiezaca.h"
#include "shared/modZmiene.h"
#include "support/WypisQt.h"

#include <gtest/gtest.h>

namespace {
// Each field holds "p" plus its index, so an expected value shows which field was copied. The
// short name is "Dorno" so upper-casing can be seen.
RekordMojejFirmy Firma() {
    RekordMojejFirmy f;
    for (int i = 0; i < ElementowFirmy; ++i)
        f[i] = QStringLiteral("p%1").arg(i);
    f[FirmaSkrot] = QStringLiteral("Dorno");
    return f;
}

// Each caller's set of fields, and what it must leave alone: a window that took one field too many would
// make another company's folder or account current behind the user's back.
TEST(UstawFirmeBiezaca, EachCallerTakesItsOwnFields) {
    struct Przypadek {
        const char* opis;
        unsigned pola;
        // Pointer to the shared field checked in this case.
        QString StanWspolny::*pole;
        const char* oczekiwane; // "stare" where the field must stay
    };
    const Przypadek przypadki[] = {
        {"start: item 16", PolaFirmy::Start, &StanWspolny::FolderEksportu, "p15"},
        {"start: first account", PolaFirmy::Start, &StanWspolny::KontoFirmy, "p8"},
        {"start: Kolmar folder stays", PolaFirmy::Start, &StanWspolny::SciezkaKolmar, "stare"},
        {"start: Kolmar folder of the file", PolaFirmy::Start, &StanWspolny::SciezkaKolmarZPliku, "p14"},
        {"acceptance: item 16 stays", PolaFirmy::Akceptacja, &StanWspolny::FolderEksportu, "stare"},
        {"acceptance: Kolmar folder used", PolaFirmy::Akceptacja, &StanWspolny::SciezkaKolmarDane, "p14"},
        {"acceptance: company folder", PolaFirmy::Akceptacja, &StanWspolny::FolderFirmyKolmar, "DORNO"},
        {"browsing: chosen account", PolaFirmy::Przegladanie, &StanWspolny::KontoFirmy, "p10"},
        {"browsing: identifier stays", PolaFirmy::Przegladanie, &StanWspolny::NipPesel, "stare"},
        {"browsing: Kolmar stays", PolaFirmy::Przegladanie, &StanWspolny::SciezkaKolmar, "stare"},
        {"choice: number stays", PolaFirmy::Wybor, &StanWspolny::NrFirmy, "stare"},
        {"choice: identifier", PolaFirmy::Wybor, &StanWspolny::NipPesel, "p13"},
        {"choice: short name upper-cased", PolaFirmy::Wybor, &StanWspolny::SkrotFirmy, "DORNO"},
        {"choice: sender", PolaFirmy::Wybor, &StanWspolny::NadawcaOpis, "p2|p3|p4 p5 p6 p7"},
        {"choice: item 16 stays", PolaFirmy::Wybor, &StanWspolny::FolderEksportu, "stare"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Cleared before each case so one case's copied fields cannot make another pass.
        ZerujStan();
        StanWspolny& z = Zm();
        for (QString* pole :
             {&z.NrFirmy, &z.SkrotFirmy, &z.KontoFirmy, &z.NipPesel, &z.SciezkaKolmar, &z.SciezkaKolmarDane,
              &z.SciezkaKolmarZPliku, &z.FolderFirmyKolmar, &z.FolderEksportu, &z.NadawcaOpis})
            *pole = QStringLiteral("stare");
        // With the chosen account at 2, browsing expects field p10, while start takes the first
        // account, p8.
        z.WybraneKonto = 2;
        UstawFirmeBiezaca(Firma(), p.pola);
        EXPECT_EQ(z.*p.pole, QString::fromUtf8(p.oczekiwane));
    }
    // Cleared again so the shared state does not leak into later tests.
    ZerujStan();
}
} // namespace
