/*
 * Fits a text that holds a path into a pixel width, and shows it that way in a label and in a
 * group box title while text() and title() keep the whole text. SciezkaWSzerokosci does the
 * cutting. Each paintEvent draws its result, and each event call compares that result with the
 * whole text, through PokazPodpowiedz, to decide on a tooltip. The cut is worked out again on
 * every paint and every tooltip request from the current width and font, so nothing is kept
 * between them.
 */
#include "shared/platforma/EtykietaSciezki.h"

#include <QHelpEvent>
#include <QLayout>
#include <QRegularExpression>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>

QString SciezkaWSzerokosci(const QString& caly, const QFontMetrics& miara, int szerokosc) {
    if (miara.horizontalAdvance(caly) <= szerokosc) return caly;
    // Runs of blanks that set parts apart are the first to give way.
    static const QRegularExpression odstepy(QStringLiteral(" {3,}"));
    // Only runs of three or more blanks shrink, so "A     B" becomes "A  B" and single or double
    // blanks stay.
    const QString tekst = QString(caly).replace(odstepy, QStringLiteral("  "));
    if (miara.horizontalAdvance(tekst) <= szerokosc) return tekst;
    const QStringList slowa = tekst.split(QLatin1Char(' '));
    // -1 means no word holds a separator. Between equally long paths the first is kept, since only
    // a longer word replaces it.
    qsizetype najdluzsza = -1;
    for (qsizetype i = 0; i < slowa.size(); ++i)
        if ((slowa[i].contains(QLatin1Char('/')) || slowa[i].contains(QLatin1Char('\\'))) &&
            (najdluzsza < 0 || slowa[i].size() > slowa[najdluzsza].size()))
            najdluzsza = i;
    // Without a path the text simply loses its end.
    if (najdluzsza < 0) return miara.elidedText(tekst, Qt::ElideRight, szerokosc);
    // The path keeps at least its file name; where even that leaves too little room, the text's end goes.
    const QString sciezka = slowa[najdluzsza];
    const qsizetype ukosnik =
        std::max(sciezka.lastIndexOf(QLatin1Char('/')), sciezka.lastIndexOf(QLatin1Char('\\')));
    // The word holds a separator, so ukosnik is at least 0 and the separator stays:
    // "C:\Dane\Paczka.dta" gives "…\Paczka.dta".
    const QString nazwa = QStringLiteral("…") + sciezka.mid(ukosnik);
    QStringList bez = slowa;
    bez[najdluzsza].clear();
    // This is the room for the path: the width less the rest of the text, with the blanks around
    // the emptied word still counted.
    const int miejsce = szerokosc - miara.horizontalAdvance(bez.join(QLatin1Char(' ')));
    if (miejsce >= miara.horizontalAdvance(nazwa)) {
        // The path loses only as much of its start as it must, so it can keep more than its file
        // name.
        bez[najdluzsza] = miara.elidedText(sciezka, Qt::ElideLeft, miejsce);
        return bez.join(QLatin1Char(' '));
    }
    bez[najdluzsza] = nazwa;
    // Not even the file name fits. The path becomes the ellipsis and name, and the text is then
    // cut on the right.
    return miara.elidedText(bez.join(QLatin1Char(' ')), Qt::ElideRight, szerokosc);
}

namespace {
// The whole text as a tooltip, only where it is cut.
bool PokazPodpowiedz(QWidget* w, QEvent* zdarzenie, const QString& caly, const QString& widoczny) {
    if (zdarzenie->type() != QEvent::ToolTip) return false;
    auto* pomoc = static_cast<QHelpEvent*>(zdarzenie);
    if (caly != widoczny)
        QToolTip::showText(pomoc->globalPos(), caly, w);
    else
        QToolTip::hideText();
    return true;
}
} // namespace

EtykietaSciezki::EtykietaSciezki(QWidget* rodzic) : QLabel(rodzic) {
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextFormat(Qt::PlainText);
}

QSize EtykietaSciezki::minimumSizeHint() const {
    // The label can shrink to an ellipsis and a package file name, and no further.
    return {fontMetrics().horizontalAdvance(QStringLiteral("…/Paczka000000_00.dta")),
            QLabel::minimumSizeHint().height()};
}

QSize EtykietaSciezki::sizeHint() const {
    // The label never asks its layout for the width of the whole path.
    return minimumSizeHint();
}

void EtykietaSciezki::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect obszar = contentsRect();
    p.setPen(palette().color(QPalette::WindowText));
    // The label paints itself here, so the cut text is what shows while text() stays whole.
    p.drawText(obszar, int(alignment()), SciezkaWSzerokosci(text(), fontMetrics(), obszar.width()));
}

bool EtykietaSciezki::event(QEvent* zdarzenie) {
    if (PokazPodpowiedz(this, zdarzenie, text(),
                        SciezkaWSzerokosci(text(), fontMetrics(), contentsRect().width())))
        return true;
    return QLabel::event(zdarzenie);
}

RamkaZeSciezka::RamkaZeSciezka(const QString& tytul, QWidget* rodzic) : QGroupBox(tytul, rodzic) {}

// The frame is as wide as its contents need; the title gives way.
QSize RamkaZeSciezka::minimumSizeHint() const {
    const QSize zTytulem = QGroupBox::minimumSizeHint();
    if (!layout()) return zTytulem;
    return {layout()->totalMinimumSize().width(), zTytulem.height()};
}

namespace {
QString TytulWidoczny(const RamkaZeSciezka& ramka) {
    return SciezkaWSzerokosci(ramka.title(), ramka.fontMetrics(), ramka.width() - 16);
}
} // namespace

void RamkaZeSciezka::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionGroupBox opcje;
    initStyleOption(&opcje);
    // Only the style option's text changes, so the frame keeps the style's look with the cut
    // title.
    opcje.text = TytulWidoczny(*this);
    p.drawComplexControl(QStyle::CC_GroupBox, opcje);
}

bool RamkaZeSciezka::event(QEvent* zdarzenie) {
    if (PokazPodpowiedz(this, zdarzenie, title(), TytulWidoczny(*this))) return true;
    return QGroupBox::event(zdarzenie);
}
