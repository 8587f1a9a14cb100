#include "history/ArchiwumRoku.h"

#include "history/ZapisHistorii.h"
#include "shared/BladPliku.h"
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
    if (!DokonczPrzedOperacja(folder)) {
        wynik.blad = NrBledu::BladDostepu;
        return wynik;
    }
    const PlikHistorii historia = CzytajHistorie(sciezkaHistorii);
    if (historia.blad != 0) {
        // A damaged file is not rewritten: whatever follows the damage would be lost.
        wynik.blad = historia.blad;
        wynik.liniaBledu = historia.liniaBledu;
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
        DziennikOperacji opis{QStringLiteral("archiwizacja roku %1").arg(rok), {}, {}};
        opis.kroki.append(KrokZastapienia(sciezkaArchiwum, archiwum,
                                          bylo ? Cofniecie::Obetnij : Cofniecie::Usun,
                                          bylo ? bylo->size() : -1));
        opis.kroki.append(KrokZastapienia(sciezkaHistorii, nowaHistoria, Cofniecie::Brak));
        dziennik.emplace(folder, std::move(opis));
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

QStringList LiniePodgladu(const QList<WpisHistorii>& wpisy) {
    QList<const WpisHistorii*> wydruki;
    QStringList kwoty;
    int szerokosc = SzerokoscKwoty;
    for (const WpisHistorii& w : wpisy) {
        if (w.rodzaj != RodzajWpisuHistorii::Wydruk) continue;
        wydruki.append(&w);
        kwoty.append(KwotaGrupowana(w.elementy[WydrukKwota].tekst()));
        szerokosc = std::max(szerokosc, int(kwoty.last().size()));
    }
    QStringList linie;
    linie.reserve(wydruki.size());
    const QChar spacja = QLatin1Char(' ');
    for (qsizetype i = 0; i < wydruki.size(); ++i) {
        const Rekord& e = wydruki[i]->elementy;
        linie.append(QString::number(i + 1).rightJustified(3, spacja) + QLatin1Char('.') +
                     e[WydrukData].tekst() + spacja +
                     e[WydrukSkrot].tekst().leftJustified(SzerokoscSkrotu, spacja, true) + spacja +
                     kwoty[i].rightJustified(szerokosc, spacja) + spacja +
                     (e[WydrukKonto].tekst() + QString(25, spacja)).left(SzerokoscKonta) + spacja +
                     e[WydrukTytul].tekst().leftJustified(SzerokoscTytulu, spacja, true));
    }
    return linie;
}

PodgladArchiwum CzytajPodgladArchiwum(const QString& sciezka) {
    const PlikHistorii archiwum = CzytajHistorie(sciezka);
    return {LiniePodgladu(archiwum.wpisy), archiwum.blad, archiwum.liniaBledu};
}
