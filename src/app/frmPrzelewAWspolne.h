#pragma once

// What the main window's start-up and its menus share.

#include "app/HasloDostepu.h"
#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/PlikInstalki.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/Sciezki.h"
#include "shared/modZmiene.h"

#include <QDir>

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

// A damaged settings file is reported as damaged, never as a missing one.
inline const QString TytulUszkodzonejInstalki = QStringLiteral("Uszkodzony zbiór Instalka.dat");
inline QString PytanieOUszkodzonaInstalke(const QString& plik, int elementow) {
    return QStringLiteral(
               "Plik ustawień %1 jest uszkodzony (odczytano pozycji: %2 z 7).\nCzy zapisać go na "
               "nowo? Odczytane pozycje, w tym hasło i folder danych, zostaną zachowane, a brakujące "
               "dostaną wartości domyślne.")
        .arg(QDir::toNativeSeparators(plik))
        .arg(elementow);
}
// Why a menu that needs the settings could not read them.
inline QString BrakUstawien() {
    return CzytajInstalke(PlikInstalkiDanych()).stan == StanInstalki::Uszkodzony
               ? QStringLiteral("Plik instalka.dat jest uszkodzony")
               : QStringLiteral("Brak pliku instalka.dat");
}
