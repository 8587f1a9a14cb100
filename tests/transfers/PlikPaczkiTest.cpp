#include "transfers/PlikPaczki.h"
#include "shared/BladPliku.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "transfers/StatusPaczki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray bajty(const QString& sciezka) {
    return BajtyPliku(sciezka);
}

PrzelewReczny przelew(const QString& nazwa1) {
    PrzelewReczny p;
    p.nazwa1 = nazwa1;
    p.nazwa2 = QString::fromUtf8("Spółka z o.o.");
    p.konto = "12345678901234567890123456";
    p.kwotaNetto = "100,50";
    p.vat = "23,12";
    p.kwotaBrutto = "123,62";
    p.tytul = "Faktura 7/2020";
    p.ulica = QString::fromUtf8("Długa");
    p.numerDomu = "5";
    p.adres = QString::fromUtf8("Łódź");
    p.kod = "90-001";
    p.skrot = "ZURAW";
    p.bank = "PKO BP";
    p.nip = "1234563218";
    p.kodIden = "K1";
    return p;
}

class PlikPaczkiTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString plik = QDir(katalog.path()).filePath("Paczki/Paczka202007_01.dta");
};

TEST_F(PlikPaczkiTest, HandTypedTransfersAreAppendedOneLineEachCreatingTheFolder) {
    // A typed double quote would split the item for every other reader of the file.
    DopiszDoPaczki(plik, RekordPrzelewuRecznego(przelew(QString::fromUtf8("Zakład \"Żuraw\"")),
                                                RodzajPrzelewu::Przelew, QDate(2020, 7, 8), 1, 1, true));
    DopiszDoPaczki(plik, RekordPrzelewuRecznego(przelew(QString::fromUtf8("Żuraw bis")),
                                                RodzajPrzelewu::Zlecenie, QDate(2020, 7, 8), 1, 2, false));
    EXPECT_EQ(bajty(plik), bajty(Fixture("transfers/paczka_dopisana.dta")));
    const OdczytRekordow odczyt = CzytajPaczke(plik);
    ASSERT_EQ(odczyt.rekordy.size(), 2);
    EXPECT_EQ(odczyt.rekordy[0][PaczkaNazwa1].tekst(), QString::fromUtf8("Zakład ''Żuraw''"));
}

TEST_F(PlikPaczkiTest, AppendWithoutDataFolderFailsWithPathNotFound) {
    const QString bezFolderu = QDir(katalog.path()).filePath("brak/Paczki/Paczka202007_01.dta");
    try {
        DopiszDoPaczki(bezFolderu, RekordPrzelewuRecznego(przelew("A"), RodzajPrzelewu::Przelew, QDate(2020, 7, 8),
                                                          1, 1, true));
        FAIL() << "no error";
    } catch (const BladPliku& b) {
        EXPECT_EQ(b.numer(), NrBledu::BrakSciezki);
    }
    EXPECT_FALSE(QDir(katalog.path()).exists("brak"));
}

// On a full disk the first transfer of a package left an empty or half-written package file behind.
TEST_F(PlikPaczkiTest, NewPackageIsCreatedWholeOrNotAtAll) {
    const RekordPaczki rekord =
        RekordPrzelewuRecznego(przelew("A"), RodzajPrzelewu::Przelew, QDate(2020, 7, 8), 1, 1, true);
    for (KrokZapisu krok : {KrokZapisu::Zapis, KrokZapisu::Oproznienie}) {
        PelnyDyskTestowy pelny{krok};
        try {
            DopiszDoPaczki(plik, rekord);
            ADD_FAILURE() << "no error";
        } catch (const BladPliku& b) {
            EXPECT_EQ(b.numer(), NrBledu::PelnyDysk);
        }
        EXPECT_EQ(QDir(QFileInfo(plik).path()).entryList(QDir::Files), QStringList());
    }
}

// In a data folder that may only be read, the package folder was not made and the append said 76.
TEST_F(PlikPaczkiTest, AppendInAFolderThatMayOnlyBeReadIsAnAccessError) {
    MalyDysk maly;
    const QString dane = FolderTylkoDoOdczytu(maly, katalog.path());
    try {
        DopiszDoPaczki(
            QDir(dane).filePath("Paczki/Paczka202007_01.dta"),
            RekordPrzelewuRecznego(przelew("A"), RodzajPrzelewu::Przelew, QDate(2020, 7, 8), 1, 1, true));
        ADD_FAILURE() << "no error";
    } catch (const BladPliku& b) {
        EXPECT_EQ(b.numer(), NrBledu::BladDostepu);
        EXPECT_TRUE(b.opis().startsWith("Nie udało się utworzyć folderu ")) << b.opis().toStdString();
    }
}

TEST_F(PlikPaczkiTest, MixedLayoutsReadAsWholeRecords) {
    const OdczytRekordow odczyt = CzytajPaczke(Fixture("transfers/paczka_mieszana.dta"));
    EXPECT_EQ(odczyt.blad, 0);
    ASSERT_EQ(odczyt.rekordy.size(), 3);
    EXPECT_EQ(odczyt.rekordy[0][PaczkaAdres].tekst(), QString::fromUtf8("Kraków"));
    EXPECT_EQ(odczyt.rekordy[1][PaczkaOznPrz].tekst(), "SplCz");
    EXPECT_EQ(odczyt.rekordy[2][PaczkaNrKolFakt].tekst(), ""); // nothing between two commas
    EXPECT_EQ(odczyt.rekordy[2][PaczkaKodIden].tekst(), "K1");
}

TEST_F(PlikPaczkiTest, CutRecordIsError62WithTheCompleteRecordsKept) {
    const QByteArray dane = bajty(Fixture("transfers/paczka_mieszana.dta"));
    const OdczytRekordow odczyt = RozbierzPaczke(dane.left(dane.lastIndexOf(',')));
    EXPECT_EQ(odczyt.blad, NrBledu::KoniecPliku);
    EXPECT_EQ(odczyt.rekordy.size(), 2);
}

TEST_F(PlikPaczkiTest, DeletionRewritesTheRemainingRowsOneItemALineRenumbered) {
    const QList<RekordPaczki> rekordy = CzytajPaczke(Fixture("transfers/paczka_mieszana.dta")).rekordy;
    const QList<QStringList> wiersze = {WierszSiatkiPaczki(TekstyRekordu(rekordy[0]), 1),
                                        WierszSiatkiPaczki(TekstyRekordu(rekordy[2]), 3)};
    QDir(katalog.path()).mkdir("Paczki");
    ZapiszPaczke(plik, RekordyZWierszy(wiersze));
    EXPECT_EQ(bajty(plik), bajty(Fixture("transfers/paczka_po_usunieciu.dta")));
}

TEST_F(PlikPaczkiTest, ClosingKeepsItemsAsReadAndClosesEveryRecord) {
    const QList<RekordPaczki> zamkniete =
        RekordyZamkniete(CzytajPaczke(Fixture("transfers/paczka_mieszana.dta")).rekordy);
    EXPECT_EQ(ZlozPaczke(zamkniete), bajty(Fixture("transfers/paczka_mieszana_zamknieta.dta")));
    EXPECT_EQ(StanPaczki(zamkniete), StatusPaczki::Zamknieta);
}

TEST(DataRekordu, TurnsTodayIntoYearMonthDay) {
    EXPECT_EQ(DataRekordu(QDate(2020, 7, 8)), "2020-07-08");
}
} // namespace
