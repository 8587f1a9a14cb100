#include "transfers/KwotaHistorii.h"

#include "shared/Kodowanie.h"
#include "shared/Kwota.h"
#include "transfers/SumowanieKwot.h"

std::optional<qint64> GroszeHistorii(const QString& tekst) {
    if (tekst.trimmed().isEmpty()) return 0;
    if (const std::optional<qint64> grosze = CzytajGrosze(tekst)) return grosze;
    const WynikSumowania suma = SumowanieKwot(tekst);
    if (suma.stan != WynikSumowania::Stan::Wynik) return std::nullopt;
    return CzytajGrosze(suma.tekst);
}

std::optional<qint64> GroszeHistorii1250(QByteArrayView bajty) {
    if (Przytnij1250(bajty).isEmpty()) return 0;
    if (const std::optional<qint64> grosze = CzytajGrosze1250(bajty)) return grosze;
    return GroszeHistorii(Dekoduj1250(bajty));
}
