#pragma once

#include <QString>

// The amount in Polish words for the cash-deposit slip, in a field of exactly 94
// characters. The amount is written "#########0.00" (two decimals, comma or point alike); its digits
// are read by position from the right. Words that would run past the 94th character are not cut:
// the whole text comes back, longer than the field. Only the last six zloty digits reach the words,
// so the caller refuses amounts of a million or more.
QString KwotaSlownie(const QString& kwota);
