#include "transfers/LiniaEksportu.h"
#include "shared/BladPliku.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "transfers/PrzelewyTestowe.h"

#include <gtest/gtest.h>

namespace {
const NadawcaEksportu Nadawca{"98 7654 3210 9876 5432 1098 7654", "FIRMA|Sp. j.|00-950 Warszawa Polna 1"};
const QDate Dzien(2020, 7, 8);

QByteArrayList liniePliku(const QString& fixture) {
    QByteArrayList linie;
    for (const QByteArray& l : BajtyPliku(Fixture(fixture)).split('\n'))
        if (!l.isEmpty()) linie.append(l + '\n');
    return linie;
}

TEST(LiniaEksportu, EveryExportedKindGivesItsExactBytes) {
    // Codes, beneficiary, bank number, title layout and classification follow the kind selected for the
    // export; the amount is whole, the accounts bare digits, a typed quote, bar or line break never breaks
    // the bank's format.
    const RodzajPrzelewu rodzaje[] = {RodzajPrzelewu::Przelew, RodzajPrzelewu::Skarbowy, RodzajPrzelewu::Zus,
                                      RodzajPrzelewu::PodzielonaPlatnosc, RodzajPrzelewu::Zlecenie};
    const QByteArrayList oczekiwane = liniePliku("transfers/eksport_rodzaje.txt");
    ASSERT_EQ(oczekiwane.size(), std::size(rodzaje));
    for (qsizetype i = 0; i < oczekiwane.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(LiniaEksportu(PrzelewFakturowy(), rodzaje[i], Nadawca, Dzien), oczekiwane[i]);
    }
}

TEST(LiniaEksportu, AmountGoesOutWholeInSeventeenDigitsOfGrosze) {
    const struct {
        const char* splacono;
        const char* pole;
    } przypadki[] = {
        {"1234,56", "00000000000123456"},
        {"1234.56", "00000000000123456"},
        {"0,5", "00000000000000050"},
        {" 7 ", "00000000000000700"},
        {",01", "00000000000000001"},
        {"12345678,91", "00000001234567891"}, // never cut to its first ten characters
        {"9999999999999,99", "00999999999999999"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.splacono);
        TekstyRekorduPaczki przelew = PrzelewFakturowy();
        przelew[PaczkaSplacono] = p.splacono;
        const QByteArray linia = LiniaEksportu(przelew, RodzajPrzelewu::Przelew, Nadawca, Dzien);
        EXPECT_EQ(linia.split(',')[2], p.pole);
    }
}

TEST(LiniaEksportu, TitleIsCutToOneHundredFiveCharacters) {
    TekstyRekorduPaczki przelew = PrzelewFakturowy();
    przelew[PaczkaTytulem] = QString(120, 'x');
    const QByteArray linia = LiniaEksportu(przelew, RodzajPrzelewu::Skarbowy, Nadawca, Dzien);
    EXPECT_TRUE(linia.contains(",\"" + QByteArray(105, 'X') + "\",")) << linia.toStdString();
}

TEST(LiniaEksportu, CashDepositAndRefusedTransfersGiveNoLine) {
    TekstyRekorduPaczki zlaKwota = PrzelewFakturowy();
    zlaKwota[PaczkaSplacono] = "12,345";
    const struct {
        TekstyRekorduPaczki przelew;
        RodzajPrzelewu rodzaj;
        NadawcaEksportu nadawca;
        int blad;
    } przypadki[] = {
        {PrzelewFakturowy(), RodzajPrzelewu::Wplata, Nadawca, NrBledu::NieprawidlowyArgument},
        {zlaKwota, RodzajPrzelewu::Przelew, Nadawca, NrBledu::NiezgodnyTyp},
        {PrzelewFakturowy(), RodzajPrzelewu::Przelew, {"123", Nadawca.opis}, NrBledu::NiezgodnyTyp},
    };
    for (const auto& p : przypadki) {
        try {
            LiniaEksportu(p.przelew, p.rodzaj, p.nadawca, Dzien);
            ADD_FAILURE() << "a line was made";
        } catch (const BladPliku& b) {
            EXPECT_EQ(b.numer(), p.blad);
        }
    }
}

TEST(SprawdzPrzelewDoEksportu, NamesTheFieldThatWouldSpoilTheBankFile) {
    const struct {
        int pole;
        const char* wartosc;
        std::optional<UsterkaEksportu> usterka;
    } przypadki[] = {
        {PaczkaSplacono, "", UsterkaEksportu::KwotaNieJestKwota},
        {PaczkaSplacono, "abc", UsterkaEksportu::KwotaNieJestKwota},
        {PaczkaSplacono, "12 345 678,91", UsterkaEksportu::KwotaNieJestKwota},
        {PaczkaSplacono, "1e5", UsterkaEksportu::KwotaNieJestKwota},
        {PaczkaSplacono, "+5", UsterkaEksportu::KwotaNieJestKwota},
        {PaczkaSplacono, "0,00", UsterkaEksportu::KwotaNieDodatnia},
        {PaczkaSplacono, "-5", UsterkaEksportu::KwotaNieDodatnia},
        {PaczkaSplacono, "12,345", UsterkaEksportu::KwotaZaDuzoMiejsc},
        {PaczkaSplacono, "10000000000000", UsterkaEksportu::KwotaZaDuza},
        {PaczkaSplacono, "99999999999999999", UsterkaEksportu::KwotaZaDuza},
        {PaczkaSplacono, "12,3", std::nullopt},
        {PaczkaKonto, "1234567890123456789012345", UsterkaEksportu::KontoBeneficjenta},
        {PaczkaKonto, "1234567890123456789012345X", UsterkaEksportu::KontoBeneficjenta},
        {PaczkaKonto, "PL12345678901234567890123456", UsterkaEksportu::KontoBeneficjenta},
        {PaczkaKonto, "12-3456-7890-1234-5678-9012-3456", std::nullopt},
        {PaczkaTytulem, "Счёт 7", UsterkaEksportu::ZnakSpozaStrony},
        {PaczkaKodIden, "K😀", UsterkaEksportu::ZnakSpozaStrony}, // reaches the history record
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wartosc);
        TekstyRekorduPaczki przelew = PrzelewFakturowy();
        przelew[p.pole] = QString::fromUtf8(p.wartosc);
        const std::optional<BladEksportu> blad = SprawdzPrzelewDoEksportu(przelew, 2);
        ASSERT_EQ(blad.has_value(), p.usterka.has_value());
        if (!blad) continue;
        EXPECT_EQ(blad->usterka, *p.usterka);
        EXPECT_EQ(blad->pole, p.pole);
        EXPECT_EQ(blad->wiersz, 2);
        EXPECT_EQ(GroszeDoEksportu(przelew[PaczkaSplacono]).has_value(), p.pole != PaczkaSplacono);
    }
}

