#pragma once

// The floors of the transfer window's package contents, beside Podloga.h: what a tight reader does to show
// a package, and what a tight writer does to add a transfer to one, in plain C++ without Qt.

#include <cstddef>
#include <cstdint>
#include <string>

namespace podloga {

// A package shown: the file read once and cut into items in one pass that keeps none of them, "Spłacono"
// summed from the bytes, the state found, the rest to pay worked out and its length counted, the longest
// item of each column found by its length, and the texts a grid draws (the rows in sight and each column's
// longest) decoded into one reused buffer.
struct PokazanaPaczka {
    int64_t splacono = 0;
    size_t przelewow = 0;
    bool zamknieta = false;
    size_t znakow = 0; // characters decoded
};
PokazanaPaczka PokazPaczke(const std::string& sciezka, size_t wierszyWidocznych);

// "Do Paczki" over an open package: the numbering table read, the package read to count its records and
// see that none is closed, one record appended and flushed to the disk, the table rewritten safely (written,
// flushed, renamed, its folder flushed), the package shown again. False when a step fails.
bool DopiszDoPaczki(const std::string& sciezkaPaczki, const std::string& sciezkaNumeracji,
                    const std::string& rekord, const std::string& numeracja, size_t wierszyWidocznych);

} // namespace podloga
