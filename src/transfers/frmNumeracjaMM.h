#pragma once

#include "shared/platforma/RejestrOkien.h"
#include "transfers/NumeracjaPaczek.h"

class QLabel;
class PoleTekstowe;
class Siatka;

// The numbering table of this year, shown month by month, for correcting its numbers by hand.
// Edits stay in the grid until "&Zapisz zmiany".
class frmNumeracjaMM : public OknoBazowe {
    Q_OBJECT
  public:
    explicit frmNumeracjaMM(QWidget* rodzic = nullptr);
    void Form_Load() override;

  private:
    void zbudujOkno();
    void UstawNaglowek();
    void PokazTabele(const OdczytNumeracji& odczyt);

    void MSFlexGrid2_Click();
    void cmdZapiszZmiany_Click();
    void cmdKoniec_Click();

    Siatka* MSFlexGrid2 = nullptr;
    PoleTekstowe* txtWskaznik = nullptr;
    QLabel* Label1 = nullptr;
    bool uszkodzona_ = false; // the grid shows a damaged table as it was read
};
