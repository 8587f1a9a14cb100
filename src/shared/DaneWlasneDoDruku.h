#pragma once

#include <QString>

// The own company's name and address as the slips print them.
struct DaneWlasne {
    QString nazwa1;
    QString nazwa2;
    QString kod;
    QString miejscowosc;
    QString ulica;
    QString numerDomu;
};

// The current company: its record in the data folder's MojaFirma.txt, found by `NrFirmy` as the transfer
// window finds it. Printing never opens the own-company window, whose load would make the file's first
// record current. A number the file no longer holds gives the current company's shared values, without a
// postal code. A file that cannot be read throws BladPliku.
DaneWlasne DaneWlasneDoDruku();
