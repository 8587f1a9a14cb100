#pragma once

#include "shared/BlokadaOperacji.h"
#include "shared/DziennikOperacji.h"
#include "shared/Komunikaty.h"

#include <QString>
#include <QStringList>
#include <optional>

// An operation over several files that a crash interrupted is finished, or taken back, from its journal.
// Each step is judged by what the program itself left (a temporary, the bytes the journal describes), and
// a file is changed only from a state the journal knows: as before the step, part-way, or done. A file in
// any other state was changed since by someone else: it is left as it is, named, and the journal stays.
// Once the bank may have taken its file the operation is only ever finished; before that, a step that
// cannot be done takes back the steps before it.

enum class StanDokonczenia {
    Brak,       // no journal
    Dokonczona, // every step is done: the files are as after the operation
    Cofnieta,   // the operation is taken back: the files are as before it and the journal is gone
    Pozostala,  // neither could be done: the journal stays for the next try
};

struct WynikDokonczenia {
    StanDokonczenia stan = StanDokonczenia::Brak;
    std::optional<Komunikat> komunikat; // the one message for the user, when there was a journal
};

// The caller holds the data folder's lock (BlokadaOperacji).
WynikDokonczenia DokonczPrzerwanaOperacje(const QString& folderDanych);

// At start and when the data folder changes: the folder's lock taken for a moment and an interrupted
// operation finished, the user told in one box; false when a journal stays. Where another copy holds the
// folder, it is left to that copy, and the user is told only when a journal shows an operation under way.
bool DokonczPrzedOperacja(const QString& folderDanych);

// Before an operation of this kind: the data folder's lock taken and an interrupted operation finished
// first, the user told in one box. std::nullopt (the user told why) when another copy holds the folder,
// it cannot be locked, or a journal stays, so that a new operation never begins over an unfinished one.
// The operation holds the lock it returns until it ends.
std::optional<BlokadaOperacji> ZacznijOperacje(const QString& folderDanych);

// One step of an operation done from the state its journal describes (before it, or part-way); a file in
// any other state is refused (75, naming it), untouched. Throws BladPliku.
void WykonajKrok(const KrokOperacji& krok);

// A new file taken back by giving it its temporary name again, never by removing it: while the journal
// stands, a new file found under neither name was taken by the bank's program, not by a take-back. The
// temporary goes once the journal is gone (ZapisDziennika::zakoncz, or the next start's cleanup). Refused
// (75) where the file no longer holds the step's bytes. Throws BladPliku.
void CofnijNowyPlik(const KrokOperacji& krok);

// For the operations themselves: the journal written, each step marked as it is done, the journal removed.
class ZapisDziennika {
  public:
    // Writes the new files' temporaries and the journal: the operation's first changes. A failure refuses
    // the operation (throw BladPliku), nothing left behind.
    explicit ZapisDziennika(DziennikOperacji dziennik);
    const DziennikOperacji& dziennik() const { return dziennik_; }
    // Notes that a step is done; without the note the step is judged by its files.
    void zrobiony(int krok);
    // The operation will be taken back: from here a crash leads to a take-back, never to its finishing.
    // false when even that cannot be noted: then nothing may be taken back, and the next start finishes it.
    bool zacznijCofanie();
    // The operation ended, finished or taken back: nothing to do after a crash. A journal that cannot be
    // removed is found again at the next start, with every step as the operation left it; once it is gone,
    // so are the new files' temporaries.
    void zakoncz();

  private:
    DziennikOperacji dziennik_;
    bool cofanie_ = false;
};
