#pragma once

// The floor of the bank export: the same files read and written, with the same syncs, in plain C++ with no
// Qt. The bytes the export composes in memory (bank lines, history records, the package closed, each
// invoice's marker) are given; what depends on the files on the disk is done here: the package read and its
// items cut, the history read whole and every line of it cut to find its end, each invoice read and its
// items cut.

#include <string>
#include <vector>

namespace podloga {

struct Eksport {
    std::string folderDanych;
    std::string paczka;   // the package file, 27 items a record
    std::string historia; // the history file, one 27-item record a line
    std::string bank;     // the bank file to make, which must not exist
    std::vector<std::string> faktury;
    int przelewow = 0; // records the package must hold

    std::string linieBanku;
    std::string rekordyHistorii;
    std::string zamknieta;              // the package file closed
    std::vector<std::string> znaczniki; // the marker of each invoice, as its first item's bytes
};

// The export's writes, each synced as the program syncs it: the journal written whole with the old bytes of
// the package and the invoices (file and folder synced); the bank file written whole under a temporary name
// (file and folder synced); the journal's ready mark appended and synced; the history appended and synced;
// the package and each invoice replaced whole (file and folder synced); the bank file given its name,
// refusing an existing one, its folder synced; the journal removed and its folder synced. False on any
// failure.
bool Eksportuj(const Eksport& e);

} // namespace podloga
