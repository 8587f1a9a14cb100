#pragma once

#include "contractors/PlikKontrahentow.h"
#include "shared/platforma/EtykietaSciezki.h"
#include "shared/platforma/RejestrOkien.h"
#include "transfers/PokazanaPaczka.h"
#include "transfers/RodzajePrzelewow.h"

#include <QString>
#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class PoleTekstowe;
class Siatka;
class SiatkaWirtualna;
enum class StatusPaczki;
enum class PolePrzelewu;
struct KontrahentDoPrzelewu;

// The transfer window: one transfer typed at a time, the month's packages listed beside it.
class frmPrzelewB : public OknoBazowe {
    Q_OBJECT
  public:
    explicit frmPrzelewB(QWidget* rodzic = nullptr);
    void Form_Load() override;

    // Rebuilds the month's package list after a package has changed.
    void OdswiezListePaczek();

    // The kind whose option button is selected.
    RodzajPrzelewu WybranyRodzaj() const;

    // WypelnijPrzelewZKontrahenta: a contractor into the contractor boxes, in the order given
    // (frmPrzelewBKontrahent.cpp).
    void WypelnijPrzelewZKontrahenta(const KontrahentDoPrzelewu& kontrahent);

    // The package the contents grid shows, with its own file, number and state; nullptr when none is.
    const PokazanaPaczka* Pokazana() const { return pokazana_ ? &*pokazana_ : nullptr; }

  protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

  private:
    // Building the controls (frmPrzelewB.cpp).
    void zbudujOkno();
    QGroupBox* zbudujKontrahenta();
    QGroupBox* zbudujPrzelew();
    QGroupBox* zbudujMojaFirme();
    QGroupBox* zbudujDrukarke();
    QGroupBox* zbudujBanknoty();
    QGroupBox* zbudujZawartoscPaczki();
    QGroupBox* zbudujListePaczek();
    QGroupBox* zbudujWyslane();
    void ustawSiatki();
    void ustawKolejnoscTab();
    void polacz();

    // Load, package list and the buttons that lead out (frmPrzelewBLista.cpp).
    void pokazStatus(std::optional<StatusPaczki> status);
    void pokazPlikiWyslane();
    void przewinListe(int paczek);
    void wyjscie_Click();
    void cmdPlatnosci_Click();

    // Entry fields (frmPrzelewBPola.cpp).
    void wybierzRodzaj(RodzajPrzelewu rodzaj);
    void lbskarbowy_Click();
    void txtKODK_KeyPress(int& KeyAscii);
    void txtKwotaK_Change();
    void txtKwotaK_KeyDown(int& KeyCode, int Shift);
    void txtKwotaK_KeyPress(int& KeyAscii);
    void txtNazwa_Change(PoleTekstowe* pole);
    void txtSymbol_Change();
    void txtVat_Change();
    void txtVat_KeyPress(int& KeyAscii);
    void txtTytulem1_KeyPress(int& KeyAscii);
    void cmdSprNIP_Click();
    void CmdSeryjny_Click();
    void PrzeliczBanknoty();
    void txtBanknot_KeyPress(int& KeyAscii);

    // The contractor's search and save, and the register's windows (frmPrzelewBKontrahent.cpp).
    void polaczKontrahenta();
    void cmdZnajdz_Click();
    void cmdZmianyK_Click();
    void cmdDodaj_Click();
    void cmdPodglad_Click();
    PoleTekstowe* poleKontrahenta(PolePrzelewu pole) const; // nullptr for the caption
    void ustawPole(PolePrzelewu pole, const QString& tekst);
    // The register's record shown in the contractor boxes, as read: the only record the save rewrites.
    std::optional<Kontrahent> kontrahentWOknie_;

    // Package contents: showing and editing (frmPrzelewBZawartosc.cpp).
    void MSFlexGrid2_Click();
    void FileList1_Click();
    void OtworzPaczkeZEksportu();
    void MSFlexGrid1_Click();
    void CmdWyczyscM1_Click();
    void pokazZawartosc(const WidokPaczki& widok);
    void wyczyscZawartosc();
    void dopasujKolumnyZawartosci();
    // The rows of the package shown, from which the contents grid draws its cells.
    WierszePaczki zawartosc_;

