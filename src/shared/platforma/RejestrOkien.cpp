/*
 * Keeps one window per class in a map from its type to the object, created on first request and
 * loaded with Form_Load. A window leaves the map when Zwolnij unloads it, when its close button
 * unloads it, or when it is destroyed, so the next request makes a fresh one. ZwolnijWszystkie
 * deletes every window without asking.
 */
#include "shared/platforma/RejestrOkien.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <unordered_map>
#include <utility>

namespace {
std::unordered_map<std::type_index, OknoBazowe*>& Okna() {
    static std::unordered_map<std::type_index, OknoBazowe*> okna;
    return okna;
}
} // namespace

OknoBazowe::OknoBazowe(QWidget* rodzic) : QWidget(rodzic) {}

OknoBazowe::~OknoBazowe() {
    RejestrOkien::zapomnij(this);
}

bool OknoBazowe::Zwolnij(PowodZamkniecia powod) {
    // A second unload while one is under way succeeds without asking QueryUnload again.
    if (zwalniane_) return true;
    if (!QueryUnload(powod)) return false;
    zwolnijBezPytania();
    return true;
}

void OknoBazowe::zwolnijBezPytania() {
    zwalniane_ = true;
    RejestrOkien::zapomnij(this);
    hide();
    // deleteLater rather than delete, since this may run inside one of the window's own handlers.
    deleteLater();
}

void OknoBazowe::closeEvent(QCloseEvent* zdarzenie) {
    // A window already being unloaded closes without asking. With Zamykanie::Ukryj, an accepted
    // close only hides the window, which stays registered.
    if (!zwalniane_ && !QueryUnload(PowodZamkniecia::PrzyciskZamkniecia)) {
        zdarzenie->ignore();
        return;
    }
    if (zamykanie_ == Zamykanie::Zwolnij) zwolnijBezPytania();
    zdarzenie->accept();
}

// A button without autoDefault passes Enter on to its window, which presses it here; a button that presses
// itself on Enter never gets this far.
void OknoBazowe::keyPressEvent(QKeyEvent* zdarzenie) {
    const bool enter = zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter;
    if (auto* przycisk = qobject_cast<QPushButton*>(focusWidget()); enter && przycisk) {
        zdarzenie->accept();
        przycisk->click();
        return;
    }
    QWidget::keyPressEvent(zdarzenie);
}

void OknoBazowe::UstawKolejnoscTab(const QList<QWidget*>& kontrolki) {
    QWidget* poprzednia = nullptr;
    for (QWidget* k : kontrolki) {
        if (poprzednia) QWidget::setTabOrder(poprzednia, k);
        poprzednia = k;
    }
}

OknoBazowe& RejestrOkien::okno(std::type_index typ, OknoBazowe* (*tworca)()) {
    if (OknoBazowe* w = znajdz(typ)) return *w;
    // tworca runs only when the map has no entry for the type.
    OknoBazowe* w = tworca();
    // Known before its load runs, so the load may reach the window through the registry.
    Okna()[typ] = w;
    w->Form_Load();
    return *w;
}

OknoBazowe* RejestrOkien::znajdz(std::type_index typ) {
    const auto it = Okna().find(typ);
    return it == Okna().end() ? nullptr : it->second;
}

void RejestrOkien::pokaz(OknoBazowe& okno) {
    if (okno.isMinimized())
        okno.showNormal();
    else
        okno.show();
    okno.raise();
    okno.activateWindow();
}

void RejestrOkien::zapomnij(const OknoBazowe* okno) {
    // Matches by pointer, so forgetting a window that was never registered, or was already
    // forgotten, does nothing.
    std::erase_if(Okna(), [okno](const auto& para) { return para.second == okno; });
}

void RejestrOkien::ZwolnijWszystkie() {
    // The map is emptied first, so each destructor's zapomnij finds nothing to erase and the loop
    // walks a copy that nothing changes.
    auto okna = std::exchange(Okna(), {});
    for (auto& [typ, okno] : okna)
        delete okno;
}
