#pragma once

#include "transfers/RekordPaczki.h"

#include <QList>
#include <QString>

enum class StatusPaczki { Nowa, Otwarta, Zamknieta };

QString TekstStatusu(StatusPaczki status);

// Every record carries the state, and an export that stopped half-way can leave them disagreeing:
// one closed record is enough to keep the package closed, so nothing is added to a package already
// sent to the bank. A package without records is "Nowa".
StatusPaczki StanPaczki(const QList<RekordPaczki>& rekordy);
StatusPaczki StanPaczki(qsizetype rekordow, bool ktorysZamkniety);
bool RekordZamkniety(const RekordPaczki& rekord);
bool StatusZamkniety(const Element& status);     // item 24
bool StatusZamkniety1250(QByteArrayView status); // item 24 as its bytes stand in the file
