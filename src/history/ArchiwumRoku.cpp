#include "history/ArchiwumRoku.h"

#include "history/ZapisHistorii.h"
#include "shared/BladPliku.h"
#include "shared/Kodowanie.h"
#include "shared/KwotaGrupowana.h"
#include "shared/PlikDanych.h"
#include "transfers/DokonczenieOperacji.h"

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

// Puts the archive back as it was before the run; false when it cannot.
bool przywroc(const QString& sciezka, const std::optional<QByteArray>& bylo) {
    if (!bylo) return QFile::remove(sciezka) || !QFileInfo::exists(sciezka);
    try {
        ZapiszHistorie(sciezka, *bylo);
        return true;
    } catch (const BladPliku&) {
        return false;
    }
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
        return wynik;
    }
    const PlikHistorii historia = CzytajHistorie(sciezkaHistorii);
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

    // The year's entries go after the archive's last whole entry, as an append would put them; an archive
    // that ends inside an entry is refused, since the entries behind it would be read misplaced.
    std::optional<QByteArray> bylo;
    QByteArray archiwum;
    try {
        if (QFileInfo(sciezkaArchiwum).isFile()) bylo = CzytajPlik(sciezkaArchiwum);
        archiwum = bylo ? ZlaczZaRekordami(*bylo, KoniecHistorii(*bylo, sciezkaArchiwum),
                                           ZlozHistorie(doArchiwum), PodzialPliku::NaLinie)
                        : ZlozHistorie(doArchiwum);
    } catch (const BladPliku& b) {
        wynik.blad = b.numer();
        wynik.liniaBledu = b.linia();
        wynik.plikBledu = sciezkaArchiwum;
        wynik.pozostale = historia.wpisy;
        return wynik;
    }
    const QByteArray nowaHistoria = ZlozHistorie(wynik.pozostale);

    // Both new files are in the journal before either is replaced: after a crash between the two the run is
    // finished, never repeated. The history file's copy is written first; the archive replaces its file
    // inside that rewrite, and the history file is replaced last.
    std::optional<ZapisDziennika> dziennik;
    bool archiwumZapisane = false;
    try {
        DziennikOperacji opis;
        opis.nazwa = QStringLiteral("archiwizacja roku %1").arg(rok);
        opis.folderDanych = folder;
        opis.kroki.append(
            KrokZastapienia(sciezkaArchiwum, archiwum, bylo ? Cofniecie::Obetnij : Cofniecie::Usun, bylo));
        opis.kroki.append(KrokZastapienia(sciezkaHistorii, nowaHistoria, Cofniecie::Brak));
        dziennik.emplace(std::move(opis));
        ZapiszHistorie(sciezkaHistorii, [&](QIODevice& plik) {
            if (plik.write(nowaHistoria) != nowaHistoria.size()) return false;
            ZapiszHistorie(sciezkaArchiwum, archiwum);
            archiwumZapisane = true;
            dziennik->zrobiony(0);
            return true;
        });
    } catch (const BladPliku& b) {
        wynik.blad = b.numer();
        wynik.archiwumZmienione = archiwumZapisane && !przywroc(sciezkaArchiwum, bylo);
        wynik.pozostale = historia.wpisy;
        if (dziennik) dziennik->zakoncz();
        return wynik;
    }
    dziennik->zakoncz();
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
