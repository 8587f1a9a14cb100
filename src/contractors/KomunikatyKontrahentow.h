#pragma once

#include <QString>
#include <functional>

class BladPliku;
struct OdczytRekordow;

// How the contractor windows report a register that cannot be read or written: a missing register as
// "Brak zbioru !", damage at a line of a file by that line alone (TrescUszkodzenia: the file, the line and
// what to mend), anything else by its error number and the step where it failed.
void ZglosBladRejestru(const BladPliku& blad, int krok);
// A register that a search cannot trust, missing or damaged (its last record cut included), named with its
// path: the user must know which file to mend, for the search would otherwise miss the records behind it.
// Damage at a line is told by that line alone (TrescUszkodzenia).
void ZglosBladOdczytuRejestru(const OdczytRekordow& odczyt, const QString& sciezka, int krok);
// The contractor list shows the register only up to its damage: said once a load, with the file and line;
// a register of the old layout is named as one.
void ZglosUcietaListe(const OdczytRekordow& odczyt, const QString& sciezka);

// Runs a write of the register. A character it refuses is reported here, a file failure by `zglosBlad`;
// false then comes back.
bool ZapisZeZgloszeniem(const std::function<void()>& zapis,
                        const std::function<void(const BladPliku& blad)>& zglosBlad);

// The record the window works on is no longer in the register as it was read: nothing was written.
inline const QString KontrahentZmienionyWZbiorze =
    QStringLiteral("Tego kontrahenta nie ma już w zbiorze w postaci, w jakiej go wczytano (zbiór został "
                   "zmieniony) - nic nie zapisano. Wczytaj kontrahenta ponownie.");
