#pragma once

#include "history/FiltrHistorii.h"
#include "transfers/PlikHistorii.h"

#include <QDate>
#include <QStringList>

class Drukarka;

// The printed list of sent transfers: the print entries of the history file that pass the filter, ruled,
// numbered, with their total and a line for the signature. It is laid out whole before anything goes to
// the printer, so a failure never leaves half a list on paper.

// The boxes of the window as typed: the heading repeats them.
struct TekstyFiltru {
    QString skrot;
    QString od;
    QString doDaty;
};

struct ZestawienieHistorii {
    QStringList linie; // the printed lines, "" for an empty one
    int blad = 0;      // 0, or the error number and the step of the operation it happened in
    int krok = 0;
    int liniaBledu = 0; // a damaged entry's first line, from 1, where the list is refused
};

// Steps of the operation, as its failure message names them.
inline constexpr int KrokOtwarcia = 2;
inline constexpr int KrokOdczytu = 4;
inline constexpr int KrokDruku = 8;

ZestawienieHistorii ZlozZestawienie(const PlikHistorii& plik, const FiltrHistorii& filtr,
                                    const TekstyFiltru& teksty, QDate dzis);
ZestawienieHistorii PrzygotujZestawienie(const QString& sciezka, const FiltrHistorii& filtr,
                                         const TekstyFiltru& teksty, QDate dzis);

// "Courier" at 9 points, landscape (an entry line is 140 characters), bold on request. false when the
// printer did not take the document.
bool DrukujZestawienie(Drukarka& drukarka, const QStringList& linie, bool pogrubienie);

// "Wystapil bład nr53w linii 2".
QString TrescBleduZestawienia(int blad, int krok);
