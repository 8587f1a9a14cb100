#include "transfers/ListaPaczek.h"
#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "support/TestMain.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {
struct Kwoty {
    const char* netto;
    const char* vat;
    const char* brutto;
    const char* splacono;
    const char* status = "Otwarta";
};

class ListaPaczekTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString dane = katalog.path();

    void SetUp() override {
        QDir(dane).mkdir("Paczki");
        QList<LiniaNumeracji> linie = NowaNumeracja(TypNumeracji::Ciagla);
        linie[6] = {7, 1, 3, 1, 5, "c"};
        ZapiszNumeracje(SciezkaNumeracji(dane, 2020), linie);
    }

    QString paczka(int numer) const { return *SciezkaPlikuPaczki(dane, 2020, 7, numer); }

    void zapiszPaczke(int numer, const QList<Kwoty>& przelewy, Uklad uklad = Uklad::RekordWLinii) const {
        QList<RekordPaczki> rekordy;
        for (const Kwoty& k : przelewy) {
            TekstyRekorduPaczki t;
            t[PaczkaKwotaN] = k.netto;
            t[PaczkaVat] = k.vat;
            t[PaczkaKwotaB] = k.brutto;
            t[PaczkaSplacono] = k.splacono;
            t[PaczkaStatus] = k.status;
            t[PaczkaTerminSplaty] = QStringLiteral("2020-07-%1").arg(rekordy.size() + 10);
            t[PaczkaDataSplaty] = QStringLiteral("2020-07-%1").arg(rekordy.size() + 20);
            t[PaczkaNrPrzel] = QString::number(rekordy.size() + 1);
            rekordy.append(RekordZTekstow(t));
        }
        ZapiszBezpiecznie(paczka(numer), ZlozRekordy(rekordy, uklad));
    }
};

TEST_F(ListaPaczekTest, MissingPackageGetsABrakRowAndAddsNothing) {
    zapiszPaczke(1, {{"10", "2,3", "12,3", "12,3"}, {"1", "0", "1", "1"}});
    zapiszPaczke(3, {{"100", "23", "123", "100"}}, Uklad::ElementWLinii);
    const ListaPaczek lista = CzytajListePaczek(dane, 2020, 7, false);
    EXPECT_EQ(lista.blad, 0);
    ASSERT_EQ(lista.paczki.size(), 3);
    EXPECT_EQ(KomorkiListyPaczek(lista.paczki[0], 1, false),
              QStringList(
                  {"1", paczka(1), "2020-07-11", "11", "2,3", "13,3", "13,3", "2020-07-21", "Otwarta", "2"}));
    EXPECT_TRUE(lista.paczki[1].brak);
    EXPECT_EQ(KomorkiListyPaczek(lista.paczki[1], 2, false),
              QStringList({"2", paczka(2), "brak", "0", "0", "0", "0", "Brak", "", "0"}));
    EXPECT_EQ(lista.paczki[2].brutto, 12300);
    EXPECT_EQ(lista.bruttoMiesiaca, 13630);
    EXPECT_EQ(lista.przelewowMiesiaca, 3);
}

TEST_F(ListaPaczekTest, SumsKeepEveryGroszAndSkipWhatIsNoAmount) {
    // Summed in single precision, 1234567,00 + 0,89 lost grosze; 0,1 + 0,2 showed 0,30000001.
    zapiszPaczke(1, {{"0,1", "abc", "1234567", "0.1"}, {"0,2", "1 234,00", "0,89", "0,2"}, {"", "", "", ""}});
    const PaczkaNaLiscie p = CzytajListePaczek(dane, 2020, 7, false).paczki[0];
    const QStringList komorki = KomorkiListyPaczek(p, 1, false);
    EXPECT_EQ(komorki[3], "0,3");
    EXPECT_EQ(komorki[4], "0");
    EXPECT_EQ(komorki[5], "1234567,89");
    EXPECT_EQ(komorki[6], "0,3");
    EXPECT_EQ(komorki[9], "3");
}

TEST_F(ListaPaczekTest, RebuildNumbersRowsAndShowsTheLastPosition) {
    zapiszPaczke(1, {{"1", "0", "1", "1"}, {"2", "0", "2", "2"}});
    const PaczkaNaLiscie p = CzytajListePaczek(dane, 2020, 7, false).paczki[0];
    const QStringList komorki = KomorkiListyPaczek(p, 4, true);
    EXPECT_EQ(komorki[0], "4");
    EXPECT_EQ(komorki[9], "2");
}

TEST_F(ListaPaczekTest, PackageWithAnyClosedRecordIsListedClosed) {
    zapiszPaczke(1, {{"1", "0", "1", "1", "Zamknieta"}, {"1", "0", "1", "1", "Otwarta"}});
    zapiszPaczke(2, {{"1", "0", "1", "1"}});
    const ListaPaczek lista = CzytajListePaczek(dane, 2020, 7, false);
    EXPECT_EQ(lista.paczki[0].status, StatusPaczki::Zamknieta);
    EXPECT_EQ(KomorkiListyPaczek(lista.paczki[0], 1, false)[8], "Zamknieta");
    EXPECT_EQ(lista.statusOstatniej, StatusPaczki::Otwarta); // package 3 is missing
}

