/*
 * A many-line text box whose keys go through ObsluzKlawisz, with the same guarded Change signal
 * and typing limit as the one-line box. Pastes and drops pass through insertFromMimeData, which
 * cuts text to the room left.
 */
#include "shared/platforma/PoleTekstoweWielowierszowe.h"

#include "shared/platforma/ObslugaKlawiszy.h"

#include <QMimeData>
#include <QScopedValueRollback>

PoleTekstoweWielowierszowe::PoleTekstoweWielowierszowe(QWidget* rodzic) : QPlainTextEdit(rodzic) {
    // Tab moves focus instead of typing a tab character.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // A change made by a Change handler itself does not raise Change again.
        if (wChange_) return;
        const QScopedValueRollback straz(wChange_, true);
        emit Change();
    });
}

// Characters that may still be typed; the selection is replaced, so it counts as room.
qsizetype PoleTekstoweWielowierszowe::miejsce() const {
    // Example: a limit of 10 with 8 characters, 3 of them selected, leaves room for 5.
    return limit_ - (toPlainText().size() - textCursor().selectedText().size());
}

void PoleTekstoweWielowierszowe::keyPressEvent(QKeyEvent* zdarzenie) {
    WynikKlawisza wynik = ObsluzKlawisz(
        *zdarzenie, [this](int& kod, int shift) { emit KeyDown(kod, shift); },
        [this](int& znak) { emit KeyPress(znak); });
    if (wynik.odrzucony) {
        zdarzenie->accept();
        return;
    }
    QKeyEvent* wykonywane = wynik.zamieniony ? wynik.zamieniony.get() : zdarzenie;
    const int znak = KodZnaku(*wykonywane);
    // Enter counts as typing here, since it inserts a line break.
    const bool wpisuje = znak >= 0x20 || znak == Klawisz::Enter;
    if (limit_ > 0 && !isReadOnly() && wpisuje && miejsce() <= 0) {
        zdarzenie->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(wykonywane);
    zdarzenie->setAccepted(wykonywane->isAccepted());
}

void PoleTekstoweWielowierszowe::insertFromMimeData(const QMimeData* zrodlo) {
    if (limit_ <= 0 || !zrodlo->hasText()) {
        QPlainTextEdit::insertFromMimeData(zrodlo);
        return;
    }
    // With no room left, the text is dropped. Content without text goes to the base class uncut.
    if (const qsizetype wolne = miejsce(); wolne > 0) insertPlainText(zrodlo->text().left(wolne));
}
