#include "shared/platforma/SiatkaWirtualna.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSet>
#include <QToolTip>
#include <optional>

namespace {
struct StylKomorki {
    bool pogrubiona = false;
    std::optional<quint32> tlo;
    std::optional<quint32> tekst;
    std::optional<Wyrownanie> wyrownanie;
};

Qt::Alignment NaQt(Wyrownanie w) {
    switch (w) {
    case Wyrownanie::DoPrawej:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Wyrownanie::DoSrodka:
        return Qt::AlignCenter;
    case Wyrownanie::DoLewej:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

constexpr int MarginesKomorki = 12;
} // namespace

class ModelSiatkiWirtualnej : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& rodzic = {}) const override { return rodzic.isValid() ? 0 : wierszy; }
    int columnCount(const QModelIndex& rodzic = {}) const override {
        return rodzic.isValid() ? 0 : int(naglowki.size());
    }

    QVariant data(const QModelIndex& i, int rola) const override {
        if (!i.isValid()) return {};
        if (rola == Qt::DisplayRole) return tekst(i.row() + 1, i.column());
        return wyglad(i.row() + 1, i.column(), rola);
    }

    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override {
        if (kierunek != Qt::Horizontal || sekcja < 0 || sekcja >= int(naglowki.size())) return {};
        if (rola == Qt::DisplayRole) return naglowki[size_t(sekcja)];
        return wyglad(0, sekcja, rola);
    }

    QString tekst(int wiersz, int kolumna) const {
        if (kolumna < 0 || kolumna >= int(naglowki.size())) return {};
        if (wiersz == 0) return naglowki[size_t(kolumna)];
        if (wiersz < 1 || wiersz > wierszy || !zrodlo) return {};
        return zrodlo(wiersz, kolumna);
    }

    static quint64 klucz(int wiersz, int kolumna) {
        return quint64(quint32(wiersz)) << 32 | quint32(kolumna);
    }
    const StylKomorki* styl(int wiersz, int kolumna) const {
        const auto it = style.constFind(klucz(wiersz, kolumna));
        return it == style.cend() ? nullptr : &*it;
    }
    void zmienStyl(int wiersz, int kolumna, const std::function<void(StylKomorki&)>& zmiana) {
        zmiana(style[klucz(wiersz, kolumna)]);
        if (wiersz == 0) {
            emit headerDataChanged(Qt::Horizontal, kolumna, kolumna);
        } else {
            const QModelIndex i = index(wiersz - 1, kolumna);
            emit dataChanged(i, i);
        }
    }

    void ustawWiersze(int liczba, SiatkaWirtualna::Zrodlo nowe) {
        beginResetModel();
        wierszy = std::max(liczba, 0);
        zrodlo = std::move(nowe);
        style.removeIf([](const auto& para) { return quint32(para.key() >> 32) != 0; });
        endResetModel();
    }

    void ustawKolumny(int liczba) {
        beginResetModel();
        naglowki.resize(size_t(liczba));
        wyrownanieKolumn.resize(size_t(liczba));
        tloKolumn.resize(size_t(liczba));
        tekstKolumn.resize(size_t(liczba));
        endResetModel();
    }

    void usunWiersz(int wiersz) {
        beginRemoveRows({}, wiersz - 1, wiersz - 1);
        --wierszy;
        QHash<quint64, StylKomorki> przesuniete;
        for (auto it = style.cbegin(); it != style.cend(); ++it) {
            const int w = int(quint32(it.key() >> 32));
            if (w != wiersz) przesuniete.insert(klucz(w > wiersz ? w - 1 : w, int(quint32(it.key()))), *it);
        }
        style = std::move(przesuniete);
        endRemoveRows();
    }

    int wierszy = 0;
    std::vector<QString> naglowki;
    SiatkaWirtualna::Zrodlo zrodlo;
    QHash<quint64, StylKomorki> style;
    QBrush tloStalej;
    QBrush tekstStalej;

    Wyrownanie wyrownanie(int wiersz, int kolumna, const StylKomorki* s) const {
        if (s && s->wyrownanie) return *s->wyrownanie;
        if (wiersz > 0 && size_t(kolumna) < wyrownanieKolumn.size() && wyrownanieKolumn[size_t(kolumna)])
            return *wyrownanieKolumn[size_t(kolumna)];
        if (wiersz > 0 && liczbyDoPrawej && TekstLiczbowy(tekst(wiersz, kolumna)))
            return Wyrownanie::DoPrawej;
        return Wyrownanie::DoLewej;
    }

