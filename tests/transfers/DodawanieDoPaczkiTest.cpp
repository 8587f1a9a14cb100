#include "transfers/DodawanieDoPaczki.h"
#include "support/AwariaPlikow.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
class DodawanieDoPaczkiTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString dane = katalog.path();
    QString numeracja = SciezkaNumeracji(dane, 2020);

    void SetUp() override { QDir(dane).mkdir("Paczki"); }
    QString paczka(int nr) const { return *SciezkaPlikuPaczki(dane, 2020, 7, nr); }
    void lipiec(int poczatPaczk, int koniecPacz, int koniecPrzel) const {
        QList<LiniaNumeracji> linie = NowaNumeracja(TypNumeracji::Ciagla);
        linie[6] = {7, poczatPaczk, koniecPacz, poczatPaczk, koniecPrzel, "c"};
        ZapiszNumeracje(numeracja, linie);
    }
    LiniaNumeracji liniaLipca() const { return *LiniaMiesiaca(CzytajNumeracje(numeracja).linie, 7); }
    DodawanieDoPaczki::Dane dane_() const {
        DodawanieDoPaczki::Dane d;
        d.folderDanych = dane;
        d.dzis = QDate(2020, 7, 8);
        d.dataDzis = "08-07-2020";
        d.przelew.nazwa1 = "Firma";
        d.przelew.konto = "12345678901234567890123456";
        d.przelew.kwotaNetto = "100";
        d.przelew.vat = "23";
        d.przelew.kwotaBrutto = "123";
        return d;
    }
    QStringList pozycje(int nr) const {
        QStringList p;
        for (const RekordPaczki& r : CzytajPaczke(paczka(nr)).rekordy)
            p << r[PaczkaNrPaczki].tekst() + "/" + r[PaczkaNrPrzel].tekst();
        return p;
    }
};

// A table made again in the middle of the month names no package, though the month has three.
TEST_F(DodawanieDoPaczkiTest, TableMadeAgainWhileFilesExistJoinsTheHighestOpenPackage) {
    lipiec(0, 0, 0);
    DodawanieDoPaczki dodawanie;
    ASSERT_TRUE(dodawanie.dodaj(dane_()).zapisano); // package 1
    ASSERT_TRUE(dodawanie.dodaj(dane_()).zapisano);
    QFile::copy(paczka(1), paczka(3));
    lipiec(0, 0, 0);
    const DodawanieDoPaczki::Wynik w = dodawanie.dodaj(dane_());
    ASSERT_TRUE(w.zapisano);
    EXPECT_EQ(w.widok->paczka->nr.numer, 3);
    EXPECT_EQ(pozycje(3), (QStringList{"01/1", "01/2", "03/3"}));
    EXPECT_EQ(liniaLipca(), (LiniaNumeracji{7, 1, 3, 1, 1, "c"}));
}

TEST_F(DodawanieDoPaczkiTest, NoHundredthPackage) {
    lipiec(1, 99, 500);
    QByteArray zamknieta = BajtyPliku(Fixture("transfers/paczka_mieszana_zamknieta.dta"));
    ZapiszPlik(paczka(99), zamknieta);
    const QByteArray tabela = BajtyPliku(numeracja);
    DodawanieDoPaczki dodawanie;
    const DodawanieDoPaczki::Wynik w = dodawanie.dodaj(dane_());
    EXPECT_FALSE(w.zapisano);
    ASSERT_EQ(w.komunikaty.size(), 1);
    EXPECT_EQ(w.komunikaty[0].tresc, KomunikatWyczerpanejNumeracji());
    EXPECT_EQ(BajtyPliku(numeracja), tabela);
    EXPECT_EQ(QDir(dane + "/Paczki").entryList(QDir::Files), QStringList{"Paczka202007_99.dta"});
}

// Stored but not counted, the transfer would be stored again at the next press.
TEST_F(DodawanieDoPaczkiTest, TableThatCannotBeRewrittenTakesTheRecordBack) {
    lipiec(1, 1, 3);
    ZapiszPlik(paczka(1), BajtyPliku(Fixture("transfers/paczka_mieszana.dta")));
    const QByteArray przed = BajtyPliku(paczka(1));
    const QByteArray tabela = BajtyPliku(numeracja);
    // The table is given its new line last: here that rename is refused.
    AwariaPlikow awaria({KrokZapisu::Przeniesienie}, {QFileInfo(numeracja).fileName()});
    DodawanieDoPaczki dodawanie;
    DodawanieDoPaczki::Wynik w = dodawanie.dodaj(dane_());
    EXPECT_FALSE(w.zapisano);
    EXPECT_FALSE(w.potwierdzenie);
    ASSERT_EQ(w.komunikaty.size(), 1);
    EXPECT_EQ(w.komunikaty[0].tresc, TekstBrakuDostepu(numeracja) + "\nPrzelewu nie dopisano do paczki.");
    EXPECT_EQ(BajtyPliku(paczka(1)), przed);
    EXPECT_EQ(BajtyPliku(numeracja), tabela);

    // A package started by the transfer is not left behind either.
    ZapiszPlik(paczka(1), BajtyPliku(Fixture("transfers/paczka_mieszana_zamknieta.dta")));
    w = dodawanie.dodaj(dane_());
    EXPECT_EQ(w.komunikaty.value(0).tresc, TekstBrakuDostepu(numeracja) + "\nPrzelewu nie dopisano do paczki.");
    EXPECT_FALSE(QFile::exists(paczka(2)));
    EXPECT_EQ(BajtyPliku(numeracja), tabela);
    EXPECT_EQ(QDir(QFileInfo(numeracja).path()).entryList({"Tramel.*", "*.tmp"}, QDir::Files | QDir::Hidden),
              QStringList{});
}

