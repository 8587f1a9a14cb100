#pragma once

// The floors of the payments window and of the contractor list's search (see Podloga.h): what a tight
// reader in plain C++ does with the same files. The invoices are read each in one read into one buffer
// sized for the largest, cut with the record syntax's quoting rules into one reused list of items, their
// amounts parsed from the bytes and the texts a row shows decoded into one reused buffer. The search
// passes over each cell shorter than the text sought and looks for the text in the others' bytes, each
// byte case-folded through a table as the list shows it.

#include "Podloga.h"

#include <cstdint>
#include <string>
#include <vector>

namespace podloga {

// The month's purchase invoices, Kolmar's <folderFirmy>/Parametry/NumZ<yy>.dat saying how many there are
// and <folderFirmy>/Faktury/Fz<yy><mm><nnnnn>.dat holding each: a header of 19 items and lines of 19.
struct ListaFaktur {
    size_t faktur = 0;
    int64_t netto = 0, vat = 0, brutto = 0;
    size_t znakow = 0; // of the texts decoded, so that nothing is left out
};
ListaFaktur CzytajFaktury(const std::string& folderFirmy, int rok, int miesiac);

// The cells the contractor list searches, made once from a register of `n` items a record read whole: for
// each record the items `pola` (from 0, in the list's column order) as places in the register's bytes, one
// after another.
struct KomorkiRejestru {
    struct Miejsce {
        uint32_t poczatek, dlugosc;
    };
    const char* dane = nullptr;
    size_t rekordow = 0, kolumn = 0;
    std::vector<Miejsce> miejsca;
};
KomorkiRejestru Komorki(const Rekordy& rekordy, int n, const std::vector<int>& pola);

// Those cells searched for `szukany`, each character case-folded.
struct Szukanie {
    size_t pierwszy = 0; // from 1: the first found column by column, row by row; 0 for none
    size_t znalezionych = 0;
};
Szukanie Szukaj(const KomorkiRejestru& komorki, const std::u16string& szukany);

} // namespace podloga
