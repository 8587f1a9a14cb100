#pragma once

#include <QString>

// How the contractor windows report a register that cannot be read or written: a missing register as
// "Brak zbioru !", anything else by its error number and the step where it failed.
void ZglosBladRejestru(int numer, int krok);

// The record the window works on is no longer in the register as it was read: nothing was written.
inline const QString KontrahentZmienionyWZbiorze =
    QStringLiteral("Tego kontrahenta nie ma już w zbiorze w postaci, w jakiej go wczytano (zbiór został "
                   "zmieniony) - nic nie zapisano. Wczytaj kontrahenta ponownie.");
