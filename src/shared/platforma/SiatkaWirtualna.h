#pragma once

#include "shared/platforma/Siatka.h"

#include <QTableView>
#include <functional>

class ModelSiatkiWirtualnej;

// The table of a list that may hold tens of thousands of rows (the contractor register): its cell texts
// come from the window's own data when a cell is drawn or read, so nothing is built per cell and a load
// costs little more than reading the file. Rows and columns are counted as in Siatka: row 0 is the
// header, data rows start at 1, column 0 is drawn as a fixed column, -1 is "none". Only a cell given a
// colour, bold or an alignment holds anything of its own. The user only selects cells.
class SiatkaWirtualna : public QTableView {
    Q_OBJECT
  public:
    using Zrodlo = std::function<QString(int wiersz, int kolumna)>; // data rows from 1

    explicit SiatkaWirtualna(QWidget* rodzic = nullptr);

    int Rows() const;
    int Cols() const;
    int FixedCols() const;
    void setCols(int liczba);
    // Twips, widened where the header or `wzor`, a usual content of the column, would not fit whole. As in
    // Siatka, the first Siatka::WierszyDopasowania rows widen each column to their texts up to
    // Siatka::SzerokoscTresci characters; a longer text is cut on the left and shown whole in a tooltip.
    void setColWidth(int kolumna, int twipy, const QString& wzor = {});
    int ColWidth(int kolumna) const;
    // The twips the window gave the column, before any widening: what Siatka::ColWidth answers.
    int TwipyKolumny(int kolumna) const;

    QString TextMatrix(int wiersz, int kolumna) const;
    void setNaglowek(int kolumna, const QString& tekst);
    // Replaces every data row; the data cells lose their colours and bold, the header keeps its own.
    void UstawWiersze(int liczba, Zrodlo zrodlo);
    void WyczyscDoNaglowka();
    // The window's data has lost the row: the rows below move up with their colours and bold.
    void UsunWiersz(int wiersz);
    // The window's data of the row has changed: it is drawn again.
    void ZmienionyWiersz(int wiersz);

    int Row() const;
    int Col() const;
    void setRow(int wiersz); // a row outside the data rows leaves no current cell
    int RowSel() const;
    int ColSel() const;
    // The current cell, with the selection reaching from it to the other corner given.
    void Zaznacz(int wiersz, int kolumna, int wierszSel, int kolumnaSel);
    int MouseRow() const { return wierszMyszy_; }
    int MouseCol() const { return kolumnaMyszy_; }

    void setCellFontBold(int wiersz, int kolumna, bool pogrubienie);
    bool CellFontBold(int wiersz, int kolumna) const;
    void setCellBackColor(int wiersz, int kolumna, quint32 kolor);
    quint32 CellBackColor(int wiersz, int kolumna) const;
    void setCellForeColor(int wiersz, int kolumna, quint32 kolor);
    quint32 CellForeColor(int wiersz, int kolumna) const;
    void setCellAlignment(int wiersz, int kolumna, Wyrownanie w);
    Wyrownanie CellAlignment(int wiersz, int kolumna) const;
    void setColAlignment(int kolumna, Wyrownanie w); // data rows without an alignment of their own
    // Data cells without an alignment of their own or their column's: a number right, a text left, as in
    // Siatka.
    void setLiczbyDoPrawej(bool doPrawej);
    // Colours (0xBBGGRR) of every data row of a column, rows set later included, where a cell has none of
    // its own; std::nullopt takes the column's colour away. A long list is coloured without a style per cell.
    void setColBackColor(int kolumna, std::optional<quint32> kolor);
    void setColForeColor(int kolumna, std::optional<quint32> kolor);
    // 0: column 0 is drawn as the others.
    void setFixedCols(int liczba);
    // A column that keeps its width and its `wzor`'s instead of widening to the texts of a short list.
    void setColDopasowanie(int kolumna, bool dopasowanie);
    // Bold off in the columns given, in every row, the header included, in one step.
    void UsunPogrubienie(int odKolumny, int doKolumny);

    void setTopRow(int wiersz);
    int TopRow() const;

  signals:
    void Click();
    void EnterWcisniety();
    void ZmianaKomorki(); // the current cell moved

  protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    bool viewportEvent(QEvent* zdarzenie) override;

  private:
    void dopasujSzerokosc(int kolumna);
    int szerokoscTekstu(const QString& tekst) const;

    ModelSiatkiWirtualnej* model_;
    std::vector<int> twipy_;
    std::vector<QString> wzory_;
    std::vector<bool> dopasowanie_;
    int wierszMyszy_ = -1;
    int kolumnaMyszy_ = -1;
};
