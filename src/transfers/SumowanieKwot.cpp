#include "transfers/SumowanieKwot.h"

#include "shared/Kwota.h"

namespace {
bool Znak(QChar c) {
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

WynikSumowania Blad() {
    return {WynikSumowania::Stan::Blad, {}};
}
} // namespace

WynikSumowania SumowanieKwot(const QString& tekst) {
    if (tekst.trimmed().isEmpty()) return {WynikSumowania::Stan::Wynik, {}};
    qint64 suma = 0;
    int skladnikow = 0;
    qsizetype poczatek = 0;
    while (poczatek <= tekst.size()) {
        const bool minus = poczatek > 0 && tekst[poczatek - 1] == QLatin1Char('-');
        qsizetype koniec = poczatek;
        while (koniec < tekst.size() && !Znak(tekst[koniec]))
            ++koniec;
        const QString skladnik = tekst.mid(poczatek, koniec - poczatek);
        poczatek = koniec + 1;
        if (skladnik.trimmed().isEmpty()) continue;
        const std::optional<qint64> grosze = CzytajGrosze(skladnik);
        if (!grosze) return Blad();
        if (__builtin_add_overflow(suma, minus ? -*grosze : *grosze, &suma)) return Blad();
        ++skladnikow;
    }
    // A sum longer than an amount may be would be written and then refused when read back.
    if (skladnikow == 0 || !GroszeWZakresie(suma)) return Blad();
    return {WynikSumowania::Stan::Wynik, KwotaNajkrotsza(suma)};
}
