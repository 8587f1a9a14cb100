#pragma once

#include "shared/Komunikaty.h"

#include <QString>

// The verdict on a contractor's NIP, as the message box that reports it.
struct WynikNIP {
    bool poprawny;
    QString komunikat;
    QString tytul;
    Ikona ikona;
};

// Ten digits whose weighted sum (6 5 7 2 3 4 5 6 7) modulo 11 is the last one. A blank or dash in
// third place is reported before the length, as the usual way of typing a NIP with separators.
WynikNIP SprawdzNIP(const QString& nip);
