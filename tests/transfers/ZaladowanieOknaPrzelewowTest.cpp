/*
 * Tests the load behind the transfers window run without the window, on a fixed clock and in a
 * temporary data folder. Each case leaves out or damages one file more than the next case, and the
 * load stops at that stage. The checks before each matching continue show which values must
 * already be set at that point.
 */
#include "transfers/ZaladowanieOknaPrzelewow.h"
#include "shared/ZegarStaly.h"
#include "shared/modZmiene.h"
#include "support/DaneTestowe.h"
#include "support/PlikiTestowe.h"
#include "support/WypisQt.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using Koniec = ZaladowanieOknaPrzelewow::Koniec;

// The load without the window: where each missing or damaged file stops it, and what it leaves set.
TEST(ZaladowanieOknaPrzelewow, StopsWhereAFileFailsAndSetsTheSharedValues) {
    // The fixed clock pins the date, so the date values can be compared exactly.
    ZegarStaly zegar(QDateTime(QDate(2020, 7, 8), QTime(10, 0)));
    struct Przypadek {
        const char* opis;
        bool firmy, instalka, pusteUstawienia, uszkodzonaNumeracja;
        Koniec koniec;
    } przypadki[] = {
        {"no own-company file", false, true, false, false, Koniec::BladFirm},
        {"no settings file", true, false, false, false, Koniec::BrakUstawien},
        {"empty print settings", true, true, true, false, Koniec::PusteUstawienia},
        {"damaged numbering table", true, true, false, true, Koniec::BladNumeracji},
        {"everything in place", true, true, false, false, Koniec::Calosc},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir dane;
        // The shared state outlives each case and each test, so it is cleared before every case
        // and once more after the loop.
        ZerujStan();
        StanWspolny& z = Zm();
        z.SciezkaDanych = dane.path();
        z.DataDzis = "08-07-2020";
        z.NrFirmy = " 1";
        z.SkrotFirmy = "ABC";
        z.KontoFirmy = "1111ABC";
        if (p.firmy)
            ZapiszPlik(dane.filePath("MojaFirma.txt"), PlikFirmTestowy({RekordFirmyTestowy(" 1", "ABC")}));
        if (p.instalka)
            ZapiszPlik(dane.filePath("instalka.dat"),
                       InstalkaTestowa({}, dane.path(), "l", {}, p.pusteUstawienia ? "" : "2", "1"));
        if (p.uszkodzonaNumeracja) ZapiszPlik(dane.filePath("NumP20.dat"), "1,0,0,0,0,\"c\"\r\n");

        const ZaladowanieOknaPrzelewow w = ZaladowanieOknaPrzelewow::Wykonaj();
        EXPECT_EQ(w.koniec, p.koniec);
        // The title is built from the shared values alone, so it is the same even when the company
        // file is missing.
        EXPECT_EQ(w.tytul, "Przelew z ABC Nr konta 1111ABC Data przelewu 08-07-2020");
        if (p.koniec == Koniec::BladFirm) continue;
        EXPECT_EQ(w.konto1, "1111ABC");
        if (p.koniec == Koniec::BrakUstawien) continue;
        // The lowercase "l" from the settings file is stored upper-case and named as a laser
        // printer.
        EXPECT_EQ(z.RodzajDrukarki, "L");
        EXPECT_EQ(w.nazwaDrukarki, "Laserowa");
        if (p.koniec == Koniec::PusteUstawienia) continue;
        EXPECT_TRUE(w.gruby);
        EXPECT_EQ(z.DrukGruby, "G");
        if (p.koniec == Koniec::BladNumeracji) {
            EXPECT_EQ(w.blad, 62);
            // The load stops with error 62 and leaves the damaged table unchanged.
            EXPECT_EQ(BajtyPliku(dane.filePath("NumP20.dat")), "1,0,0,0,0,\"c\"\r\n");
            continue;
        }
        // When everything is in place, a missing table and a missing DoECorponet folder are
        // created, and the date is also kept in year-month-day form.
        EXPECT_TRUE(QFile::exists(dane.filePath("NumP20.dat"))); // a missing table is made
        EXPECT_TRUE(w.utworzonoFolderDoECorponet);
        EXPECT_TRUE(QDir(dane.filePath("DoECorponet")).exists());
        EXPECT_EQ(z.DataRMD, "20200708");
    }
    ZerujStan();
}
} // namespace
