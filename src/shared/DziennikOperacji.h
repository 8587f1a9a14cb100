#pragma once

#include "shared/PlikDanych.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The journal of an operation that changes several files (the bank export, the payments move and package
// save, the year archive, a transfer added to a package): written whole before the operation's first
// change, removed after its last. It tells every file the operation changes by its state before and after
// (lengths and hashes, an append's start), and what a take-back needs (the old bytes of a replaced file, the
// tail an append cut away), and the folders the operation worked in, so that the program's next start can
// finish the operation or take it back knowing nothing of what kind it was.
//
// The last change is the operation's commit point: a file written whole under a temporary name and then
// given its own name in one step (the bank file, a new package, a rewritten file). Before the commit
// everything is taken back, after it nothing is left but removing the journal. The journal is marked ready
// ("GOTOWY") once the commit's temporary is on the disk: from then on the temporary's presence alone tells
// whether the commit happened. The mark is cut off again when a take-back is done, before the temporary
// goes, so that a journal whose temporary is gone and which is still marked ready always means committed.
//
// Its bytes are the program's own: a header line, the operation's name and folders, each change as a line
// of numbers followed by its texts (each text its length on a line of its own and the bytes after it), a
// line with the hash of everything before it, and the mark.

enum class RodzajZmiany {
    Zastapienie, // the whole file replaced, or made where there was none
    Dopisanie,   // an append planned over the file (PlanDopisania)
    NowyPlik,    // a file that must take no other's place (the bank file, a new package): a commit only
};

// A file as one end of the operation leaves it.
struct StanPliku {
    bool jest = false; // the file exists
    qint64 dlugosc = 0;
    QByteArray skrot; // SkrotBajtow of its bytes
    bool operator==(const StanPliku&) const = default;
};
StanPliku StanBajtow(const std::optional<QByteArray>& bajty);

struct ZmianaPliku {
    RodzajZmiany rodzaj = RodzajZmiany::Zastapienie;
    QString sciezka;
    QString tymczasowa;      // the commit only: where its new bytes wait for their name
    StanPliku przed, po;     // Zastapienie and NowyPlik
    QByteArray stare;        // Zastapienie before the commit: the bytes a take-back puts back
    PlanDopisania dopisanie; // Dopisanie
    bool operator==(const ZmianaPliku&) const = default;
};

struct DziennikOperacji {
    QString nazwa;        // the operation as the user is told about it
    QString folderDanych; // the data folder the operation worked in
    // Kolmar's data folder and the company's folder in it, where the operation marks invoices; empty when
    // it marks none.
    QString folderKolmar;
    QString folderFirmyKolmar;
    QList<ZmianaPliku> zmiany; // one a file; the last is the commit
    bool gotowy = false;       // the commit's temporary is written whole
    bool operator==(const DziennikOperacji&) const = default;
};

inline const QString NazwaPlikuDziennika = QStringLiteral("Tramel.dziennik");
QString SciezkaDziennika(const QString& folderDanych);

QByteArray ZlozDziennik(const DziennikOperacji& dziennik);
// std::nullopt for bytes that fail their hash or are not laid out as the program writes them: another
// program's file or a damaged disk, never to be acted on.
std::optional<DziennikOperacji> RozbierzDziennik(const QByteArray& dane);

// Each throws BladPliku; none of them writes through a symbolic link (75).
// The journal, not yet ready, written whole in one step.
void ZapiszDziennik(const DziennikOperacji& dziennik);
// The commit's temporary is on the disk: the mark appended.
void OznaczDziennikGotowy(const QString& folderDanych);
// The mark cut off: the operation goes back, whatever becomes of the commit's temporary.
void CofnijGotowosc(const QString& folderDanych);
void UsunDziennik(const QString& folderDanych);
