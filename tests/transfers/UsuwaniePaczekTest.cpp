#include "transfers/UsuwaniePaczek.h"
#include "ZapisyZAwaria.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class UsuwaniePaczekTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString dane = katalog.path();
    QString numeracja = SciezkaNumeracji(dane, 2020);
    QString plik = *SciezkaPlikuPaczki(dane, 2020, 7, 1);
    PokazanaPaczka paczka{plik, {2020, 7, 1}, StatusPaczki::Otwarta};
    ZapisyPaczek zapisy;

    void SetUp() override {
        ZapiszPlik(numeracja, BajtyPliku(Fixture("transfers/nump_lipiec.dat")));
        QDir(dane).mkdir("Paczki");
        ZapiszPlik(plik, BajtyPliku(Fixture("transfers/paczka_mieszana.dta")));
    }
};

// The package and the month's count change both or neither.
TEST_F(UsuwaniePaczekTest, TableThatCannotBeRewrittenPutsThePackageBack) {
    const QByteArray przed = BajtyPliku(plik);
    const QByteArray tabela = BajtyPliku(numeracja);
    ZapisyZAwaria awaria(numeracja);
    UsuwaniePaczek usuwanie(awaria);
    const UsuwaniePaczek::WynikRekordu w = usuwanie.usunRekord(dane, &paczka, 2, "08-07-2020");
    EXPECT_FALSE(w.usunieto);
    EXPECT_TRUE(w.pokazPonownie);
    EXPECT_EQ(w.komunikaty.value(0).tresc, "Błąd nr 61 w linii 8");
    EXPECT_EQ(BajtyPliku(plik), przed);
    EXPECT_EQ(BajtyPliku(numeracja), tabela);
}

TEST_F(UsuwaniePaczekTest, TableWithoutTheMonthLeavesThePackageUntouched) {
    QFile::remove(numeracja);
    const QByteArray przed = BajtyPliku(plik);
    UsuwaniePaczek usuwanie(zapisy);
    const UsuwaniePaczek::WynikRekordu w = usuwanie.usunRekord(dane, &paczka, 2, "08-07-2020");
    EXPECT_FALSE(w.usunieto);
    EXPECT_EQ(w.komunikaty.value(0).tresc, "Błąd nr 53 w linii 4");
    EXPECT_EQ(BajtyPliku(plik), przed);
    EXPECT_FALSE(QFile::exists(numeracja));
}

TEST_F(UsuwaniePaczekTest, FailedPackageDeletionIsReported) {
    ZapisyZAwaria awaria(plik, 75);
    UsuwaniePaczek usuwanie(awaria);
    const UsuwaniePaczek::Wynik w = usuwanie.usunPaczke(dane, plik);
    EXPECT_FALSE(w.usunieto);
    EXPECT_EQ(w.komunikaty.value(0).tresc, "Błąd nr 75 w linii 4");
    EXPECT_TRUE(QFile::exists(plik));
}

// A name from the folder's list never reaches outside the folder.
TEST_F(UsuwaniePaczekTest, ExportFileNameWithAPathIsRefused) {
    QDir(dane).mkdir("DoECorponet");
    UsuwaniePaczek usuwanie(zapisy);
    for (const char* nazwa : {"../Paczki/Paczka202007_01.dta", "..", "", "a\\b"}) {
        const UsuwaniePaczek::Wynik w = usuwanie.usunPlikEksportu(dane, QString::fromUtf8(nazwa));
        EXPECT_FALSE(w.usunieto) << nazwa;
        EXPECT_EQ(w.komunikaty.value(0).tresc, "Błąd nr 5 w linii 2") << nazwa;
    }
    EXPECT_TRUE(QFile::exists(plik));
}
} // namespace
