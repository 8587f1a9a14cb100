#pragma once

#include "shared/PlikDanych.h"
#include "transfers/RekordPaczki.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class BladPliku;

// The history file of one own company, <data folder>/<short name>.dat: history records (a package record on
// one line, one per exported transfer) and print entries (five lines of one quoted item, one per printed
// slip), mixed in the order they were appended. Nothing in the file names the kind: a line of 27 items is a
// history record, a line holding only a date "dd,mm,yyyy" opens a print entry.

enum PoleWpisuWydruku {
    WydrukData,
    WydrukSkrot,
    WydrukKonto,
    WydrukKwota,
    WydrukTytul,
    ElementowWpisuWydruku
};

// A print entry as the slip printing hands it over: the typed boxes as they stand.
struct WpisWydruku {
    QDate data;
    QString skrot;
    QString konto;
    QString kwota;
    QString tytul;
};
// The five items as written: the date "dd,MM,yyyy"; the short name with eight "_" behind, cut to 8 and
// upper-cased; the account and the amount as typed; the title filled or cut to 38, then "|" and ten blanks.
// Typed texts lose double quotes and line breaks before they are filled and cut, so the widths hold.
Rekord ElementyWpisuWydruku(const WpisWydruku& wpis);

enum class RodzajWpisuHistorii { Rekord, Wydruk };

// The item an entry counts in the lists' totals: a record's amount paid (PaczkaSplacono), a print entry's
// amount (WydrukKwota). Its value is read as GroszeHistorii1250 reads it; an entry whose amount cannot be
// counted is damaged, and every reader of the file stops at it (13 at its first line) as at a line of
// neither kind, so no append lands behind an entry the list stops at. The readers below judge it, once.
int PoleKwotyWpisu(RodzajWpisuHistorii rodzaj);

struct WpisHistorii {
    RodzajWpisuHistorii rodzaj = RodzajWpisuHistorii::Rekord;
    Rekord elementy;   // the 27 items of a RekordPaczki, or the 5 of a print entry
    QByteArray surowe; // the entry's lines as read, ends included: a rewrite puts them back unchanged
    int linia = 0;     // its first line in the file, from 1
    std::optional<qint64> kwota; // its amount in grosze; none only for a damaged last entry
};

// The file as read. A line that fits neither kind stops the reading: what was read before it is kept.
// Blank lines between entries are neither and are passed over. An entry whose amount cannot be counted
// stops the reading too; it is kept as the last entry, so that a reader can show which one it is.
struct PlikHistorii {
    QList<WpisHistorii> wpisy;
    int blad = 0;         // 0; 53 or 76 the file or its folder is missing; 62 the file ends inside an entry;
                          // 13 a line of neither kind, or an entry whose amount cannot be counted
    int liniaBledu = 0;   // the line the error was found at, from 1
    qsizetype koniec = 0; // where the last whole entry ends, its line end included: the rest is the tail
                          // (an entry whose amount cannot be counted is not whole)
};

// std::nullopt when the short name is no safe file name.
std::optional<QString> SciezkaPlikuHistorii(const QString& folderDanych, const QString& skrotFirmy);
// Why a short name names no history file (SciezkaPlikuHistorii gave none), and what to do.
QString OdmowaSkrotuFirmy(const QString& skrotFirmy);

PlikHistorii CzytajHistorie(const QString& sciezka);
PlikHistorii RozbierzHistorie(const QByteArray& dane);

