#pragma once

// The floors of the payments window and of the contractor list's search (see Podloga.h): what a tight
// reader in plain C++ does with the same files. The invoices are read each in one read into one buffer
// sized for the largest, cut with the record syntax's quoting rules into one reused list of items, their
// amounts parsed from the bytes and the texts a row shows decoded into one reused buffer. The search
// decodes each cell the list searches into one reused buffer, case-folded, and looks for the text there.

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

// A register of `n` items a record, searched in the items `pola` (from 0, in the list's column order) of
// every record for `szukany`, each character case-folded.
struct Szukanie {
    size_t pierwszy = 0; // from 1: the first found column by column, row by row; 0 for none
    size_t znalezionych = 0;
};
Szukanie Szukaj(const Rekordy& rekordy, int n, const std::vector<int>& pola, const std::u16string& szukany);

} // namespace podloga
