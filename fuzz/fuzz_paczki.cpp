// A package file and the month's list over it: the list never fails on a damaged file, counts only complete
// records, shows the last one's texts as the record reader reads them, and its month total is the sum of
// its packages.
#include "Wspolne.h"
#include "shared/Kwota.h"
#include "transfers/ListaPaczek.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QString folder = FolderRoboczy();
    static const bool przygotowany = [&] {
        QDir(folder).mkpath(QStringLiteral("Paczki"));
        QList<LiniaNumeracji> linie = NowaNumeracja(TypNumeracji::Ciagla);
        linie[6] = {7, 1, 1, 1, 1, QStringLiteral("c")};
        ZapiszNumeracje(SciezkaNumeracji(folder, 2020), linie);
        return true;
    }();
    (void)przygotowany;
    const QString sciezka = *SciezkaPlikuPaczki(folder, 2020, 7, 1);
    ZapiszRoboczy(QDir(folder).relativeFilePath(sciezka), Bajty(dane, rozmiar));

    const ListaPaczek lista = CzytajListePaczek(folder, 2020, 7, false);
    WYMAGAJ(lista.blad == 0);
    WYMAGAJ(lista.paczki.size() == 1);
    const PaczkaNaLiscie& p = lista.paczki.first();
    WYMAGAJ(lista.bruttoMiesiaca == p.brutto);
    const OdczytRekordow odczyt = CzytajPaczke(sciezka);
    WYMAGAJ(p.przelewow == odczyt.rekordy.size());
    WYMAGAJ(p.blad == odczyt.blad);
    if (!odczyt.rekordy.isEmpty()) {
        const RekordPaczki& ostatni = odczyt.rekordy.last();
        WYMAGAJ(p.terminSplaty == ostatni[PaczkaTerminSplaty].tekst());
        WYMAGAJ(p.dataSplaty == ostatni[PaczkaDataSplaty].tekst());
        WYMAGAJ(p.nrOstatniegoPrzelewu == ostatni[PaczkaNrPrzel].tekst());
    }
    // The list reads amounts and the state from the items' bytes; the records' decoded texts give the same.
    qint64 netto = 0, vat = 0, brutto = 0, splacono = 0;
    for (const RekordPaczki& r : odczyt.rekordy) {
        netto = DodajGrosze(netto, CzytajGrosze(r[PaczkaKwotaN].tekst()).value_or(0));
        vat = DodajGrosze(vat, CzytajGrosze(r[PaczkaVat].tekst()).value_or(0));
        brutto = DodajGrosze(brutto, CzytajGrosze(r[PaczkaKwotaB].tekst()).value_or(0));
        splacono = DodajGrosze(splacono, CzytajGrosze(r[PaczkaSplacono].tekst()).value_or(0));
    }
    WYMAGAJ(p.netto == netto && p.vat == vat && p.brutto == brutto && p.splacono == splacono);
    const bool zamknieta =
        std::any_of(odczyt.rekordy.begin(), odczyt.rekordy.end(), [](const RekordPaczki& r) {
            return r[PaczkaStatus].tekst().trimmed() == QLatin1String("Zamknieta");
        });
    WYMAGAJ(p.przelewow == 0 || (p.status == StatusPaczki::Zamknieta) == zamknieta);
    (void)KomorkiListyPaczek(p, 1, false);
    return 0;
}
