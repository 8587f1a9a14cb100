#pragma once

#include <QByteArrayView>
#include <QStringView>

// Amounts in the files of the shop program Kolmar, read as that program reads them: blanks around the text
// dropped, a comma or a point as the decimal sign, the leading number of the text taken and the rest
// ignored, 0 where the text starts with no number. Kept apart from the strict parser of Kwota.h: the
// program's own amounts are refused when they do not read, someone else's must never stop a listing.
double CzytajKwoteTolerancyjnie(QStringView tekst);
// The same read from an item's windows-1250 bytes, without building its text.
double CzytajKwoteTolerancyjnie(QByteArrayView bajty);
