#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The payment marker: item 1 of a Kolmar purchase invoice's header, 22 characters once a transfer has paid
// the invoice: the package number (2), the amount paid right-aligned (10), the payment date (10).
// An empty marker means not paid.

inline constexpr int DlugoscZnacznikaPlatnosci = 22;

struct ZnacznikPlatnosci {
    int numerPaczki = 0; // characters 1-2; above 0 the invoice is paid through that package
    qint64 grosze = 0;   // characters 3-12, taken only from a marker of exactly 22 characters
    QString tekstDaty;   // characters 13-22 as stored, likewise
    QDate data;          // the date they hold, year first or day first; invalid for anything else
    bool zaplacona() const { return numerPaczki > 0; }
};

ZnacznikPlatnosci OdczytajZnacznikPlatnosci(const QString& znacznik);

// The marker a payment writes: the number as two digits, the amount with two decimals and a decimal comma,
// the date as yyyy-mm-dd. std::nullopt for a number outside 1..99, an amount wider than its 10 characters or
// an invalid date: a marker is never written cut.
std::optional<QString> ZlozZnacznikPlatnosci(int numerPaczki, qint64 grosze, const QDate& data);
