#pragma once

#include "shared/platforma/RejestrOkien.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QListWidget;
class PoleTekstowe;
class Siatka;

// One purchase invoice as Kolmar's file holds it: the supplier and the invoice in boxes, the lines with
// their margins, the totals. The boxes may be typed into and the calendars fill the two date boxes, but
// nothing is written: closing the window discards it all.
class frmKorektaFakturyZ : public OknoBazowe {
    Q_OBJECT
  public:
    explicit frmKorektaFakturyZ(QWidget* rodzic = nullptr);
    void Form_Load() override;

  protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

  private:
    void zbudujOkno();
    void ustawSiatke();
    void pokazKalendarz(QCalendarWidget* kalendarz);

    void txtDataZakupu_KeyPress(int& KeyAscii);
    void MonthView1_DateClick(const QDate& data);
    void txtNumerFakturyZakupu_KeyPress(int& KeyAscii);
    void MonthView2_DateClick(const QDate& data);
    void cmdKoniec_Click();

    PoleTekstowe* txtNumerKolejnyFakturyZakupu = nullptr;
    PoleTekstowe* txtNumerFakturyZakupu = nullptr;
    PoleTekstowe* txtNazwaKontrahenta = nullptr;
    PoleTekstowe* txtSkrot = nullptr;
    QListWidget* List1 = nullptr;
    PoleTekstowe* txtDataZakupu = nullptr;
    QComboBox* CmbSposobPlatnosci = nullptr;
    PoleTekstowe* txtImie = nullptr;
    PoleTekstowe* txtUlica = nullptr;
    PoleTekstowe* txtTerminPlatnosci = nullptr;
    PoleTekstowe* txtNip = nullptr;
    PoleTekstowe* txtkod = nullptr;
    PoleTekstowe* txtPoczta = nullptr;
    PoleTekstowe* txtNrDomu = nullptr;
    Siatka* MSFlexGrid8 = nullptr;
    QLabel* LbNettoRazem = nullptr;
    QLabel* LbVatRazem = nullptr;
    QLabel* lbBruttoRazem = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QCalendarWidget* MonthView2 = nullptr;
};
