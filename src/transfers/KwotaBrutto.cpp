#include "transfers/KwotaBrutto.h"

#include "shared/Kwota.h"

namespace {
// Net plus VAT in grosze; nothing when either is no amount.
std::optional<qint64> Brutto(const std::optional<qint64>& netto, const std::optional<qint64>& vat) {
    if (!netto || !vat) return std::nullopt;
    return DodajGrosze(*netto, *vat);
}
} // namespace

std::optional<QString> KwotaBrutto(const QString& netto, const QString& vat) {
    const std::optional<qint64> n = CzytajGrosze(netto);
    const std::optional<qint64> v = CzytajGrosze(vat);
    const std::optional<qint64> brutto = Brutto(n, v);
    if (!brutto) return std::nullopt;
    if (*v == 0) return netto;
    if (!GroszeWZakresie(*brutto)) return std::nullopt;
    return KwotaNajkrotsza(*brutto);
}

bool BruttoZaDlugie(const QString& netto, const QString& vat) {
    const std::optional<qint64> brutto = Brutto(CzytajGrosze(netto), CzytajGrosze(vat));
    return KwotaZaDluga(netto) || KwotaZaDluga(vat) || (brutto && !GroszeWZakresie(*brutto));
}
