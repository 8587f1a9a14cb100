/*
 * Checks the process-wide StanWspolny reached through Zm(): its fields start empty or zero, every
 * Zm() call gives the same object, and ZerujStan puts it back to a fresh default state.
 */
#include "shared/modZmiene.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
TEST(modZmiene, EveryValueStartsEmptyOrZero) {
    const StanWspolny stan;
    EXPECT_TRUE(stan.SciezkaDanych.isEmpty());
    EXPECT_TRUE(stan.SkrotFirmy.isEmpty());
    EXPECT_TRUE(stan.NumerDomuFirmy.isEmpty());
    EXPECT_TRUE(stan.KontoFirmy1.isEmpty());
    EXPECT_EQ(stan.TrybKarty, 0);
    EXPECT_EQ(stan.WierszHistorii, 0);
    EXPECT_EQ(stan.NrPaczki, 0);
    EXPECT_EQ(stan.WybraneKonto, 0);
    EXPECT_EQ(stan.RodzajPrzelewu, 0);
    EXPECT_EQ(stan.WybranyWiersz, 0);
}

TEST(modZmiene, OneStateForTheWholeProcess) {
    ZerujStan();
    Zm().SkrotFirmy = QStringLiteral("FIRMA");
    EXPECT_EQ(&Zm(), &Zm());
    EXPECT_EQ(Zm().SkrotFirmy, "FIRMA");
    ZerujStan();
}

TEST(modZmiene, ZerujStanReturnsToTheStartValues) {
    // Tests share one process: a value left by one test must not leak into the next.
    Zm().SciezkaDanych = QStringLiteral("/dane");
    Zm().KontrKodIden = QStringLiteral("K1");
    Zm().TrybKarty = 4;
    Zm().WierszHistorii = 7;
    Zm().Powiat = QStringLiteral("Kraków");
    ZerujStan();
    // Compares the whole state with a default-built one, so a field set above that ZerujStan
    // missed would fail here.
    EXPECT_TRUE(Zm() == StanWspolny{});
}
} // namespace
