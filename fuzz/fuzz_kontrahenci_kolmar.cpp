// Kolmar's contractor file: the reader never fails on any file, every record it delivers has the file's 29
// items, the complete records are the file's first bytes as they stand and the whole file is written back
// byte for byte; what the writer makes of those records (as the merge into the register writes them) reads
// back as the same records.
#include "Wspolne.h"
#include "kolmar/PlikKontrahentowKolmar.h"
#include "shared/BladPliku.h"
#include "shared/ZapisSekwencyjny.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray plik = Bajty(dane, rozmiar);
    const QString sciezka = ZapiszRoboczy(QStringLiteral("kontrah.dta"), plik);

    const OdczytRekordow odczyt = CzytajKontrahentowKolmar(sciezka);
    WYMAGAJ(odczyt.blad == 0 || odczyt.blad == NrBledu::KoniecPliku);
    WYMAGAJ((odczyt.blad == 0) == (odczyt.reszta.isEmpty() && !odczyt.ucietyTekst));
    QByteArray pelne;
    for (const Rekord& r : odczyt.rekordy) {
        WYMAGAJ(r.size() == ElementowKontrahentaKolmar);
        for (const Element& e : r)
            pelne += e.bajty() + e.separator();
    }
    WYMAGAJ(plik.startsWith(pelne));
    WYMAGAJ(ZlozSurowo(odczyt) == plik);

    SprawdzZapisRekordow(odczyt, ElementowKontrahentaKolmar, Uklad::RekordWLinii);
    return 0;
}
