/*
 * Checks deleting one history record from the current file. UsunRekordHistorii takes the path, the
 * record's 1-based number among records only, and the raw bytes the list showed for it. It deletes
 * only when the file still holds those bytes at that place. Record(n) takes a record's raw lines
 * from the mixed fixture through RozbierzHistorie, and ZapisZAwaria makes the rewrite fail, to
 * show that a refused or failed deletion leaves the file byte for byte.
 */
#include "history/UsuwanieRekordu.h"
#include "history/ZapisZAwaria.h"
#include "shared/BladPliku.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "transfers/PlikHistorii.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray Wzor(const QString& nazwa) {
    return BajtyPliku(Fixture("history/" + nazwa));
}

// The lines of the n-th history record of the mixed file, as the list keeps them.
QByteArray Rekord(int n) {
    // Only entries of kind Rekord are counted, so n follows the list's numbering, which skips
    // print entries. An n past the last record gives an empty array.
    int licznik = 0;
    for (const WpisHistorii& w : RozbierzHistorie(Wzor("historia_mieszana.dat")).wpisy)
        if (w.rodzaj == RodzajWpisuHistorii::Rekord && ++licznik == n) return w.surowe;
    return {};
}

TEST(UsuwanieRekordu, RecordCountedAmongRecordsLeavesAndEverythingElseStaysByteForByte) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("AB.dat");
    ZapiszPlik(plik, Wzor("historia_mieszana.dat"));
    // Number 3 with record 3's own bytes must give exactly the golden file without that record,
    // every other byte unchanged.
    const WynikUsuniecia wynik = UsunRekordHistorii(plik, 3, Rekord(3));
    EXPECT_EQ(wynik.blad, 0);
    EXPECT_FALSE(wynik.inny);
    EXPECT_EQ(BajtyPliku(plik), Wzor("historia_bez_rekordu_3.dat"));
}

TEST(UsuwanieRekordu, OnlyRecordLeavesAnEmptyFile) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("AB.dat");
    // A file of record 2 alone is record number 1 there, so its deletion empties the file.
    ZapiszPlik(plik, Rekord(2));
    EXPECT_EQ(UsunRekordHistorii(plik, 1, Rekord(2)).blad, 0);
    EXPECT_EQ(BajtyPliku(plik), "");
}

TEST(UsuwanieRekordu, RefusalsAndFailuresLeaveTheFileAsItWas) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("AB.dat");
    // Appending a foreign line damages the file's end; the deletion must report KoniecPliku and
    // leave the file unwritten.
    const QByteArray uszkodzony = Wzor("historia_mieszana.dat") + "\"x\",1\r\n";
    // Each row gives the file content or none, the number and bytes passed, whether the rewrite
    // fails, the expected error and inny. inny marks a file changed since it was listed: the bytes
    // at number 2 are record 3's. It comes with error 0.
    const struct {
        const char* opis;
        std::optional<QByteArray> dane;
        int numer;
        QByteArray surowe;
        bool awaria;
        int blad;
        bool inny;
    } przypadki[] = {
        {"no history file", std::nullopt, 1, Rekord(1), false, NrBledu::BrakPliku, false},
        {"nothing selected",
         Wzor("historia_mieszana.dat"),
         0,
         {},
         false,
         NrBledu::NieprawidlowyArgument,
         false},
        {"a number past the records",
         Wzor("historia_mieszana.dat"),
         5,
         {},
         false,
         NrBledu::NieprawidlowyArgument,
         false},
        {"the file changed since it was listed", Wzor("historia_mieszana.dat"), 2, Rekord(3), false, 0, true},
        {"a damaged file is not rewritten", uszkodzony, 1, Rekord(1), false, NrBledu::KoniecPliku, false},
        {"the rewrite fails", Wzor("historia_mieszana.dat"), 1, Rekord(1), true, NrBledu::BladDostepu, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QFile::remove(plik);
        if (p.dane) ZapiszPlik(plik, *p.dane);
        // Installed anew each round, so only the "rewrite fails" case fails its rewrite; its
        // destructor puts the previous writer back before the next case.
        ZapisZAwaria awaria([&](const QString&, int) { return p.awaria; });
        const WynikUsuniecia wynik = UsunRekordHistorii(plik, p.numer, p.surowe);
        EXPECT_EQ(wynik.blad, p.blad);
        EXPECT_EQ(wynik.inny, p.inny);
        EXPECT_EQ(BajtyPliku(plik), p.dane.value_or("<brak>"));
    }
}
} // namespace