    bool stala(int wiersz, int kolumna) const { return stalaKolumna && wiersz > 0 && kolumna == 0; }
    std::optional<quint32> kolorKolumny(const std::vector<std::optional<quint32>>& kolory, int wiersz,
                                        int kolumna) const {
        if (wiersz < 1 || kolumna < 0 || size_t(kolumna) >= kolory.size()) return std::nullopt;
        return kolory[size_t(kolumna)];
    }

    std::vector<std::optional<Wyrownanie>> wyrownanieKolumn;
    std::vector<std::optional<quint32>> tloKolumn;
    std::vector<std::optional<quint32>> tekstKolumn;
    bool liczbyDoPrawej = false;
    bool stalaKolumna = true;

  private:
    QVariant wyglad(int wiersz, int kolumna, int rola) const {
        const StylKomorki* s = styl(wiersz, kolumna);
        const bool stala = this->stala(wiersz, kolumna);
        switch (rola) {
        case Qt::FontRole:
            if (s && s->pogrubiona) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::BackgroundRole:
            if (s && s->tlo) return QBrush(KolorZBGR(*s->tlo));
            if (const auto k = kolorKolumny(tloKolumn, wiersz, kolumna)) return QBrush(KolorZBGR(*k));
            return stala ? QVariant(tloStalej) : QVariant();
        case Qt::ForegroundRole:
            if (s && s->tekst) return QBrush(KolorZBGR(*s->tekst));
            if (const auto k = kolorKolumny(tekstKolumn, wiersz, kolumna)) return QBrush(KolorZBGR(*k));
            return stala ? QVariant(tekstStalej) : QVariant();
        case Qt::TextAlignmentRole:
            return int(NaQt(wyrownanie(wiersz, kolumna, s)));
        default:
            return {};
        }
    }
};

SiatkaWirtualna::SiatkaWirtualna(QWidget* rodzic)
    : QTableView(rodzic), model_(new ModelSiatkiWirtualnej(this)) {
    model_->tloStalej = palette().brush(QPalette::Button);
    model_->tekstStalej = palette().brush(QPalette::ButtonText);
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The user picks one cell; the window widens the selection itself.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setTextElideMode(Qt::ElideLeft);
    setTabKeyNavigation(false); // Tab goes on to the next control; the arrows move between cells
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setCols(2);

    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) {
        wierszMyszy_ = i.row() + 1;
        kolumnaMyszy_ = i.column();
        emit Click();
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit ZmianaKomorki(); });
}

int SiatkaWirtualna::Rows() const {
    return model_->wierszy + 1;
}

int SiatkaWirtualna::Cols() const {
    return model_->columnCount();
}

void SiatkaWirtualna::setCols(int liczba) {
    liczba = std::max(liczba, 1);
    model_->ustawKolumny(liczba);
    twipy_.resize(size_t(liczba), 0);
    wzory_.resize(size_t(liczba));
    dopasowanie_.resize(size_t(liczba), true);
}

int SiatkaWirtualna::szerokoscTekstu(const QString& tekst) const {
    return tekst.isEmpty() ? 0 : fontMetrics().horizontalAdvance(tekst) + MarginesKomorki;
}

void SiatkaWirtualna::dopasujSzerokosc(int kolumna) {
    const size_t k = size_t(kolumna);
    const int z = (twipy_[k] * logicalDpiX() + 720) / 1440;
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    const int naglowek = QFontMetrics(pogrubiona).horizontalAdvance(model_->naglowki[k]) + MarginesKomorki;
    int tresc = 0;
    if (dopasowanie_[k]) {
        // Only the first rows set the width, as in Siatka: a long list stays as cheap to show as one of that
        // many rows. Measuring a text is dear and a column's texts repeat (dates, amounts, marks): each is
        // measured once, and none after the column has reached the widest it may grow to.
        const int wierszy = std::min(model_->wierszy, Siatka::WierszyDopasowania);
        const int najszersza = szerokoscTekstu(QString(Siatka::SzerokoscTresci, QLatin1Char('x')));
        QSet<QString> zmierzone;
        for (int w = 1; w <= wierszy && tresc < najszersza; ++w) {
            QString tekst = model_->tekst(w, kolumna);
            if (zmierzone.contains(tekst)) continue;
            tresc = std::max(tresc, szerokoscTekstu(tekst));
            zmierzone.insert(std::move(tekst));
        }
        tresc = std::min(tresc, najszersza);
    }
    setColumnWidth(kolumna, std::max({z, naglowek, szerokoscTekstu(wzory_[k]), tresc}));
}

