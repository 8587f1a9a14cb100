#pragma once

#include <QString>

// Fills Zm().Poczta, Miejscowosc, Gmina, Wojewodztwo and Powiat from the built-in table of postal
// codes; all five are emptied first, so a code not in the table clears them. The code
// must be written as in the table ("32-400"). Where a code stands twice, the later row wins.
void MiejscowoscZKodu(const QString& kod);
