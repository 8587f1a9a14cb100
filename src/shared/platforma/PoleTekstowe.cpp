#include "shared/platforma/PoleTekstowe.h"

#include "shared/platforma/ObslugaKlawiszy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopedValueRollback>

PoleTekstowe::PoleTekstowe(QWidget* rodzic) : QLineEdit(rodzic) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (wChange_) return;
        const QScopedValueRollback straz(wChange_, true);
        emit Change();
    });
}

// Characters that may still be typed; the selection is replaced, so it counts as room.
qsizetype PoleTekstowe::miejsce() const {
    return limit_ - (text().size() - selectedText().size());
}

// A paste that does not fit is cut to the room left, not refused whole.
void PoleTekstowe::wklejZLimitem() {
    const QString schowek = QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).first();
    if (miejsce() > 0) insert(schowek.left(miejsce()));
}

void PoleTekstowe::keyPressEvent(QKeyEvent* zdarzenie) {
    WynikKlawisza wynik = ObsluzKlawisz(
        *zdarzenie, [this](int& kod, int shift) { emit KeyDown(kod, shift); },
        [this](int& znak) { emit KeyPress(znak); });
    if (wynik.odrzucony) {
        zdarzenie->accept();
        return;
    }
    QKeyEvent* wykonywane = wynik.zamieniony ? wynik.zamieniony.get() : zdarzenie;
    if (limit_ > 0 && !isReadOnly()) {
        if (wykonywane->matches(QKeySequence::Paste)) {
            wklejZLimitem();
            zdarzenie->accept();
            return;
        }
        if (KodZnaku(*wykonywane) >= 0x20 && miejsce() <= 0) {
            zdarzenie->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(wykonywane);
    zdarzenie->setAccepted(wykonywane->isAccepted());
}
