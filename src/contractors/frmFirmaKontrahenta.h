#pragma once

#include "contractors/PlikKontrahentow.h"
#include "shared/platforma/RejestrOkien.h"

#include <map>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class PoleTekstowe;

// OtworzKarteKontrahenta: sets TrybKarty and shows the card loaded afresh in that mode, also when it was
// open, so the card never shows what an earlier opening left in it.
void OtworzKarteKontrahenta(qint16 tryb);

// The contractor card: one contractor in boxes, added at the end of the register or edited in place, and
// put into the transfer window.
class frmFirmaKontrahenta : public OknoBazowe {
    Q_OBJECT
  public:
    explicit frmFirmaKontrahenta(QWidget* rodzic = nullptr);
    void Form_Load() override;

  private:
    void zbudujOkno();
    Kontrahent wartosci() const;
    void pokazWartosci(const Kontrahent& k);
    void trzymaj(const Rekord& rekord);

    void cmdZmianyK_Click();
    void zapiszNowego();
    void zapiszZmiany();
    void cmdDoFakturyZakupu_Click();
    void cmdKoniecM_Click();
    void txtKODK_Change();
    void txtRodzajPlatnikaK_Change();

    std::map<PoleK, PoleTekstowe*> pola_; // the boxes of the record's fields
    QLabel* LbNrKol = nullptr;
    QLabel* lbNazwaFirmyK = nullptr;
    QComboBox* cmbWalutaKH = nullptr;
    PoleTekstowe* txtFaxK = nullptr;
    PoleTekstowe* txtKomorkaK = nullptr;
    PoleTekstowe* txtZEU = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* cmdZmianyK = nullptr;

    // The register's record the card shows, as read: the edit key and what an edit save must still find.
    std::optional<Kontrahent> zaladowany_;
};
