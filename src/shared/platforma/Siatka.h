#pragma once

#include <QTableWidget>
#include <QVariant>
#include <optional>
#include <vector>

enum class Wyrownanie { DoLewej, DoPrawej, DoSrodka };

// Colours as the windows give them: 0xBBGGRR, or a system colour 0x800000nn.
QColor KolorZBGR(quint32 kolor);
quint32 KolorBGR(const QColor& kolor);
// A number with a decimal comma or point, blanks around: what a grid aligns right unless told otherwise.
bool TekstLiczbowy(const QString& tekst);

// The table every list window shows. Rows are counted as the windows count them: row 0 is the
// header (the fixed row), data rows start at 1; column 0 is a fixed column unless setFixedCols(0).
// "No row" and "no column" are -1. The user only selects cells; the program writes them.
class Siatka : public QTableWidget {
    Q_OBJECT
  public:
    explicit Siatka(QWidget* rodzic = nullptr);

    int Rows() const { return rowCount() + 1; }
    void setRows(int liczba); // at least the header row stays
    int Cols() const { return columnCount(); }
    void setCols(int liczba);
    int FixedCols() const { return stalychKolumn_; }
    void setFixedCols(int liczba); // 0 or 1

    // Widths are given in twips of the program's layouts, which were drawn for a narrower font: a column is
    // as wide as its twips at the font in use, never narrower than its header, and while the grid is short
    // it widens to its contents up to SzerokoscTresci characters; a longer text is cut on the left ("…end",
    // so a path shows its file name) and shown whole in a tooltip. ColWidth gives back the twips set.
    static constexpr int SzerokoscTresci = 40;
    // Only the first rows set a column's width: measuring every row of a long register would cost more than
    // the whole read of the file.
    static constexpr int WierszyDopasowania = 200;
    int ColWidth(int kolumna) const; // twips
    void setColWidth(int kolumna, int twipy);
    // A column of paths keeps its width and cuts its texts on the left instead of widening to them.
    void setColDopasowanie(int kolumna, bool dopasowanie);

    QString TextMatrix(int wiersz, int kolumna) const;
    void setTextMatrix(int wiersz, int kolumna, const QString& tekst);

    // Fields separated by tabs fill the columns from 0; the row goes at the end or at index.
    bool AddItem(const QString& tekst);
    bool AddItem(const QString& tekst, int indeks);
    // The cells one by one: a tab inside a cell's own text shows as a blank and never shifts a column.
    bool AddItem(const QStringList& komorki);
    // Rows at the end in one step, each given as AddItem takes its cells; the columns then widen once, each
    // to its longest text among the first WierszyDopasowania rows, rather than cell by cell.
    void DodajWiersze(const QList<QStringList>& wiersze);
    bool RemoveItem(int wiersz); // also the last data row, leaving the header
    void WyczyscDoNaglowka();

    int Row() const;
    int Col() const { return currentColumn(); }
    void setRow(int wiersz); // a row outside the data rows leaves no current cell
    void setCol(int kolumna);
    int RowSel() const;
    int ColSel() const;
    int MouseRow() const { return wierszMyszy_; } // the cell of the last click, row 0 the header
    int MouseCol() const { return kolumnaMyszy_; }

    // Texts that look like numbers (decimal comma or point) compare as numbers and come before
    // other texts; equal keys keep their order, and each row's hidden data moves with it.
    void Sort(int kolumna, bool rosnaco = true);

    void setCellBackColor(int wiersz, int kolumna, quint32 kolor);
    quint32 CellBackColor(int wiersz, int kolumna) const;
    void setCellForeColor(int wiersz, int kolumna, quint32 kolor);
    quint32 CellForeColor(int wiersz, int kolumna) const;
    void setCellFontBold(int wiersz, int kolumna, bool pogrubienie);
    bool CellFontBold(int wiersz, int kolumna) const;
    // Without an alignment set, a number is aligned right and a text left.
    void setCellAlignment(int wiersz, int kolumna, Wyrownanie w);
    Wyrownanie CellAlignment(int wiersz, int kolumna) const;
    void setColAlignment(int kolumna, Wyrownanie w); // data rows, also those added later

    void setTopRow(int wiersz);
    int TopRow() const;

    void setRowData(int wiersz, const QVariant& dane);
    QVariant RowData(int wiersz) const;

  signals:
    void Click();
    void DblClick();
    void EnterWcisniety();

  protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    bool viewportEvent(QEvent* zdarzenie) override;

  private:
    QTableWidgetItem* komorka(int wiersz, int kolumna) const;
    QTableWidgetItem* nowaKomorka(int kolumna) const;
    void wypelnijWiersz(int wiersz, const QString& tekst);
    void ustawWyrownanieOgolne(QTableWidgetItem* k, int kolumna) const;
    void stylKolumnyStalej(QTableWidgetItem* k, int kolumna) const;
    int szerokoscTekstu(const QString& tekst, const QFontMetrics& miara) const;
    void dopasujKolumne(int wiersz, int kolumna, const QString& tekst);
    void poszerzDoTresci(int kolumna, const QString& tekst);

    int stalychKolumn_ = 1;
    std::vector<std::optional<Wyrownanie>> wyrownanieKolumn_;
    std::vector<int> twipyKolumn_;
    std::vector<bool> dopasowanieKolumn_;
    int wierszMyszy_ = -1;
    int kolumnaMyszy_ = -1;
};
