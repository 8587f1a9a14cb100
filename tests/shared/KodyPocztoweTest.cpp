#include "shared/KodyPocztowe.h"
#include "shared/modZmiene.h"
#include "support/TestMain.h"

#include <QFile>
#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

namespace {
struct Wynik {
    QString poczta, miejscowosc, gmina, wojewodztwo, powiat;
    bool operator==(const Wynik&) const = default;
};

void PrintTo(const Wynik& w, std::ostream* os) {
    *os << QStringList{w.poczta, w.miejscowosc, w.gmina, w.wojewodztwo, w.powiat}.join(" | ").toStdString();
}

Wynik Szukaj(const QString& kod) {
    MiejscowoscZKodu(kod);
    const StanWspolny& zm = Zm();
    return {zm.Poczta, zm.Miejscowosc, zm.Gmina, zm.Wojewodztwo, zm.Powiat};
}

class KodyPocztowe : public ::testing::Test {
  protected:
    void SetUp() override { ZerujStan(); }
    void TearDown() override { ZerujStan(); }
};

TEST_F(KodyPocztowe, EveryRowOfTheTableAsTyped) {
    // The 25 rows typed into the fixture; a misspelt or missing name in the program's table
    // fails here. Rows are read in order, so a code that stands twice keeps its later row.
    QFile plik(Fixture(QStringLiteral("shared/kody_pocztowe.txt")));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList linie = QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 25);
    QMap<QString, Wynik> oczekiwane;
    for (const QString& linia : linie) {
        const QStringList k = linia.split(QLatin1Char('\t'));
        ASSERT_EQ(k.size(), 6) << linia.toStdString();
        oczekiwane[k[0]] = {k[1], k[2], k[3], k[4], k[5]};
    }
    ASSERT_EQ(oczekiwane.size(), 24);
    for (auto it = oczekiwane.cbegin(); it != oczekiwane.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(Szukaj(it.key()), it.value());
    }
}

TEST_F(KodyPocztowe, WorkedExamples) {
    EXPECT_EQ(Szukaj(QStringLiteral("32-040")),
              (Wynik{"Rzeszotary", "Rzeszotary", "Świątniki Górne", "Małopolskie", "Kraków"}));
    EXPECT_EQ(Szukaj(QStringLiteral("30-444")),
              (Wynik{"Kraków 55", "Libertów", "Mogilany", "Małopolskie", "Kraków"}));
    EXPECT_EQ(Szukaj(QStringLiteral("32-740")).gmina, "Łapanow");
}

TEST_F(KodyPocztowe, UnknownCodeClearsTheLastLookUp) {
    // A code not in the table must clear what the previous code filled in, or the card would keep
    // the old town under a new code.
    for (const char* kod : {"32040", "99-999", "", " 32-400", "32-400 "}) {
        SCOPED_TRACE(kod);
        ASSERT_EQ(Szukaj(QStringLiteral("32-400")).poczta, "Myślenice");
        EXPECT_EQ(Szukaj(QString::fromUtf8(kod)), Wynik{});
    }
}

TEST_F(KodyPocztowe, TouchesNoOtherSharedValue) {
    Zm().Miejscowosc = QStringLiteral("stare");
    Zm().KontrKod = QStringLiteral("32-400");
    MiejscowoscZKodu(QStringLiteral("32-400"));
    StanWspolny oczekiwany;
    oczekiwany.KontrKod = QStringLiteral("32-400");
    oczekiwany.Poczta = oczekiwany.Miejscowosc = oczekiwany.Gmina = oczekiwany.Powiat =
        QStringLiteral("Myślenice");
    oczekiwany.Wojewodztwo = QStringLiteral("Małopolskie");
    EXPECT_TRUE(Zm() == oczekiwany);
}
} // namespace
