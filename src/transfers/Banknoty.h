#pragma once

#include <QDate>
#include <QString>
#include <array>

// The notes and coins of a cash deposit, counted in the transfer window: the value of each
// denomination, the number of pieces and the total, all in whole złoty.

inline constexpr std::array<int, 8> Nominaly{1, 2, 5, 10, 20, 50, 100, 200};

// A count is a whole number of at least 0, blanks around it allowed; anything else (a sign, a decimal,
// a letter, more digits than any till holds) counts as 0.
qint64 LiczbaSztuk(const QString& tekst);

struct WynikBanknotow {
    std::array<qint64, 8> wartosci; // count × denomination, in the order of Nominaly
    qint64 sztuk;
    qint64 razem;
};
// `liczby` are the typed counts in the order of Nominaly.
WynikBanknotow PrzeliczBanknoty(const std::array<QString, 8>& liczby);

// "Wpłata własna 2024-03-15".
QString TytulWplaty(const QDate& dzis);