TEST_F(ListaPaczekTest, CutPackageCountsItsWholeRecordsAndTheListGoesOn) {
    zapiszPaczke(1, {{"1", "0", "5", "5"}, {"1", "0", "7", "7"}});
    const QByteArray caly = CzytajPlik(paczka(1));
    ZapiszBezpiecznie(paczka(1), caly.left(caly.size() - 20));
    zapiszPaczke(2, {{"1", "0", "1", "1"}});
    ListaPaczek lista = CzytajListePaczek(dane, 2020, 7, false);
    EXPECT_EQ(lista.paczki[0].blad, NrBledu::KoniecPliku);
    EXPECT_EQ(lista.paczki[0].przelewow, 1);
    EXPECT_EQ(lista.paczki[0].brutto, 500);
    EXPECT_EQ(lista.paczki[1].brutto, 100);
    // The cut record starts on line 2: the user is told where to mend the file.
    EXPECT_EQ(lista.paczki[0].liniaBledu, 2);
    EXPECT_EQ(OpisUszkodzonychPaczek(lista),
              "Suma paczki obejmuje tylko jej pełne rekordy: Błąd nr 62 w linii 2 pliku " +
                  QDir::toNativeSeparators(paczka(1)) + " - popraw plik w tej linii !");
    // A file that could not be read at all has no line to name.
    lista.paczki[0].blad = NrBledu::BladDostepu;
    lista.paczki[0].liniaBledu = 0;
    EXPECT_EQ(OpisUszkodzonychPaczek(lista),
              "Plik " + paczka(1) + " (błąd nr 75): suma paczki obejmuje tylko jej pełne rekordy.");
    lista.paczki[0].blad = 0;
    EXPECT_EQ(OpisUszkodzonychPaczek(lista), "");
}

// A package that another program ended with a blank line or a Ctrl-Z was counted as cut.
TEST_F(ListaPaczekTest, PackageEndingInBlankLinesOrACtrlZIsCountedWhole) {
    for (Uklad uklad : {Uklad::RekordWLinii, Uklad::ElementWLinii}) {
        for (const QByteArray& ogon : {QByteArray("\r\n\r\n"), QByteArray("\x1a"), QByteArray("\r\n\x1a")}) {
            SCOPED_TRACE(ogon.toHex().toStdString());
            zapiszPaczke(1, {{"1", "0", "5", "5"}, {"1", "0", "7", "7"}}, uklad);
            ZapiszBezpiecznie(paczka(1), CzytajPlik(paczka(1)) + ogon);
            const PaczkaNaLiscie p = CzytajPaczkeNaListe(paczka(1), 1);
            EXPECT_EQ(p.blad, 0);
            EXPECT_EQ(p.przelewow, 2);
            EXPECT_EQ(p.brutto, 1200);
        }
    }
}

// Amounts that sum to exactly -2^63 grosze did not overflow, and the list then negated the sum to show it.
TEST_F(ListaPaczekTest, SumOfTheSmallestAmountsIsShownWithoutOverflow) {
    QList<Kwoty> przelewy(92, {"0", "0", "-999999999999999,99", "0"});
    przelewy.append({"0", "0", "-233720368547759", "0"});
    zapiszPaczke(1, przelewy);
    const PaczkaNaLiscie p = CzytajPaczkeNaListe(paczka(1), 1);
    EXPECT_EQ(p.brutto, -std::numeric_limits<qint64>::max());
    EXPECT_EQ(KomorkiListyPaczek(p, 1, false)[5], "-92233720368547758,07");
}

TEST_F(ListaPaczekTest, MissingTableIsCreatedAtLoadButNotAtRebuild) {
    // A rebuild must not invent a table the user may be restoring from a copy.
    ListaPaczek lista = CzytajListePaczek(dane, 2021, 7, false);
    EXPECT_EQ(lista.blad, NrBledu::BrakPliku);
    EXPECT_TRUE(lista.paczki.isEmpty());
    EXPECT_FALSE(QFile::exists(SciezkaNumeracji(dane, 2021)));

    lista = CzytajListePaczek(dane, 2021, 7, true);
    EXPECT_EQ(lista.blad, 0);
    EXPECT_TRUE(lista.paczki.isEmpty());
    EXPECT_EQ(CzytajNumeracje(SciezkaNumeracji(dane, 2021)).linie, NowaNumeracja(TypNumeracji::Ciagla));
}

TEST_F(ListaPaczekTest, NumbersPastTheLastNameAreNotListedTwice) {
    QList<LiniaNumeracji> linie = NowaNumeracja(TypNumeracji::Ciagla);
    linie[6] = {7, 1, 120, 1, 5, "c"};
    ZapiszNumeracje(SciezkaNumeracji(dane, 2020), linie);
    const ListaPaczek lista = CzytajListePaczek(dane, 2020, 7, false);
    ASSERT_EQ(lista.paczki.size(), NajwiekszyNumerPaczki);
    EXPECT_EQ(lista.paczki.last().sciezka, paczka(99));
}

} // namespace
