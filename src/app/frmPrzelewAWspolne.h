#pragma once

// What the main window's start-up and its menus share.

#include "app/HasloDostepu.h"
#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/PlikInstalki.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/Sciezki.h"
#include "shared/modZmiene.h"

inline QString PlikInstalkiDanych() {
    return Sciezka(Zm().SciezkaDanych, NazwaPlikuInstalki);
}

// A rewrite that failed, with the step it failed at.
inline void KomunikatBleduZapisu(const BladPliku& blad, int krok) {
    MsgBox(TrescBledu(blad, krok));
}

// Every write of the settings keeps the password as a hash, also a plain one an older version left.
inline void ZapiszUstawienia(const QString& plik, RekordInstalki r) {
    const bool biezace = r.Haslo == Zm().Haslo;
    if (HasloJawne(r.Haslo)) r.Haslo = ZahaszujHaslo(r.Haslo);
    ZapiszInstalke(plik, r);
    if (biezace) Zm().Haslo = r.Haslo;
}