// The same reading without making items: each entry is a place in the bytes walked, so a reader that keeps
// only offsets into the file's one buffer (the history window's list) reads a file of a hundred thousand
// records without a copy or an allocation per line. Entries and errors are those RozbierzHistorie gives.
struct ElementWpisu {
    qsizetype poczatek = 0; // the value's bytes, as Element::bajtyTekstu() gives them
    qsizetype koniec = 0;
    RodzajElementu rodzaj = RodzajElementu::Pusty;
    QByteArrayView w(QByteArrayView dane) const { return dane.sliced(poczatek, koniec - poczatek); }
};
struct MiejsceWpisu {
    RodzajWpisuHistorii rodzaj = RodzajWpisuHistorii::Rekord;
    qsizetype poczatek = 0; // its first line's first byte
    qsizetype koniec = 0;   // after its last line's end: its bytes are WpisHistorii::surowe
    int linia = 0;          // its first line, from 1
    // A record's 27 items (PolePaczki), or a print entry's five (PoleWpisuWydruku).
    ElementWpisu elementy[ElementowPaczki];
    std::optional<qint64> kwota; // as WpisHistorii::kwota
};
struct PrzegladHistorii {
    int blad = 0; // as PlikHistorii
    int liniaBledu = 0;
    qsizetype koniec = 0;
};
// Hands each entry to `wpis` in file order; `wpis` returns false to stop there (the walk then ends with no
// error of its own). An entry whose amount cannot be counted is handed over too, as the last, and the walk
// ends with 13 at its first line whatever `wpis` returns.
PrzegladHistorii PrzejdzHistorie(QByteArrayView dane, const std::function<bool(const MiejsceWpisu&)>& wpis);
// The entry that starts at `poczatek` (a MiejsceWpisu::poczatek of the same bytes) cut again, its amount
// counted again, for a list that draws its cells from the file's bytes when they are shown.
MiejsceWpisu WpisOd(QByteArrayView dane, qsizetype poczatek, RodzajWpisuHistorii rodzaj);
// Where an append to the history file (or an archive, of the same layout) starts: after its last whole
// entry, the whole file walked once without making items. Throws BladOdczytu's error, naming the file and
// the line, wherever the walk stops (the file ends inside an entry, a line of neither kind, an entry whose
// amount cannot be counted): the list would stop there and never show what was appended after it.
qsizetype KoniecHistorii(const QByteArray& dane, const QString& sciezka);
// The entries given, each exactly as read; an entry read without a final line end gets CR LF, so the next
// one never joins its line.
QByteArray ZlozHistorie(const QList<WpisHistorii>& wpisy);

// The history record of an exported transfer: the package record with `pozycja` as item 21 (a bare number),
// the state closed and the ordinary transfer's codes "110" and "51" whatever the kind; every other item a
// quoted text as given.
RekordPaczki RekordHistorii(const TekstyRekorduPaczki& przelew, int pozycja);
QByteArray ZlozRekordyHistorii(const QList<RekordPaczki>& rekordy);

// Appends, creating the file when missing, and never leaves part of what was given (throw BladPliku).
// Each returns where the new entries start, for a take-back (ObetnijPlik): -1 when the append made the file.
qint64 DopiszRekordyHistorii(const QString& sciezka, const QList<RekordPaczki>& rekordy);
qint64 DopiszWpisWydruku(const QString& sciezka, const WpisWydruku& wpis);
// Several print entries in one append: all of them land, or none.
qint64 DopiszWpisyWydruku(const QString& sciezka, const QList<WpisWydruku>& wpisy);
// The print entries as an append writes them.
QByteArray ZlozWpisyWydruku(const QList<WpisWydruku>& wpisy);
// Entries already composed (ZlozRekordyHistorii, ZlozWpisyWydruku) appended as the two above append them:
// the finishing of an interrupted operation appends exactly what the operation would have.
qint64 DopiszWpisyHistorii(const QString& sciezka, const QByteArray& wpisy);
// The append DopiszWpisyHistorii makes, planned for an operation that must know before its first write
// that the history takes its entries: the file walked once in pieces of `kawalek` bytes and more
// (CzytajKawalkami, as KoniecHistorii walks it whole), so that years of history need no buffer of their
// size; damage anywhere is refused as KoniecHistorii refuses it. Nothing is written (throw BladPliku as the
// append would); DopiszWedlugPlanu makes it.
PlanDopisania PlanDopisaniaHistorii(const QString& sciezka, const QByteArray& wpisy,
                                    qsizetype kawalek = DlugoscKawalka);

// The message refusing an append to a history damaged at a line (BladPliku::linia()): the file and line
// as the readers name them (BladOdczytu), and what to mend; the operation adds what it did not do.
// std::nullopt for any other failure, which the operation reports in its own form.
std::optional<QString> OdmowaUszkodzonejHistorii(const BladPliku& blad);
