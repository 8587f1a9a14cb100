/*
 * Hands out the installed clock, or else a real one made on first use.
 */
#include "shared/Zegar.h"

#include "shared/ZegarRzeczywisty.h"

namespace {
ZegarRzeczywisty& Rzeczywisty() {
    static ZegarRzeczywisty zegar;
    return zegar;
}

Zegar* zainstalowany = nullptr;
} // namespace

Zegar* UstawZegar(Zegar* zegar) {
    // Gives the real clock, not nullptr, when none was installed.
    Zegar* poprzedni = &ZegarSystemowy();
    zainstalowany = zegar;
    return poprzedni;
}

Zegar& ZegarSystemowy() {
    return zainstalowany ? *zainstalowany : Rzeczywisty();
}

QString DataDzisTekst() {
    return ZegarSystemowy().dzis().toString(QStringLiteral("dd-MM-yyyy"));
}
