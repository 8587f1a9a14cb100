#include "shared/DaneWlasneDoDruku.h"

#include "shared/BladPliku.h"
#include "shared/PlikMojejFirmy.h"
#include "shared/Sciezki.h"
#include "shared/modZmiene.h"

DaneWlasne DaneWlasneDoDruku() {
    const StanWspolny& z = Zm();
    const QString plik = Sciezka(z.SciezkaDanych, NazwaPlikuMojejFirmy);
    const OdczytFirm odczyt = CzytajFirmy(plik);
    const qsizetype nr = ZnajdzFirmePoNumerze(odczyt.firmy, z.NrFirmy);
    if (nr >= 0) {
        const RekordMojejFirmy& f = odczyt.firmy[nr];
        return {f[FirmaNazwa1], f[FirmaNazwa2], f[FirmaKod], f[FirmaAdres], f[FirmaUlica], f[FirmaNumerDomu]};
    }
    // A cut last record may be the current one: only a file that gave nothing usable is an error.
    if (odczyt.blad != 0 && odczyt.blad != NrBledu::KoniecPliku) throw BladPliku(odczyt.blad, plik);
    return {z.NazwaFirmy1, z.NazwaFirmy2, QString(), z.MiejscowoscFirmy, z.UlicaFirmy, z.NumerDomuFirmy};
}
