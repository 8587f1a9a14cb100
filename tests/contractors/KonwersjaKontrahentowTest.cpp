#include "contractors/KonwersjaKontrahentow.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray Elementy(int ile, const QByteArray& numer = "1") {
    QByteArray b;
    for (int i = 0; i < ile; ++i)
        b += (i % ElementowKontrahenta == 0 ? numer : QByteArray("\"x\"")) + "\r\n";
    return b;
}

TEST(KonwersjaKontrahentow, LayoutIsRecognisedBeforeAnythingIsConverted) {
    // 19 current records are 551 items, a whole number of old records too, with a number at item 1 of
    // each: such a register must still count as current.
    QByteArray oba;
    for (int r = 0; r < 19; ++r) {
        for (int i = 0; i < ElementowKontrahenta; ++i)
            oba += (i == 0 || (r * ElementowKontrahenta + i) % ElementowStaregoKontrahenta == 0 ? "7"
                                                                                                : "\"x\"") +
                   QByteArray("\r\n");
    }
    const struct {
        const char* opis;
        QByteArray dane;
        UkladRejestru uklad;
    } przypadki[] = {
        {"empty register", "", UkladRejestru::Biezacy},
        {"current layout", BajtyPliku(Fixture("contractors/kontrah_baza.dta")), UkladRejestru::Biezacy},
        {"old layout", BajtyPliku(Fixture("contractors/kontrah_stary.dta")), UkladRejestru::Stary},
        {"current read both ways", oba, UkladRejestru::Biezacy},
        {"current cut short", BajtyPliku(Fixture("contractors/kontrah_uciety.dta")), UkladRejestru::Nieznany},
        {"no numbers where records start", Elementy(58, "\"A\""), UkladRejestru::Nieznany},
        {"open quote", "\"1", UkladRejestru::Nieznany},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(RozpoznajUklad(p.dane), p.uklad) << p.opis;
}

TEST(KonwersjaKontrahentow, OnlyAccountsOf26To32CharactersAreTaken) {
    const struct {
        int dlugosc;
        bool brany;
    } przypadki[] = {{0, false}, {25, false}, {26, true}, {32, true}, {33, false}};
    for (const auto& p : przypadki)
        EXPECT_EQ(KontoDoPrzeniesienia(QString(p.dlugosc, QLatin1Char('1'))), p.brany) << p.dlugosc;
}

TEST(KonwersjaKontrahentow, OldRecordsBecomeCurrentOnesNumberedFromOne) {
    const OdczytRekordow stare =
        RozbierzRekordy(BajtyPliku(Fixture("contractors/kontrah_stary.dta")), ElementowStaregoKontrahenta);
    ASSERT_EQ(stare.blad, 0);
    const WynikPrzeniesienia wynik = KonwertujStareRekordy(stare.rekordy);
    EXPECT_EQ(ZlozRekordy(wynik.rekordy, Uklad::ElementWLinii),
              BajtyPliku(Fixture("contractors/kontrah_po_konwersji.dta")));
    ASSERT_EQ(wynik.pominiete.size(), 3);
    EXPECT_EQ(wynik.pominiete[0].skrot, "S25");
    EXPECT_EQ(wynik.pominiete[2].nazwa, "Bez konta");
    const QString opis = OpisPominietych(wynik.pominiete);
    for (const char* skrot : {"S25", "S33", "S0"})
        EXPECT_TRUE(opis.contains(skrot)) << skrot;
    EXPECT_FALSE(opis.contains("S26"));
    EXPECT_EQ(OpisPominietych({}), "");
}

TEST(KonwersjaKontrahentow, KolmarsContractorsAreNumberedOnAfterTheRegister) {
    const OdczytRekordow kolmar = RozbierzRekordy(BajtyPliku(Fixture("kolmar/kontrah_kolmar.dta")), 29);
    const WynikPrzeniesienia wynik = KontrahenciKolmarDoDopisania(kolmar.rekordy, 41);
    ASSERT_EQ(wynik.rekordy.size(), 2);
    EXPECT_EQ(NumerKontrahenta(wynik.rekordy[0]), 41);
    EXPECT_EQ(NumerKontrahenta(wynik.rekordy[1]), 42);
    EXPECT_EQ(Pole(wynik.rekordy[1], PoleK::Skrot), "KOLC");
    ASSERT_EQ(wynik.pominiete.size(), 1);
    EXPECT_EQ(wynik.pominiete[0].skrot, "KOLB");
}

TEST(KonwersjaKontrahentow, OldRegisterCopyNeverOverwritesAnEarlierOne) {
    QTemporaryDir katalog;
    EXPECT_EQ(SciezkaKopiiStaregoRejestru(katalog.path()), katalog.filePath("kontrahStary.dta"));
    ZapiszPlik(katalog.filePath("kontrahStary.dta"), "");
    EXPECT_EQ(SciezkaKopiiStaregoRejestru(katalog.path()), katalog.filePath("kontrahStary2.dta"));
}
} // namespace
