#pragma once

#include "history/FiltrHistorii.h"
#include "history/ListaHistorii.h"
#include "history/SciezkiHistorii.h"
#include "shared/platforma/RejestrOkien.h"

#include <optional>

class QLabel;
class QListWidget;
class PoleTekstowe;
class SiatkaWirtualna;

// The transfers sent for the current own company: the history file's records with the total paid, a view
// filtered by short name and dates, the printed list, the yearly archive with its view, and deleting a
// record. Each operation's handler has a source file of its own.
class frmHistoria : public OknoBazowe {
    Q_OBJECT
  public:
    explicit frmHistoria(QWidget* rodzic = nullptr);
    void Form_Load() override;

  private:
    void zbudujOkno();
    void UstawNaglowek();

    // The current company's history files; std::nullopt, after saying so, when there is none.
    std::optional<SciezkiHistorii> SciezkiFirmy() const;
    // The filter of the boxes; std::nullopt, after saying so, when a date bound is no date.
    std::optional<FiltrHistorii> FiltrZOkna() const;
    // Shows a listing: its rows, coloured or not, and its total; a file that could not be read leaves the
    // list empty and the total blank, a damaged entry keeps the rows before it. Both are reported.
    // A missing file as "Brak zbioru !", a damaged entry with its line (for the list, `lista`: that the list
    // and its total stop there), anything else by its file and what to do, or the step where that says
    // nothing.
    void ZglosBladPliku(const QString& sciezka, int blad, int linia, int krok, bool lista = false) const;
    void PokazListe(const QString& sciezka, ListaHistorii lista, bool koloruj);
    // The grid over the rows of `lista_`, drawn from its bytes when shown.
    void PokazWiersze();
    void PokazSume();
    void WyczyscListe();
    void PokazArchiwum(const QStringList& linie);

    void MSFlexGrid1_Click();
    void cmdWybrane_Click();
    void cmdDrukujH_Click();
    void cmdArchiwizacjaRoku_Click();
    void cmdPodgladRoku_Click();
    void cmdUsun_Click();
    void UsunWszystko_Click();
    void koniecH_Click();

    SiatkaWirtualna* MSFlexGrid1 = nullptr;
    QLabel* LbKwotaRazem = nullptr;
    PoleTekstowe* TxtSkrot = nullptr;
    PoleTekstowe* txtOddata = nullptr;
    PoleTekstowe* txtDoData = nullptr;
    PoleTekstowe* txtROKA = nullptr;
    QListWidget* lstArchiwum = nullptr;

    ListaHistorii lista_;               // the rows shown, with the file's bytes they are drawn from
    std::optional<PlikListy> pokazany_; // the file the list shows; none while it is empty
    qint64 suma_ = 0;                   // grosze: the total of the rows listed
};