void SiatkaWirtualna::setColWidth(int kolumna, int twipy, const QString& wzor) {
    if (kolumna < 0 || kolumna >= Cols()) return;
    twipy_[size_t(kolumna)] = twipy;
    wzory_[size_t(kolumna)] = wzor;
    dopasujSzerokosc(kolumna);
}

int SiatkaWirtualna::ColWidth(int kolumna) const {
    return columnWidth(kolumna) * 1440 / logicalDpiX();
}

int SiatkaWirtualna::TwipyKolumny(int kolumna) const {
    return kolumna < 0 || kolumna >= Cols() ? 0 : twipy_[size_t(kolumna)];
}

QString SiatkaWirtualna::TextMatrix(int wiersz, int kolumna) const {
    return model_->tekst(wiersz, kolumna);
}

void SiatkaWirtualna::setNaglowek(int kolumna, const QString& tekst) {
    if (kolumna < 0 || kolumna >= Cols()) return;
    model_->naglowki[size_t(kolumna)] = tekst;
    emit model_->headerDataChanged(Qt::Horizontal, kolumna, kolumna);
    dopasujSzerokosc(kolumna);
}

void SiatkaWirtualna::UstawWiersze(int liczba, Zrodlo zrodlo) {
    model_->ustawWiersze(liczba, std::move(zrodlo));
    for (int k = 0; k < Cols(); ++k)
        dopasujSzerokosc(k);
}

void SiatkaWirtualna::WyczyscDoNaglowka() {
    UstawWiersze(0, {});
}

void SiatkaWirtualna::UsunWiersz(int wiersz) {
    if (wiersz >= 1 && wiersz < Rows()) model_->usunWiersz(wiersz);
}

void SiatkaWirtualna::ZmienionyWiersz(int wiersz) {
    if (wiersz < 1 || wiersz >= Rows()) return;
    emit model_->dataChanged(model_->index(wiersz - 1, 0), model_->index(wiersz - 1, Cols() - 1));
}

int SiatkaWirtualna::Row() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : -1;
}

int SiatkaWirtualna::Col() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : -1;
}

void SiatkaWirtualna::setRow(int wiersz) {
    if (wiersz < 1 || wiersz >= Rows()) {
        selectionModel()->clear();
        return;
    }
    setCurrentIndex(model_->index(wiersz - 1, std::max(Col(), 0)));
}

// The far end of the selection, seen from the current cell. A selection the current cell has left (a click
// moves the cell before it moves the selection) is the current cell alone.
int SiatkaWirtualna::RowSel() const {
    const QItemSelection zakresy = selectionModel()->selection();
    if (zakresy.isEmpty()) return -1;
    const QItemSelectionRange& z = zakresy.last();
    if (!z.contains(currentIndex())) return Row();
    return (z.top() == currentIndex().row() ? z.bottom() : z.top()) + 1;
}

int SiatkaWirtualna::ColSel() const {
    const QItemSelection zakresy = selectionModel()->selection();
    if (zakresy.isEmpty()) return -1;
    const QItemSelectionRange& z = zakresy.last();
    if (!z.contains(currentIndex())) return Col();
    return z.left() == currentIndex().column() ? z.right() : z.left();
}

