#include "shared/KwotaGrupowana.h"

#include "shared/Kwota.h"

QString KwotaGrupowana(qint64 grosze) {
    const QString zwykla = GroszeNaTekst(grosze);
    const qsizetype przecinek = zwykla.indexOf(QLatin1Char(','));
    const qsizetype cyfr = przecinek - (grosze < 0 ? 1 : 0);
    QString wynik = zwykla.left(przecinek - cyfr);
    for (qsizetype i = 0; i < cyfr; ++i) {
        if (i > 0 && (cyfr - i) % 3 == 0) wynik += QLatin1Char(' ');
        wynik += zwykla[przecinek - cyfr + i];
    }
    return wynik + zwykla.mid(przecinek);
}

QString KwotaGrupowana(const QString& tekst) {
    const std::optional<qint64> grosze = CzytajGrosze(tekst);
    return grosze ? KwotaGrupowana(*grosze) : tekst;
}
