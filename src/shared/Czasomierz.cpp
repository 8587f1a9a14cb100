/*
 * Each setter stores its value, with negative intervals becoming 0, and then calls zmienionyStan.
 */
#include "shared/Czasomierz.h"

#include <algorithm>

void Czasomierz::setInterval(int milisekundy) {
    interwal_ = std::max(milisekundy, 0);
    zmienionyStan();
}

void Czasomierz::setEnabled(bool wlaczony) {
    wlaczony_ = wlaczony;
    zmienionyStan();
}