// On a full disk the table's write failed, the record's take-back failed too without a word, and a second
// press stored the transfer twice; the month's first package was left without a table line naming it. The
// disk fills up at each write point in turn and stays full: the files stay as they were, the box says the
// transfer was not added, and once there is room one press stores it once.
TEST_F(DodawanieDoPaczkiTest, AFullDiskAtAnyPointStoresNothingAndTheNextPressStoresOnce) {
    const struct {
        const char* opis;
        std::function<void()> przygotuj;
        int nr;
    } przypadki[] = {
        {"an open package", [this] {
             lipiec(1, 1, 3);
             ZapiszPlik(paczka(1), BajtyPliku(Fixture("transfers/paczka_mieszana.dta")));
         }, 1},
        {"the month's first package", [this] { lipiec(0, 0, 0); }, 1},
    };
    for (const auto& p : przypadki) {
        for (int od = 1;; ++od) {
            SCOPED_TRACE(std::string(p.opis) + ", full from write point " + std::to_string(od));
            QDir(dane).removeRecursively();
            QDir().mkpath(dane + "/Paczki");
            p.przygotuj();
            const QByteArray tabela = BajtyPliku(numeracja);
            const QByteArray paczkaPrzed = BajtyPliku(paczka(p.nr));
            int punkt = 0;
            DodawanieDoPaczki dodawanie;
            DodawanieDoPaczki::Wynik w;
            {
                AwariaPlikow pelny([&](KrokZapisu k, const QString&) {
                    return ++punkt >= od && k != KrokZapisu::Obciecie && k != KrokZapisu::Usuniecie &&
                           k != KrokZapisu::Przeniesienie;
                });
                w = dodawanie.dodaj(dane_());
            }
            if (w.zapisano) break; // the disk filled after the last write
            EXPECT_TRUE(w.komunikaty.value(0).tresc.endsWith(QString::fromUtf8("Przelewu nie dopisano do paczki.")))
                << w.komunikaty.value(0).tresc.toStdString();
            EXPECT_EQ(BajtyPliku(numeracja), tabela);
            EXPECT_EQ(BajtyPliku(paczka(p.nr)), paczkaPrzed);
            EXPECT_EQ(QDir(dane).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(numeracja).fileName()});
            const int przed = int(CzytajPaczke(paczka(p.nr)).rekordy.size());
            ASSERT_TRUE(dodawanie.dodaj(dane_()).zapisano);
            EXPECT_EQ(CzytajPaczke(paczka(p.nr)).rekordy.size(), przed + 1);
        }
    }
}

TEST_F(DodawanieDoPaczkiTest, DamagedCurrentPackageStoresNothing) {
    lipiec(1, 1, 3);
    const QByteArray b = BajtyPliku(Fixture("transfers/paczka_mieszana.dta"));
    ZapiszPlik(paczka(1), b.left(b.lastIndexOf(',')));
    DodawanieDoPaczki dodawanie;
    const DodawanieDoPaczki::Wynik w = dodawanie.dodaj(dane_());
    EXPECT_FALSE(w.zapisano);
    // Where the damage is, with no step beside it: the cut record starts on the file's last line.
    EXPECT_EQ(w.komunikaty.value(0).tresc, "Błąd nr 62 w linii 55 pliku " +
                                               QDir::toNativeSeparators(paczka(1)) +
                                               " - popraw plik w tej linii !");
    EXPECT_EQ(liniaLipca().koniecPrzel, 3);
}

TEST_F(DodawanieDoPaczkiTest, AmountsThatAreNoPlainNumbersOrDisagreeAreNotStored) {
    lipiec(0, 0, 0);
    const struct {
        const char* netto;
        const char* vat;
        const char* brutto;
        const char* komunikat; // nullptr: stored
    } przypadki[] = {
        {"100+23", "0", "123", " Błąd wpisanej kwoty "},
        {"100", "23", "12x", " Błąd wpisanej kwoty "},
        {"100", "8", "123", " Kwota brutto nie zgadza się z kwotą netto i VAT - naciśnij Enter w polu VAT "},
        {"100,50", "0", "100,50", nullptr},
        {"", "", "50", nullptr}, // a gross typed alone
        {"100", "zw", "100", nullptr},
    };
    DodawanieDoPaczki dodawanie;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.netto);
        DodawanieDoPaczki::Dane d = dane_();
        d.przelew.kwotaNetto = p.netto;
        d.przelew.vat = p.vat;
        d.przelew.kwotaBrutto = p.brutto;
        const DodawanieDoPaczki::Wynik w = dodawanie.dodaj(d);
        EXPECT_EQ(w.zapisano, p.komunikat == nullptr);
        EXPECT_EQ(w.komunikaty.isEmpty() ? QString() : w.komunikaty.last().tresc,
                  QString::fromUtf8(p.komunikat));
    }
}
} // namespace

// An open package whose file ends in a stray line end is read whole by the list; adding to it must not
// call it damaged.
TEST_F(DodawanieDoPaczkiTest, OpenPackageEndingInExtraLineEndsTakesTheNextTransfer) {
    lipiec(0, 0, 0);
    DodawanieDoPaczki dodawanie;
    ASSERT_TRUE(dodawanie.dodaj(dane_()).zapisano);
    for (const QByteArray& ogon : {QByteArray("\r\n"), QByteArray("\x1a")}) {
        ZapiszPlik(paczka(1), BajtyPliku(paczka(1)) + ogon);
        const DodawanieDoPaczki::Wynik w = dodawanie.dodaj(dane_());
        ASSERT_TRUE(w.zapisano);
        EXPECT_EQ(w.widok->paczka->nr.numer, 1);
    }
    EXPECT_EQ(pozycje(1), (QStringList{"01/1", "01/2", "01/3"}));
}
