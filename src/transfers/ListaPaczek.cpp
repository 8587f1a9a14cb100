#include "transfers/ListaPaczek.h"

#include "shared/BladPliku.h"
#include "shared/Kodowanie.h"
#include "shared/Kwota.h"
#include "shared/LiniePliku.h"
#include "shared/PlikDanych.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QFileInfo>
#include <climits>

const std::array<KolumnaListyPaczek, 10> KolumnyListyPaczek = {{
    {"Nrkol", 500},
    {"Nazwa Paczki", 3700},
    {"TerminSplaty", 900},
    {"KwotaNetto", 900},
    {"KwotaVat", 800},
    {"KwotaBrutto", 900},
    {"Spłacono", 900},
    {"DataSplaty", 1000},
    {"StatusP", 900},
    {"ilPrzel", 400},
}};

PaczkaNaLiscie CzytajPaczkeNaListe(const QString& sciezka, int numer) {
    PaczkaNaLiscie p;
    p.numer = numer;
    p.sciezka = sciezka;
    QByteArray dane;
    try {
        dane = CzytajPlik(sciezka);
    } catch (const BladPliku& b) {
        p.brak = b.numer() == NrBledu::BrakPliku || b.numer() == NrBledu::BrakSciezki;
        p.blad = p.brak ? 0 : b.numer();
        return p;
    }
    // The records are summed as they are cut, from their bytes, and none is kept: a month's list sums a
    // few hundred thousand amounts and shows none of them, and a list of every item of each package cost
    // more in the heap's paging than in the reading.
    const auto grosze = [](const WidokElementu& e) { return CzytajGrosze1250(e.bajty).value_or(0); };
    bool zamknieta = false;
    QByteArrayView termin, dataSplaty, nrPrzelewu;
    const PrzejscieRekordow przejscie = PrzejdzRekordy(dane, ElementowPaczki, [&](const WidokElementu* e) {
        p.netto = DodajGrosze(p.netto, grosze(e[PaczkaKwotaN]));
        p.vat = DodajGrosze(p.vat, grosze(e[PaczkaVat]));
        p.brutto = DodajGrosze(p.brutto, grosze(e[PaczkaKwotaB]));
        p.splacono = DodajGrosze(p.splacono, grosze(e[PaczkaSplacono]));
        zamknieta = zamknieta || StatusZamkniety1250(e[PaczkaStatus].bajty);
        termin = e[PaczkaTerminSplaty].bajty;
        dataSplaty = e[PaczkaDataSplaty].bajty;
        nrPrzelewu = e[PaczkaNrPrzel].bajty;
    });
    p.blad = przejscie.blad;
    p.liniaBledu = przejscie.liniaBledu;
    p.przelewow = int(przejscie.rekordow);
    p.status = StanPaczki(przejscie.rekordow, zamknieta);
    p.terminSplaty = Dekoduj1250(termin);
    p.dataSplaty = Dekoduj1250(dataSplaty);
    p.nrOstatniegoPrzelewu = Dekoduj1250(nrPrzelewu);
    return p;
}

ListaPaczek CzytajListePaczek(const QString& folderDanych, int rok, int miesiac, bool utworzNumeracje) {
    ListaPaczek lista;
    const QString plikNumeracji = SciezkaNumeracji(folderDanych, rok);
    const OdczytNumeracji numeracja = utworzNumeracje
                                          ? CzytajLubUtworzNumeracje(plikNumeracji, TypNumeracji::Ciagla)
                                          : CzytajNumeracje(plikNumeracji);
    lista.blad = numeracja.blad;
    if (lista.blad != 0) return lista; // a damaged table would name other months' packages
    const std::optional<LiniaNumeracji> linia = LiniaMiesiaca(numeracja.linie, miesiac);
    // Past 99 the names would repeat earlier packages, so they are not listed twice.
    const int ostatnia = linia ? qMin(linia->koniecPacz, NajwiekszyNumerPaczki) : 0;
    for (int numer = 1; numer <= ostatnia; ++numer) {
        const std::optional<QString> sciezka = SciezkaPlikuPaczki(folderDanych, rok, miesiac, numer);
        if (!sciezka) break;
        PaczkaNaLiscie p = CzytajPaczkeNaListe(*sciezka, numer);
        lista.bruttoMiesiaca = DodajGrosze(lista.bruttoMiesiaca, p.brutto);
        lista.przelewowMiesiaca = int(qMin<qint64>(qint64(lista.przelewowMiesiaca) + p.przelewow, INT_MAX));
        if (p.przelewow > 0) lista.statusOstatniej = p.status;
        lista.paczki.append(std::move(p));
    }
    return lista;
}

QStringList KomorkiListyPaczek(const PaczkaNaLiscie& p, int wiersz, bool przebudowa) {
    const QString numer = QString::number(przebudowa ? wiersz : p.numer);
    if (p.brak) {
        const QString zero = QStringLiteral("0");
        return {numer, p.sciezka, QStringLiteral("brak"), zero,      zero,
                zero,  zero,      QStringLiteral("Brak"), QString(), zero};
    }
    return {numer,
            p.sciezka,
            p.terminSplaty,
            KwotaNajkrotsza(p.netto),
            KwotaNajkrotsza(p.vat),
            KwotaNajkrotsza(p.brutto),
            KwotaNajkrotsza(p.splacono),
            p.dataSplaty,
            p.przelewow > 0 ? TekstStatusu(p.status) : QString(),
            przebudowa ? p.nrOstatniegoPrzelewu : QString::number(p.przelewow)};
}

QString OpisUszkodzonychPaczek(const ListaPaczek& lista) {
    QStringList opisy;
    for (const PaczkaNaLiscie& p : lista.paczki) {
        if (p.blad == 0) continue;
        if (p.liniaBledu > 0)
            opisy << QStringLiteral("Suma paczki obejmuje tylko jej pełne rekordy: ") +
                         OpisDoPoprawy({p.sciezka, p.liniaBledu, p.blad});
        else
            opisy << QStringLiteral("Plik %1 (błąd nr %2): suma paczki obejmuje tylko jej pełne rekordy.")
                         .arg(p.sciezka)
                         .arg(p.blad);
    }
    return opisy.join(QLatin1Char('\n'));
}
