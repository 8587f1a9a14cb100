#pragma once

#include "shared/PlikMojejFirmy.h"
#include "shared/platforma/RejestrOkien.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class PoleTekstowe;

// The own-company window: browses and edits MojaFirma.txt, one record at a time, and makes the
// shown company the current one of the whole program.
class frmMojaFirma : public OknoBazowe {
    Q_OBJECT
  public:
    explicit frmMojaFirma(QWidget* rodzic = nullptr);
    void Form_Load() override;
    // A folder menu of the main window changed an item of the current company in the file.
    void PokazZmianePola(int pole, const QString& wartosc);

  private:
    void zbudujOkno();
    bool UtworzBrakujacyPlik();
    void PokazRekordFirmy(const RekordMojejFirmy& r);
    void WyczyscPola();
    void PokazLiczbeFirm(qsizetype liczba);
    QString TekstKontaWybranego() const;
    void PrzejdzDoNumeru(int numer);

    void cmdNext_Click();
    void cmdWstecz_Click();
    void cmdZnajdz_Click();
    void cmdDodaj_Click();
    void cmdUsun_Click();
    void cmdZmianyM_Click();
    void cmdKoniecM_Click();
    void WybierzKonto(int konto);
    void txtKODM_Change();
    void txtKODM_KeyPress(int& KeyAscii);

    // The boxes of the record, indexed by its items.
    std::array<PoleTekstowe*, ElementowFirmy> pola_{};
    QString plikFirm_; // the file this window was loaded from
    PoleTekstowe* txtNrIdM = nullptr;
    PoleTekstowe* txtSkrotM = nullptr;
    PoleTekstowe* txtNazwaM = nullptr;
    PoleTekstowe* txtNazwa2M = nullptr;
    PoleTekstowe* txtKODM = nullptr;
    PoleTekstowe* txtAdresM = nullptr;
    PoleTekstowe* txtUlicaM = nullptr;
    PoleTekstowe* txtNumerDomuM = nullptr;
    std::array<PoleTekstowe*, 4> txtKontoM{};
    PoleTekstowe* txtidn = nullptr;
    PoleTekstowe* txtNIPpes = nullptr;
    PoleTekstowe* txtSciezkaDoKolmar = nullptr;
    PoleTekstowe* txtSciezkaDoEcorponet = nullptr;
    QLabel* lbNazwaFirmyM = nullptr;
    QLabel* lbOstatni = nullptr;
    std::array<QRadioButton*, 3> opcjeKonta_{}; // Konto1, Option2, Option3

    qsizetype LiczbaFirm = 0;
};
