#pragma once

#include "contractors/PlikKontrahentow.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Registers whose records are shifted: nine contractors written one item a line by the program's writer
// (record k from line 29k - 28, "PLN" its last item), then a line added or taken away inside a record. The
// records after it open with another field where their number stands; the first of them is where the
// damage shows.
struct RejestrPrzesuniety {
    const char* opis;
    QByteArray dane;
    int linia;    // where the first shifted record starts, from 1
    int rekordow; // the records the list shows: those before it but the one just above, which may hold
                  // the line that shifted it
};

inline const QStringList NazwyRejestruPrzesunietego = {"Adam",  "Bartek", "Cezary", "Dawid", "Edward",
                                                       "Filip", "Gerard", "Henryk", "Igor"};

// The nine contractors whole.
inline QByteArray RejestrDziewieciu() {
    QList<Rekord> rekordy;
    for (qsizetype i = 0; i < NazwyRejestruPrzesunietego.size(); ++i) {
        Kontrahent k;
        k[PoleK::NrKol] = QString::number(i + 1);
        k[PoleK::Nazwa] = NazwyRejestruPrzesunietego[i];
        k[PoleK::Skrot] = NazwyRejestruPrzesunietego[i].toUpper();
        k[PoleK::Konto] = QStringLiteral("1111222233334444555566667%1").arg(i);
        k[PoleK::Waluta] = QStringLiteral("PLN");
        rekordy.append(NowyRekordKontrahenta(k));
    }
    return ZlozRekordy(rekordy, Uklad::ElementWLinii);
}

// The whole register with line `dodana` (from 1, counted after the change) added and line `usunieta` (from 1,
// counted before it) taken away; 0 for neither.
inline QByteArray ZmienioneLinie(int dodana, int usunieta) {
    QList<QByteArray> linie = RejestrDziewieciu().split('\n');
    linie.removeLast(); // after the last line end
    if (usunieta > 0) linie.removeAt(usunieta - 1);
    if (dodana > 0) linie.insert(dodana - 1, "\"obcy\"\r");
    return linie.join('\n') + '\n';
}

inline QList<RejestrPrzesuniety> RejestryPrzesuniete() {
    return {
        // Record 5 (lines 117 to 145) gains a line and record 7 loses its sixth: the records read whole,
        // but records 6 and 7 open with the "PLN" of the one before.
        {"a stray line and a missing one cancelling out", ZmienioneLinie(122, 180), 146, 4},
        // Record 5 gains a line: every record after it opens with "PLN", and the last one is cut.
        {"a stray line inside a record", ZmienioneLinie(122, 0), 146, 4},
        // Record 5 loses a line and takes record 6's number: every record after it opens with its name.
        {"a missing line inside a record", ZmienioneLinie(0, 122), 146, 4},
    };
}
