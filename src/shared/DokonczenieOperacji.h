#pragma once

#include "shared/BlokadaOperacji.h"
#include "shared/Komunikaty.h"

#include <QString>
#include <optional>

// An operation over several files that a crash interrupted, finished or taken back from its journal alone
// (OperacjaNaPlikach). The direction is the commit's: made, and nothing is left but removing the journal;
// not made, and every file is taken back, from a state the journal knows. A file in no such state is left
// as it is, named, and the journal stays.

enum class StanDokonczenia {
    Brak,       // no journal
    Dokonczona, // the commit was made: the files are as after the operation, the journal is gone
    Cofnieta,   // the operation is taken back: the files are as before it and the journal is gone
    Pozostala,  // neither could be done now: the journal stays for the next start
};

struct WynikDokonczenia {
    StanDokonczenia stan = StanDokonczenia::Brak;
    std::optional<Komunikat> komunikat; // the one message for the user, when there was a journal
};

// The caller holds the data folder's lock (BlokadaOperacji).
WynikDokonczenia DokonczPrzerwanaOperacje(const QString& folderDanych);

// At start and when the data folder changes: the folder's lock taken for a moment and an interrupted
// operation finished, the user told in one box; false when a journal stays. Where the lock cannot be had,
// nothing is changed, and the user is told only when a journal shows an operation under way.
bool DokonczPrzedOperacja(const QString& folderDanych);

// Before an operation over several files: the data folder's lock taken and an interrupted operation
// finished first, the user told in one box. std::nullopt (the user told why) when the lock cannot be had
// or a journal stays, so that an operation never runs without the lock nor over an unfinished one. The
// operation holds the lock it returns until it ends.
std::optional<BlokadaOperacji> ZacznijOperacje(const QString& folderDanych);
