#include "shared/DziennikOperacji.h"
#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Every kind of change, with bytes that look like the format's own lines and a Polish path.
DziennikOperacji przyklad() {
    DziennikOperacji d;
    d.nazwa = QString::fromUtf8("przeniesienie paczki FIRMA202407_03.TXT do ECorponet");
    d.folderDanych = "/dane";
    d.folderKolmar = QString::fromUtf8("/kolmar/Łódź");
    d.folderFirmyKolmar = "FIRMA";
    ZmianaPliku dopisanie;
    dopisanie.rodzaj = RodzajZmiany::Dopisanie;
    dopisanie.sciezka = "/dane/FIRMA.dat";
    dopisanie.dopisanie = {1234,    1230,           "\n\nSKROT 12\nGOTOWY\n",
                           "przed", "\r\n\x1a\r\n", SumaBajtow("poczatek")};
    ZmianaPliku zastapienie;
    zastapienie.sciezka = QString::fromUtf8("/kolmar/Łódź/FIRMA/Faktury/Fz240700012.dat");
    zastapienie.przed = StanBajtow(QByteArray("\0\x1a\xff", 3));
    zastapienie.po = StanBajtow(QByteArray("nowa"));
    zastapienie.stare = QByteArray("\0\x1a\xff", 3);
    ZmianaPliku nowa;
    nowa.sciezka = "/dane/Paczki/Paczka202407_04.dta";
    nowa.po = StanBajtow(QByteArray("110,\"x\"\r\n"));
    ZmianaPliku bank;
    bank.rodzaj = RodzajZmiany::NowyPlik;
    bank.sciezka = "/dane/DoECorponet/A.TXT";
    bank.tymczasowa = "/dane/A.TXT.tmp";
    bank.po = StanBajtow(QByteArray("bank\n\n"));
    d.zmiany = {dopisanie, zastapienie, nowa, bank};
    return d;
}

TEST(DziennikOperacji, EveryChangeAndTheFoldersReadBackAsWritten) {
    DziennikOperacji d = przyklad();
    EXPECT_EQ(RozbierzDziennik(ZlozDziennik(d)), d);
    d.gotowy = true;
    EXPECT_EQ(RozbierzDziennik(ZlozDziennik(d)), d);
}

// A journal is never half written (it replaces its file in one step) and its hash covers every byte of its
// body: bytes cut anywhere, or one byte changed on a damaged disk, are not the program's and nothing may be
// done from them. Only the ready mark, appended on its own, may be cut short: then it is no mark.
TEST(DziennikOperacji, ABodyCutOrChangedAnywhereIsRefusedAndACutMarkIsNoMark) {
    DziennikOperacji d = przyklad();
    const QByteArray cialo = ZlozDziennik(d);
    for (qsizetype n = 0; n < cialo.size(); ++n) {
        EXPECT_FALSE(RozbierzDziennik(cialo.left(n))) << "cut at " << n;
        QByteArray zmieniony = cialo;
        zmieniony[n] = char(zmieniony[n] ^ 0x01);
        EXPECT_FALSE(RozbierzDziennik(zmieniony)) << "byte " << n << " changed";
    }
    d.gotowy = true;
    const QByteArray gotowy = ZlozDziennik(d);
    for (qsizetype n = cialo.size(); n < gotowy.size(); ++n) {
        const std::optional<DziennikOperacji> czesc = RozbierzDziennik(gotowy.left(n));
        ASSERT_TRUE(czesc) << "mark cut at " << n;
        EXPECT_FALSE(czesc->gotowy);
    }
    EXPECT_FALSE(RozbierzDziennik(gotowy + "X\n"));
    EXPECT_FALSE(RozbierzDziennik(cialo + "GOTOWE\n"));
    EXPECT_FALSE(RozbierzDziennik(QByteArray("TRAMEL DZIENNIK 2\r\n") + cialo.mid(19)));
}

TEST(DziennikOperacji, WrittenNotReadyThenMarkedAndTheMarkTakenBack) {
    QTemporaryDir katalog;
    DziennikOperacji d = przyklad();
    d.folderDanych = katalog.path();
    d.gotowy = true; // the journal is always written before its commit's temporary: never ready
    ZapiszDziennik(d);
    const QString sciezka = SciezkaDziennika(katalog.path());
    EXPECT_FALSE(RozbierzDziennik(BajtyPliku(sciezka))->gotowy);
    OznaczDziennikGotowy(katalog.path());
    EXPECT_EQ(RozbierzDziennik(BajtyPliku(sciezka)), d);
    CofnijGotowosc(katalog.path());
    d.gotowy = false;
    EXPECT_EQ(BajtyPliku(sciezka), ZlozDziennik(d));
    CofnijGotowosc(katalog.path());
    EXPECT_EQ(BajtyPliku(sciezka), ZlozDziennik(d));
    UsunDziennik(katalog.path());
    EXPECT_FALSE(QFile::exists(sciezka));
}

TEST(DziennikOperacji, NeverWrittenThroughALink) {
    QTemporaryDir katalog, gdzieIndziej;
    const QString cel = QDir(gdzieIndziej.path()).filePath("cel");
    ZapiszPlik(cel, "nie do zmiany");
    ASSERT_TRUE(QFile::link(cel, SciezkaDziennika(katalog.path())));
    DziennikOperacji d = przyklad();
    d.folderDanych = katalog.path();
    EXPECT_EQ(NumerBleduPliku([&] { ZapiszDziennik(d); }), NrBledu::BladDostepu);
    EXPECT_EQ(NumerBleduPliku([&] { OznaczDziennikGotowy(katalog.path()); }), NrBledu::BladDostepu);
    EXPECT_EQ(NumerBleduPliku([&] { CofnijGotowosc(katalog.path()); }), NrBledu::BladDostepu);
    EXPECT_EQ(BajtyPliku(cel), QByteArray("nie do zmiany"));
}
} // namespace
