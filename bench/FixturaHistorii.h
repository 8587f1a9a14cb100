/*
 * Builds the bytes of a history file in memory through the program's record writers
 * ZlozRekordyHistorii and ZlozRekord, so a benchmark parses exactly what the program itself
 * writes. Texts and amounts are derived from the record number, so neighbouring records differ.
 */
#pragma once

// The history file the history benchmarks read, written by the program's own writers: `rekordow` records
// of an exported transfer each, with a print entry after every tenth.

#include "transfers/PlikHistorii.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace fixtury {
inline QByteArray PlikHistorii(int rekordow) {
    QByteArray dane;
    for (int i = 1; i <= rekordow; ++i) {
        TekstyRekorduPaczki t;
        t[PaczkaNazwa1] = QString::fromUtf8("Przedsiębiorstwo Handlowe Żuraw %1").arg(i);
        t[PaczkaNazwa2] = QString::fromUtf8("Spółka z ograniczoną odpowiedzialnością");
        t[PaczkaKonto] = QStringLiteral("12345678901234567890123456");
        // Net amount is i * 7 whole and i % 100 padded to two digits, so i = 7 gives "49,07" and i
        // = 100 gives "700,00".
        t[PaczkaKwotaN] = QStringLiteral("%1,%2").arg(i * 7).arg(i % 100, 2, 10, QLatin1Char('0'));
        t[PaczkaVat] = QStringLiteral("23");
        t[PaczkaKwotaB] = QStringLiteral("%1,%2").arg(i * 9).arg(i % 100, 2, 10, QLatin1Char('0'));
        t[PaczkaSplacono] = t[PaczkaKwotaB];
        t[PaczkaTytulem] = QStringLiteral("Faktura FV/%1/07/2020").arg(i);
        t[PaczkaTerminSplaty] = QStringLiteral("2020-07-15");
        // The month cycles through 01 to 12, so i = 12 gives "2020-01-08".
        t[PaczkaDataSplaty] = QStringLiteral("2020-%1-08").arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
        t[PaczkaUlica] = QString::fromUtf8("Długa");
        t[PaczkaNrDomu] = QStringLiteral("15a");
        t[PaczkaAdres] = QString::fromUtf8("Łódź");
        t[PaczkaKod] = QStringLiteral("90-001");
        t[PaczkaSkrot] = i % 2 ? QStringLiteral("ZURAW") : QStringLiteral("ABC");
        t[PaczkaBank] = QStringLiteral("PKO BP S.A.");
        t[PaczkaNrPaczki] = QStringLiteral("03");
        t[PaczkaNip] = QStringLiteral("1234563218");
        // Each record is written on its own, and the second value cycles from 1 to 500, so i = 500
        // gives 1.
        dane += ZlozRekordyHistorii({RekordHistorii(t, i % 500 + 1)});
        // A print entry follows records 10, 20, 30 and so on, so RekordowHistorii (100000) records
        // carry 10000 of them.
        if (i % 10 == 0)
            dane += ZlozRekord(
                ElementyWpisuWydruku({QDate(2020, 7, 8), QStringLiteral("ZURAW"), QStringLiteral("12 3456"),
                                      QStringLiteral("12,50"), QStringLiteral("Zaliczka")}),
                Uklad::ElementWLinii);
    }
    return dane;
}
inline constexpr int RekordowHistorii = 100000;
inline QString NazwaHistorii() {
    return QStringLiteral("FIRMA.dat");
}
} // namespace fixtury
