#pragma once

// The files every benchmark reads, written by the program's own writers: a contractor register and a month
// of 99 packages of 500 transfers, in either package layout.

#include "shared/ZapisSekwencyjny.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace fixtury {
inline constexpr int RekordowRejestru = 50000;
inline constexpr int ElementowRejestru = 29;
inline constexpr int Paczek = 99;
inline constexpr int Przelewow = 500;
inline constexpr int Rok = 2020;
inline constexpr int Miesiac = 7;

QList<Rekord> Rejestr(int rekordow = RekordowRejestru);
QByteArray PlikRejestru(int rekordow = RekordowRejestru); // one record a line
QString NazwaRejestru();                                  // in the folder given to Przygotuj

// The numbering table and the package files of the month, under `folderDanych`.
void ZapiszMiesiac(const QString& folderDanych, Uklad uklad, int przelewow = Przelewow);
QString NazwaUkladu(Uklad uklad); // the folder of each layout under the folder given to Przygotuj

// Everything above in `folder`: the register and one data folder for each layout.
void Przygotuj(const QString& folder);
} // namespace fixtury
