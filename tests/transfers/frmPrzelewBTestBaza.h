#pragma once

#include "shared/Sciezki.h"
#include "shared/ZegarStaly.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/RejestrOkien.h"
#include "support/SkryptOkien.h"
#include "support/TestMain.h"
#include "transfers/frmPrzelewB.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The transfer window over a data folder of its own, on 8 July 2020, with company 1 current.
class frmPrzelewBTestBaza : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    ZegarStaly zegar{QDateTime(QDate(2020, 7, 8), QTime(10, 0))};
    SkryptOkien okna;

    void SetUp() override {
        ZerujStan();
        StanWspolny& z = Zm();
        z.SciezkaDanych = katalog.path();
        z.DataDzis = QStringLiteral("08-07-2020");
        z.DataPrzelewu = QStringLiteral("10-07-2020");
        z.NrFirmy = QStringLiteral(" 1");
        z.SkrotFirmy = QStringLiteral("FIRMA");
        z.KontoFirmy1 = QStringLiteral("11112222333344445555666677");
        z.KontoFirmy2 = QStringLiteral("22223333444455556666777788");
        z.KontoFirmy4 = QStringLiteral("44445555666677778888999900");
        z.KontoFirmy = z.KontoFirmy1;
        z.NipPesel = QStringLiteral("1234563218");
        z.SciezkaKolmar = QStringLiteral("/kolmar/dane");
        zapisz(QStringLiteral("instalka.dat"),
               instalka(QStringLiteral("l"), QStringLiteral("1"), QStringLiteral("1")));
        zapisz(QStringLiteral("MojaFirma.txt"),
               firmy({rekordFirmy(QStringLiteral(" 1"), QStringLiteral("FIRMA"),
                                  QStringLiteral("1234563218"))}));
        QDir(katalog.path()).mkdir(QStringLiteral("DoECorponet"));
    }
    void TearDown() override {
        RejestrOkien::ZwolnijWszystkie();
        ZerujStan();
    }

    QString tu(const QString& nazwa) const { return Sciezka(katalog.path(), nazwa); }
    void zapisz(const QString& nazwa, const QByteArray& bajty) const {
        QDir().mkpath(QFileInfo(tu(nazwa)).path());
        QFile f(tu(nazwa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nazwa.toStdString();
        f.write(bajty);
    }
    void kopiuj(const QString& fixture, const QString& nazwa) const {
        QFile f(Fixture(fixture));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fixture.toStdString();
        zapisz(nazwa, f.readAll());
    }
    static QByteArray bajty(const QString& sciezka) {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
    }

    // instalka.dat with the printer kind, print weight and second print setting given.
    QByteArray instalka(const QString& drukarka, const QString& tryb, const QString& ustawienie,
                        const QString& seryjny = QStringLiteral("F-ra nr.")) const {
        const QStringList pola{{}, katalog.path(), drukarka, {}, tryb, ustawienie, seryjny};
        return '"' + pola.join(QStringLiteral("\",\"")).toUtf8() + "\"\r\n";
    }
    static QStringList rekordFirmy(const QString& nr, const QString& skrot, const QString& nip) {
        return {nr,        skrot, "Nazwa " + skrot, "Druga", "32-400", "Myslenice", "Dluga", "5", "1" + nip,
                "2" + nip, "",    "4" + nip,        "N",     nip,      "",          ""};
    }
    static QByteArray firmy(const QList<QStringList>& rekordy) {
        QByteArray b;
        for (const QStringList& r : rekordy)
            for (const QString& p : r)
                b += '"' + p.toUtf8() + "\"\r\n"; // ASCII: the same bytes in windows-1250
        return b;
    }

    frmPrzelewB& okno() { return RejestrOkien::Okno<frmPrzelewB>(); }
    template <class T> T* kontrolka(const QString& nazwa) {
        T* k = okno().findChild<T*>(nazwa);
        EXPECT_NE(k, nullptr) << nazwa.toStdString();
        return k;
    }
    PoleTekstowe* pole(const QString& nazwa) { return kontrolka<PoleTekstowe>(nazwa); }
};
