#pragma once

#include <QByteArray>
#include <QString>

// Deleting one history record: the history file is rewritten without it, every other entry (print entries
// included) exactly as it stood.

struct WynikUsuniecia {
    int blad = 0;       // 0 done; 53 or 76 no history file; 5 no record of that number; 62 or 13 a damaged
    int liniaBledu = 0; // entry at liniaBledu (a damaged file is not rewritten); otherwise a failed rewrite
    bool inny = false;  // the record of that number is no longer the one listed: nothing was deleted
};

// `numer` counts the history records from 1 in file order, as the list numbers them; `surowe` are the
// record's lines as the list read them.
WynikUsuniecia UsunRekordHistorii(const QString& sciezka, int numer, const QByteArray& surowe);
