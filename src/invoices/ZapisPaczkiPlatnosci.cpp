#include "invoices/ZapisPaczkiPlatnosci.h"

#include "invoices/NumerNowejPaczki.h"
#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/RodzajePrzelewow.h"
#include "transfers/SciezkaPlikuPaczki.h"
#include "transfers/StatusPaczki.h"
#include "transfers/ZapisyPaczek.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Steps of the operation, named in its failure messages.
constexpr int KrokOtwarciaNumeracji = 12;
constexpr int KrokOdczytuNumeracji = 14;
constexpr int KrokNumeru = 15;
constexpr int KrokFolderu = 50;
constexpr int KrokRekordow = 51;
constexpr int KrokNumeracji = 76;

Komunikat blad(int numer, int krok, const QString& opis = {}) {
    QString tresc = QStringLiteral(" Błąd nr %1 w Linii %2").arg(numer).arg(krok);
    if (!opis.isEmpty()) tresc += QLatin1Char('\n') + opis;
    return {tresc};
}

Komunikat juzIstnieje(const QString& sciezka) {
    return {QStringLiteral(" Ten numer paczki ") + QDir::toNativeSeparators(sciezka) +
                QStringLiteral(" juz istnieje w systemie "),
            Ikona::Krytyczna};
}
} // namespace

QList<RekordPaczki> ZapisPaczkiPlatnosci::Rekordy(const QList<TekstyRekorduPaczki>& przelewy, int numer) {
    QList<RekordPaczki> rekordy;
    for (qsizetype i = 0; i < przelewy.size(); ++i) {
        TekstyRekorduPaczki t = przelewy[i];
        t[PaczkaNrPaczki] = NumerPaczkiNN(numer);
        t[PaczkaNrPrzel] = QString::number(i + 1);
        t[PaczkaStatus] = TekstStatusu(StatusPaczki::Otwarta);
        t[PaczkaTypZlec] = KodTransakcji(RodzajPlatnosciFakturowej);
        t[PaczkaTypDok] = KlasyfikacjaPrzelewu(RodzajPlatnosciFakturowej);
        rekordy.append(RekordZTekstow(t));
    }
    return rekordy;
}

ZapisPaczkiPlatnosci::Przygotowanie ZapisPaczkiPlatnosci::przygotuj(qsizetype przelewow) const {
    Przygotowanie p;
    if (przelewow == 0) {
        p.odmowa = Komunikat{PaczkaBezPrzelewow, Ikona::Krytyczna, Przyciski::OK,
                             QStringLiteral("zastanów sie co chcesz zobić !!")};
        return p;
    }
    const NumerNowejPaczki numer = UstalNumerNowejPaczki(folder_, dzis_, true);
    if (!numer.przyjety()) {
        const int krok = numer.blad == NrBledu::KoniecPliku    ? KrokOdczytuNumeracji
                         : numer.blad == NrBledu::NiezgodnyTyp ? KrokNumeru
                                                               : KrokOtwarciaNumeracji;
        p.odmowa = numer.opis.isEmpty() ? blad(numer.blad, krok) : Komunikat{numer.opis, Ikona::Krytyczna};
        return p;
    }
    p.numer = numer.numer;
    p.sciezka = *SciezkaPlikuPaczki(folder_, dzis_.year(), dzis_.month(), p.numer);
    if (QFileInfo::exists(p.sciezka)) p.odmowa = juzIstnieje(p.sciezka);
    return p;
}

std::optional<Komunikat> ZapisPaczkiPlatnosci::zapisz(const Przygotowanie& p,
                                                      const QList<TekstyRekorduPaczki>& przelewy) const {
    if (p.odmowa || p.sciezka.isEmpty()) return p.odmowa;
    ZapisyPaczek& zapisy = BiezaceZapisyPaczek();
    // The temporary name of the package: "PaczkaT" and the package's own yyyymm_NN.
    const QString tymczasowa =
        Sciezka(FolderPaczek(folder_), QStringLiteral("PaczkaT") + QFileInfo(p.sciezka).fileName().mid(6));
    try {
        UtworzFolder(FolderPaczek(folder_));
    } catch (const BladPliku& b) {
        return blad(b.numer(), KrokFolderu, b.opis());
    }
    try {
        zapisy.zapisz(tymczasowa, ZlozRekordy(Rekordy(przelewy, p.numer), Uklad::RekordWLinii));
        PrzeniesBezZastepowania(tymczasowa, p.sciezka);
    } catch (const BladPliku& b) {
        QFile::remove(tymczasowa);
        if (b.numer() == NrBledu::PlikJuzIstnieje) return juzIstnieje(p.sciezka);
        return blad(b.numer(), KrokRekordow, b.opis());
    }
    try {
        const int n = int(przelewy.size());
        zapisy.zmienNumeracje(SciezkaNumeracji(folder_, dzis_.year()), dzis_.month(),
                              [&](LiniaNumeracji l) { return LiniaPoZapisiePaczki(l, p.numer, n); });
    } catch (const BladPliku& b) {
        // A package the table does not name would be found by no one and block its number.
        QFile::remove(p.sciezka);
        return blad(b.numer(), KrokNumeracji, b.opis());
    }
    return std::nullopt;
}
