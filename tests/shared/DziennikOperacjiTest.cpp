#include "shared/DziennikOperacji.h"
#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
KrokOperacji krok(RodzajKroku rodzaj, const QString& sciezka, const QByteArray& dane, Cofniecie c = Cofniecie::Brak) {
    KrokOperacji k;
    k.rodzaj = rodzaj;
    k.sciezka = sciezka;
    k.dane = dane;
    k.cofniecie = c;
    return k;
}

// Every kind of step, with bytes that look like the format's own lines and a Polish path.
DziennikOperacji przyklad() {
    DziennikOperacji d;
    d.nazwa = QString::fromUtf8("przeniesienie paczki FIRMA202407_03.TXT do ECorponet");
    d.folderDanych = "/dane";
    d.folderKolmar = QString::fromUtf8("/kolmar/Łódź");
    d.folderFirmyKolmar = "FIRMA";
    d.kroki = {KrokNowegoPliku("/dane/Paczki/Paczka202407_04.dta", "110,\"x\"\r\nKONIEC\n",
                               "/dane/Paczki/PaczkaT202407_04.dta"),
               KrokPlikuDlaBanku("/dane/DoECorponet/A.TXT", "bank\n\n", "/dane/A.TXT.tmp"),
               KrokDopisania("/dane/FIRMA.dat", {1234, 1230, "\n\n12\nZ 0\n", "przed", "skrót\n"}),
               krok(RodzajKroku::Zastapienie, QString::fromUtf8("/dane/Paczki/Łódź.dta"), "",
                    Cofniecie::Przywroc),
               krok(RodzajKroku::Zastapienie, "/dane/AB2020.arh", "abc", Cofniecie::Obetnij),
               krok(RodzajKroku::Znacznik, "/kolmar/FIRMA/Faktury/Fz240700012.dat", "oznaczona")};
    d.kroki[3].stare = QByteArray("\0\x1a\xff", 3);
    d.kroki[4].dlugosc = 2;
    d.kroki[5].dlugosc = 9;
    d.kroki[5].skrot = SkrotBajtow("przedtem!");
    return d;
}

TEST(DziennikOperacji, EveryStepAndTheFoldersReadBackAsWritten) {
    const DziennikOperacji d = przyklad();
    EXPECT_EQ(RozbierzDziennik(ZlozDziennik(d)), d);
    DziennikOperacji zrobione = d;
    zrobione.zrobione = {0, 2};
    EXPECT_EQ(RozbierzDziennik(ZlozDziennik(zrobione)), zrobione);
}

// A journal is never half written (it replaces its file in one step), so bytes cut anywhere before its
// end are not the program's: nothing may be finished from them. Only a mark cut short is no mark. A
// journal of the layout before the folders were kept in it is not read either.
TEST(DziennikOperacji, CutBytesAndTheOldLayoutAreRefusedAndACutMarkIsNoMark) {
    DziennikOperacji d = przyklad();
    const QByteArray cale = ZlozDziennik(d);
    for (qsizetype n = 0; n < cale.size(); ++n)
        EXPECT_FALSE(RozbierzDziennik(cale.left(n))) << "cut at " << n;
    EXPECT_FALSE(RozbierzDziennik(cale + "X\n"));
    EXPECT_FALSE(RozbierzDziennik(cale + "Z 6\n")); // no such step
    EXPECT_EQ(RozbierzDziennik(cale + "Z 1"), d);
    QByteArray stary = cale;
    stary.replace("TRAMEL DZIENNIK 2", "TRAMEL DZIENNIK 1");
    EXPECT_FALSE(RozbierzDziennik(stary));
}

// A step remembers the file as it is, so that the file can be told again after a crash without keeping it.
TEST(DziennikOperacji, AReplacementRemembersTheFilesLengthAndHash) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("Paczka.dta");
    ZapiszPlik(plik, "otwarta");
    const KrokOperacji k = KrokZastapienia(plik, "zamknieta", Cofniecie::Przywroc, "otwarta");
    EXPECT_EQ(k.dlugosc, 7);
    EXPECT_EQ(k.skrot, SkrotBajtow("otwarta"));
    EXPECT_EQ(k.stare, "otwarta");
    EXPECT_EQ(KrokZastapienia(katalog.filePath("brak.arh"), "x", Cofniecie::Usun).dlugosc, -1);
}

// The temporary of a new file exists before the journal names it: after a crash its absence means it was
// given its name, never that it was not written yet.
TEST(DziennikOperacji, TheTemporariesAreWrittenBeforeTheJournalAndMarksFollowIt) {
    QTemporaryDir katalog;
    DziennikOperacji d;
    d.nazwa = "zapis";
    d.folderDanych = katalog.path();
    d.kroki = {KrokPlikuDlaBanku(katalog.filePath("B.TXT"), "bank", katalog.filePath("B.TXT.tmp"))};
    ZapiszPlik(katalog.filePath("B.TXT.tmp"), "left by an earlier run");
    ZapiszDziennik(d);
    EXPECT_EQ(BajtyPliku(katalog.filePath("B.TXT.tmp")), "bank");
    OznaczKrokDziennika(katalog.path(), 0);
    DziennikOperacji oznaczony = d;
    oznaczony.zrobione = {0};
    EXPECT_EQ(RozbierzDziennik(BajtyPliku(SciezkaDziennika(katalog.path()))), oznaczony);
    // The take-back is decided by the journal's new name.
    ZacznijCofanie(katalog.path());
    EXPECT_FALSE(QFile::exists(SciezkaDziennika(katalog.path())));
    EXPECT_EQ(RozbierzDziennik(BajtyPliku(SciezkaCofania(katalog.path()))), oznaczony);
    UsunDziennik(SciezkaCofania(katalog.path()));
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"B.TXT.tmp"});
}

// The journal is the program's own file: a link in its place leads elsewhere, and nothing is written
// through it; no temporary is left behind.
TEST(DziennikOperacji, NeverWrittenThroughALink) {
    QTemporaryDir katalog, gdzieIndziej;
    const QString cel = QDir(gdzieIndziej.path()).filePath("cel");
    ZapiszPlik(cel, "cudzy");
    DziennikOperacji d;
    d.folderDanych = katalog.path();
    d.kroki = {KrokPlikuDlaBanku(katalog.filePath("B.TXT"), "bank", katalog.filePath("B.TXT.tmp"))};
    ASSERT_TRUE(QFile::link(cel, SciezkaDziennika(katalog.path())));
    EXPECT_EQ(NumerBleduPliku([&] { ZapiszDziennik(d); }), NrBledu::BladDostepu);
    EXPECT_EQ(NumerBleduPliku([&] { OznaczKrokDziennika(katalog.path(), 0); }), NrBledu::BladDostepu);
    EXPECT_EQ(BajtyPliku(cel), "cudzy");
    EXPECT_FALSE(QFile::exists(katalog.filePath("B.TXT.tmp")));

    QFile::remove(SciezkaDziennika(katalog.path()));
    ASSERT_TRUE(QFile::link(cel, katalog.filePath("B.TXT.tmp")));
    EXPECT_EQ(NumerBleduPliku([&] { ZapiszDziennik(d); }), NrBledu::BladDostepu);
    EXPECT_EQ(BajtyPliku(cel), "cudzy");
    EXPECT_FALSE(QFile::exists(SciezkaDziennika(katalog.path())));
}
} // namespace
