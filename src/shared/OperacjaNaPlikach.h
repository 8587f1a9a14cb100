#pragma once

#include "shared/BladPliku.h"
#include "shared/DziennikOperacji.h"
#include "shared/Komunikaty.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One operation over several files, done whole or not at all. The operation reads and checks everything
// first, then hands over its plan: every file it changes, once, with its bytes before and after; the last
// change is the commit point, the one step after which the operation counts as done (for the export, the
// bank file given its name in DoECorponet). The engine writes the journal, the commit's temporary, every
// other change (each judged first to be as the operation read it), and last the commit; a failure before
// the commit takes everything back, by the files' contents. Recovery (DokonczenieOperacji) does the same
// from the journal alone after a crash.

// One change of the plan: what the journal keeps, and the new bytes.
struct ZmianaOperacji {
    ZmianaPliku zapis;
    QByteArray nowe; // Zastapienie and NowyPlik: the file's new bytes
};

// `obecne`: the file's bytes as the operation read them, std::nullopt where there was none.
ZmianaOperacji ZmianaZastapienia(const QString& sciezka, const std::optional<QByteArray>& obecne,
                                 const QByteArray& nowe);
ZmianaOperacji ZmianaDopisania(const QString& sciezka, const PlanDopisania& plan);
// Commits: the new bytes are written under `tymczasowa` (beside the file, on its disk) and given the
// file's name last. A new file never takes another's place; a replacement takes the file's.
ZmianaOperacji ZatwierdzenieNowegoPliku(const QString& sciezka, const QByteArray& nowe,
                                        const QString& tymczasowa);
ZmianaOperacji ZatwierdzenieZastapienia(const QString& sciezka, const std::optional<QByteArray>& obecne,
                                        const QByteArray& nowe, const QString& tymczasowa);

struct PlanOperacji {
    QString nazwa;        // the operation as the user is told about it after a crash
    QString folderDanych; // where the journal goes
    QString folderKolmar; // Kolmar's data folder and the company's folder, where invoices are changed
    QString folderFirmyKolmar;
    QList<ZmianaOperacji> zmiany; // each file once; the last is the commit
};

struct WynikOperacji {
    enum class Stan {
        Wykonana,     // every change is in place, the commit made
        Cofnieta,     // it failed, and every file is as before it (also where nothing was written)
        Pozostawiona, // it failed and could not be taken back whole now: the journal stays for the next start
    };
    Stan stan = Stan::Wykonana;
    std::optional<BladPliku> blad; // what stopped it
    int zmiana = -1;               // the change it stopped at; -1: the journal or the commit's temporary
    // Pozostawiona: the files not taken back, and the sentence that tells the user what happens next.
    QStringList niecofniete;
    QString dalej;
};

// The caller holds the data folder's lock (ZacznijOperacje) and no journal stands in the folder.
WynikOperacji WykonajOperacje(const PlanOperacji& plan);

// A failure's box completed for the user: what was not done (empty: nothing to add), and what stays for the
// next start where the take-back stopped.
void DopiszDoOdmowy(Komunikat& k, const WynikOperacji& w, const QString& czegoNieZrobiono = {});

// ---- Shared with the recovery ----

// How far a change has got, judged by its file (for the commit: by its temporary, not by its file).
// `calyPlik`: an append's file is judged whole, every byte before the append included; the operation that
// planned it a moment ago may judge it by its end alone.
StanZmiany OcenZmiane(const ZmianaPliku& z, bool calyPlik = true);
struct WynikCofniecia {
    QStringList zmienione;         // in no state the journal knows: then nothing at all was changed
    QStringList niecofniete;       // a write of the take-back failed, or the file could not be read
    bool dziennikZostal = false;   // every file as before, but the journal or the temporary could not go
    std::optional<BladPliku> blad; // the first failure
    bool cale() const { return zmienione.isEmpty() && niecofniete.isEmpty() && !dziennikZostal; }
};
// The plan's changes before the commit taken back, newest first, then the commit's temporary and the
// journal removed: the files as before the operation. A file in no state the journal knows stops it before
// anything is changed. `zaczetych`: the operation itself takes back the changes it began, the last of them
// the one that failed; -1: recovery, which knows nothing of how far it got.
WynikCofniecia CofnijZmiany(const DziennikOperacji& d, qsizetype zaczetych = -1);
// What the user is told of a take-back that stopped: the files, and that the journal stays.
QString OpisPozostawionej(const WynikCofniecia& c, const QString& folderDanych);
// Whether the commit has happened: its temporary is gone from a journal marked ready. std::nullopt when the
// temporary is there but not as the journal wrote it: someone else's doing, not to be judged.
std::optional<bool> ZatwierdzenieNastapilo(const DziennikOperacji& d);
// A file rewritten in one step that a crash cut off before its new name: Qt leaves it as "<name>.XXXXXX".
void UsunPozostalosciZapisu(const QString& sciezka);
