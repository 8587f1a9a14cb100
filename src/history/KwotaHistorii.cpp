#include "history/KwotaHistorii.h"

#include "shared/Kwota.h"
#include "transfers/SumowanieKwot.h"

std::optional<qint64> GroszeHistorii(const QString& tekst) {
    if (tekst.trimmed().isEmpty()) return 0;
    if (const std::optional<qint64> grosze = CzytajGrosze(tekst)) return grosze;
    const WynikSumowania suma = SumowanieKwot(tekst);
    if (suma.stan != WynikSumowania::Stan::Wynik) return std::nullopt;
    return CzytajGrosze(suma.tekst);
}
