#pragma once

#include "transfers/StatusPaczki.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The month's packages as the transfer window lists them: for every number from 1 to the month's last
// package in the numbering table, its file's totals and state.

struct PaczkaNaLiscie {
    int numer = 0;
    QString sciezka;
    bool brak = false;                                   // named by the numbering table, but no file
    QString terminSplaty;                                // item 8 of the last record
    qint64 netto = 0, vat = 0, brutto = 0, splacono = 0; // grosze; an amount that is no number counts 0
    QString dataSplaty;                                  // item 11 of the last record
    StatusPaczki status = StatusPaczki::Nowa;
    int przelewow = 0;
    QString nrOstatniegoPrzelewu; // item 21 of the last record
    int blad = 0; // 62 when the file ends inside a record (the complete ones are counted), or a file error
    int liniaBledu = 0; // for 62: the damaged line, from 1
};

struct ListaPaczek {
    QList<PaczkaNaLiscie> paczki;
    qint64 bruttoMiesiaca = 0;
    int przelewowMiesiaca = 0;
    std::optional<StatusPaczki> statusOstatniej; // of the last package that had records
    int blad = 0; // the numbering table's: missing (53, when not created) or damaged (62); nothing is listed
};

// `utworzNumeracje`: a missing table is created with type "c" (the window's load) rather than giving an
// empty list (a rebuild).
ListaPaczek CzytajListePaczek(const QString& folderDanych, int rok, int miesiac, bool utworzNumeracje);
PaczkaNaLiscie CzytajPaczkeNaListe(const QString& sciezka, int numer);

// The ten cells of a row. At the load column 0 is the package number and column 9 the count of
// transfers; a rebuild puts there the running row number and item 21 of the last record.
struct KolumnaListyPaczek {
    const char* naglowek;
    int szerokosc; // twips
};
extern const std::array<KolumnaListyPaczek, 10> KolumnyListyPaczek;
QStringList KomorkiListyPaczek(const PaczkaNaLiscie& paczka, int wiersz, bool przebudowa);

// What the user must be told once after the list is built: the packages whose files could not be read
// whole, so that their totals count only the complete records, each damaged one with its line and what to
// mend. Empty when there are none.
QString OpisUszkodzonychPaczek(const ListaPaczek& lista);
