#pragma once

#include "shared/platforma/RejestrOkien.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;
class Czasomierz;
class ListaFolderow;
class PoleTekstowe;
struct OdczytInstalki;
struct RekordInstalki;

// The main window: the program's start and its hub. It stays loaded until the program ends.
class frmPrzelewA : public OknoBazowe {
    Q_OBJECT
  public:
    explicit frmPrzelewA(QWidget* rodzic = nullptr);
    void Form_Load() override;

    // For the own-company window: its load hides the login, its "&Koniec-wstaw" writes the card.
    void UkryjLogowanie();
    void UstawWizytowke(const QString& tekst);

  protected:
    bool QueryUnload(PowodZamkniecia powod) override;

  private:
    void zbudujOkno();
    void zbudujMenu();
    void pokazWyborFolderu(bool widoczny);
    void pokazDate(const QDate& data);

    bool czytajInstalke(bool pytajGdyBrak);
    bool naprawInstalke(const QString& plik, const OdczytInstalki& odczyt, bool pytaj);
    void czytajPierwszaFirme(bool pokazWizytowke);

    void cmdZatwierdz_Click();
    void cmdKoniec_Click();
    void cmdAkceptuj_Click();
    void drvStacjaDyskow_Change();
    void txtHaslo_Change();
    void txtHaslo_KeyPress(int& KeyAscii);
    void tmCzas_Timer();
    void MonthView1_DateClick(const QDate& data);

    bool zmienPoleBiezacejFirmy(int pole, const QString& wartosc);
    bool TestHasla();
    void kotr_Click();
    void Moj_Click();
    void historia_Click();
    void pomoc_Click();
    void Data_Click();
    void Czas_Click();
    void Sciezka_Click();
    void Haslo_Click();
    void Opis_Click();
    void siezkah_Click();
    void mnudosklep_Click();
    void mnuNumP_Click();

    QMenuBar* menu_ = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QLabel* lbdata = nullptr;
    QLabel* lbGodzina = nullptr;
    Czasomierz* tmCzas = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lbInformacja1 = nullptr;
    QLabel* lbinformacja = nullptr;
    PoleTekstowe* txtWizytowka = nullptr;
    QLabel* WprHasla = nullptr;
    PoleTekstowe* txtHaslo = nullptr;
    QPushButton* cmdZatwierdz = nullptr;
    QPushButton* cmdKoniec = nullptr;
    QComboBox* drvStacjaDyskow = nullptr;
    ListaFolderow* dirFolder = nullptr;
    QPushButton* cmdAkceptuj = nullptr;
};
