#include "shared/RodzajeDrukarek.h"

QString NazwaDrukarki(const QString& litera) {
    for (const RodzajDrukarki& r : RodzajeDrukarek)
        if (litera == QLatin1String(r.litera)) return QString::fromUtf8(r.nazwa);
    return {};
}

QString LiteraDrukarki(const QString& element) {
    return element.left(1).toUpper();
}
