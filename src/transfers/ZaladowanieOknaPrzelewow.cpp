#include "transfers/ZaladowanieOknaPrzelewow.h"

#include "contractors/PlikKontrahentow.h"
#include "shared/BladPliku.h"
#include "shared/DataDzis.h"
#include "shared/PlikInstalki.h"
#include "shared/PlikMojejFirmy.h"
#include "shared/RodzajeDrukarek.h"
#include "shared/Sciezki.h"
#include "shared/modZmiene.h"
#include "transfers/FolderDoECorponet.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/RodzajePrzelewow.h"
#include "transfers/SciezkaPlikuPaczki.h"

ZaladowanieOknaPrzelewow ZaladowanieOknaPrzelewow::Wykonaj() {
    StanWspolny& z = Zm();
    ZaladowanieOknaPrzelewow w;
    const auto stop = [&w](Koniec koniec, int blad) {
        w.koniec = koniec;
        w.blad = blad;
        return w;
    };

    // 1-3. The listed month is the month of today; the caption names the current company.
    z.TrybKarty = 0;
    w.dzis = DataDzis();
    w.tytul = QStringLiteral("Przelew z ") + z.SkrotFirmy + QStringLiteral(" Nr konta ") + z.KontoFirmy +
              QStringLiteral(" Data przelewu ") + z.DataDzis;

    // 4-5. The company's own record is read again, as the own-company window may have changed it; the
    // file's other records never replace the current company.
    z.PlikMojaFirma = Sciezka(z.SciezkaDanych, NazwaPlikuMojejFirmy);
    const OdczytFirm firmy = CzytajFirmy(z.PlikMojaFirma);
    if (firmy.blad != 0) return stop(Koniec::BladFirm, firmy.blad);
    w.nrFirmy = z.NrFirmy;
    w.nip = z.NipPesel;
    w.konto1 = z.KontoFirmy1;
    w.konto2 = z.KontoFirmy2;
    w.konto4 = z.KontoFirmy4;
    if (const qsizetype biezaca = ZnajdzFirmePoNumerze(firmy.firmy, z.NrFirmy); biezaca >= 0) {
        const RekordMojejFirmy& f = firmy.firmy[biezaca];
        w.nip = f[FirmaNipPesel];
        w.konto1 = f[FirmaKonto1];
        w.konto2 = f[FirmaKonto2];
        w.konto4 = f[FirmaKonto4];
    }

    // 6-10.
    z.DataRMD = w.dzis.toString(QStringLiteral("yyyyMMdd"));
    w.folderDoECorponet = FolderDoECorponet(z.SciezkaDanych);
    w.folderPaczek = FolderPaczek(z.SciezkaDanych);
    w.sciezkaKolmar = z.SciezkaKolmar;
    w.dataPrzelewu = z.DataPrzelewu;

    // 11-16. Print settings; without the print weight and setting no package list is shown.
    const OdczytInstalki instalka = CzytajInstalke(Sciezka(z.SciezkaDanych, NazwaPlikuInstalki));
    if (instalka.stan != StanInstalki::Odczytany)
        return stop(Koniec::BrakUstawien, instalka.blad ? instalka.blad : NrBledu::BrakPliku);
    UstawInstalke(instalka.rekord);
    z.RodzajDrukarki = LiteraDrukarki(z.RodzajDrukarki);
    w.gruby = z.TrybDruku == QLatin1String("2");
    z.DrukGruby = w.gruby ? QStringLiteral("G") : QString();
    z.SciezkaKontrahentow = Sciezka(z.SciezkaDanych, NazwaPlikuKontrahentow);
    w.nazwaDrukarki = NazwaDrukarki(z.RodzajDrukarki);
    if (z.TrybDruku.isEmpty() || z.UstawienieDruku.isEmpty()) return stop(Koniec::PusteUstawienia, 0);

    // 17. An ordinary transfer to start with.
    z.RodzajPrzelewu = KodRodzaju::Zwykly;

    // 18-21. The month's packages; a missing numbering table is created.
    const int rok = w.dzis.year();
    w.plikNumeracji = SciezkaNumeracji(z.SciezkaDanych, rok);
    w.lista = CzytajListePaczek(z.SciezkaDanych, rok, w.dzis.month(), true);
    if (w.lista.blad != 0) return stop(Koniec::BladNumeracji, w.lista.blad);
    if (!w.lista.paczki.isEmpty()) z.SciezkaPaczki = w.lista.paczki.last().sciezka;

    // 22. The files sent to the bank; the folder is made on the first opening.
    try {
        w.utworzonoFolderDoECorponet = UtworzFolderDoECorponet(z.SciezkaDanych);
    } catch (const BladPliku& b) {
        return stop(Koniec::BladFolderu, b.numer());
    }
    return w;
}
