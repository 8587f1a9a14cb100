#pragma once

// What the main window's start-up and its menus share.

#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/PlikInstalki.h"
#include "shared/Sciezki.h"
#include "shared/modZmiene.h"

inline QString PlikInstalkiDanych() {
    return Sciezka(Zm().SciezkaDanych, NazwaPlikuInstalki);
}

// A rewrite that failed, with the step it failed at.
inline void KomunikatBleduZapisu(const BladPliku& blad, int krok) {
    MsgBox(QStringLiteral(" Błąd nr ") + QString::number(blad.numer()) + QStringLiteral(" w linii ") +
           QString::number(krok));
}
