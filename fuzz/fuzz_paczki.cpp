// A package file and the month's list over it: the list never fails on a damaged file, counts only complete
// records, and its month total is the sum of its packages.
#include "Wspolne.h"
#include "shared/Kwota.h"
#include "transfers/ListaPaczek.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>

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
    (void)KomorkiListyPaczek(p, 1, false);
    return 0;
}
