#pragma once

// The month's package list at its tightest: every package file read into one buffer, sized once for the
// largest, and cut in place with the record syntax's quoting rules, nothing kept of an item but the sums and
// the last record's three texts.

#include "Podloga.h"

#include <string>

namespace podloga {
Lista CzytajListeJednymBuforem(const std::string& folderPaczek, int rok, int miesiac, int paczek);
} // namespace podloga
