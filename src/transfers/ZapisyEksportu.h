#pragma once

#include "transfers/RekordPaczki.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The writes of the export of a package that are not package writes (those go through ZapisyPaczek): the
// program uses the files themselves, a test puts in one that fails at the step it wants, to see what each
// failure leaves behind. Each write throws BladPliku on failure.
class ZapisyEksportu {
  public:
    virtual ~ZapisyEksportu() = default;
    // The bank file, written whole and given its name only while no file holds it (ZapiszNowyPlik).
    virtual void zapiszPlikBanku(const QString& sciezka, const QByteArray& dane);
    // The history records appended whole or not at all, the file made when missing. Returns where they
    // start (-1: the append made the file), for a take-back (ObetnijPlik).
    virtual qint64 dopiszHistorie(const QString& sciezka, const QList<RekordPaczki>& rekordy);
    // An invoice's payment marker, the invoice replaced in one step, only when it reads whole
    // (OznaczFakture).
    virtual void oznaczFakture(const QString& sciezka, const QString& znacznik);
};

// The writes in use: the files themselves unless a test has put others in their place.
ZapisyEksportu& BiezaceZapisyEksportu();
// Returns the ones in use before; nullptr puts the files themselves back.
ZapisyEksportu* UstawZapisyEksportu(ZapisyEksportu* zapisy);
