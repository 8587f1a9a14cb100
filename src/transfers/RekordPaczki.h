#pragma once

#include "shared/ZapisSekwencyjny.h"

#include <QString>
#include <QStringList>
#include <array>

// One transfer of a package file, and also the history record: 27 items in this order.
enum PolePaczki {
    PaczkaNazwa1,
    PaczkaNazwa2,
    PaczkaKonto,
    PaczkaKwotaN,
    PaczkaVat,
    PaczkaKwotaB,
    PaczkaTytulem,
    PaczkaTerminSplaty,
    PaczkaSplacono,
    PaczkaKwDoSplaty,
    PaczkaDataSplaty,
    PaczkaOznPrz,
    PaczkaUlica,
    PaczkaNrDomu,
    PaczkaAdres,
    PaczkaKod,
    PaczkaSkrot,
    PaczkaBank,
    PaczkaNrKolFakt,
    PaczkaNrPaczki,
    PaczkaNrPrzel,
    PaczkaDataZakupu,
    PaczkaNip,
    PaczkaStatus,
    PaczkaTypZlec,
    PaczkaTypDok,
    PaczkaKodIden,
    ElementowPaczki
};

// A record as read or to be written: `Rekord` indexed by PolePaczki, each item with its form.
using RekordPaczki = Rekord;
using TekstyRekorduPaczki = std::array<QString, ElementowPaczki>;

struct OpisPolaPaczki {
    const char* nazwa;    // UTF-8; the header of the item's column in the package grids
    RodzajElementu zapis; // how the writers store it
};
// Indexed by PolePaczki.
extern const std::array<OpisPolaPaczki, ElementowPaczki> UkladRekorduPaczki;
QString NazwaPolaPaczki(PolePaczki pole);

// The package grids: 28 columns, column 0 a running number, the others one item each.
inline constexpr int KolumnSiatkiPaczki = ElementowPaczki + 1;
inline constexpr int BezPola = -1;
struct KolumnaSiatkiPaczki {
    int pole;      // PolePaczki, or BezPola for the running number
    int szerokosc; // twips
};
extern const std::array<KolumnaSiatkiPaczki, KolumnSiatkiPaczki> KolumnySiatkiPaczki;
QString NaglowekKolumnyPaczki(int kolumna);
int KolumnaPolaPaczki(PolePaczki pole);

// The texts of the items, whatever form they were stored in.
TekstyRekorduPaczki TekstyRekordu(const RekordPaczki& rekord);
// Each item in the writers' form: quoted text, the position (item 21) a bare number.
RekordPaczki RekordZTekstow(const TekstyRekorduPaczki& teksty);

// A grid row: the running number, then the items in column order; and back.
QStringList WierszSiatkiPaczki(const TekstyRekorduPaczki& teksty, int numer);
TekstyRekorduPaczki TekstyZWierszaSiatki(const QStringList& wiersz);
