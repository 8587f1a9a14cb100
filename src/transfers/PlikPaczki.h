#pragma once

#include "shared/PlikDanych.h"
#include "transfers/RekordPaczki.h"
#include "transfers/RodzajePrzelewow.h"

#include <QDate>
#include <QList>
#include <QString>

// A package file: RekordPaczki records, 27 items each, one record a line or one item a line, both
// layouts mixed in one file.

// Every complete record; `blad` is 62 when the file ends inside a record, or the file error (53, 76).
OdczytRekordow CzytajPaczke(const QString& sciezka);
OdczytRekordow RozbierzPaczke(const QByteArray& dane);

// Appends one record on one line, creating the package folder and file when missing; a package whose last
// record is cut is refused with 62 (throws BladPliku).
void DopiszDoPaczki(const QString& sciezka, const RekordPaczki& rekord);
// The same append planned for an operation's journal (the package folder must exist); nothing is written.
PlanDopisania PlanDopisaniaDoPaczki(const QString& sciezka, const RekordPaczki& rekord);
// Replaces the whole package in one step, one item a line (throws BladPliku).
void ZapiszPaczke(const QString& sciezka, const QList<RekordPaczki>& rekordy);
QByteArray ZlozPaczke(const QList<RekordPaczki>& rekordy);

// A transfer typed into the transfer window, as "Do Paczki" stores it.
struct PrzelewReczny {
    QString nazwa1, nazwa2, konto, kwotaNetto, vat, kwotaBrutto, tytul;
    QString ulica, numerDomu, adres, kod, skrot, bank, nip, kodIden;
};
// `pozycja` counts from 1. A transfer that starts a package leaves the rest to
// pay as an empty text, one that joins the open package writes the number 0; no invoice is paid.
RekordPaczki RekordPrzelewuRecznego(const PrzelewReczny& przelew, RodzajPrzelewu rodzaj,
                                    const QDate& dataDzis, int numerPaczki, int pozycja, bool nowaPaczka);

// The records of the remaining grid rows after a deletion, positions renumbered from 1.
QList<RekordPaczki> RekordyZWierszy(const QList<QStringList>& wiersze);
// The records as the export closes them: positions renumbered, every state "Zamknieta", the rest as read.
QList<RekordPaczki> RekordyZamkniete(QList<RekordPaczki> rekordy);

// "yyyy-mm-dd", the form of the dates stored in a record.
QString DataRekordu(const QDate& dzis);
