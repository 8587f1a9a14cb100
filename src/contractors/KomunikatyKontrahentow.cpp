#include "contractors/KomunikatyKontrahentow.h"

#include "contractors/KonwersjaKontrahentow.h"
#include "contractors/PlikKontrahentow.h"
#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/PlikDanych.h"
#include "shared/ProceduryPlikowe.h"

#include <QDir>

namespace {
bool Brak(int numer) {
    return numer == NrBledu::BrakPliku || numer == NrBledu::BrakSciezki;
}

// The file and what to do; the step, then the path, only where the program cannot explain the failure.
QString TrescZeSciezka(const BladPliku& b, int krok) {
    if (const std::optional<QString> opis = OpisBleduPliku(b)) return *opis;
    return BladWLinii(b.numer(), krok) + QLatin1Char('\n') +
           (b.opis().isEmpty() ? QDir::toNativeSeparators(b.sciezka()) : b.opis());
}
} // namespace

void ZglosBladOdczytuRejestru(const OdczytRekordow& odczyt, const QString& sciezka, int krok) {
    if (Brak(odczyt.blad)) {
        MsgBox(QStringLiteral("Brak zbioru !\n") + QDir::toNativeSeparators(sciezka), Ikona::Krytyczna,
               Przyciski::OK, QStringLiteral("Błąd"));
        return;
    }
    MsgBox(TrescZeSciezka(BladOdczytu(odczyt, sciezka), krok), Ikona::Krytyczna);
}

void ZglosUcietaListe(const OdczytRekordow& odczyt, const QString& sciezka) {
    if (odczyt.blad == 0 || Brak(odczyt.blad)) return;
    // A register of the old layout reads as a cut one, yet it wants converting, not mending.
    try {
        if (RozpoznajUklad(CzytajPlik(sciezka)) == UkladRejestru::Stary) {
            MsgBox(QStringLiteral(
                       "Zbiór kontrahentów %1 jest w starym układzie rekordów - zamień go przyciskiem "
                       "\"Dodaj kontrahentow z Kolmar\".")
                       .arg(QDir::toNativeSeparators(sciezka)),
                   Ikona::Krytyczna);
            return;
        }
    } catch (const BladPliku&) {
        // Gone since the reading: the damage below is what the list shows.
    }
    constexpr int KrokOdczytu = 2;
    MsgBox(QStringLiteral("Lista pokazuje tylko kontrahentów zapisanych w zbiorze przed jego uszkodzeniem "
                          "(%1).\n")
                   .arg(odczyt.rekordy.size()) +
               TrescZeSciezka(BladOdczytu(odczyt, sciezka), KrokOdczytu),
           Ikona::Krytyczna);
}

void ZglosBladRejestru(const BladPliku& blad, int krok) {
    if (const std::optional<QString> uszkodzenie = TrescUszkodzenia(blad)) {
        MsgBox(*uszkodzenie, Ikona::Krytyczna);
        return;
    }
    if (blad.numer() == NrBledu::BrakPliku) {
        KomunikatBledu(blad.numer());
        return;
    }
    MsgBox(OpisBleduPliku(blad).value_or(BladWLinii(blad.numer(), krok)), Ikona::Krytyczna);
}

bool ZapisZeZgloszeniem(const std::function<void()>& zapis,
                        const std::function<void(const BladPliku& blad)>& zglosBlad) {
    try {
        zapis();
        return true;
    } catch (const BladZnakuKontrahenta& b) {
        MsgBox(b.komunikat(), Ikona::Wykrzyknik);
    } catch (const BladPliku& b) {
        zglosBlad(b);
    }
    return false;
}
