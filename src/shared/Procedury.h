#pragma once

#include <QString>

// The small text, number and date routines of the shared module. A routine that takes a
// text variable writes its result back into it and also returns it; the const forms let a caller pass
// a temporary or a constant when it only wants the result.

// Each double quote becomes two apostrophes, so the text can stand in a quoted item of a data file.
QString ZamienCudzyslow(QString& tekst);
// One blank between every two neighbouring characters (the boxes of a printed slip).
QString Rozstrzel(QString& tekst);
// Decimal separator swaps; "" and "0" come back as they are.
QString PrzecinekNaKropke(QString& tekst);
QString KropkaNaPrzecinek(QString& tekst);
QString ZamienKropke(QString& tekst);

inline QString ZamienCudzyslow(const QString& tekst) {
    QString kopia = tekst;
    return ZamienCudzyslow(kopia);
}
inline QString Rozstrzel(const QString& tekst) {
    QString kopia = tekst;
    return Rozstrzel(kopia);
}
inline QString PrzecinekNaKropke(const QString& tekst) {
    QString kopia = tekst;
    return PrzecinekNaKropke(kopia);
}
inline QString KropkaNaPrzecinek(const QString& tekst) {
    QString kopia = tekst;
    return KropkaNaPrzecinek(kopia);
}
inline QString ZamienKropke(const QString& tekst) {
    QString kopia = tekst;
    return ZamienKropke(kopia);
}

// Rounds to grosze: 0.0001 is added first, then an exact half goes to the even neighbour
// (1,125 -> 1,13; 2,345 -> 2,35). The argument receives the rounded value; the text form gets it as
// the shortest text with a decimal comma ("0" for an empty text or zero). A text that does not read as
// an amount throws BladPliku(NrBledu::NiezgodnyTyp). The result keeps the double:
// single precision would lose grosze.
double Zaokraglij(QString& argument);
double Zaokraglij(double& argument);
inline double Zaokraglij(const QString& argument) {
    QString kopia = argument;
    return Zaokraglij(kopia);
}
inline double Zaokraglij(const double& argument) {
    double kopia = argument;
    return Zaokraglij(kopia);
}

// Two decimals with a decimal comma, right-aligned in 9, 11 or 13 characters. An amount too wide for
// its column comes back whole, longer than the column: a wrong amount on paper is worse than a
// shifted one.
QString FormatKwoty9(double kwota);
QString FormatKwoty11(double kwota);
QString FormatKwoty13(double kwota);

// "yyyy-mm-dd" becomes "dd-mm-yyyy"; any other text comes back unchanged.
QString DataDMR(QString& data);
inline QString DataDMR(const QString& data) {
    QString kopia = data;
    return DataDMR(kopia);
}
