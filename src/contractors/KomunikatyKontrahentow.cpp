#include "contractors/KomunikatyKontrahentow.h"

#include "contractors/PlikKontrahentow.h"
#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/ProceduryPlikowe.h"

#include <QDir>

void ZglosBladOdczytuRejestru(const OdczytRekordow& odczyt, const QString& sciezka, int krok) {
    const QString plik = QDir::toNativeSeparators(sciezka);
    if (odczyt.blad == NrBledu::BrakPliku || odczyt.blad == NrBledu::BrakSciezki) {
        MsgBox(QStringLiteral("Brak zbioru !\n") + plik, Ikona::Krytyczna, Przyciski::OK,
               QStringLiteral("Błąd"));
        return;
    }
    const BladPliku b = BladOdczytu(odczyt, sciezka);
    MsgBox(TrescUszkodzenia(b).value_or(BladWLinii(b.numer(), krok) + QLatin1Char('\n') +
                                        (b.opis().isEmpty() ? plik : b.opis())),
           Ikona::Krytyczna);
}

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
