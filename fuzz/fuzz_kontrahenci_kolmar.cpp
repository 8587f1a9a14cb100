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

    const OdczytRekordow znowu =
        RozbierzRekordy(ZlozRekordy(odczyt.rekordy, Uklad::RekordWLinii), ElementowKontrahentaKolmar);
    WYMAGAJ(znowu.blad == 0);
    WYMAGAJ(znowu.rekordy.size() == odczyt.rekordy.size());
    for (qsizetype r = 0; r < odczyt.rekordy.size(); ++r) {
        for (int i = 0; i < ElementowKontrahentaKolmar; ++i) {
            const Element& przed = odczyt.rekordy[r][i];
            const Element& po = znowu.rekordy[r][i];
            if (przed.rodzaj() == RodzajElementu::Pusty)
                WYMAGAJ(po.tekst().isEmpty());
            else
                WYMAGAJ(po.rodzaj() == przed.rodzaj());
            if (przed.rodzaj() == RodzajElementu::Tekst) WYMAGAJ(po.tekst() == JakZapisany(przed.tekst()));
        }
    }
    return 0;
}
