#pragma once

#include <QString>

// The adding machine of the transfer window's amount box, run on Enter: "12,50+7,50-5".
struct WynikSumowania {
    enum class Stan { Wynik, Blad } stan;
    QString tekst; // the sum in its shortest form; for a blank text, empty (nothing to add up)
};

// Terms are added left to right, each with the sign before it; an empty term ("5+") is skipped.
// Every term is read by the one amount parser and summed in grosze; a term that is not an amount, a text
// of signs only, or a sum with more digits before the comma than an amount may have, is an error.
WynikSumowania SumowanieKwot(const QString& tekst);
