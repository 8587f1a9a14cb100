#pragma once

#include "history/FiltrHistorii.h"
#include "history/SciezkiHistorii.h"
#include "transfers/PlikHistorii.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The history window's list: one row per history record of the history file (its print entries are passed
// over and not counted), or one per print entry of the older file, with the total of the amounts paid.
// A row is the place of its entry in the file's bytes, which the list keeps as read: a cell's text is made
// only when it is asked for, so a history of a hundred thousand records lists without a string per cell.

inline constexpr int KolumnListyHistorii = 28;
inline constexpr int KolumnaNumeru = 0;
inline constexpr int KolumnaKwotyB = 6;
inline constexpr int KolumnaSplacono = 9;
inline constexpr int KolumnaNrPrzel = 22;
inline constexpr int WierszyWzoru = 200;

QString NaglowekKolumnyHistorii(int kolumna);
int SzerokoscKolumnyHistorii(int kolumna); // twips

struct WierszListyHistorii {
    int numer = 0;          // the record's number in the file, from 1 (in the older file's filtered view,
                            // the number in the list); it stands in column 0 and, for a record, 22
    qsizetype poczatek = 0; // the entry's bytes in ListaHistorii::dane
    qsizetype koniec = 0;
};

struct ListaHistorii {
    PlikListy plik = PlikListy::Biezacy;
    QByteArray dane; // the file as read: the rows' entries are places in it
    QList<WierszListyHistorii> wiersze;
    qint64 suma = 0;    // grosze: the amounts paid of the rows listed (an older entry's amount)
    int blad = 0;       // 0; 53 or 76 the file or its folder is missing; 62 or 13 a damaged entry, whose
    int liniaBledu = 0; // first line this is: the rows before it are kept

    RodzajWpisuHistorii rodzaj() const;
    // The text of a cell of row `wiersz` (from 0), as the list shows it.
    QString komorka(qsizetype wiersz, int kolumna) const;
    QStringList komorki(qsizetype wiersz) const; // KolumnListyHistorii cells
    // The entry's lines as read, so a deletion can tell it is still the same record.
    QByteArray surowe(qsizetype wiersz) const;
    // The row's amount paid, in grosze (0 when it cannot be read).
    qint64 kwota(qsizetype wiersz) const;
    // The longest text of each column, counted in characters, for a window that fits its columns without
    // measuring every cell: over every row for the amounts, dates and accounts, which must show whole, over
    // the first WierszyWzoru rows for the other texts, and the last row's number.
    QStringList wzory;
};

// With a filter, a history record keeps its number in the file, and the older file's entries are numbered
// as listed.
ListaHistorii RozbierzListeHistorii(const QByteArray& dane, PlikListy rodzaj,
                                    const FiltrHistorii* filtr = nullptr);
ListaHistorii CzytajListeHistorii(const QString& sciezka, PlikListy rodzaj,
                                  const FiltrHistorii* filtr = nullptr);

// The row of a history record as the list shows it, from the record's items.
QStringList KomorkiRekordu(const Rekord& rekord, int numer);
// The row of any entry, from its items.
QStringList KomorkiWpisu(const WpisHistorii& wpis, int numer);
