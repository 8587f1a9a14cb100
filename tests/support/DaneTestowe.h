#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Data files of the program built for tests. Texts are written as UTF-8: keep them ASCII where the bytes
// matter (windows-1250 has the same bytes for ASCII), or encode them with the program's own writer.

// "text": one quoted item.
QByteArray Cytat(const QString& tekst);

// instalka.dat: seven quoted items on one line.
QByteArray InstalkaTestowa(const QString& haslo, const QString& folder, const QString& drukarka = "A",
                           const QString& drukGruby = {}, const QString& tryb = "1",
                           const QString& ustawienie = "1", const QString& seryjny = "F-ra nr.");

// An own company of 16 items: the number and short name given, the rest plain ASCII derived from the
// short name; tests set the items they care about.
QStringList RekordFirmyTestowy(const QString& nr, const QString& skrot);
// MojaFirma.txt: every item quoted on a line of its own.
QByteArray PlikFirmTestowy(const QList<QStringList>& firmy);

// A history file damaged high up: whole records and print entries, the damage, then whole entries filling
// far more than the last 4 KiB of the file. The damaged line is the one the history's reader stops at
// (error 13): the foreign line itself, or the first line of a print entry that a whole record cut short.
struct HistoriaUszkodzona {
    const char* opis;
    QByteArray dane;
    int linia;       // from 1
    QByteArray cala; // the same history without the damage
};
QList<HistoriaUszkodzona> HistorieUszkodzoneWysoko();
// A history whose one record holds an amount paid ("Spłacono") the list cannot count, at the top, in the
// middle (whole entries filling far more than the last 4 KiB below it) and at the end of whole entries:
// every reader stops at that record's line (error 13), though each of its lines has the items a record has.
QList<HistoriaUszkodzona> HistorieZNieczytelnaKwota();
