#include "contractors/KomunikatyKontrahentow.h"

#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/ProceduryPlikowe.h"

void ZglosBladRejestru(int numer, int krok) {
    if (numer == NrBledu::BrakPliku) {
        KomunikatBledu(numer);
        return;
    }
    MsgBox(QStringLiteral("Błąd nr %1 w linii %2").arg(numer).arg(krok), Ikona::Krytyczna);
}
