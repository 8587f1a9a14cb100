// A package file and the month's list over it: the list never fails on a damaged file, counts only complete
// records, shows the last one's texts as the record reader reads them, and its month total is the sum of
// its packages. The package shown in the contents grid makes each cell, its total and its state as the
// records' decoded texts give them.
#include "Wspolne.h"
#include "shared/Kwota.h"
#include "transfers/ListaPaczek.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikPaczki.h"
#include "transfers/PokazanaPaczka.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <algorithm>
#include <array>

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

    const int kolumnaReszty = KolumnaPolaPaczki(PaczkaKwDoSplaty);
    for (bool zEksportu : {false, true}) {
        const WidokPaczki widok = CzytajWidokPaczki(sciezka, {2020, 7, 1}, zEksportu);
        WYMAGAJ(widok.wiersze.size() == odczyt.rekordy.size());
        WYMAGAJ(widok.splacono == splacono);
        WYMAGAJ(odczyt.rekordy.isEmpty() || (widok.paczka->status == StatusPaczki::Zamknieta) == zamknieta);
        std::array<qsizetype, KolumnSiatkiPaczki> najdluzsze{};
        for (qsizetype w = 0; w < odczyt.rekordy.size(); ++w) {
            const RekordPaczki& r = odczyt.rekordy[w];
            QStringList oczekiwany = WierszSiatkiPaczki(TekstyRekordu(r), int(w) + 1);
            if (!zEksportu) {
                const qint64 reszta = CzytajGrosze(r[PaczkaKwotaB].tekst()).value_or(0) -
                                      CzytajGrosze(r[PaczkaSplacono].tekst()).value_or(0);
                oczekiwany[kolumnaReszty] = reszta == 0 ? QStringLiteral("0") : KwotaNajkrotsza(reszta);
            }
            WYMAGAJ(widok.wiersze[w] == oczekiwany);
            for (int k = 0; k < KolumnSiatkiPaczki; ++k)
                najdluzsze[size_t(k)] = std::max(najdluzsze[size_t(k)], oczekiwany[k].size());
        }
        QList<int> kolumny;
        for (int k = 0; k < KolumnSiatkiPaczki; ++k)
            kolumny.append(k);
        const QStringList znalezione = widok.wiersze.najdluzsze(kolumny);
        for (int k = 0; k < KolumnSiatkiPaczki; ++k)
            WYMAGAJ(znalezione[k].size() == najdluzsze[size_t(k)]);
    }
    return 0;
}
