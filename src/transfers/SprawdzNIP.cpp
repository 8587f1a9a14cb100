/*
 * Checks a typed NIP and returns one of four fixed results. A separator as the third character, a
 * length other than ten, a non-digit or a failed checksum is refused.
 */
#include "transfers/SprawdzNIP.h"

#include <algorithm>
#include <array>

namespace {
constexpr int DlugoscNIP = 10;
constexpr std::array<int, 9> Wagi{6, 5, 7, 2, 3, 4, 5, 6, 7};

const WynikNIP ZeSpacjami{false, QStringLiteral("Nip napisany ze spacjami "), QStringLiteral("Popraw !"),
                          Ikona::Krytyczna};
const WynikNIP ZlaDlugosc{false, QStringLiteral("Nip nie wpisany lub zła ilość znaków "),
                          QStringLiteral("Popraw !"), Ikona::Krytyczna};
const WynikNIP Bledny{false, QStringLiteral("Wpisany numer NIP jest błędny !! , lub napisany ze spacjami"),
                      QStringLiteral("Popraw !!"), Ikona::Krytyczna};
const WynikNIP Dobry{true, QStringLiteral("Wpisany numer NIP jest OK "), QStringLiteral("OK !!"),
                     Ikona::Informacja};

bool Cyfra(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

WynikNIP SprawdzNIP(const QString& nip) {
    // Tested before the length, so "12-345" is reported as written with spaces rather than as too
    // short.
    if (nip.size() >= 3 && (nip[2] == QLatin1Char(' ') || nip[2] == QLatin1Char('-'))) return ZeSpacjami;
    if (nip.size() != DlugoscNIP) return ZlaDlugosc;
    // A letter or a separator elsewhere is a wrong NIP, not a zero that might pass the checksum.
    if (!std::all_of(nip.begin(), nip.end(), Cyfra)) return Bledny;
    int suma = 0;
    // The first nine digits are weighted 6,5,7,2,3,4,5,6,7 and summed, and the sum modulo 11 must
    // equal the tenth digit; a remainder of 10 never matches, so such a NIP is refused.
    for (size_t i = 0; i < Wagi.size(); ++i)
        suma += Wagi[i] * nip[qsizetype(i)].digitValue();
    return suma % 11 == nip[DlugoscNIP - 1].digitValue() ? Dobry : Bledny;
}
