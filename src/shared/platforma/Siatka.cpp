/*
 * A read-only grid laid out the way the windows expect it. Row 0 is the header, rows 1 to n are
 * the table's rows 0 to n-1, and columns count from 0. Cells are filled through setTextMatrix,
 * AddItem and DodajWiersze, which right-align numeric text unless the column or the cell has an
 * alignment of its own. While the grid is short, these calls also widen columns to fit their text.
 * Widths are kept in twips and turned into pixels through the font's average character width. Sort
 * moves whole items, so a row's colours, fonts and RowData go with it.
 */
#include "shared/platforma/Siatka.h"

#include <QCollator>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <numeric>

namespace {
// Hidden data of a row lives in its first cell, so it moves with the row.
constexpr int RolaDanychWiersza = Qt::UserRole + 1;
// A cell whose alignment was set keeps it when its text changes.
constexpr int RolaWyrownaniaUstawionego = Qt::UserRole + 2;

// Pairs a system colour index, as KolorZBGR finds it in the low byte, with the palette role used
// for it.
struct KolorSystemowy {
    quint32 indeks;
    QPalette::ColorRole rola;
};

// The system colours the windows name by their index, as the palette's nearest roles.
constexpr KolorSystemowy KolorySystemowe[] = {
    {4, QPalette::Window},
    {5, QPalette::Base},
    {7, QPalette::WindowText},
    {8, QPalette::Text},
    {12, QPalette::Dark},
    {13, QPalette::Highlight},
    {14, QPalette::HighlightedText},
    {15, QPalette::Button},
    {16, QPalette::Mid},
    {17, QPalette::PlaceholderText},
    {18, QPalette::ButtonText},
    {20, QPalette::Light},
    {21, QPalette::Shadow},
    {22, QPalette::Midlight},
    {23, QPalette::ToolTipText},
    {24, QPalette::ToolTipBase},
};

// Pairs a grid alignment with the Qt alignment that shows it; CellAlignment compares only the
// horizontal part.
struct OpisWyrownania {
    Wyrownanie wyrownanie;
    Qt::Alignment qt;
};

constexpr OpisWyrownania Wyrownania[] = {
    {Wyrownanie::DoLewej, Qt::AlignLeft | Qt::AlignVCenter},
    {Wyrownanie::DoPrawej, Qt::AlignRight | Qt::AlignVCenter},
    {Wyrownanie::DoSrodka, Qt::AlignCenter},
};

// An unlisted value is shown left-aligned.
Qt::Alignment WyrownanieQt(Wyrownanie w) {
    for (const OpisWyrownania& o : Wyrownania)
        if (o.wyrownanie == w) return o.qt;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Optional ASCII white space, a sign, digits with a decimal comma or point, digits on at least one side of
// it. Checked by hand: every cell added is asked, and a pattern match cost more than the rest of adding it.
bool wygladaJakLiczba(QStringView t) {
    // Space and the ASCII controls 9 to 13 count as white space; other Unicode spaces do not.
    const auto bialy = [](QChar z) { return z == u' ' || (z.unicode() >= 9 && z.unicode() <= 13); };
    const auto cyfra = [](QChar z) { return z >= u'0' && z <= u'9'; };
    qsizetype i = 0, n = t.size();
    while (i < n && bialy(t[i]))
        ++i;
    while (n > i && bialy(t[n - 1]))
        --n;
    // Example: " -12, " is trimmed to "-12,", the sign is skipped, calych is 2, the comma is taken
    // with ulamka 0, i reaches n, and 2 > 0 gives true. "." alone gives false, and "1e5" stops at
    // the e, so i != n gives false.
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    qsizetype calych = 0, ulamka = 0;
    for (; i < n && cyfra(t[i]); ++i)
        ++calych;
    if (i < n && (t[i] == u',' || t[i] == u'.'))
        for (++i; i < n && cyfra(t[i]); ++i)
            ++ulamka;
    return i == n && calych + ulamka > 0;
}

// Only text that passed wygladaJakLiczba is converted. The comma becomes a point and the C locale
// reads it, so "3,5" and "3.5" both give 3.5 whatever the system locale.
std::optional<double> Liczba(const QString& tekst) {
    if (!wygladaJakLiczba(tekst)) return std::nullopt;
    QString t = tekst.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return QLocale::c().toDouble(t);
}

// A sort key: the number when the text reads as one, and the text for the collator otherwise.
struct KluczSortowania {
    std::optional<double> liczba;
    QString tekst;
};

// The layouts' twips count about 90 to an average character of the font they were drawn for.
constexpr int TwipowNaZnak = 90;
} // namespace

// With the high bit set, the low byte is a system colour index; an index not in the table falls
// back to the palette's Window colour. Otherwise the value is read with red in the low byte, so
// 0x00FF8000 gives red 0, green 128, blue 255.
QColor KolorZBGR(quint32 kolor) {
    if (kolor & 0x80000000u) {
        const quint32 indeks = kolor & 0xFFu;
        for (const KolorSystemowy& s : KolorySystemowe)
            if (s.indeks == indeks) return QGuiApplication::palette().color(s.rola);
        return QGuiApplication::palette().color(QPalette::Window);
    }
    return QColor(int(kolor & 0xFF), int((kolor >> 8) & 0xFF), int((kolor >> 16) & 0xFF));
}

bool TekstLiczbowy(const QString& tekst) {
    return wygladaJakLiczba(tekst);
}

// The inverse of the plain case of KolorZBGR: QColor(255, 0, 0) gives 0x0000FF. It never sets the
// high bit.
quint32 KolorBGR(const QColor& kolor) {
    return quint32(kolor.blue()) << 16 | quint32(kolor.green()) << 8 | quint32(kolor.red());
}

Siatka::Siatka(QWidget* rodzic) : QTableWidget(rodzic) {
    // No edit triggers: cells change only from code. This matches nowaKomorka giving items no
    // editable flag.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setTextElideMode(Qt::ElideLeft);
    // Tab goes on to the next control; the arrows move between cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    // A new grid starts with two columns and only the header row.
    setCols(2);

    connect(this, &QTableWidget::cellClicked, this, [this](int wiersz, int kolumna) {
        // wierszMyszy_ uses the grid's numbering, so the table's row 0 is stored as 1 and a header
        // click stores 0.
        wierszMyszy_ = wiersz + 1;
        kolumnaMyszy_ = kolumna;
        emit Click();
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int kolumna) {
        wierszMyszy_ = 0;
        kolumnaMyszy_ = kolumna;
        emit Click();
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int wiersz, int kolumna) {
        wierszMyszy_ = wiersz + 1;
        kolumnaMyszy_ = kolumna;
        emit DblClick();
    });
}

QTableWidgetItem* Siatka::komorka(int wiersz, int kolumna) const {
    // Valid rows are 0 to rowCount(), one more than the table has, because 0 is the header. A miss
    // logs a warning and returns null, which every caller checks before using the cell.
    if (kolumna < 0 || kolumna >= columnCount() || wiersz < 0 || wiersz > rowCount()) {
        qWarning("Siatka %s: no cell (%d, %d)", qPrintable(objectName()), wiersz, kolumna);
        return nullptr;
    }
    return wiersz == 0 ? horizontalHeaderItem(kolumna) : item(wiersz - 1, kolumna);
}

// Every data cell is created here, so a cell starts selectable but not editable, aligned, and
// styled for a fixed column.
QTableWidgetItem* Siatka::nowaKomorka(int kolumna) const {
    auto* k = new QTableWidgetItem;
    k->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    ustawWyrownanieOgolne(k, kolumna);
    stylKolumnyStalej(k, kolumna);
    return k;
}

void Siatka::stylKolumnyStalej(QTableWidgetItem* k, int kolumna) const {
    // Fixed columns are painted like buttons. Other columns clear both roles, so they fall back to
    // the view's palette rather than keeping a colour from a column that was fixed before.
    if (kolumna < stalychKolumn_) {
        k->setBackground(palette().brush(QPalette::Button));
        k->setForeground(palette().brush(QPalette::ButtonText));
    } else {
        k->setData(Qt::BackgroundRole, QVariant());
        k->setData(Qt::ForegroundRole, QVariant());
    }
}

void Siatka::ustawWyrownanieOgolne(QTableWidgetItem* k, int kolumna) const {
    // An alignment set on the cell wins over the column's, and the column's wins over the guess
    // from the text: "12,5" goes right and "abc" goes left.
    if (k->data(RolaWyrownaniaUstawionego).toBool()) return;
    if (const auto& w = wyrownanieKolumn_[size_t(kolumna)])
        k->setTextAlignment(WyrownanieQt(*w));
    else
        k->setTextAlignment(
            WyrownanieQt(TekstLiczbowy(k->text()) ? Wyrownanie::DoPrawej : Wyrownanie::DoLewej));
}

void Siatka::setRows(int liczba) {
    const int bylo = rowCount();
    // The count includes the header, so setRows(5) leaves 4 table rows, and 0 or less leaves none.
    // New rows get items at once, so item() is never null for a data cell.
    setRowCount(std::max(liczba, 1) - 1);
    for (int w = bylo; w < rowCount(); ++w)
        for (int c = 0; c < columnCount(); ++c)
            setItem(w, c, nowaKomorka(c));
}

void Siatka::setCols(int liczba) {
    const int bylo = columnCount();
    // At least one column is kept. The three per-column vectors grow or shrink with the column
    // count, so indexing them by a valid column is always in range.
    setColumnCount(std::max(liczba, 1));
    wyrownanieKolumn_.resize(size_t(columnCount()));
    dopasowanieKolumn_.resize(size_t(columnCount()), true);
    // New columns get a twips width worth the default section size. Example: 100 pixels at an
    // average of 7 pixels a character stores 100 * 90 / 7 = 1285.
    twipyKolumn_.resize(size_t(columnCount()), horizontalHeader()->defaultSectionSize() * TwipowNaZnak /
                                                   fontMetrics().averageCharWidth());
    for (int c = bylo; c < columnCount(); ++c) {
        setHorizontalHeaderItem(c, new QTableWidgetItem);
        for (int w = 0; w < rowCount(); ++w)
            setItem(w, c, nowaKomorka(c));
    }
}

void Siatka::setFixedCols(int liczba) {
    // Only 0 or 1 fixed columns are supported, so only column 0 needs restyling.
    stalychKolumn_ = std::clamp(liczba, 0, 1);
    for (int w = 0; w < rowCount(); ++w)
        stylKolumnyStalej(item(w, 0), 0);
}

int Siatka::ColWidth(int kolumna) const {
    // A hidden column reports 0; a visible one reports the twips last set, not its current pixel
    // width, which text may have widened.
    if (kolumna < 0 || kolumna >= columnCount() || isColumnHidden(kolumna)) return 0;
    return twipyKolumn_[size_t(kolumna)];
}

void Siatka::setColWidth(int kolumna, int twipy) {
    if (kolumna < 0 || kolumna >= columnCount()) return;
    // A width of 0 is how the windows hide a column that holds a key.
    setColumnHidden(kolumna, twipy <= 0);
    if (twipy <= 0) return;
    twipyKolumn_[size_t(kolumna)] = twipy;
    // Rounds to the nearest pixel. Example: 1800 twips at 7 pixels a character gives (12600 + 45)
    // / 90 = 140.
    setColumnWidth(kolumna, (twipy * fontMetrics().averageCharWidth() + TwipowNaZnak / 2) / TwipowNaZnak);
    // The header text may still need more room than the width asked for, and it always gets it.
    dopasujKolumne(0, kolumna, horizontalHeaderItem(kolumna)->text());
}

void Siatka::setColDopasowanie(int kolumna, bool dopasowanie) {
    if (kolumna >= 0 && kolumna < columnCount()) dopasowanieKolumn_[size_t(kolumna)] = dopasowanie;
}

int Siatka::szerokoscTekstu(const QString& tekst, const QFontMetrics& miara) const {
    // Padding of two average characters and two pixels around the text, shared by column sizing
    // and the tooltip test.
    return miara.horizontalAdvance(tekst) + 2 * miara.averageCharWidth() + 2;
}

// The header always shows whole; a cell widens its column only while the grid is short, and only up to
// SzerokoscTresci characters.
void Siatka::dopasujKolumne(int wiersz, int kolumna, const QString& tekst) {
    if (wiersz > 0) {
        // Data cells widen their column only while the grid has at most WierszyDopasowania rows.
        // In any case columns only ever grow here, never shrink.
        if (rowCount() <= WierszyDopasowania) poszerzDoTresci(kolumna, tekst);
        return;
    }
    if (isColumnHidden(kolumna) || tekst.isEmpty()) return;
    const int potrzeba = szerokoscTekstu(tekst, horizontalHeader()->fontMetrics());
    if (potrzeba > columnWidth(kolumna)) setColumnWidth(kolumna, potrzeba);
}

void Siatka::poszerzDoTresci(int kolumna, const QString& tekst) {
    if (isColumnHidden(kolumna) || tekst.isEmpty() || !dopasowanieKolumn_[size_t(kolumna)]) return;
    const QFontMetrics miara = fontMetrics();
    const int potrzeba =
        std::min(szerokoscTekstu(tekst, miara), szerokoscTekstu(QString(SzerokoscTresci, 'x'), miara));
    // Also skipped when the column's dopasowanie flag was turned off through setColDopasowanie.
    if (potrzeba > columnWidth(kolumna)) setColumnWidth(kolumna, potrzeba);
}

QString Siatka::TextMatrix(int wiersz, int kolumna) const {
    const QTableWidgetItem* k = komorka(wiersz, kolumna);
    return k ? k->text() : QString();
}

void Siatka::setTextMatrix(int wiersz, int kolumna, const QString& tekst) {
    QTableWidgetItem* k = komorka(wiersz, kolumna);
    if (!k) return;
    k->setText(tekst);
    // Header cells keep the header's default alignment; a data cell's alignment is worked out
    // again from its new text.
    if (wiersz > 0) ustawWyrownanieOgolne(k, kolumna);
    dopasujKolumne(wiersz, kolumna, tekst);
}

void Siatka::wypelnijWiersz(int wiersz, const QString& tekst) {
    // Fields are separated by tabs. Example: "a\tb\tc" on two columns fills a and b and drops c,
    // and "a" alone leaves column 1 empty.
    const QStringList pola = tekst.split(QLatin1Char('\t'));
    for (int c = 0; c < columnCount(); ++c) {
        // Fresh items replace whatever was there, so the new row never inherits styling or data.
        setItem(wiersz - 1, c, nowaKomorka(c));
        if (c < pola.size()) setTextMatrix(wiersz, c, pola[c]);
    }
}

bool Siatka::AddItem(const QString& tekst) {
    // Passes Rows(), the largest index the indexed form accepts.
    return AddItem(tekst, Rows());
}

bool Siatka::AddItem(const QString& tekst, int indeks) {
    if (indeks < 1 || indeks > Rows()) return false;
    // The new row takes the table row indeks - 1, and the rows from there on move down one.
    insertRow(indeks - 1);
    wypelnijWiersz(indeks, tekst);
    return true;
}

bool Siatka::AddItem(const QStringList& komorki) {
    QStringList pola = komorki;
    for (QString& p : pola)
        p.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return AddItem(pola.join(QLatin1Char('\t')));
}

// Adds many rows in one pass and widens each column once at the end, rather than once per cell as
// AddItem does.
void Siatka::DodajWiersze(const QList<QStringList>& wiersze) {
    const int bylo = rowCount();
    const int kolumn = columnCount();
    setRowCount(bylo + int(wiersze.size()));
    std::vector<QString> najdluzsze(static_cast<size_t>(kolumn));
    for (int w = 0; w < int(wiersze.size()); ++w) {
        const QStringList& komorki = wiersze[w];
        // The 1-based row number is compared to the same limit as in dopasujKolumne, so only rows
        // within it count toward widths.
        const bool dopasowanie = bylo + w + 1 <= WierszyDopasowania;
        for (int c = 0; c < kolumn; ++c) {
            QTableWidgetItem* k = nowaKomorka(c);
            if (c < komorki.size()) {
                QString tekst = komorki[c];
                tekst.replace(QLatin1Char('\t'), QLatin1Char(' '));
                if (dopasowanie && tekst.size() > najdluzsze[size_t(c)].size()) najdluzsze[size_t(c)] = tekst;
                k->setText(tekst);
                ustawWyrownanieOgolne(k, c);
            }
            setItem(bylo + w, c, k);
        }
    }
    for (int c = 0; c < kolumn; ++c)
        poszerzDoTresci(c, najdluzsze[size_t(c)]);
}

bool Siatka::RemoveItem(int wiersz) {
    // Row 0 is the header and cannot be removed; Rows() itself is out of range too.
    if (wiersz < 1 || wiersz >= Rows()) return false;
    removeRow(wiersz - 1);
    return true;
}

void Siatka::WyczyscDoNaglowka() {
    // Removes every data row; the columns and the header texts stay.
    setRowCount(0);
}

int Siatka::Row() const {
    const int w = currentRow();
    // -1 when there is no current cell; otherwise the 1-based grid row.
    return w < 0 ? -1 : w + 1;
}

void Siatka::setRow(int wiersz) {
    // An out-of-range row clears both the current cell and the selection, so Row() then returns
    // -1.
    if (wiersz < 1 || wiersz >= Rows()) {
        setCurrentCell(-1, -1);
        clearSelection();
        return;
    }
    // Keeps the current column, or column 0 when none is current.
    setCurrentCell(wiersz - 1, std::max(currentColumn(), 0));
}

void Siatka::setCol(int kolumna) {
    // Does nothing unless some row is current, because a column alone cannot be made current.
    if (kolumna < 0 || kolumna >= columnCount() || currentRow() < 0) return;
    setCurrentCell(currentRow(), kolumna);
}

// The far end of the selection, seen from the current cell.
int Siatka::RowSel() const {
    const QList<QTableWidgetSelectionRange> zakresy = selectedRanges();
    if (zakresy.isEmpty()) return -1;
    const QTableWidgetSelectionRange& z = zakresy.last();
    // Example: with the current cell in table row 2 and rows 2 to 5 selected, this gives 6. With
    // the current cell in row 5 instead, it gives 3. Only the last range is read.
    return (z.topRow() == currentRow() ? z.bottomRow() : z.topRow()) + 1;
}

int Siatka::ColSel() const {
    const QList<QTableWidgetSelectionRange> zakresy = selectedRanges();
    if (zakresy.isEmpty()) return -1;
    const QTableWidgetSelectionRange& z = zakresy.last();
    // Columns are 0-based, so unlike RowSel nothing is added.
    return z.leftColumn() == currentColumn() ? z.rightColumn() : z.leftColumn();
}

void Siatka::Sort(int kolumna, bool rosnaco) {
    if (kolumna < 0 || kolumna >= columnCount()) return;
    const int wierszy = rowCount();
    const int kolumn = columnCount();
    std::vector<KluczSortowania> klucze;
    for (int w = 0; w < wierszy; ++w) {
        const QString t = item(w, kolumna)->text();
        // Each key is worked out once per row rather than on every comparison.
        klucze.push_back({Liczba(t), t});
    }
    // Text is compared in Polish order, ignoring case.
    QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    const auto mniejszy = [&](const KluczSortowania& a, const KluczSortowania& b) {
        if (a.liczba && b.liczba) return *a.liczba < *b.liczba;
        // Numbers sort before text. Ascending "10", "9", "b", "A" gives 9, 10, A, b.
        if (a.liczba || b.liczba) return a.liczba.has_value();
        return porzadek.compare(a.tekst, b.tekst) < 0;
    };
    std::vector<int> kolejnosc(klucze.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    // Descending swaps the arguments, so text comes before numbers. The sort is stable, so rows
    // with equal keys keep their order either way.
    std::ranges::stable_sort(kolejnosc, [&](int a, int b) {
        return rosnaco ? mniejszy(klucze[a], klucze[b]) : mniejszy(klucze[b], klucze[a]);
    });

    // Whole items move, so colours, fonts and hidden data go with their rows.
    std::vector<QTableWidgetItem*> komorki;
    // Every item is taken out of the table before any is put back, so no setItem deletes an item
    // that is still needed. Row w then receives the cells of old row kolejnosc[w].
    for (int w = 0; w < wierszy; ++w)
        for (int c = 0; c < kolumn; ++c)
            komorki.push_back(takeItem(w, c));
    for (int w = 0; w < wierszy; ++w)
        for (int c = 0; c < kolumn; ++c)
            setItem(w, c, komorki[kolejnosc[w] * kolumn + c]);
}

void Siatka::setCellBackColor(int wiersz, int kolumna, quint32 kolor) {
    if (QTableWidgetItem* k = komorka(wiersz, kolumna)) k->setBackground(KolorZBGR(kolor));
}

quint32 Siatka::CellBackColor(int wiersz, int kolumna) const {
    const QTableWidgetItem* k = komorka(wiersz, kolumna);
    // A cell never coloured has no brush and reports the palette's Base colour, as it is drawn.
    if (!k || k->background().style() == Qt::NoBrush) return KolorBGR(palette().color(QPalette::Base));
    return KolorBGR(k->background().color());
}

void Siatka::setCellForeColor(int wiersz, int kolumna, quint32 kolor) {
    if (QTableWidgetItem* k = komorka(wiersz, kolumna)) k->setForeground(KolorZBGR(kolor));
}

quint32 Siatka::CellForeColor(int wiersz, int kolumna) const {
    const QTableWidgetItem* k = komorka(wiersz, kolumna);
    // Likewise, an unset foreground reports the palette's Text colour.
    if (!k || k->foreground().style() == Qt::NoBrush) return KolorBGR(palette().color(QPalette::Text));
    return KolorBGR(k->foreground().color());
}

void Siatka::setCellFontBold(int wiersz, int kolumna, bool pogrubienie) {
    QTableWidgetItem* k = komorka(wiersz, kolumna);
    if (!k) return;
    // Starts from the cell's own font, so only the weight changes.
    QFont f = k->font();
    f.setBold(pogrubienie);
    k->setFont(f);
}

bool Siatka::CellFontBold(int wiersz, int kolumna) const {
    const QTableWidgetItem* k = komorka(wiersz, kolumna);
    return k && k->font().bold();
}

void Siatka::setCellAlignment(int wiersz, int kolumna, Wyrownanie w) {
    QTableWidgetItem* k = komorka(wiersz, kolumna);
    if (!k) return;
    k->setTextAlignment(WyrownanieQt(w));
    // Marks the cell, so ustawWyrownanieOgolne leaves its alignment alone when its text or its
    // column's alignment changes.
    k->setData(RolaWyrownaniaUstawionego, true);
}

Wyrownanie Siatka::CellAlignment(int wiersz, int kolumna) const {
    const QTableWidgetItem* k = komorka(wiersz, kolumna);
    // Only the horizontal part is compared; a missing cell reads as left.
    const Qt::Alignment poziome =
        k ? Qt::Alignment(k->textAlignment()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
    for (const OpisWyrownania& o : Wyrownania)
        if ((o.qt & Qt::AlignHorizontal_Mask) == poziome) return o.wyrownanie;
    return Wyrownanie::DoLewej;
}

void Siatka::setColAlignment(int kolumna, Wyrownanie w) {
    if (kolumna < 0 || kolumna >= columnCount()) return;
    wyrownanieKolumn_[size_t(kolumna)] = w;
    // Reapplies the alignment to data cells without an alignment of their own. The header keeps
    // its own alignment.
    for (int r = 0; r < rowCount(); ++r)
        ustawWyrownanieOgolne(item(r, kolumna), kolumna);
}

void Siatka::setTopRow(int wiersz) {
    if (wiersz < 1 || wiersz >= Rows()) return;
    // The grid scrolls per item, so the scroll bar's value is the index of the top table row.
    verticalScrollBar()->setValue(wiersz - 1);
}

int Siatka::TopRow() const {
    const int w = rowAt(0);
    // An empty grid reports 1.
    return w < 0 ? 1 : w + 1;
}

void Siatka::setRowData(int wiersz, const QVariant& dane) {
    // Stored in column 0 under its own role. This works for row 0 as well, on the header item.
    if (QTableWidgetItem* k = komorka(wiersz, 0)) k->setData(RolaDanychWiersza, dane);
}

QVariant Siatka::RowData(int wiersz) const {
    const QTableWidgetItem* k = komorka(wiersz, 0);
    return k ? k->data(RolaDanychWiersza) : QVariant();
}

// A cell cut short shows its whole text when the mouse rests on it.
bool Siatka::viewportEvent(QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::ToolTip) {
        const auto* pomoc = static_cast<QHelpEvent*>(zdarzenie);
        const QModelIndex indeks = indexAt(pomoc->pos());
        const QString tekst = indeks.data().toString();
        // The tooltip shows only when the text, padded as szerokoscTekstu pads it, is wider than
        // its column; otherwise any tooltip showing is hidden. The event is consumed either way.
        if (indeks.isValid() && szerokoscTekstu(tekst, fontMetrics()) > columnWidth(indeks.column()))
            QToolTip::showText(pomoc->globalPos(), tekst, viewport(), visualRect(indeks));
        else
            QToolTip::hideText();
        return true;
    }
    return QTableWidget::viewportEvent(zdarzenie);
}

void Siatka::keyPressEvent(QKeyEvent* zdarzenie) {
    // Enter does not move the current cell. It is handed to the window through EnterWcisniety.
    if (zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter) {
        zdarzenie->accept();
        emit EnterWcisniety();
        return;
    }
    QTableWidget::keyPressEvent(zdarzenie);
}
