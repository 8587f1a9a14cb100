#pragma once

#include "shared/DziennikOperacji.h"

// The writes of the export of a package that are not package writes (those go through ZapisyPaczek): the
// program uses the files themselves, a test puts in one that fails at the step it wants, to see what each
// failure leaves behind. Each write throws BladPliku on failure.
class ZapisyEksportu {
  public:
    virtual ~ZapisyEksportu() = default;
    // Each does a step of the export's journal (WykonajKrok), from the state the journal describes.
    // The bank file, written whole by the journal, given its name only while no file holds it.
    virtual void zapiszPlikBanku(const KrokOperacji& krok);
    // The history records appended whole or not at all, the file made when missing. Returns where they
    // start (-1: the append made the file), for a take-back (ObetnijPlik).
    virtual qint64 dopiszHistorie(const KrokOperacji& krok);
    // An invoice's payment marker, the invoice replaced in one step.
    virtual void oznaczFakture(const KrokOperacji& krok);
    // The bank file taken back to its temporary name (CofnijNowyPlik).
    virtual void cofnijPlikBanku(const KrokOperacji& krok);
};

// The writes in use: the files themselves unless a test has put others in their place.
ZapisyEksportu& BiezaceZapisyEksportu();
// Returns the ones in use before; nullptr puts the files themselves back.
ZapisyEksportu* UstawZapisyEksportu(ZapisyEksportu* zapisy);