    // Adding the transfer to a package (frmPrzelewBDoPaczki.cpp).
    void cmdDoPaczki_Click();

    // Deleting a package, a transfer of one, a file sent to the bank (frmPrzelewBUsuwanie.cpp).
    void CmdUsunpaczke_Click();
    void cmdUsunRekord_Click();
    void CmdUsunWskazanPaczke_Click();

    std::optional<PokazanaPaczka> pokazana_;

    // The print button (frmPrzelewBDruk.cpp).
    void cmdDRUKUJ_Click();

    // The package shown handed to the bank (frmPrzelewBEksport.cpp).
    void cmdDoEcorponet_Click();

    // Package list and state.
    PoleTekstowe* txtROKA = nullptr;
    PoleTekstowe* txtMiesiac = nullptr;
    SiatkaWirtualna* MSFlexGrid1 = nullptr;
    Siatka* MSFlexGrid2 = nullptr;
    RamkaZeSciezka* Frame2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label34 = nullptr;
    QLabel* Label35 = nullptr;
    QListWidget* FileList1 = nullptr;
    QString folderListyPlikow_;
    int gornyWierszListy_ = 0; // the row to scroll to at the next show, set while hidden; then 0

    // The own company, paths and dates.
    EtykietaSciezki* Label13 = nullptr;
    QLabel* Label38 = nullptr;
    QLabel* Label39 = nullptr;
    QLabel* Label40 = nullptr;
    QLabel* Label41 = nullptr;
    EtykietaSciezki* Label43 = nullptr;
    QLabel* LbMikroPodatkowy = nullptr;
    EtykietaSciezki* lbSciezkadoKolmar = nullptr;
    QLabel* lbdata = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* optdruk1 = nullptr;
    QRadioButton* optdruk2 = nullptr;

    // The transfer.
    std::array<QRadioButton*, std::tuple_size_v<decltype(RodzajePrzelewow)>> opRodzaj_{};
    QGroupBox* frKontrah = nullptr;
    QLabel* lbNazwaFirmy = nullptr;
    PoleTekstowe* txtSkrotK = nullptr;
    PoleTekstowe* txtNrKol = nullptr;
    PoleTekstowe* txtRodzKl = nullptr;
    PoleTekstowe* txtNazwa1K = nullptr;
    PoleTekstowe* txtNazwa2K = nullptr;
    PoleTekstowe* txtKODK = nullptr;
    PoleTekstowe* txtPoczta = nullptr;
    PoleTekstowe* txtUlicaK = nullptr;
    PoleTekstowe* txtNumerDomuK = nullptr;
    PoleTekstowe* txtAdresK = nullptr;
    PoleTekstowe* txtNrLok = nullptr;
    PoleTekstowe* txtBankK = nullptr;
    PoleTekstowe* txtKontoK = nullptr;
    PoleTekstowe* txtNIPK = nullptr;
    PoleTekstowe* txtKodIden = nullptr;
    PoleTekstowe* txtTelefon = nullptr;
    PoleTekstowe* txtMail = nullptr;
    QLabel* lbTelefon_ = nullptr;
    QLabel* lbMail_ = nullptr;
    QLabel* lbskarbowy = nullptr;
    PoleTekstowe* txtRok = nullptr;
    PoleTekstowe* txtOkres = nullptr;
    PoleTekstowe* txtNrOkresu = nullptr;
    PoleTekstowe* txtSymbol = nullptr;
    PoleTekstowe* txtTytulem1 = nullptr;
    PoleTekstowe* txtKwotaK = nullptr;
    PoleTekstowe* txtVat = nullptr;
    PoleTekstowe* txtKwotaBrutto = nullptr;

    // The banknotes of a cash deposit.
    QGroupBox* Frame1 = nullptr;
    std::array<PoleTekstowe*, 8> txtBanknoty_{};
    std::array<QLabel*, 8> lbKwotyBanknotow_{};
    QLabel* lbRazemSzt = nullptr;
    QLabel* lbRazemKwotaWplaty = nullptr;

    QPushButton* wyjscie = nullptr;
    QPushButton* cmdPlatnosci = nullptr;
    QPushButton* cmdZmien = nullptr;
    QPushButton* cmdSprNIP = nullptr;
    QPushButton* CmdSeryjny = nullptr;
};
