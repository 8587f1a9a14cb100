#pragma once

#include "shared/PlikMojejFirmy.h"

// The current own company lives in the shared state. Every place that makes a record current names the
// fields it takes, so no window copies a record field by field and no two copies drift apart.
namespace PolaFirmy {
enum : unsigned {
    Numer = 1u << 0,           // NrFirmy
    Skrot = 1u << 1,           // SkrotFirmy, upper-cased: it names the history and bank files
    Nazwy = 1u << 2,           // NazwaFirmy1, NazwaFirmy2
    Adres = 1u << 3,           // MiejscowoscFirmy, UlicaFirmy, NumerDomuFirmy
    Konta = 1u << 4,           // KontoFirmy1 to KontoFirmy4
    KontoPierwsze = 1u << 5,   // KontoFirmy: the first account
    KontoWybrane = 1u << 6,    // KontoFirmy: the account WybraneKonto points at (one of the first three)
    Identyfikator = 1u << 7,   // TypIdentyfikatora, NipPesel
    KolmarZPliku = 1u << 8,    // SciezkaKolmarZPliku
    KolmarBiezacy = 1u << 9,   // SciezkaKolmar and SciezkaKolmarDane from the record, FolderFirmyKolmar
    FolderEksportu = 1u << 10, // FolderEksportu, the record's item 16
    Nadawca = 1u << 11,        // NadawcaOpis, the sender as the bank line carries it

    // Start-up: the file's first company, whole.
    Start = Numer | Skrot | Nazwy | Adres | Konta | KontoPierwsze | Identyfikator | KolmarZPliku |
            FolderEksportu | Nadawca,
    // A new data folder accepted: its first company, and its Kolmar folder is the one used from now on;
    // the bank-export folder stays as it was.
    Akceptacja = (Start & ~FolderEksportu) | KolmarBiezacy,
    // Browsing the own-company window makes the shown company current at once.
    Przegladanie = Numer | Skrot | Nazwy | Adres | KontoWybrane | FolderEksportu,
    // The own-company window's load shows the file's first company, its accounts and its Kolmar folder.
    Zaladowanie = Przegladanie | Konta | KolmarZPliku | KolmarBiezacy,
    // The choice that ends the own-company window: the debit account, the identifier for tax transfers and
    // the company's Kolmar folder.
    Wybor = KontoWybrane | Skrot | Identyfikator | KolmarBiezacy | Nadawca,
};
} // namespace PolaFirmy

void UstawFirmeBiezaca(const RekordMojejFirmy& firma, unsigned pola);
