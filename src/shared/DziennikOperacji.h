#pragma once

#include "shared/PlikDanych.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The journal of an operation that changes several files (the bank export, the payments move and package
// save, the year archive): written whole before the operation's first change, removed after its last. It
// holds everything each step needs to be judged, finished or taken back after a crash, and the folders the
// operation worked in, so that the program's next start knows them without any window: it finds the journal
// at start and before the next such operation.
//
// Its bytes are the program's own: a header line, the operation's name and folders, then each step as a
// line of numbers followed by its texts, each text as its length on a line of its own and the bytes after
// it; "KONIEC" closes what was written in one piece, and a line "Z <step>" is appended for each step done
// since. A journal whose operation is being taken back carries another name (NazwaPlikuCofania): the
// rename is the decision, and it needs no room on a full disk.

enum class RodzajKroku {
    NowyPlik,    // a file that must not take another's place: `tymczasowa`, written whole before the
                 // journal, is given the name `sciezka`
    PlikBanku,   // the same for a file handed to the bank's program: once its temporary is gone the bank
                 // may have taken it, so the step is done whatever DoECorponet holds then
    Dopisanie,   // the append `PlanDopisania` of a history file (dlugosc, od, dane, stare = its `przed`,
                 // skrot = its `skrotOgona`)
    Zastapienie, // the whole file replaced by `dane`; it was `dlugosc` bytes (-1: none) hashed `skrot`
    Znacznik,    // a purchase invoice replaced by `dane`, its payment marker written in; as Zastapienie
};

// How a replacement is taken back.
enum class Cofniecie {
    Brak,     // never: the operation's last step
    Usun,     // the file did not exist
    Obetnij,  // the new file begins with the old one, `dlugosc` bytes long
    Przywroc, // `stare` is the old file
};

struct KrokOperacji {
    RodzajKroku rodzaj = RodzajKroku::Zastapienie;
    QString sciezka;
    QByteArray dane;
    QString tymczasowa;
    qint64 dlugosc = -1;
    qint64 od = 0;
    QByteArray stare;
    QByteArray skrot;
    Cofniecie cofniecie = Cofniecie::Brak;
    bool operator==(const KrokOperacji&) const = default;
};

struct DziennikOperacji {
    QString nazwa;        // the operation as the user is told about it
    QString folderDanych; // the data folder the operation worked in
    // Kolmar's data folder and the company's folder in it, where the operation marks invoices; empty when
    // it marks none.
    QString folderKolmar;
    QString folderFirmyKolmar;
    QList<KrokOperacji> kroki;
    QList<int> zrobione; // steps marked done after the journal was written, from 0
    bool operator==(const DziennikOperacji&) const = default;
};

inline const QString NazwaPlikuDziennika = QStringLiteral("Tramel.dziennik");
inline const QString NazwaPlikuCofania = QStringLiteral("Tramel.cofanie");
QString SciezkaDziennika(const QString& folderDanych);
QString SciezkaCofania(const QString& folderDanych);

QByteArray ZlozDziennik(const DziennikOperacji& dziennik);
// std::nullopt for bytes the program did not write whole: a journal is replaced in one step, so that is
// another program's file or a damaged disk.
std::optional<DziennikOperacji> RozbierzDziennik(const QByteArray& dane);

// Each step reads its file as it is now, so that it can be told again after a crash (throw BladPliku).
// A new file's temporary is written by the journal (ZapiszDziennik), before the journal names it.
KrokOperacji KrokNowegoPliku(const QString& sciezka, const QByteArray& dane, const QString& tymczasowa);
KrokOperacji KrokPlikuDlaBanku(const QString& sciezka, const QByteArray& dane, const QString& tymczasowa);
// `obecne` is the file's bytes as the operation read them (std::nullopt: no file): what tells the file
// again, and for Cofniecie::Przywroc what it is put back to.
KrokOperacji KrokZastapienia(const QString& sciezka, const QByteArray& dane, Cofniecie cofniecie,
                             const std::optional<QByteArray>& obecne);
// The same for a file the operation has not read: it is read now.
KrokOperacji KrokZastapienia(const QString& sciezka, const QByteArray& dane, Cofniecie cofniecie);
KrokOperacji KrokDopisania(const QString& sciezka, const PlanDopisania& plan);
PlanDopisania PlanKroku(const KrokOperacji& krok);

// Each throws BladPliku; none of them writes through a symbolic link (75).
// The temporaries of the new files first, then the journal in one step. A failure removes the temporaries
// written.
void ZapiszDziennik(const DziennikOperacji& dziennik);
// Notes that a step is done.
void OznaczKrokDziennika(const QString& folderDanych, int krok);
// The take-back decided: the journal given the name of one being taken back.
void ZacznijCofanie(const QString& folderDanych);
void UsunDziennik(const QString& sciezka);
