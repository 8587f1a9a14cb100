#include "contractors/RejestrKontrahentow.h"
#include "shared/BladPliku.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class RejestrKontrahentowTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString sciezka = katalog.filePath("kontrah.dta");
    void kopiuj(const char* fixture) { ZapiszPlik(sciezka, BajtyPliku(Fixture(fixture))); }
    QByteArray bajty() const { return BajtyPliku(sciezka); }
};

Rekord Wiersz(const QString& nazwa, const QString& konto, const QString& skrot) {
    Kontrahent k;
    k[PoleK::Nazwa] = nazwa;
    k[PoleK::Konto] = konto;
    k[PoleK::Skrot] = skrot;
    return NowyRekordKontrahenta(k);
}

// Sorting rewrites every contractor whole: the second account and the last VAT, which the list shows in no
// column, are kept, and the numbers run 1 to n in the new order.
TEST_F(RejestrKontrahentowTest, SortByNameKeepsEveryFieldAndRenumbers) {
    kopiuj("contractors/kontrah_baza.dta");
    SortujKontrahentow(sciezka);
    EXPECT_EQ(bajty(), BajtyPliku(Fixture("contractors/kontrah_po_sortowaniu.dta")));
}

TEST_F(RejestrKontrahentowTest, SortPutsNumbersFirstAndIgnoresCase) {
    QList<Rekord> rekordy;
    for (const char* nazwa : {"zeta", "Ćma", "10", "abc", "9", "Żuk", "ABC", "Cma"})
        rekordy.append(Wiersz(QString::fromUtf8(nazwa), {}, {}));
    SortujPoNazwie(rekordy);
    QStringList nazwy;
    for (const Rekord& r : rekordy)
        nazwy << Pole(r, PoleK::Nazwa);
    EXPECT_EQ(nazwy.join('|'), QString::fromUtf8("9|10|abc|ABC|Cma|Ćma|zeta|Żuk"));
}

TEST_F(RejestrKontrahentowTest, DeleteRemovesTheOneRecordOfTheRowAndRenumbersTheRest) {
    kopiuj("contractors/kontrah_baza.dta");
    EXPECT_TRUE(UsunKontrahenta(sciezka, 2, "Adamski"));
    EXPECT_EQ(bajty(), BajtyPliku(Fixture("contractors/kontrah_po_usunieciu.dta")));
}

TEST_F(RejestrKontrahentowTest, DeleteOfARowTheRegisterNoLongerHoldsWritesNothing) {
    kopiuj("contractors/kontrah_baza.dta");
    const QByteArray przed = bajty();
    for (const auto& [wiersz, nazwa] : {std::pair{2, "Bartek"}, {5, "Adamski"}, {0, ""}})
        EXPECT_FALSE(UsunKontrahenta(sciezka, wiersz, nazwa)) << wiersz;
    EXPECT_EQ(bajty(), przed);
}

TEST_F(RejestrKontrahentowTest, DuplicatesCollapseOnlyAmongNeighbours) {
    const QString k1 = "11111111111111111111111111";
    const struct {
        const char* opis;
        QList<Rekord> rekordy;
        int usunietych;
        QStringList zostaja; // names left, in order
    } przypadki[] = {
        {"a run of three collapses to one",
         {Wiersz("A", k1, "S"), Wiersz("A", k1, "S"), Wiersz("A", k1, "S"), Wiersz("B", k1, "S")},
         2,
         {"A", "B"}},
        {"equal but not neighbours stay",
         {Wiersz("A", k1, "S"), Wiersz("B", k1, "S"), Wiersz("A", k1, "S")},
         0,
         {"A", "B", "A"}},
        // Joined without a separator the three fields of both rows would read "ABCS".
        {"fields are compared one by one", {Wiersz("AB", "C", "S"), Wiersz("A", "BC", "S")}, 0, {"AB", "A"}},
        {"any of the three fields differing keeps both",
         {Wiersz("A", k1, "S"), Wiersz("A", k1, "T"), Wiersz("A", "2", "T")},
         0,
         {"A", "A", "A"}},
        {"empty list", {}, 0, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QList<Rekord> rekordy = p.rekordy;
        EXPECT_EQ(UsunSasiednieDuplikaty(rekordy), p.usunietych);
        QStringList nazwy;
        for (const Rekord& r : rekordy)
            nazwy << Pole(r, PoleK::Nazwa);
        EXPECT_EQ(nazwy, p.zostaja);
    }
}

TEST_F(RejestrKontrahentowTest, DuplicateRemovalKeepsTheFirstOfEachRunThenSorts) {
    kopiuj("contractors/kontrah_podwojne.dta");
    EXPECT_EQ(UsunPodwojneWpisy(sciezka), 2);
    EXPECT_EQ(bajty(), BajtyPliku(Fixture("contractors/kontrah_po_podwojnych.dta")));
}

TEST_F(RejestrKontrahentowTest, CutOrMissingRegisterIsNeverRewritten) {
    kopiuj("contractors/kontrah_uciety.dta");
    const QByteArray uciety = bajty();
    const std::function<void()> operacje[] = {
        [&] { SortujKontrahentow(sciezka); },
        [&] { UsunKontrahenta(sciezka, 1, QString::fromUtf8("Żuraw")); },
        [&] { UsunPodwojneWpisy(sciezka); },
    };
    for (const auto& operacja : operacje) {
        EXPECT_THROW(operacja(), BladPliku);
        EXPECT_EQ(bajty(), uciety);
    }
    QFile::remove(sciezka);
    for (const auto& operacja : operacje)
        EXPECT_THROW(operacja(), BladPliku);
    EXPECT_FALSE(QFile::exists(sciezka));
}
} // namespace
