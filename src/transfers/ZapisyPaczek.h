#pragma once

#include "transfers/NumeracjaPaczek.h"
#include "transfers/RekordPaczki.h"

#include <QByteArray>
#include <QString>

// Every write the package operations make, in one place: the program uses the files themselves, a test
// puts in one that fails where it wants, to see that a failed write leaves the files as they were.
// Each write throws BladPliku on failure.
class ZapisyPaczek {
  public:
    virtual ~ZapisyPaczek() = default;
    // The whole file replaced in one step.
    virtual void zapisz(const QString& sciezka, const QByteArray& dane);
    // One record on one line at the end of a package, the package folder and file made when missing.
    virtual void dopisz(const QString& sciezka, const RekordPaczki& rekord);
    // The month's line of a numbering table rewritten (ZmienNumeracje).
    virtual LiniaNumeracji zmienNumeracje(const QString& sciezka, int miesiac,
                                          const std::function<LiniaNumeracji(LiniaNumeracji)>& zmiana);
    // A missing file is 53, one that stays is 75, and so is one whose folder on the way is a link out of the
    // given folders (UsunPlik).
    virtual void usun(const QString& sciezka);
};

// The writes in use: the files themselves unless a test has put others in their place.
ZapisyPaczek& BiezaceZapisyPaczek();
// Returns the ones in use before; nullptr puts the files themselves back.
ZapisyPaczek* UstawZapisyPaczek(ZapisyPaczek* zapisy);
