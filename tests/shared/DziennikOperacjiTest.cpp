#include "shared/DziennikOperacji.h"
#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Every kind of step, with bytes that look like the format's own lines and a Polish path.
DziennikOperacji przyklad() {
    DziennikOperacji d;
    d.nazwa = QString::fromUtf8("przeniesienie paczki FIRMA202407_03.TXT do ECorponet");
    d.kroki = {KrokNowegoPliku("/dane/DoECorponet/A.TXT", "110,\"x\"\r\nKONIEC\n", "/dane/A.TXT.tmp"),
               KrokDopisania("/nie/ma/takiego.dat", "\n\n12\nZ 0\n"),
               KrokZastapienia(QString::fromUtf8("/dane/Paczki/Łódź.dta"), "", Cofniecie::Przywroc, -1,
                               QByteArray("\0\x1a\xff", 3)),
               KrokZastapienia("/dane/AB2020.arh", "abc", Cofniecie::Obetnij, 2),
               KrokZnacznika("/kolmar/Fz240700012.dat", QString::fromUtf8("03    100,002024-07-15"))};
    return d;
}

TEST(DziennikOperacji, EveryStepReadsBackAsWritten) {
    const DziennikOperacji d = przyklad();
    EXPECT_EQ(d.kroki[1].dlugosc, -1); // an append to a file that is not there yet
    EXPECT_EQ(RozbierzDziennik(ZlozDziennik(d)), d);
    DziennikOperacji zrobione = d;
    zrobione.zrobione = {0, 2};
    EXPECT_EQ(RozbierzDziennik(ZlozDziennik(zrobione)), zrobione);
}

// A journal is never half written (it replaces its file in one step), so bytes cut anywhere before its
// end are not the program's: nothing may be finished from them. Only a mark cut short is no mark.
TEST(DziennikOperacji, CutBytesAreRefusedAndACutMarkIsNoMark) {
    DziennikOperacji d = przyklad();
    const QByteArray cale = ZlozDziennik(d);
    for (qsizetype n = 0; n < cale.size(); ++n)
        EXPECT_FALSE(RozbierzDziennik(cale.left(n))) << "cut at " << n;
    EXPECT_FALSE(RozbierzDziennik(cale + "X\n"));
    EXPECT_FALSE(RozbierzDziennik(cale + "Z 5\n")); // no such step
    EXPECT_EQ(RozbierzDziennik(cale + "Z 1"), d);
}

TEST(DziennikOperacji, AnAppendStepRemembersTheLengthAndTheEndOfTheFile) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("FIRMA.dat");
    const QByteArray dane = QByteArray(300, 'a') + "koniec\r\n";
    ZapiszPlik(plik, dane);
    const KrokOperacji k = KrokDopisania(plik, "nowe");
    EXPECT_EQ(k.dlugosc, dane.size());
    EXPECT_EQ(k.stare, dane.right(256));
}

TEST(DziennikOperacji, WrittenMarkedAndRemovedInTheDataFolder) {
    QTemporaryDir katalog;
    const DziennikOperacji d = przyklad();
    ZapiszDziennik(katalog.path(), d);
    OznaczKrokDziennika(katalog.path(), 0);
    DziennikOperacji oznaczony = d;
    oznaczony.zrobione = {0};
    EXPECT_EQ(RozbierzDziennik(BajtyPliku(QDir(katalog.path()).filePath("Tramel.dziennik"))), oznaczony);
    UsunDziennik(katalog.path());
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}
} // namespace
