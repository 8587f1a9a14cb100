// A package file and the month's list over it: the list never fails on a damaged file, counts only complete
// records, shows the last one's texts as the record reader reads them, and its month total is the sum of
// its packages. The package shown in the contents grid, which walks the file's bytes without making items,
// makes each cell, each column's longest text, its total, its state and its message as the records' decoded
// texts give them, also after a row is edited or deleted.
#include "../tests/support/WidokPoRekordach.h"
#include "Wspolne.h"
#include "shared/Kwota.h"
#include "transfers/ListaPaczek.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikPaczki.h"
#include "transfers/PokazanaPaczka.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <algorithm>
#include <optional>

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

    // The view walks the bytes without making items; the records' decoded texts give the same, and an edit
    // or a deletion in the grid leaves the longest texts those of the rows as they then stand.
    QList<int> kolumny;
    for (int k = 0; k < KolumnSiatkiPaczki; ++k)
        kolumny.append(k);
    for (bool zEksportu : {false, true}) {
        WidokPaczki widok = CzytajWidokPaczki(sciezka, {2020, 7, 1}, zEksportu);
        WidokWzorcowy wzor = WidokPoRekordach(odczyt, sciezka, zEksportu);
        WYMAGAJ(widok.wiersze.size() == odczyt.rekordy.size());
        WYMAGAJ(widok.splacono == splacono && wzor.splacono == splacono);
        WYMAGAJ(odczyt.rekordy.isEmpty() || (widok.paczka->status == StatusPaczki::Zamknieta) == zamknieta);
        WYMAGAJ(widok.komunikat.has_value() == wzor.komunikat.has_value());
        WYMAGAJ(!widok.komunikat || widok.komunikat->tresc == wzor.komunikat->tresc);
        for (qsizetype w = 0; w < odczyt.rekordy.size(); ++w)
            WYMAGAJ(widok.wiersze[w] == wzor.wiersze[w]);
        // The window keeps a copy of the rows, with the row last cut, after the view it came from is gone.
        std::optional<WierszePaczki> kopia;
        {
            const WidokPaczki inny = CzytajWidokPaczki(sciezka, {2020, 7, 1}, zEksportu);
            (void)inny.wiersze.tekst(inny.wiersze.size() - 1, 1);
            kopia = inny.wiersze;
        }
        for (qsizetype w = odczyt.rekordy.size() - 1; w >= 0; --w)
            WYMAGAJ((*kopia)[w] == wzor.wiersze[w]);
        const auto sprawdzNajdluzsze = [&] {
            const QStringList znalezione = widok.wiersze.najdluzsze(kolumny);
            for (int k = 0; k < KolumnSiatkiPaczki; ++k)
                WYMAGAJ(znalezione[k] == wzor.najdluzszy(k));
        };
        sprawdzNajdluzsze();
        if (wzor.wiersze.size() >= 2) {
            // The row holding a column's longest text becomes short, another row goes.
            const int k = dane[0] % KolumnSiatkiPaczki;
            qsizetype zmieniany = 0;
            while (wzor.wiersze[zmieniany][k].size() < wzor.najdluzszy(k).size())
                ++zmieniany;
            QStringList krotki(KolumnSiatkiPaczki);
            widok.wiersze.zamien(zmieniany, krotki);
            wzor.wiersze[zmieniany] = krotki;
            sprawdzNajdluzsze();
            widok.wiersze.usun(wzor.wiersze.size() - 1);
            wzor.wiersze.removeLast();
            sprawdzNajdluzsze();
            for (qsizetype w = 0; w < wzor.wiersze.size(); ++w)
                WYMAGAJ(widok.wiersze[w] == wzor.wiersze[w]);
        }
    }
    return 0;
}
