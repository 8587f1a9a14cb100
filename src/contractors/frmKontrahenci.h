#pragma once

#include "contractors/SzukanieKontrahentow.h"
#include "shared/ZapisSekwencyjny.h"
#include "shared/platforma/RejestrOkien.h"

class QPushButton;
class SiatkaWirtualna;

// The contractor list: the whole register in a table, one row per record in file order, where the
// register is searched, sorted, cleared of duplicates and merged with Kolmar's contractors, and from
// which a contractor goes to the card or into the transfer window.
class frmKontrahenci : public OknoBazowe {
    Q_OBJECT
  public:
    explicit frmKontrahenci(QWidget* rodzic = nullptr);
    void Form_Load() override;

    // KartaZListy: what the card takes from the list. When the list is not open it is loaded without being
    // shown and without asking about a missing register.
    struct WierszListy {
        int wiersz = 0;  // the current row; 0 is none
        int wierszy = 1; // rows with the header: the number a new contractor gets
        QString nazwa;   // column 1 of the current row
    };
    static WierszListy KartaZListy();

  private:
    // The list loaded and not shown, without its missing-register question.
    static frmKontrahenci& zaladujNiewidoczne();
    void zbudujOkno();
    // Fills the table from the register; `pytaj` asks what to do when the register is missing.
    void wczytaj(bool pytaj);
    int biezacyWiersz() const;
    void zapamietajWybor();
    void oznaczZaznaczenie();

    // Selection (frmKontrahenci.cpp).
    void MSFlexGrid4_Click();
    void MSFlexGrid4_Enter();
    void MSFlexGrid4_RowColChange();
    void cmdZnajdzK_Click();
    void cmdDodajK_Click();
    void cmdEdytuj_Click();
    void cmdKoniec_Click();
    void cmdZakup_Click();

    // Maintenance of the whole register (frmKontrahenciRejestr.cpp).
    void cmdUsun_Click();
    void CmdSortowanie_Click();
    void cmdUsunPodwojne_Click();

    // Conversion of the old layout and Kolmar's contractors (frmKontrahenciKolmar.cpp).
    void cmdPobierzKontrahentow_Click();
    bool konwertujStaryRejestr();
    bool dopiszZKolmar();

    SiatkaWirtualna* MSFlexGrid4 = nullptr;
    QList<Rekord> rekordy_;       // the rows' records as loaded
    KomorkiKontrahentow komorki_; // their cells as the search compares them, from the same reading
    int WybranyKontrahent = 0;
    bool wczytywanie_ = false;
};
