#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// The value of an amount as a history entry stores it: a plain amount (comma or point), an adding-machine
// sum the slip printing kept as typed ("100+50"), or nothing at all (0). std::nullopt for any other text:
// an entry whose amount cannot be counted is damaged.
std::optional<qint64> GroszeHistorii(const QString& tekst);
// The same of the item's bytes in windows-1250: a plain amount is read without decoding it.
std::optional<qint64> GroszeHistorii1250(QByteArrayView bajty);
