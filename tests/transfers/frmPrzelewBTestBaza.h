#pragma once

#include "shared/ZegarStaly.h"
#include "support/TestOkna.h"
#include "transfers/frmPrzelewB.h"

// The transfer window over a data folder of its own, on 8 July 2020, with company 1 current.
class frmPrzelewBTestBaza : public TestOkna<frmPrzelewB> {
  protected:
    ZegarStaly zegar{QDateTime(QDate(2020, 7, 8), QTime(10, 0))};

    void SetUp() override {
        TestOkna::SetUp();
        StanWspolny& z = Zm();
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

    // instalka.dat with the printer kind, print weight and second print setting given.
    QByteArray instalka(const QString& drukarka, const QString& tryb, const QString& ustawienie,
                        const QString& seryjny = QStringLiteral("F-ra nr.")) const {
        return InstalkaTestowa({}, katalog.path(), drukarka, {}, tryb, ustawienie, seryjny);
    }
    // An own company whose accounts and identifier come from its NIP.
    static QStringList rekordFirmy(const QString& nr, const QString& skrot, const QString& nip) {
        QStringList r = RekordFirmyTestowy(nr, skrot);
        r[8] = "1" + nip;
        r[9] = "2" + nip;
        r[11] = "4" + nip;
        r[13] = nip;
        r[15].clear();
        return r;
    }
    static QByteArray firmy(const QList<QStringList>& rekordy) { return PlikFirmTestowy(rekordy); }

    // Controls by name, as pointers: a missing one fails the test.
    template <class T> T* kontrolka(const QString& nazwa) {
        T* k = okno().template findChild<T*>(nazwa);
        EXPECT_NE(k, nullptr) << nazwa.toStdString();
        return k;
    }
    PoleTekstowe* pole(const QString& nazwa) { return kontrolka<PoleTekstowe>(nazwa); }
};