TEST(SprawdzPaczkeDoEksportu, ReportsTheSenderFirstThenTheFirstBadRow) {
    TekstyRekorduPaczki zla = PrzelewZus();
    zla[PaczkaSplacono] = "12,345";
    const QList<TekstyRekorduPaczki> paczka = {PrzelewFakturowy(), zla, zla};

    const std::optional<BladEksportu> wiersz = SprawdzPaczkeDoEksportu(paczka, Nadawca);
    ASSERT_TRUE(wiersz);
    EXPECT_EQ(wiersz->wiersz, 2);
    EXPECT_EQ(wiersz->komunikat,
              QString::fromUtf8(
                  "Przelew nr 2 (ZUS): kwota do zapłaty \"12,345\" ma więcej niż dwa miejsca po przecinku."));

    const struct {
        NadawcaEksportu nadawca;
        int pole;
        UsterkaEksportu usterka;
    } nadawcy[] = {
        {{"98 7654 3210", Nadawca.opis}, PoleKontaNadawcy, UsterkaEksportu::KontoNadawcy},
        {{Nadawca.konto, QString::fromUtf8("FIRMA ✓|A|B")},
         PoleOpisuNadawcy,
         UsterkaEksportu::ZnakSpozaStrony},
    };
    for (const auto& n : nadawcy) {
        const std::optional<BladEksportu> blad = SprawdzPaczkeDoEksportu(paczka, n.nadawca);
        ASSERT_TRUE(blad);
        EXPECT_EQ(blad->wiersz, 0);
        EXPECT_EQ(blad->pole, n.pole);
        EXPECT_EQ(blad->usterka, n.usterka);
    }
    EXPECT_EQ(SprawdzPaczkeDoEksportu({PrzelewFakturowy(), PrzelewZus()}, Nadawca), std::nullopt);
}
} // namespace
