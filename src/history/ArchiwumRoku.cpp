#include "history/ArchiwumRoku.h"

#include "shared/BladPliku.h"
#include "shared/Kodowanie.h"
#include "shared/KwotaGrupowana.h"
#include "shared/PlikDanych.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/DokonczenieOperacji.h"
#include "shared/OperacjaNaPlikach.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace {
constexpr int SzerokoscKwoty = 12;
constexpr int SzerokoscSkrotu = 8;
constexpr int SzerokoscKonta = 26;
constexpr int SzerokoscTytulu = 82;

bool zRoku(const WpisHistorii& w, const QString& rok) {
    return w.rodzaj == RodzajWpisuHistorii::Wydruk && w.elementy[WydrukData].tekst().right(4) == rok;
}
} // namespace

WynikArchiwizacji ArchiwizujRok(const QString& sciezkaHistorii, const QString& sciezkaArchiwum,
                                const QString& rok) {
    WynikArchiwizacji wynik;
    // A run a crash interrupted is finished first, or the year's entries would be archived twice.
    const QString folder = QFileInfo(sciezkaHistorii).absolutePath();
    const std::optional<BlokadaOperacji> blokada = ZacznijOperacje(folder);
    if (!blokada) {
        wynik.blad = NrBledu::BladDostepu;
        wynik.bezBlokady = true;
        return wynik;
    }
    QByteArray bajtyHistorii;
    PlikHistorii historia;
    try {
        bajtyHistorii = CzytajPlik(sciezkaHistorii);
        historia = RozbierzHistorie(bajtyHistorii);
    } catch (const BladPliku& b) {
        wynik.blad = b.numer();
        return wynik;
    }
    if (historia.blad != 0) {
        // A damaged file is not rewritten: whatever follows the damage would be lost.
        wynik.blad = historia.blad;
        wynik.liniaBledu = historia.liniaBledu;
        wynik.plikBledu = sciezkaHistorii;
        return wynik;
    }
    QList<WpisHistorii> doArchiwum;
    for (const WpisHistorii& w : historia.wpisy)
        (zRoku(w, rok) ? doArchiwum : wynik.pozostale).append(w);

    // One operation: the year's entries appended to the archive after its last whole entry (an archive that
    // ends inside an entry is refused, since the entries behind it would be read misplaced), then the
    // history file replaced without them, last. A failure or a crash before the history's replacement cuts
    // the archive back; after it nothing is left to do, so the entries are never in both files nor in none.
    PlanOperacji plan;
    plan.nazwa = QStringLiteral("archiwizacja roku %1").arg(rok);
    plan.folderDanych = folder;
    try {
        plan.zmiany.append(
            ZmianaDopisania(sciezkaArchiwum, PlanDopisaniaHistorii(sciezkaArchiwum, ZlozHistorie(doArchiwum))));
    } catch (const BladPliku& b) {
        wynik.blad = b.numer();
        wynik.liniaBledu = b.linia();
        wynik.plikBledu = sciezkaArchiwum;
        wynik.pozostale = historia.wpisy;
        return wynik;
    }
    plan.zmiany.append(ZatwierdzenieZastapienia(sciezkaHistorii, bajtyHistorii, ZlozHistorie(wynik.pozostale),
                                                sciezkaHistorii + QStringLiteral(".tmp")));
    const WynikOperacji w = WykonajOperacje(plan);
    if (w.stan != WynikOperacji::Stan::Wykonana) {
        wynik.blad = w.blad->numer();
        wynik.opisBledu = OpisBleduPliku(*w.blad).value_or(QString());
        wynik.pozostawiona = w.dalej;
        wynik.pozostale = historia.wpisy;
        return wynik;
    }
    wynik.przeniesionych = int(doArchiwum.size());
    return wynik;
}

namespace {
// A print entry's texts as the view lays them out.
struct WpisPodgladu {
    QString data, skrot, konto, kwota, tytul;
};

QStringList liniePodgladu(const QList<WpisPodgladu>& wpisy) {
    int szerokosc = SzerokoscKwoty;
    for (const WpisPodgladu& w : wpisy)
        szerokosc = std::max(szerokosc, int(w.kwota.size()));
    QStringList linie;
    linie.reserve(wpisy.size());
    const QChar spacja = QLatin1Char(' ');
    for (qsizetype i = 0; i < wpisy.size(); ++i) {
        const WpisPodgladu& w = wpisy[i];
        linie.append(QString::number(i + 1).rightJustified(3, spacja) + QLatin1Char('.') + w.data + spacja +
                     w.skrot.leftJustified(SzerokoscSkrotu, spacja, true) + spacja +
                     w.kwota.rightJustified(szerokosc, spacja) + spacja +
                     (w.konto + QString(25, spacja)).left(SzerokoscKonta) + spacja +
                     w.tytul.leftJustified(SzerokoscTytulu, spacja, true));
    }
    return linie;
}
} // namespace

QStringList LiniePodgladu(const QList<WpisHistorii>& wpisy) {
    QList<WpisPodgladu> wydruki;
    for (const WpisHistorii& w : wpisy) {
        if (w.rodzaj != RodzajWpisuHistorii::Wydruk) continue;
        const Rekord& e = w.elementy;
        wydruki.append({e[WydrukData].tekst(), e[WydrukSkrot].tekst(), e[WydrukKonto].tekst(),
                        KwotaGrupowana(e[WydrukKwota].tekst()), e[WydrukTytul].tekst()});
    }
    return liniePodgladu(wydruki);
}

// The archive is only shown: it is walked in its bytes, without making the items of its entries.
PodgladArchiwum CzytajPodgladArchiwum(const QString& sciezka) {
    QByteArray dane;
    try {
        dane = CzytajPlik(sciezka);
    } catch (const BladPliku& b) {
        return {{}, b.numer(), 0};
    }
    QList<WpisPodgladu> wydruki;
    const PrzegladHistorii archiwum = PrzejdzHistorie(dane, [&](const MiejsceWpisu& m) {
        if (m.rodzaj != RodzajWpisuHistorii::Wydruk) return true;
        const auto tekst = [&](int pole) { return Dekoduj1250(m.elementy[pole].w(dane)); };
        wydruki.append({tekst(WydrukData), tekst(WydrukSkrot), tekst(WydrukKonto),
                        KwotaGrupowana(tekst(WydrukKwota)), tekst(WydrukTytul)});
        return true;
    });
    return {liniePodgladu(wydruki), archiwum.blad, archiwum.liniaBledu};
}
