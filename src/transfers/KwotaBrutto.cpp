#include "transfers/KwotaBrutto.h"

#include "shared/Kwota.h"

std::optional<QString> KwotaBrutto(const QString& netto, const QString& vat) {
    const std::optional<qint64> n = CzytajGrosze(netto);
    const std::optional<qint64> v = CzytajGrosze(vat);
    if (!n || !v) return std::nullopt;
    if (*v == 0) return netto;
    return KwotaNajkrotsza(DodajGrosze(*n, *v));
}
