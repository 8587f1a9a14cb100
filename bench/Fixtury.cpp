/*
 * Generates the benchmark fixtures and writes them with the program's own writers. Przygotuj
 * writes the contractor register at the top of the folder. Then, for each of the two layouts, it
 * makes a subfolder named by NazwaUkladu and has ZapiszMiesiac fill it with a numbering table and
 * Paczek package files, each built by paczka. The register's records come from Rejestr, and
 * PlikRejestru joins them one record a line.
 */
#include "Fixtury.h"

#include "shared/PlikDanych.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>

namespace fixtury {
namespace {
// Gives the records of package number numer: transfers 1 to przelewow, all dated the 8th of the
// fixture month. Only the first transfer passes true as the last argument.
QList<RekordPaczki> paczka(int numer, int przelewow) {
    QList<RekordPaczki> rekordy;
    for (int i = 1; i <= przelewow; ++i) {
        PrzelewReczny p;
        p.nazwa1 = QString::fromUtf8("Przedsiębiorstwo Handlowe Żuraw %1").arg(i);
        p.nazwa2 = QString::fromUtf8("Spółka z ograniczoną odpowiedzialnością");
        p.konto = "12345678901234567890123456";
        p.kwotaNetto = QStringLiteral("%1,%2").arg(i * 7).arg(i % 100, 2, 10, QLatin1Char('0'));
        p.vat = "23";
        p.kwotaBrutto = QStringLiteral("%1,%2").arg(i * 9).arg(i % 100, 2, 10, QLatin1Char('0'));
        p.tytul = QStringLiteral("Faktura FV/%1/07/2020").arg(i);
        p.ulica = QString::fromUtf8("Długa");
        p.numerDomu = "15a";
        p.adres = QString::fromUtf8("Łódź");
        p.kod = "90-001";
        p.skrot = "ZURAW";
        p.bank = "PKO BP S.A.";
        p.nip = "1234563218";
        p.kodIden = "K1";
        rekordy.append(
            RekordPrzelewuRecznego(p, RodzajPrzelewu::Przelew, QDate(Rok, Miesiac, 8), numer, i, i == 1));
    }
    return rekordy;
}
} // namespace

QList<Rekord> Rejestr(int rekordow) {
    QList<Rekord> rekordy;
    rekordy.reserve(rekordow);
    for (int r = 0; r < rekordow; ++r) {
        Rekord rek;
        for (int i = 0; i < ElementowRejestru; ++i) {
            // Fixed pattern over the 29 items: indices 3, 10, 17 and 24 are empty, indices 1, 6,
            // 11, 16, 21 and 26 are numbers, and the other 19 are texts.
            if (i % 7 == 3)
                rek.append(Element::Pusty());
            else if (i % 5 == 1)
                rek.append(Element::Liczba(double(r) + 0.25 * i));
            else
                rek.append(Element::Tekst(
                    QString::fromUtf8("Przedsiębiorstwo Łódzkie %1, ul. Żółta %2").arg(r).arg(i)));
        }
        rekordy.append(rek);
    }
    return rekordy;
}

QByteArray PlikRejestru(int rekordow) {
    return ZlozRekordy(Rejestr(rekordow), Uklad::RekordWLinii);
}

QString NazwaRejestru() {
    return QStringLiteral("kontrah.dta");
}

void ZapiszMiesiac(const QString& folderDanych, Uklad uklad, int przelewow) {
    QDir(folderDanych).mkpath(QStringLiteral("Paczki"));
    QList<LiniaNumeracji> linie = NowaNumeracja(TypNumeracji::Ciagla);
    // Only the fixture month's line is changed, set to Miesiac, 1, Paczek, 1 and Paczek *
    // przelewow, which is 49500 with the defaults.
    linie[Miesiac - 1] = {Miesiac, 1, Paczek, 1, Paczek * przelewow, "c"};
    ZapiszNumeracje(SciezkaNumeracji(folderDanych, Rok), linie);
    for (int n = 1; n <= Paczek; ++n)
        ZapiszBezpiecznie(*SciezkaPlikuPaczki(folderDanych, Rok, Miesiac, n),
                          ZlozRekordy(paczka(n, przelewow), uklad));
}

QString NazwaUkladu(Uklad uklad) {
    return uklad == Uklad::RekordWLinii ? QStringLiteral("rekord_w_linii")
                                        : QStringLiteral("element_w_linii");
}

void Przygotuj(const QString& folder) {
    // Both layouts share the register, so it is written once, outside the layout loop.
    ZapiszBezpiecznie(QDir(folder).filePath(NazwaRejestru()), PlikRejestru());
    for (Uklad uklad : {Uklad::RekordWLinii, Uklad::ElementWLinii}) {
        QDir(folder).mkpath(NazwaUkladu(uklad));
        ZapiszMiesiac(QDir(folder).filePath(NazwaUkladu(uklad)), uklad);
    }
}
} // namespace fixtury
