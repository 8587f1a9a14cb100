#include "transfers/Banknoty.h"

#include <algorithm>

namespace {
// Keeps every product and sum far inside qint64.
constexpr qsizetype NajwiecejCyfr = 9;

bool Cyfra(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

qint64 LiczbaSztuk(const QString& tekst) {
    const QString t = tekst.trimmed();
    if (t.isEmpty() || t.size() > NajwiecejCyfr || !std::all_of(t.begin(), t.end(), Cyfra)) return 0;
    return t.toLongLong();
}

WynikBanknotow PrzeliczBanknoty(const std::array<QString, 8>& liczby) {
    WynikBanknotow wynik{{}, 0, 0};
    for (size_t i = 0; i < Nominaly.size(); ++i) {
        const qint64 sztuk = LiczbaSztuk(liczby[i]);
        wynik.wartosci[i] = sztuk * Nominaly[i];
        wynik.sztuk += sztuk;
        wynik.razem += wynik.wartosci[i];
    }
    return wynik;
}

QString TytulWplaty(const QDate& dzis) {
    return QStringLiteral("Wpłata własna ") + dzis.toString(QStringLiteral("yyyy-MM-dd"));
}
