#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// Kolmar's numbering of the purchase invoices of one year: <company>/Parametry/NumZ<yy>.dat, twelve
// records of three bare whole numbers, one month a line in calendar order: the month, its first invoice
// number as Kolmar keeps it (not read here) and its invoice count, so that the month's invoices are the
// files numbered 1 to that count.

inline constexpr int MiesiecyNumeracjiFaktur = 12;
// The sequence number has five digits in the invoice's file name.
inline constexpr int NajwiecejFakturMiesiaca = 99999;

QString NazwaNumeracjiFakturZakupu(int rok); // "NumZ24.dat"

// The table's path below Kolmar's data folder, its folders and the file found whatever their letter case;
// std::nullopt when the company folder is no safe name.
std::optional<QString> SciezkaNumeracjiFakturZakupu(const QString& sciezkaKolmarDane,
                                                    const QString& folderFirmy, int rok);

struct NumeracjaFakturZakupu {
    std::array<int, MiesiecyNumeracjiFaktur> liczby{}; // the invoice count of each month, January first
    int blad = 0;           // 0; 53 or 76 missing; 62 fewer than twelve records or a month out of its place;
                            // 13 a count that is no whole number of at most five digits
    int linia = 0;          // the record the error was found at, from 1
    bool utworzona = false; // the table was missing and has been made now
};

NumeracjaFakturZakupu RozbierzNumeracjeFakturZakupu(const QByteArray& dane);
// Reads the table; a missing one is made first, every month with the count 0, when its folder exists
// (a missing folder is not repaired: it says Kolmar's data are not where they are looked for).
NumeracjaFakturZakupu CzytajNumeracjeFakturZakupu(const QString& sciezka);
// The twelve records Kolmar starts a year with: 1,1,0 to 12,1,0.
QByteArray NowaNumeracjaFakturZakupu();
