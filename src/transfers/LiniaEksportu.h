#pragma once

#include "transfers/RekordPaczki.h"
#include "transfers/RodzajePrzelewow.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// One line of the bank import file that Ecorponet reads (the Elixir-O layout): 15 items, windows-1250,
// ended by CR LF. The bank rejects a whole file for one bad line, so every transfer is checked before the
// export writes anything.

struct NadawcaEksportu {
    QString konto; // KontoFirmy, the debit account
    QString opis;  // NadawcaOpis: names and address joined by "|"
};

enum class UsterkaEksportu {
    KwotaNieJestKwota, // "Spłacono" empty, not a plain amount (letters, grouping, a sign)
    KwotaNieDodatnia,  // zero or below
    KwotaZaDuzoMiejsc, // more than two decimals: grosze would be made up
    KwotaZaDuza,       // beyond what the 17-digit field carries exactly
    KontoBeneficjenta, // not 26 digits once blanks and dashes are gone
    KontoNadawcy,      // likewise
    ZnakSpozaStrony,   // a character windows-1250 cannot hold
};

// Fields of a check that are no item of a package record.
inline constexpr int PoleKontaNadawcy = ElementowPaczki;
inline constexpr int PoleOpisuNadawcy = ElementowPaczki + 1;

struct BladEksportu {
    int wiersz = 0; // the transfer's row in the package, from 1; 0 for the sender's data
    int pole = 0;   // PolePaczki, PoleKontaNadawcy or PoleOpisuNadawcy
    UsterkaEksportu usterka = UsterkaEksportu::KwotaNieJestKwota;
    QString komunikat; // what the export shows, naming the row and the field
};

std::optional<BladEksportu> SprawdzNadawceEksportu(const NadawcaEksportu& nadawca);
// Checks the paid amount, the beneficiary's account and that every item of the record (all of them reach
// the history file too) fits the code page.
std::optional<BladEksportu> SprawdzPrzelewDoEksportu(const TekstyRekorduPaczki& przelew, int wiersz);
// The sender first, then the rows in order; the first failure.
std::optional<BladEksportu> SprawdzPaczkeDoEksportu(const QList<TekstyRekorduPaczki>& przelewy,
                                                    const NadawcaEksportu& nadawca);

// The paid amount in grosze as the bank line and the invoice marker carry it; std::nullopt where the check
// refuses the amount.
std::optional<qint64> GroszeDoEksportu(const QString& splacono);
// An account as the bank line carries it: blanks and dashes removed.
QString KontoDoEksportu(const QString& konto);

// Item 4, the sender's bank number: the transfer window's export names the bank, the payments window's move
// to the bank writes 0 there.
enum class NumerBankuNadawcy { Bank, Zero };

// The line of one transfer under the kind selected for the export, made on `dzien`. Throws BladPliku:
// 5 for a cash deposit (never exported), 13 for a transfer or sender the check refuses.
QByteArray LiniaEksportu(const TekstyRekorduPaczki& przelew, RodzajPrzelewu rodzaj,
                         const NadawcaEksportu& nadawca, const QDate& dzien,
                         NumerBankuNadawcy numerBanku = NumerBankuNadawcy::Bank);
