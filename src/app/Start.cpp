#include "app/Start.h"

#include "app/frmPrzelewA.h"
#include "shared/BlokadaKopii.h"
#include "shared/Komunikaty.h"

bool UruchomTramel(BlokadaKopii& blokada) {
    if (!blokada.zajmij()) {
        MsgBox(QString::fromUtf8(
            "Aplikacja Tramel jest aktywna - próba ponownego zainstalowania tego programu !"));
        return false;
    }
    RejestrOkien::Pokaz<frmPrzelewA>();
    return true;
}
