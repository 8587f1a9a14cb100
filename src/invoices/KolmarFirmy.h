#pragma once

#include "kolmar/PlikFakturyZakupu.h"
#include "shared/Komunikaty.h"

#include <QString>
#include <optional>

// The current company's folder in Kolmar's data, through which the payments reach the purchase invoices
// and their numbering. There is none while the Kolmar folder or the company's folder in it is not set:
// a path built from an empty part would look for Kolmar's files in the program's own folder.
class KolmarFirmy {
  public:
    // std::nullopt while either part is empty or the company's name is no safe folder name.
    static std::optional<KolmarFirmy> Utworz(const QString& sciezkaKolmarDane, const QString& folderFirmy);
    // From the shared `SciezkaKolmarDane` and `FolderFirmyKolmar`.
    static std::optional<KolmarFirmy> ZeStanu();

    // The invoice's file; std::nullopt for a name that is not "Fz", nine digits, ".dat". The invoice
    // folder is looked for once: a month lists thousands of invoices.
    std::optional<QString> faktura(const QString& nazwa) const;
    // The invoice read from that file; a name that is no invoice's reads as a missing file (53).
    PlikFakturyZakupu czytajFakture(const QString& nazwa) const;
    QString numeracja(int rok) const; // Parametry/NumZ<yy>.dat
    const QString& sciezkaDanych() const { return dane_; } // Kolmar's data folder
    const QString& folderFirmy() const { return firma_; }  // the company's folder in it

  private:
    KolmarFirmy(QString dane, QString firma) : dane_(std::move(dane)), firma_(std::move(firma)) {}
    const QString& folderFaktur() const;
    QString dane_;
    QString firma_;
    mutable QString folderFaktur_;
};

// What every Kolmar operation says while there is no Kolmar folder.
Komunikat KomunikatBrakuDostepuDoKolmar();
