#include "shared/platforma/Program.h"

#include <QApplication>
#include <QPointer>

namespace {
bool zakonczony = false;

// The windows go only after the event loop has returned: a handler of one of them may be running now.
void zakonczNaprawde() {
    zakonczony = true;
    for (QWidget* okno : QApplication::topLevelWidgets())
        okno->hide();
    QCoreApplication::exit(0);
}

std::function<void()>& koniec() {
    static std::function<void()> k = zakonczNaprawde;
    return k;
}

QPointer<QWidget>& oknoGlowne() {
    static QPointer<QWidget> okno;
    return okno;
}
} // namespace

void KoniecProgramu() {
    koniec()();
}

bool ProgramZakonczony() {
    return zakonczony;
}

std::function<void()> UstawKoniecProgramu(std::function<void()> nowy) {
    std::function<void()> poprzedni = koniec();
    koniec() = nowy ? std::move(nowy) : zakonczNaprawde;
    return poprzedni;
}

void UstawOknoGlowne(QWidget* okno) {
    oknoGlowne() = okno;
}

void PowrotDoOknaGlownego() {
    if (QWidget* okno = oknoGlowne()) {
        okno->show();
        okno->raise();
        okno->activateWindow();
    }
}
