#pragma once

#include "shared/DziennikOperacji.h"
#include "shared/Komunikaty.h"

#include <QString>
#include <optional>

// An operation over several files that a crash interrupted is finished from its journal, step by step, each
// step only where its file does not show it done yet, so that finishing twice changes nothing. Where a step
// cannot be done, the steps before it are taken back and the files are as before the operation. Temporary
// files the operation or a rewrite left are removed.

enum class StanDokonczenia {
    Brak,       // no journal
    Dokonczona, // every step is done: the files are as after the operation
    Cofnieta,   // the operation is taken back: the files are as before it
    Pozostala,  // neither could be done, or the journal is not the program's: it stays for the next try
};

struct WynikDokonczenia {
    StanDokonczenia stan = StanDokonczenia::Brak;
    std::optional<Komunikat> komunikat; // the one message for the user, when there was a journal
};

WynikDokonczenia DokonczPrzerwanaOperacje(const QString& folderDanych);

// Before an operation of this kind and at start: the interrupted one finished and the user told in one box;
// false when a journal stays, so that a new operation does not begin over an unfinished one.
bool DokonczPrzedOperacja(const QString& folderDanych);

// For the operations themselves: the journal written, each step marked as it is done, the journal removed.
// Writing it is the operation's first change; a failure to write it refuses the operation (throw BladPliku).
class ZapisDziennika {
  public:
    ZapisDziennika(QString folderDanych, DziennikOperacji dziennik);
    // Marks a step whose result may vanish from its folder (the bank may take its file) as done.
    void zrobiony(int krok);
    // The operation ended, finished or taken back: nothing to do after a crash. A journal that cannot be
    // removed is finished, harmlessly, at the next start.
    void zakoncz();

  private:
    QString folder_;
};
