#pragma once

#include "history/FiltrHistorii.h"
#include "history/SciezkiHistorii.h"
#include "transfers/PlikHistorii.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The history window's list: one row per history record of the history file (its print entries are passed
// over and not counted), or one per print entry of the older file, with the total of the amounts paid.

inline constexpr int KolumnListyHistorii = 28;
inline constexpr int KolumnaNumeru = 0;
inline constexpr int KolumnaKwotyB = 6;
inline constexpr int KolumnaSplacono = 9;
inline constexpr int KolumnaNrPrzel = 22;

QString NaglowekKolumnyHistorii(int kolumna);
int SzerokoscKolumnyHistorii(int kolumna); // twips

struct WierszListyHistorii {
    int numer = 0;       // the record's number in the file, from 1 (in the older file's filtered view, the
                         // number in the list)
    QStringList komorki; // KolumnListyHistorii cells; the number stands in column 0 and, for a record, 22
    QByteArray surowe;   // the entry's lines as read, so a deletion can tell it is still the same record
};

struct ListaHistorii {
    PlikListy plik = PlikListy::Biezacy;
    QList<WierszListyHistorii> wiersze;
    qint64 suma = 0;    // grosze: the amounts paid of the rows listed (an older entry's amount)
    int blad = 0;       // 0; 53 or 76 the file or its folder is missing; 62 or 13 a damaged entry, whose
    int liniaBledu = 0; // first line this is: the rows before it are kept
};

// With a filter, a history record keeps its number in the file, and the older file's entries are numbered
// as listed.
ListaHistorii ZlozListeHistorii(const PlikHistorii& plik, PlikListy rodzaj,
                                const FiltrHistorii* filtr = nullptr);
ListaHistorii CzytajListeHistorii(const QString& sciezka, PlikListy rodzaj,
                                  const FiltrHistorii* filtr = nullptr);

// The row of a history record as the list shows it.
QStringList KomorkiRekordu(const Rekord& rekord, int numer);
