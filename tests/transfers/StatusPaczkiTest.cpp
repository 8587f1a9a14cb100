/*
 * Tests how a package's state follows from the status texts of its records, and the fixed codes of
 * each transfer kind. StanPaczki reads a list of records, and an empty list means a new package.
 */
#include "transfers/StatusPaczki.h"
#include "support/TestMain.h"
#include "transfers/RodzajePrzelewow.h"

#include <gtest/gtest.h>

namespace {
// Builds a record with only the status text filled; every other text keeps the TekstyRekorduPaczki
// default.
RekordPaczki rekord(const char* status) {
    TekstyRekorduPaczki t;
    t[PaczkaStatus] = status;
    return RekordZTekstow(t);
}

TEST(StatusPaczki, OneClosedRecordClosesThePackage) {
    // An export stopped half-way leaves mixed states; adding to such a package would change a sent one.
    struct Przypadek {
        const char* opis;
        QList<const char*> stany;
        StatusPaczki oczekiwany;
    };
    const Przypadek przypadki[] = {
        {"no records", {}, StatusPaczki::Nowa},
        {"all open", {"Otwarta", "Otwarta"}, StatusPaczki::Otwarta},
        {"only the last closed", {"Otwarta", "Zamknieta"}, StatusPaczki::Zamknieta},
        {"only the first closed", {"Zamknieta", "Otwarta", "Otwarta"}, StatusPaczki::Zamknieta},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QList<RekordPaczki> rekordy;
        for (const char* s : p.stany)
            rekordy.append(rekord(s));
        // Any Zamknieta record, first or last, makes the whole package closed, whatever the other
        // records say.
        EXPECT_EQ(StanPaczki(rekordy), p.oczekiwany);
    }
    // The text for the closed state matches the one the records hold, so a written state reads
    // back the same.
    EXPECT_EQ(TekstStatusu(StatusPaczki::Zamknieta), "Zamknieta");
}

TEST(RodzajePrzelewow, EachKindCarriesItsCodeAndClassification) {
    struct Przypadek {
        RodzajPrzelewu rodzaj;
        const char* kod;
        const char* klasyfikacja;
    };
    const Przypadek przypadki[] = {
        {RodzajPrzelewu::Przelew, "110", "51"},  {RodzajPrzelewu::Skarbowy, "114", "71"},
        {RodzajPrzelewu::Zus, "120", "51"},      {RodzajPrzelewu::PodzielonaPlatnosc, "110", "53"},
        {RodzajPrzelewu::Zlecenie, "210", "01"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(OpisRodzajuPrzelewu(p.rodzaj).podpis);
        // Every kind in the table goes into a package; Wplata, below, does not.
        EXPECT_TRUE(RodzajDoPaczki(p.rodzaj));
        EXPECT_EQ(KodTransakcji(p.rodzaj), p.kod);
        EXPECT_EQ(KlasyfikacjaPrzelewu(p.rodzaj), p.klasyfikacja);
    }
    EXPECT_FALSE(RodzajDoPaczki(RodzajPrzelewu::Wplata));
    // The invoice payment kind uses code 110, the same code as an ordinary transfer.
    EXPECT_EQ(KodTransakcji(RodzajPlatnosciFakturowej), "110");
}
} // namespace
