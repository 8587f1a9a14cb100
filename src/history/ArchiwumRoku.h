#pragma once

#include "transfers/PlikHistorii.h"

#include <QList>
#include <QStringList>

// The yearly archive <S><yyyy>.arh: the print entries of a year, moved out of the history file, each
// exactly as it stood there, appended run after run. History records never move: the list and the deletion
// count them in the history file.

struct WynikArchiwizacji {
    int blad = 0;       // 0; 53 or 76 no history file; 62 or 13 a damaged entry at liniaBledu of plikBledu,
    int liniaBledu = 0; // the history file or the archive (nothing is changed then); any other number a read
    QString plikBledu;  // or rewrite that failed
    bool bezBlokady = false; // the data folder could not be held: the lock's own box said why, nothing done
    // After a failure of the run's writes: its file and what to do (OpisBleduPliku), empty where the program
    // cannot explain it.
    QString opisBledu;
    // After a failure that could not be taken back whole now: which file is not as before, and that the
    // next start takes the run back.
    QString pozostawiona;
    int przeniesionych = 0;
    QList<WpisHistorii> pozostale; // the history file's entries after the run
};

// One operation over the two files (OperacjaNaPlikach): the archive appended to, then the history file
// replaced last, so a failed or interrupted run leaves both files as they were and a later run appends
// nothing twice. The archive is created when missing.
WynikArchiwizacji ArchiwizujRok(const QString& sciezkaHistorii, const QString& sciezkaArchiwum,
                                const QString& rok);

struct PodgladArchiwum {
    QStringList linie;
    int blad = 0; // as the history file's reader gives it; the lines before a damaged entry are kept
    int liniaBledu = 0;
};

// The print entries numbered from 1, one line each: number, date, short name, amount, account, title. The
// amount column is as wide as the widest amount, so no digit is cut.
QStringList LiniePodgladu(const QList<WpisHistorii>& wpisy);
PodgladArchiwum CzytajPodgladArchiwum(const QString& sciezka);
