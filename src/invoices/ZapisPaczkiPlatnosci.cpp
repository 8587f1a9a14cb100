#include "invoices/ZapisPaczkiPlatnosci.h"

#include "invoices/NumerNowejPaczki.h"
#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/Sciezki.h"
#include "shared/DokonczenieOperacji.h"
#include "shared/OperacjaNaPlikach.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/RodzajePrzelewow.h"
#include "transfers/SciezkaPlikuPaczki.h"
#include "transfers/StatusPaczki.h"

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

// A failure told by its file and what to do; the step's number only where the program cannot explain it.
Komunikat blad(const BladPliku& b, int krok) {
    if (const std::optional<QString> opis = OpisBleduPliku(b)) return {*opis, Ikona::Krytyczna};
    QString tresc = QStringLiteral(" Błąd nr %1 w Linii %2").arg(b.numer()).arg(krok);
    if (!b.opis().isEmpty()) tresc += QLatin1Char('\n') + b.opis();
    return {tresc};
}

// After the box that said why the folder cannot be taken now.
Komunikat niezapisana() {
    return {QStringLiteral("Paczka nie została zapisana."), Ikona::Krytyczna};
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
    // A save a crash interrupted is finished first: it may have taken this very number.
    if (!ZacznijOperacje(folder_)) {
        p.odmowa = niezapisana();
        return p;
    }
    const NumerNowejPaczki numer = UstalNumerNowejPaczki(folder_, dzis_, true);
    if (!numer.przyjety()) {
        const int krok = numer.blad == NrBledu::KoniecPliku    ? KrokOdczytuNumeracji
                         : numer.blad == NrBledu::NiezgodnyTyp ? KrokNumeru
                                                               : KrokOtwarciaNumeracji;
        p.odmowa = numer.opis.isEmpty() ? blad(BladPliku(numer.blad, SciezkaNumeracji(folder_, dzis_.year())), krok)
                                        : Komunikat{numer.opis, Ikona::Krytyczna};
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
    // The folder is held from here to the end; an operation interrupted since the question comes first.
    const std::optional<BlokadaOperacji> blokada = ZacznijOperacje(folder_);
    if (!blokada) return niezapisana();
    // The temporary name of the package: "PaczkaT" and the package's own yyyymm_NN.
    const QString tymczasowa =
        Sciezka(FolderPaczek(folder_), QStringLiteral("PaczkaT") + QFileInfo(p.sciezka).fileName().mid(6));
    try {
        UtworzFolder(FolderPaczek(folder_));
    } catch (const BladPliku& b) {
        return blad(b, KrokFolderu);
    }
    const QByteArray paczka = ZlozRekordy(Rekordy(przelewy, p.numer), Uklad::RekordWLinii);
    const QString numeracja = SciezkaNumeracji(folder_, dzis_.year());
    const int n = int(przelewy.size());
    const auto zmiana = [&](LiniaNumeracji l) { return LiniaPoZapisiePaczki(l, p.numer, n); };
    // One operation: the table's new line first, the package last, given its name only where no file has
    // it. A failure or a crash before that leaves the table as it was; a package the table does not name
    // is never left behind.
    PlanOperacji plan;
    plan.nazwa = QStringLiteral("zapis paczki %1").arg(QFileInfo(p.sciezka).fileName());
    plan.folderDanych = folder_;
    try {
        const QByteArray stara = CzytajPlik(numeracja);
        plan.zmiany.append(
            ZmianaZastapienia(numeracja, stara, NumeracjaPoZmianie(numeracja, stara, dzis_.month(), zmiana)));
    } catch (const BladPliku& b) {
        return blad(b, KrokNumeracji);
    }
    plan.zmiany.append(ZatwierdzenieNowegoPliku(p.sciezka, paczka, tymczasowa));
    const WynikOperacji wynik = WykonajOperacje(plan);
    if (wynik.stan == WynikOperacji::Stan::Wykonana) return std::nullopt;
    Komunikat k = wynik.blad->numer() == NrBledu::PlikJuzIstnieje && wynik.zmiana == 1
                      ? juzIstnieje(p.sciezka)
                      : blad(*wynik.blad, wynik.zmiana == 0 ? KrokNumeracji : KrokRekordow);
    DopiszDoOdmowy(k, wynik);
    return k;
}
