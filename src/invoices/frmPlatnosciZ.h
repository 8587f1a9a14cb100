#pragma once

#include "invoices/ListaFaktur.h"
#include "invoices/WyborPlatnosci.h"
#include "shared/platforma/RejestrOkien.h"

#include <QDate>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class PoleTekstowe;
class Siatka;
class SiatkaWirtualna;

// The payments of the firm's own purchase invoices, opened from the transfer window: Kolmar's invoices of
// a month with their state, the filters and sort options, choosing what to pay, and saving the transfers
// as a package or sending them straight to the bank folder. Each operation's handler has a source file of
// its own.
class frmPlatnosciZ : public OknoBazowe {
    Q_OBJECT
  public:
    explicit frmPlatnosciZ(QWidget* rodzic = nullptr);
    void Form_Load() override;

  private:
    void zbudujOkno();
    QLayout* zbudujFiltry();
    QLayout* zbudujSumy();
    QGroupBox* zbudujPaczke();
    void ustawSiatki();
    QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const char* napis,
                          void (frmPlatnosciZ::*obsluga)());

    // The listing of a button, shown with what it has to say; std::nullopt, after saying so, while there
    // is no Kolmar folder or the year is no year.
    std::optional<KolmarFirmy> dostepDoKolmar() const;
    std::optional<int> rokZOkna() const;
    // Lists the invoices as `zapytanie` says, remembered for listing them again after a move.
    void listuj(const ZapytanieListy& zapytanie);
    void pokazListe(ListaFaktur lista);
    void pokazFaktury();
    void pokazWierszFaktury(int wiersz);
    const WierszFaktury& pokazany(int wiersz) const;
    void koloruj(int wiersz);
    void pokazPrzelewy();
    void pokazSumy();
    int wierszFakturyPliku(const QString& plik) const;

    // frmPlatnosciZ.cpp
    void Option1_Click();
    void Option2_Click();
    void sortuj(int kolumna);
    void CmdFaktura_Click();
    void cmdHistoriaPrzelewow_Click();
    void cmdKoniec_Click();
    // frmPlatnosciZFiltry.cpp
    void cmdZmiany_Click();
    void cmdWszystkie_Click();
    void CmdTylkoNieSplacone_Click();
    void cmdNaDzis_Click();
    void cmdTylkoKontrahent_Click();
    void listujOdMiesiaca(RodzajListy rodzaj);
    // frmPlatnosciZWybor.cpp
    void MSFlexGrid11_Click();
    void cmdUsunPlatnosc_Click();
    // frmPlatnosciZZapis.cpp
    void cmdZapiszPaczke_Click();
    // frmPlatnosciZECorponet.cpp
    void cmdDoPrzelewu_Click();

    QLabel* Label13 = nullptr;
    QLabel* lbSciezkadoKolmar = nullptr;
    PoleTekstowe* txtRokFr = nullptr;
    QComboBox* cmbMiesiacFr = nullptr;
    PoleTekstowe* txtMiesiacZ = nullptr;
    PoleTekstowe* txtSlowo = nullptr;
    QLabel* LbRazemNetto = nullptr;
    QLabel* lbRazemVat = nullptr;
    QLabel* lbRazemBrutto = nullptr;
    QLabel* lbWplaty = nullptr;
    QLabel* lbZadluzenie = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    SiatkaWirtualna* MSFlexGrid11 = nullptr;
    QGroupBox* framePrzelewyDoPaczki = nullptr;
    Siatka* MSFlexGrid1 = nullptr;
    PoleTekstowe* txtRazemKwota = nullptr;

    WyborPlatnosci wybor_;
    // The invoice rows as the grid shows them, kept only while a transfer is chosen: until then they are
    // the listing's own rows, and a month may list thousands.
    QList<WierszFaktury> pokazane_;
    std::optional<ZapytanieListy> zapytanie_;
    QDate dzis_;
};
