#pragma once

// The floor of the history list: what a tight reader of the history file does, in plain C++ without Qt.

#include <cstdint>
#include <string>

namespace podloga {

struct Historia {
    size_t rekordow = 0;
    int64_t suma = 0;  // grosze: the amounts paid
    size_t znakow = 0; // characters decoded, so the decoding cannot be left out
    bool uszkodzona = false;
};
// One read of the file into a buffer sized once; lines cut at LF, each line's items at commas with the
// record syntax's quoting rules, nothing allocated per line or item. A line of 27 items is a record, whose
// amount paid is parsed from its bytes; a line holding a date "dd,mm,yyyy" opens a print entry of five
// lines. With `dekoduj`, every item the list shows of a record is decoded from windows-1250 into one
// reused buffer, as a list that builds its cells must.
Historia CzytajHistorie(const std::string& sciezka, bool dekoduj);

} // namespace podloga
