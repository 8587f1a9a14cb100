#pragma once

#include "shared/PlikMojejFirmy.h"
#include "shared/Sciezki.h"
#include "shared/ZegarStaly.h"
#include "shared/modZmiene.h"
#include "support/DrukarkaTestowa.h"
#include "support/PlikiTestowe.h"
#include "support/SkryptOkien.h"
#include "support/TestMain.h"
#include "transfers/DrukBlankietu.h"
#include "transfers/PolaBlankietu.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A transfer as the window holds it when the print button is pressed, the own company FIRMA (number 2 of
// two) current, 8 July 2020, and a printer that keeps every line.
class BlankietTestBaza : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    ZegarStaly zegar{QDateTime(QDate(2020, 7, 8), QTime(10, 0))};
    SkryptOkien okna;
    DrukarkaTestowa drukarka;
    DanePrzelewuDoDruku dane;

    void SetUp() override {
        ZerujStan();
        StanWspolny& z = Zm();
        z.SciezkaDanych = katalog.path();
        z.NrFirmy = QStringLiteral(" 2");
        z.SkrotFirmy = QStringLiteral("FIRMA");
        z.KontoFirmy = QStringLiteral("11112222333344445555666677");
        z.NipPesel = QStringLiteral("1234563218");
        z.TypIdentyfikatora = QStringLiteral("N");
        z.RodzajDrukarki = QStringLiteral("A");
        RekordMojejFirmy inna{};
        inna[FirmaNr] = QStringLiteral(" 1");
        inna[FirmaSkrot] = QStringLiteral("INNA");
        inna[FirmaNazwa1] = QStringLiteral("Pierwsza w pliku");
        RekordMojejFirmy firma{};
        firma[FirmaNr] = QStringLiteral(" 2");
        firma[FirmaSkrot] = QStringLiteral("FIRMA");
        firma[FirmaNazwa1] = QStringLiteral("Hurtownia Ćma");
        firma[FirmaNazwa2] = QStringLiteral("Spółka z o.o.");
        firma[FirmaKod] = QStringLiteral("32-400");
        firma[FirmaAdres] = QStringLiteral("Myślenice");
        firma[FirmaUlica] = QStringLiteral("Rynek");
        firma[FirmaNumerDomu] = QStringLiteral("5");
        ZapiszFirmy(tu(NazwaPlikuMojejFirmy), {inna, firma});

        dane.skrot = QStringLiteral("ZUR");
        dane.nazwa1 = QStringLiteral("Zakład Usług Różnych");
        dane.nazwa2 = QStringLiteral("Jan Żuraw");
        dane.kod = QStringLiteral("30-001");
        dane.miejscowosc = QStringLiteral("Kraków");
        dane.ulica = QStringLiteral("Długa");
        dane.numerDomu = QStringLiteral("12/4");
        dane.konto = QStringLiteral("12345678901234567890123456");
        dane.kwota = QStringLiteral("1000");
        dane.brutto = QStringLiteral("1234,56");
        dane.tytul = QStringLiteral("Faktura 12/2020 za usługi");
    }
    void TearDown() override { ZerujStan(); }

    QString tu(const QString& nazwa) const { return Sciezka(katalog.path(), nazwa); }
    QByteArray historia() const { return BajtyPliku(tu(QStringLiteral("FIRMA.dat"))); }

    // Each line of the last document as the print fixtures hold it (OpisLinii).
    QStringList strona() const {
        QStringList wynik;
        for (int i = 0; i < drukarka.liczbaLinii(); ++i)
            wynik << OpisLinii(drukarka.linia(i));
        return wynik;
    }
    // The text of the line that holds `fragment`, or "" when none does.
    QString linia(const QString& fragment) const {
        for (const QString& t : drukarka.tekst())
            if (t.contains(fragment)) return t;
        return {};
    }
    // The sizes of all lines, one blank apart.
    QString rozmiary() const {
        QStringList wynik;
        for (int i = 0; i < drukarka.liczbaLinii(); ++i)
            wynik << QString::number(drukarka.linia(i).rozmiar);
        return wynik.join(QLatin1Char(' '));
    }
    // One printer set-up of a size table: the slip printed with the kind and bold print given, every line's
    // size as expected, bold text when bold, and an empty kind remembered as "A".
    struct RozmiaryDruku {
        const char* rodzaj;
        bool gruby;
        QString gora, dol; // the sizes of the upper and the lower part
    };
    void sprawdzRozmiary(RodzajPrzelewu blankiet, const RozmiaryDruku& p) {
        SCOPED_TRACE(std::string(p.rodzaj) + (p.gruby ? " bold" : ""));
        Zm().RodzajDrukarki = QString::fromLatin1(p.rodzaj);
        Zm().DrukGruby = p.gruby ? QStringLiteral("G") : QString();
        ASSERT_TRUE(DrukujBlankiet(dane, blankiet));
        EXPECT_EQ(rozmiary(), p.gora + QLatin1Char(' ') + p.dol);
        EXPECT_EQ(drukarka.linia(1).kawalki.first().pogrubienie, p.gruby);
        EXPECT_EQ(Zm().RodzajDrukarki, *p.rodzaj ? QString::fromLatin1(p.rodzaj) : QStringLiteral("A"));
    }
    static QStringList Wzorzec(const QString& fixture) {
        QString tekst = QString::fromUtf8(BajtyPliku(Fixture(fixture)));
        if (tekst.endsWith(QLatin1Char('\n'))) tekst.chop(1);
        return tekst.split(QLatin1Char('\n'));
    }
};
