#pragma once

#include <QString>
#include <optional>

// Package files: <data folder>/Paczki/Paczka<yyyy><mm>_<NN>.dta, NN the package number within the month.

inline constexpr int NajwiekszyNumerPaczki = 99; // NN has two digits: package 100 would reuse the name of 00

QString FolderPaczek(const QString& folderDanych);
// "01".."99".
QString NumerPaczkiNN(int numer);
// std::nullopt for a number outside 1..99 or a month outside 1..12: such a name would repeat another
// package's name or not be one.
std::optional<QString> SciezkaPlikuPaczki(const QString& folderDanych, int rok, int miesiac, int numer);

// The text the window shows when a month has used up its package numbers.
QString KomunikatWyczerpanejNumeracji();

// A package about to be started under `numer`: refused past the last number and when a file of that
// name already exists (the numbering table lagging behind the folder), so an old package is never
// extended or overwritten as a new one.
struct NowaPaczka {
    int numer = 0;
    QString sciezka;   // empty when refused
    QString komunikat; // why it was refused
    bool przyjeta() const { return !sciezka.isEmpty(); }
};
NowaPaczka NowaPaczkaNr(const QString& folderDanych, int rok, int miesiac, int numer);
