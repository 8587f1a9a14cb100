#include "contractors/KolumnyKontrahentow.h"

#include <algorithm>

QString TekstKomorki(QString tekst) {
    for (QChar& z : tekst)
        if (z == QLatin1Char('\t') || z == QLatin1Char('\r') || z == QLatin1Char('\n')) z = QLatin1Char(' ');
    return tekst;
}

QString TekstKomorki(const Rekord& rekord, int kolumna) {
    return TekstKomorki(Pole(rekord, KolumnyKontrahentow[size_t(kolumna)].pole));
}

qsizetype RekordWiersza(const QList<Rekord>& rekordy, int wiersz, const QString& nazwa) {
    const auto it = std::ranges::find_if(rekordy, [&](const Rekord& r) {
        return NumerKontrahenta(r) == wiersz && TekstKomorki(Pole(r, PoleK::Nazwa)) == nazwa;
    });
    return it == rekordy.end() ? -1 : it - rekordy.begin();
}
