/*
 * Fixed clock for tests. It installs itself on construction and puts back the previous clock when
 * destroyed. It records requests to set the clock and fires its timers only when asked.
 */
#include "shared/ZegarStaly.h"

ZegarStaly::ZegarStaly(QDateTime teraz) : teraz_(std::move(teraz)), poprzedni_(UstawZegar(this)) {}

ZegarStaly::~ZegarStaly() {
    UstawZegar(poprzedni_);
}

bool ZegarStaly::ustawDate(QDate data) {
    // Recorded before the checks, so refused and invalid requests appear in zadaneDaty too.
    zadaneDaty_.append(data);
    if (odmowa_ || !data.isValid()) return false;
    teraz_.setDate(data);
    return true;
}

bool ZegarStaly::ustawCzas(QTime czas) {
    zadaneCzasy_.append(czas);
    if (odmowa_ || !czas.isValid()) return false;
    teraz_.setTime(czas);
    return true;
}

void ZegarStaly::tyknij() {
    // A handler may make or destroy timers while the others wait their turn.
    const QList<QPointer<Czasomierz>> wszystkie = czasomierze_;
    for (const QPointer<Czasomierz>& c : wszystkie)
        if (c && c->tyka()) emit c->Timer();
    // Drops timers destroyed meanwhile, whose QPointer now reads null.
    czasomierze_.removeAll(nullptr);
}

Czasomierz* ZegarStaly::nowyCzasomierz(QObject* rodzic) {
    auto* c = new Czasomierz(rodzic);
    czasomierze_.append(c);
    return c;
}
