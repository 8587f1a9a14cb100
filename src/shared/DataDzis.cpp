/*
 * Parses the shared text as today; when it is not a valid date, falls back to the clock.
 */
#include "shared/DataDzis.h"

#include "shared/Zegar.h"
#include "shared/modZmiene.h"

QDate DataDzis() {
    StanWspolny& z = Zm();
    const QDate data = QDate::fromString(z.DataDzis.trimmed(), QStringLiteral("dd-MM-yyyy"));
    if (data.isValid()) return data;
    // The text is stored so that later calls read the same date.
    z.DataDzis = DataDzisTekst();
    return ZegarSystemowy().dzis();
}
