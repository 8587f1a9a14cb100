#pragma once

// The package shown as it was first built, from the records the record reader keeps, each cell made from its
// item's decoded text: the walk over the file's bytes must show the same rows, the same longest texts, sum,
// state and message. Shared by the view's test and the package fuzz target.

#include "shared/Kwota.h"
#include "transfers/PlikPaczki.h"
#include "transfers/PokazanaPaczka.h"

#include <QList>
#include <QStringList>

struct WidokWzorcowy {
    QList<QStringList> wiersze;
    qint64 splacono = 0;
    bool zamknieta = false;
    std::optional<Komunikat> komunikat; // of a damaged file

    // The first row's text among those of the column with the most characters; "" without rows.
    QString najdluzszy(int kolumna) const {
        QString wynik;
        for (const QStringList& w : wiersze)
            if (w.value(kolumna).size() > wynik.size()) wynik = w.value(kolumna);
        return wynik;
    }
};

inline WidokWzorcowy WidokPoRekordach(const OdczytRekordow& odczyt, const QString& sciezka, bool zEksportu) {
    WidokWzorcowy widok;
    const int kolumnaReszty = KolumnaPolaPaczki(PaczkaKwDoSplaty);
    for (qsizetype w = 0; w < odczyt.rekordy.size(); ++w) {
        const RekordPaczki& r = odczyt.rekordy[w];
        QStringList wiersz = WierszSiatkiPaczki(TekstyRekordu(r), int(w) + 1);
        const qint64 splacono = CzytajGrosze(r[PaczkaSplacono].tekst()).value_or(0);
        if (!zEksportu) {
            const qint64 reszta = CzytajGrosze(r[PaczkaKwotaB].tekst()).value_or(0) - splacono;
            wiersz[kolumnaReszty] = reszta == 0 ? QStringLiteral("0") : KwotaNajkrotsza(reszta);
        }
        widok.wiersze.append(wiersz);
        widok.splacono = DodajGrosze(widok.splacono, splacono);
        widok.zamknieta = widok.zamknieta || r[PaczkaStatus].tekst().trimmed() == QLatin1String("Zamknieta");
    }
    if (odczyt.blad != 0)
        widok.komunikat = KomunikatBleduPaczki(BladOdczytu(odczyt.blad, odczyt.liniaBledu, sciezka), 60);
    return widok;
}