void SiatkaWirtualna::Zaznacz(int wiersz, int kolumna, int wierszSel, int kolumnaSel) {
    if (wiersz < 1 || wiersz >= Rows() || wierszSel < 1 || wierszSel >= Rows()) return;
    const QModelIndex biezaca = model_->index(wiersz - 1, kolumna);
    const QModelIndex druga = model_->index(wierszSel - 1, kolumnaSel);
    // The selection first: whoever follows the current cell sees the new selection with it.
    selectionModel()->select(QItemSelection(biezaca, druga), QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(biezaca, QItemSelectionModel::NoUpdate);
}

void SiatkaWirtualna::setCellFontBold(int wiersz, int kolumna, bool pogrubienie) {
    model_->zmienStyl(wiersz, kolumna, [&](StylKomorki& s) { s.pogrubiona = pogrubienie; });
}

bool SiatkaWirtualna::CellFontBold(int wiersz, int kolumna) const {
    const StylKomorki* s = model_->styl(wiersz, kolumna);
    return s && s->pogrubiona;
}

void SiatkaWirtualna::setCellBackColor(int wiersz, int kolumna, quint32 kolor) {
    model_->zmienStyl(wiersz, kolumna, [&](StylKomorki& s) { s.tlo = kolor; });
}

quint32 SiatkaWirtualna::CellBackColor(int wiersz, int kolumna) const {
    const StylKomorki* s = model_->styl(wiersz, kolumna);
    if (s && s->tlo) return *s->tlo;
    if (const auto k = model_->kolorKolumny(model_->tloKolumn, wiersz, kolumna)) return *k;
    return KolorBGR(model_->stala(wiersz, kolumna) ? model_->tloStalej.color()
                                                   : palette().color(QPalette::Base));
}

void SiatkaWirtualna::setCellForeColor(int wiersz, int kolumna, quint32 kolor) {
    model_->zmienStyl(wiersz, kolumna, [&](StylKomorki& s) { s.tekst = kolor; });
}

quint32 SiatkaWirtualna::CellForeColor(int wiersz, int kolumna) const {
    const StylKomorki* s = model_->styl(wiersz, kolumna);
    if (s && s->tekst) return *s->tekst;
    if (const auto k = model_->kolorKolumny(model_->tekstKolumn, wiersz, kolumna)) return *k;
    return KolorBGR(palette().color(QPalette::Text));
}

void SiatkaWirtualna::setCellAlignment(int wiersz, int kolumna, Wyrownanie w) {
    model_->zmienStyl(wiersz, kolumna, [&](StylKomorki& s) { s.wyrownanie = w; });
}

Wyrownanie SiatkaWirtualna::CellAlignment(int wiersz, int kolumna) const {
    return model_->wyrownanie(wiersz, kolumna, model_->styl(wiersz, kolumna));
}

void SiatkaWirtualna::setColAlignment(int kolumna, Wyrownanie w) {
    if (kolumna < 0 || kolumna >= Cols()) return;
    model_->wyrownanieKolumn[size_t(kolumna)] = w;
    viewport()->update();
}

void SiatkaWirtualna::setLiczbyDoPrawej(bool doPrawej) {
    model_->liczbyDoPrawej = doPrawej;
    viewport()->update();
}

void SiatkaWirtualna::setColBackColor(int kolumna, std::optional<quint32> kolor) {
    if (kolumna < 0 || kolumna >= Cols()) return;
    model_->tloKolumn[size_t(kolumna)] = kolor;
    viewport()->update();
}

void SiatkaWirtualna::setColForeColor(int kolumna, std::optional<quint32> kolor) {
    if (kolumna < 0 || kolumna >= Cols()) return;
    model_->tekstKolumn[size_t(kolumna)] = kolor;
    viewport()->update();
}

int SiatkaWirtualna::FixedCols() const {
    return model_->stalaKolumna ? 1 : 0;
}

void SiatkaWirtualna::setFixedCols(int liczba) {
    model_->stalaKolumna = liczba > 0;
    viewport()->update();
}

void SiatkaWirtualna::setColDopasowanie(int kolumna, bool dopasowanie) {
    if (kolumna >= 0 && kolumna < Cols()) dopasowanie_[size_t(kolumna)] = dopasowanie;
}

void SiatkaWirtualna::UsunPogrubienie(int odKolumny, int doKolumny) {
    for (auto it = model_->style.begin(); it != model_->style.end(); ++it) {
        const int kolumna = int(quint32(it.key()));
        if (kolumna >= odKolumny && kolumna <= doKolumny) it->pogrubiona = false;
    }
    emit model_->headerDataChanged(Qt::Horizontal, odKolumny, doKolumny);
    if (model_->wierszy > 0)
        emit model_->dataChanged(model_->index(0, odKolumny), model_->index(model_->wierszy - 1, doKolumny));
}

void SiatkaWirtualna::setTopRow(int wiersz) {
    if (wiersz < 1 || wiersz >= Rows()) return;
    verticalScrollBar()->setValue(wiersz - 1);
}

int SiatkaWirtualna::TopRow() const {
    const int w = rowAt(0);
    return w < 0 ? 1 : w + 1;
}

// A cell cut short shows its whole text when the mouse rests on it.
bool SiatkaWirtualna::viewportEvent(QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::ToolTip) {
        const auto* pomoc = static_cast<QHelpEvent*>(zdarzenie);
        const QModelIndex indeks = indexAt(pomoc->pos());
        const QString tekst = indeks.data().toString();
        if (indeks.isValid() && szerokoscTekstu(tekst) > columnWidth(indeks.column()))
            QToolTip::showText(pomoc->globalPos(), tekst, viewport(), visualRect(indeks));
        else
            QToolTip::hideText();
        return true;
    }
    return QTableView::viewportEvent(zdarzenie);
}

void SiatkaWirtualna::keyPressEvent(QKeyEvent* zdarzenie) {
    if (zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter) {
        zdarzenie->accept();
        emit EnterWcisniety();
        return;
    }
    QTableView::keyPressEvent(zdarzenie);
}
