#include "contractors/KomunikatyKontrahentow.h"

#include "contractors/PlikKontrahentow.h"
#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/ProceduryPlikowe.h"

void ZglosBladRejestru(int numer, int krok) {
    if (numer == NrBledu::BrakPliku) {
        KomunikatBledu(numer);
        return;
    }
    MsgBox(BladWLinii(numer, krok), Ikona::Krytyczna);
}

bool ZapisZeZgloszeniem(const std::function<void()>& zapis, const std::function<void(int numer)>& zglosBlad) {
    try {
        zapis();
        return true;
    } catch (const BladZnakuKontrahenta& b) {
        MsgBox(b.komunikat(), Ikona::Wykrzyknik);
    } catch (const BladPliku& b) {
        zglosBlad(b.numer());
    }
    return false;
}
