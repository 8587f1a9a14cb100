/*
 * Keeps one shared state, created on first use; ZerujStan resets it.
 */
#include "shared/modZmiene.h"

StanWspolny& Zm() {
    static StanWspolny stan;
    return stan;
}

void ZerujStan() {
    Zm() = StanWspolny{};
}
