#include "app/Start.h"

#include "app/frmPrzelewA.h"
#include "shared/BlokadaKopii.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/Komunikaty.h"
#include "shared/modZmiene.h"

bool UruchomTramel(BlokadaKopii& blokada) {
    if (!blokada.zajmij()) {
        MsgBox(QString::fromUtf8(
            "Aplikacja Tramel jest aktywna - próba ponownego zainstalowania tego programu !"));
        return false;
    }
    // Read at each write, so that a data or Kolmar folder changed in any window counts from then on.
    UstawFolderyZapisu([] {
        const StanWspolny& z = Zm();
        QStringList foldery{z.SciezkaDanych};
        if (!z.SciezkaKolmarDane.trimmed().isEmpty()) foldery.append(z.SciezkaKolmarDane);
        return foldery;
    });
    RejestrOkien::Pokaz<frmPrzelewA>();
    return true;
}
