#pragma once

#include "transfers/RekordPaczki.h"

// Package records for the export's files: one paying a Kolmar invoice, with everything a typed text can
// bring (a double quote, a bar, a line break, Polish letters, an account with blanks and dashes), and one
// ZUS transfer with most items empty.

inline TekstyRekorduPaczki PrzelewFakturowy() {
    TekstyRekorduPaczki t;
    t[PaczkaNazwa1] = QString::fromUtf8("Zakład \"Żuraw\" | Łódź");
    t[PaczkaNazwa2] = QString::fromUtf8("Spółka z o.o.");
    t[PaczkaKonto] = " 12-3456-7890 1234 5678 9012 3456 ";
    t[PaczkaKwotaN] = "1003,71";
    t[PaczkaVat] = "230,85";
    t[PaczkaKwotaB] = "1234,56";
    t[PaczkaTytulem] = QString::fromUtf8(
        "faktura \"12/2020\" żółć za dostawę towarów w lipcu i sierpniu 2020 r.\r\nwg umowy");
    t[PaczkaTerminSplaty] = "2020-07-15";
    t[PaczkaSplacono] = "1234,56";
    t[PaczkaKwDoSplaty] = "0";
    t[PaczkaDataSplaty] = "2020-07-08";
    t[PaczkaOznPrz] = QString::fromUtf8("Spłacono");
    t[PaczkaUlica] = QString::fromUtf8("Długa");
    t[PaczkaNrDomu] = "5/7";
    t[PaczkaAdres] = QString::fromUtf8("Łódź");
    t[PaczkaKod] = "90-001";
    t[PaczkaSkrot] = "ZURAW";
    t[PaczkaBank] = "PKO BP";
    t[PaczkaNrKolFakt] = "Fz240700012.dat";
    t[PaczkaNrPaczki] = "03";
    t[PaczkaNrPrzel] = "1";
    t[PaczkaDataZakupu] = "2020-07-01";
    t[PaczkaNip] = "1234563218";
    t[PaczkaStatus] = "Otwarta";
    t[PaczkaTypZlec] = "110";
    t[PaczkaTypDok] = "51";
    t[PaczkaKodIden] = "K1";
    return t;
}

inline TekstyRekorduPaczki PrzelewZus() {
    TekstyRekorduPaczki t;
    t[PaczkaNazwa1] = "ZUS";
    t[PaczkaKonto] = "60102010260000042270201111";
    t[PaczkaKwotaB] = "0,5";
    t[PaczkaTytulem] = QString::fromUtf8("Składki 07/2020");
    t[PaczkaSplacono] = "0,5";
    t[PaczkaNrPaczki] = "03";
    t[PaczkaNrPrzel] = "7";
    t[PaczkaStatus] = "Otwarta";
    t[PaczkaTypZlec] = "120";
    t[PaczkaTypDok] = "51";
    return t;
}
