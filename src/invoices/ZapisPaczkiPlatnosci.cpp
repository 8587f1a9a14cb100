#include "invoices/ZapisPaczkiPlatnosci.h"

#include "invoices/NumerNowejPaczki.h"
#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"
#include "transfers/DokonczenieOperacji.h"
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
    // The folder is held from here to the end; an operation interrupted since the question comes first.
    const std::optional<BlokadaOperacji> blokada = ZacznijOperacje(folder_);
    if (!blokada) return niezapisana();
    ZapisyPaczek& zapisy = BiezaceZapisyPaczek();
    // The temporary name of the package: "PaczkaT" and the package's own yyyymm_NN.
    const QString tymczasowa =
        Sciezka(FolderPaczek(folder_), QStringLiteral("PaczkaT") + QFileInfo(p.sciezka).fileName().mid(6));
    try {
        UtworzFolder(FolderPaczek(folder_));
    } catch (const BladPliku& b) {
        return blad(b.numer(), KrokFolderu, b.opis());
    }
    const QByteArray paczka = ZlozRekordy(Rekordy(przelewy, p.numer), Uklad::RekordWLinii);
    const QString numeracja = SciezkaNumeracji(folder_, dzis_.year());
    const int n = int(przelewy.size());
    const auto zmiana = [&](LiniaNumeracji l) { return LiniaPoZapisiePaczki(l, p.numer, n); };
    // The package and the table's new line are in the journal before either is written: after a crash the
    // save is finished, never left as a package the table does not name. The journal writes the package
    // whole under its temporary name first.
    std::optional<ZapisDziennika> dziennik;
    DziennikOperacji opis;
    opis.nazwa = QStringLiteral("zapis paczki %1").arg(QFileInfo(p.sciezka).fileName());
    opis.folderDanych = folder_;
    try {
        const QByteArray stara = CzytajPlik(numeracja);
        opis.kroki.append(KrokNowegoPliku(p.sciezka, paczka, tymczasowa));
        opis.kroki.append(KrokZastapienia(numeracja,
                                          NumeracjaPoZmianie(numeracja, stara, dzis_.month(), zmiana),
                                          Cofniecie::Przywroc, stara));
    } catch (const BladPliku& b) {
        return blad(b.numer(), KrokNumeracji, b.opis());
    }
    try {
        dziennik.emplace(std::move(opis));
    } catch (const BladPliku& b) {
        return blad(b.numer(), KrokRekordow, b.opis());
    }
    // A failure takes back what was written once the journal says so. A file that cannot be removed keeps
    // the journal, and the next start finishes or takes back the save: the user is told.
    const auto cofnij = [&](bool paczkaNazwana, Komunikat k) {
        bool cofniety = dziennik->zacznijCofanie();
        try {
            if (cofniety && paczkaNazwana) CofnijNowyPlik(dziennik->dziennik().kroki[0]);
        } catch (const BladPliku&) {
            cofniety = false;
        }
        if (cofniety) {
            dziennik->zakoncz();
        } else {
            k.tresc += QStringLiteral("\nNie udało się cofnąć zapisu paczki %1 - program dokończy albo cofnie go "
                                      "przy następnym uruchomieniu.")
                           .arg(QDir::toNativeSeparators(p.sciezka));
        }
        return k;
    };
    try {
        WykonajKrok(dziennik->dziennik().kroki[0]);
    } catch (const BladPliku& b) {
        return cofnij(false, b.numer() == NrBledu::PlikJuzIstnieje ? juzIstnieje(p.sciezka)
                                                                   : blad(b.numer(), KrokRekordow, b.opis()));
    }
    dziennik->zrobiony(0);
    try {
        zapisy.zmienNumeracje(numeracja, dzis_.month(), zmiana);
    } catch (const BladPliku& b) {
        // A package the table does not name would be found by no one and block its number.
        return cofnij(true, blad(b.numer(), KrokNumeracji, b.opis()));
    }
    dziennik->zakoncz();
    return std::nullopt;
}
