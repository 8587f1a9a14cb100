#include "contractors/KonwersjaKontrahentow.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <functional>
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
        // The file's tail is no item of either layout.
        {"current with a blank line and Ctrl-Z",
         BajtyPliku(Fixture("contractors/kontrah_baza.dta")) + "\r\n\x1a", UkladRejestru::Biezacy},
        {"old with a blank line", BajtyPliku(Fixture("contractors/kontrah_stary.dta")) + "\r\n",
         UkladRejestru::Stary},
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
// A bare item of Kolmar or of an old register holding double quotes went into the register with its
// quotes, and a quoted one holding a line break kept it: both are written as quoted texts without them.
TEST(KonwersjaKontrahentow, ItemsOfAnotherFileFollowTheQuoteRule) {
    QByteArray kolmar = BajtyPliku(Fixture("kolmar/kontrah_kolmar.dta"));
    kolmar.replace("\"Kolmar A\"", "Hurt \"A\" i syn").replace("\"Sienna\"", "\"Sienna\r\nboczna\"");
    QByteArray stary = BajtyPliku(Fixture("contractors/kontrah_stary.dta"));
    stary.replace("\"Dwadziescia szesc\"", "Dwa \"26\" i p\xf3\xb3");
    const auto scal = [](const QString& sciezka, const QByteArray& dane) {
        const QList<Rekord> rekordy = RozbierzRekordy(dane, ElementowKontrahenta).rekordy;
        DopiszKontrahentow(sciezka, [&](int obecnych) {
            return KontrahenciKolmarDoDopisania(rekordy, obecnych + 1).rekordy;
        });
    };
    const auto konwertuj = [](const QString& sciezka, const QByteArray& dane) {
        ZapiszNowyRejestr(
            sciezka,
            KonwertujStareRekordy(RozbierzRekordy(dane, ElementowStaregoKontrahenta).rekordy).rekordy);
    };
    const struct {
        const char* opis;
        std::function<void(const QString&, const QByteArray&)> zapisz;
        const QByteArray& dane;
        PoleK pole;
        QString tekst;
        QByteArray bajty;
    } przypadki[] = {
        {"Kolmar, bare", scal, kolmar, PoleK::Nazwa, "Hurt ''A'' i syn", "\r\n\"Hurt ''A'' i syn\"\r\n"},
        {"Kolmar, line break", scal, kolmar, PoleK::Ulica, "Sienna boczna", "\r\n\"Sienna boczna\"\r\n"},
        {"old layout, bare", konwertuj, stary, PoleK::Nazwa, QString::fromUtf8("Dwa ''26'' i pół"),
         "\r\n\"Dwa ''26'' i p\xf3\xb3\"\r\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath("kontrah.dta");
        p.zapisz(sciezka, p.dane);
        const OdczytRekordow odczyt = CzytajKontrahentow(sciezka);
        EXPECT_EQ(odczyt.blad, 0);
        ASSERT_FALSE(odczyt.rekordy.isEmpty());
        EXPECT_EQ(Pole(odczyt.rekordy[0], p.pole), p.tekst);
        EXPECT_TRUE(BajtyPliku(sciezka).contains(p.bajty));
    }
}
} // namespace
