#include "shared/GroszeDoZapisu.h"

#include "shared/Procedury.h"

#include <cmath>

std::optional<qint64> GroszeDoZapisu(double kwota) {
    constexpr double Granica = (NajwiekszeGroszeDoZapisu + 1) / 100.0;
    if (!std::isfinite(kwota) || std::fabs(kwota) >= Granica) return std::nullopt;
    Zaokraglij(kwota);
    // The whole part and the fraction apart: the fraction of a rounded value is exact, so its grosze are too.
    const double calosc = std::trunc(kwota);
    const qint64 grosze = qint64(calosc) * 100 + std::llround((kwota - calosc) * 100.0);
    if (grosze > NajwiekszeGroszeDoZapisu || grosze < -NajwiekszeGroszeDoZapisu) return std::nullopt;
    return grosze;
}
