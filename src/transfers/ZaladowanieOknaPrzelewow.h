#pragma once

#include "transfers/ListaPaczek.h"

#include <QDate>
#include <QString>
#include <optional>

// The transfer window's load without the window: the month of today, the current company as its record
// now reads, the print settings and the month's packages. It sets the shared values the load sets; the
// window shows what it returns, in the order of its steps, and stops where it stopped.
struct ZaladowanieOknaPrzelewow {
    enum class Koniec {
        Calosc,          // every step ran
        BladFirm,        // 4-5: the own-company file cannot be read
        BrakUstawien,    // 11: the settings file cannot be read
        PusteUstawienia, // 16: the print weight or the second print setting is empty
        BladNumeracji,   // 18: the numbering table is missing and cannot be made, or is damaged
        BladFolderu,     // 22: the bank-export folder cannot be made
    };

    Koniec koniec = Koniec::Calosc;
    int blad = 0; // the file error behind the end

    // 1-3.
    QDate dzis;
    QString tytul;
    // 4-5: the current company's labels; the shared values where its record is not in the file.
    QString nrFirmy, nip, konto1, konto2, konto4;
    // 6-10.
    QString folderDoECorponet, folderPaczek, sciezkaKolmar, dataPrzelewu;
    // 11-16.
    bool gruby = false;
    QString nazwaDrukarki;
    // 18-21.
    ListaPaczek lista;
    QString plikNumeracji;
    // 22.
    bool utworzonoFolderDoECorponet = false;

    static ZaladowanieOknaPrzelewow Wykonaj();
};
