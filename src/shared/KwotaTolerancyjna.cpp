#include "shared/KwotaTolerancyjna.h"

#include <QLocale>
#include <QString>

namespace {
bool cyfra(QChar z) {
    return z >= QLatin1Char('0') && z <= QLatin1Char('9');
}
} // namespace

double CzytajKwoteTolerancyjnie(QStringView tekst) {
    tekst = tekst.trimmed();
    QString liczba;
    qsizetype i = 0;
    if (i < tekst.size() && (tekst[i] == QLatin1Char('-') || tekst[i] == QLatin1Char('+'))) {
        if (tekst[i] == QLatin1Char('-')) liczba += QLatin1Char('-');
        ++i;
    }
    bool saCyfry = false;
    for (; i < tekst.size() && cyfra(tekst[i]); ++i, saCyfry = true)
        liczba += tekst[i];
    if (i < tekst.size() && (tekst[i] == QLatin1Char(',') || tekst[i] == QLatin1Char('.'))) {
        liczba += QLatin1Char('.');
        for (++i; i < tekst.size() && cyfra(tekst[i]); ++i, saCyfry = true)
            liczba += tekst[i];
    }
    if (!saCyfry) return 0.0;
    if (liczba.startsWith(QLatin1Char('.')) || liczba.startsWith(QLatin1String("-.")))
        liczba.insert(liczba.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    if (liczba.endsWith(QLatin1Char('.'))) liczba += QLatin1Char('0');
    bool ok = false;
    const double wartosc = QLocale::c().toDouble(liczba, &ok);
    return ok ? wartosc : 0.0;
}
