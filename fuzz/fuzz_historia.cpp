// The history file with its append: whatever the file holds, the reader never fails, an append (and the
// plan an operation makes of it, the file walked in pieces of any size) lands after the last whole entry
// and reads back with its exact items behind the entries that were there, or is refused with the file
// untouched, naming the file and the line, wherever the reader stops before the file's end; a take-back
// leaves the entries that were there. The walk that makes no items finds the same entries, items, amounts,
// errors and end as the reader, and the history window's list built on it (rows, numbers, cells, total,
// error) is the one built from the reader's entries, each amount counted from its text, as is the archive
// view; a record deleted leaves the other entries as they were read. The plan takes its entries exactly
// when the history list reads the file whole, and where the list stops the plan names that line.
#include "Wspolne.h"
#include "history/ArchiwumRoku.h"
#include "history/FiltrHistorii.h"
#include "history/ListaHistorii.h"
#include "history/UsuwanieRekordu.h"
#include "history/ZapisHistorii.h"
#include "shared/BladPliku.h"
#include "shared/Kodowanie.h"
#include "shared/Kwota.h"
#include "shared/LiniePliku.h"
#include "shared/PlikDanych.h"
#include "transfers/KwotaHistorii.h"
#include "transfers/PlikHistorii.h"

#include <QDate>
#include <algorithm>
#include <optional>

namespace {
bool TeSameWpisy(const QList<WpisHistorii>& a, const QList<WpisHistorii>& b, qsizetype ile) {
    if (a.size() < ile || b.size() < ile) return false;
    for (qsizetype i = 0; i < ile; ++i)
        if (a[i].rodzaj != b[i].rodzaj || a[i].elementy != b[i].elementy) return false;
    return true;
}

bool TeSameElementy(QByteArrayView dane, const MiejsceWpisu& m, const WpisHistorii& w) {
    for (qsizetype k = 0; k < w.elementy.size(); ++k)
        if (m.elementy[k].rodzaj != w.elementy[k].rodzaj() ||
            m.elementy[k].w(dane) != w.elementy[k].bajtyTekstu())
            return false;
    return true;
}

void SprawdzPrzeglad(const QByteArray& bajty, const PlikHistorii& przed) {
    qsizetype i = 0;
    const PrzegladHistorii p = PrzejdzHistorie(bajty, [&](const MiejsceWpisu& m) {
        WYMAGAJ(i < przed.wpisy.size());
        const WpisHistorii& w = przed.wpisy[i++];
        WYMAGAJ(m.rodzaj == w.rodzaj && m.linia == w.linia && m.kwota == w.kwota);
        WYMAGAJ(bajty.sliced(m.poczatek, m.koniec - m.poczatek) == w.surowe);
        WYMAGAJ(TeSameElementy(bajty, m, w));
        const MiejsceWpisu ponownie = WpisOd(bajty, m.poczatek, m.rodzaj);
        WYMAGAJ(TeSameElementy(bajty, ponownie, w) && ponownie.kwota == w.kwota);
        return true;
    });
    WYMAGAJ(i == przed.wpisy.size());
    WYMAGAJ(p.blad == przed.blad && p.liniaBledu == przed.liniaBledu && p.koniec == przed.koniec);
}

// What an entry counts, from its decoded text: std::nullopt where the lists cannot count it.
std::optional<qint64> KwotaZTekstu(const WpisHistorii& wpis) {
    const bool rekord = wpis.rodzaj == RodzajWpisuHistorii::Rekord;
    return GroszeHistorii(wpis.elementy[rekord ? int(PaczkaSplacono) : int(WydrukKwota)].tekst());
}

// The list as it was built from the reader's entries before it was read from the bytes. It stops at the first
// entry whose amount cannot be counted, of whichever kind and whether the filter takes it or not; the full
// list shows that entry as its last row when it is of the kind listed.
struct Wiersz {
    int numer;
    QStringList komorki;
    QByteArray surowe;
};
struct Lista {
    QList<Wiersz> wiersze;
    qint64 suma = 0;
    int blad = 0;
    int liniaBledu = 0;
};
Lista ListaWzorcowa(const PlikHistorii& plik, PlikListy rodzaj, const FiltrHistorii* filtr) {
    Lista lista;
    const bool biezacy = rodzaj == PlikListy::Biezacy;
    int numer = 0;
    for (const WpisHistorii& wpis : plik.wpisy) {
        const bool rekord = wpis.rodzaj == RodzajWpisuHistorii::Rekord;
        const std::optional<qint64> kwota = KwotaZTekstu(wpis);
        const auto stop = [&] {
            lista.blad = 13;
            lista.liniaBledu = wpis.linia;
            return lista;
        };
        if (rekord != biezacy) {
            if (!kwota) return stop();
            continue;
        }
        if (rekord) ++numer;
        if (filtr) {
            const QString skrot = wpis.elementy[rekord ? int(PaczkaSkrot) : int(WydrukSkrot)].tekst();
            const QString data = !filtr->maGranice() ? QString()
                                 : rekord            ? FiltrHistorii::KluczRekordu(wpis.elementy)
                                                     : FiltrHistorii::KluczWpisu(wpis.elementy);
            if (!filtr->przepuszcza(skrot, data)) {
                if (!kwota) return stop();
                continue;
            }
        }
        if (!rekord) ++numer;
        const Wiersz wiersz{numer, KomorkiWpisu(wpis, numer), wpis.surowe};
        if (!kwota) {
            if (!filtr) lista.wiersze.append(wiersz);
            return stop();
        }
        lista.suma = DodajGrosze(lista.suma, *kwota);
        lista.wiersze.append(wiersz);
    }
    lista.blad = plik.blad;
    lista.liniaBledu = plik.liniaBledu;
    return lista;
}

void SprawdzListe(const QByteArray& bajty, const PlikHistorii& przed) {
    const std::optional<FiltrHistorii> filtry[] = {
        std::nullopt, FiltrHistorii::Utworz(QStringLiteral("Wszystkie"), {}, {}),
        FiltrHistorii::Utworz(QStringLiteral("a"), QStringLiteral("01-01-2000"),
                              QStringLiteral("31-12-2030"))};
    for (const PlikListy rodzaj : {PlikListy::Biezacy, PlikListy::Starszy}) {
        for (const std::optional<FiltrHistorii>& filtr : filtry) {
            const FiltrHistorii* f = filtr ? &*filtr : nullptr;
            const Lista wzor = ListaWzorcowa(przed, rodzaj, f);
            const ListaHistorii lista = RozbierzListeHistorii(bajty, rodzaj, f);
            WYMAGAJ(lista.blad == wzor.blad && lista.liniaBledu == wzor.liniaBledu &&
                    lista.suma == wzor.suma);
            WYMAGAJ(lista.wiersze.size() == wzor.wiersze.size());
            for (qsizetype i = 0; i < wzor.wiersze.size(); ++i) {
                WYMAGAJ(lista.wiersze[i].numer == wzor.wiersze[i].numer);
                WYMAGAJ(lista.komorki(i) == wzor.wiersze[i].komorki);
                WYMAGAJ(lista.surowe(i) == wzor.wiersze[i].surowe);
            }
        }
    }
}

// The first record deleted leaves every other entry as the reader's entries written back would.
void SprawdzUsuniecie(const QByteArray& bajty, const PlikHistorii& przed) {
    if (przed.blad != 0) return;
    qsizetype pierwszy = 0;
    while (pierwszy < przed.wpisy.size() && przed.wpisy[pierwszy].rodzaj != RodzajWpisuHistorii::Rekord)
        ++pierwszy;
    if (pierwszy == przed.wpisy.size()) return;
    // The rewrite without its syncs: the oracle is about the bytes.
    static const ZapisBezpieczny zapis =
        UstawZapisHistorii([](const QString& sciezka, const std::function<bool(QIODevice&)>& pisz) {
            QFile plik(sciezka);
            if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate) || !pisz(plik)) std::abort();
        });
    const QString sciezka = ZapiszRoboczy(QStringLiteral("USUN.dat"), bajty);
    const WynikUsuniecia wynik = UsunRekordHistorii(sciezka, 1, przed.wpisy[pierwszy].surowe);
    WYMAGAJ(wynik.blad == 0 && !wynik.inny);
    QList<WpisHistorii> reszta = przed.wpisy;
    reszta.removeAt(pierwszy);
    WYMAGAJ(CzytajRoboczy(sciezka) == ZlozHistorie(reszta));
}

struct Dopisanie {
    qint64 start = 0;
    std::optional<BladPliku> blad;
};

template <class F> Dopisanie Dopisz(F&& dopisz) {
    Dopisanie d;
    try {
        d.start = dopisz();
    } catch (const BladPliku& b) {
        d.blad = b;
    }
    return d;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray bajty = Bajty(dane, rozmiar);
    const QString sciezka = ZapiszRoboczy(QStringLiteral("AB.dat"), bajty);
    const PlikHistorii przed = RozbierzHistorie(bajty);
    WYMAGAJ(przed.koniec >= 0 && przed.koniec <= bajty.size());
    // Every entry read has the amount its text counts; one that cannot be counted is the last, and damage.
    for (qsizetype i = 0; i < przed.wpisy.size(); ++i) {
        WYMAGAJ(przed.wpisy[i].kwota == KwotaZTekstu(przed.wpisy[i]));
        WYMAGAJ(przed.wpisy[i].kwota || (i == przed.wpisy.size() - 1 && przed.blad == 13 &&
                                         przed.liniaBledu == przed.wpisy[i].linia));
    }
    const bool nieczytelnaKwota = !przed.wpisy.isEmpty() && !przed.wpisy.last().kwota;
    SprawdzPrzeglad(bajty, przed);
    SprawdzListe(bajty, przed);
    SprawdzUsuniecie(bajty, przed);
    const PodgladArchiwum podglad = CzytajPodgladArchiwum(sciezka);
    WYMAGAJ(podglad.linie == LiniePodgladu(przed.wpisy));
    WYMAGAJ(podglad.blad == przed.blad && podglad.liniaBledu == przed.liniaBledu);

    // The entries written back as read read back the same. A Ctrl-Z inside an entry's own bytes (no writer
    // of the program puts one there) ends the file by the tail rule once that entry is the last.
    const bool bezCtrlZ = std::none_of(przed.wpisy.begin(), przed.wpisy.end(),
                                       [](const WpisHistorii& w) { return w.surowe.contains('\x1a'); });
    const PlikHistorii zlozone = RozbierzHistorie(ZlozHistorie(przed.wpisy));
    WYMAGAJ(zlozone.blad == (nieczytelnaKwota ? 13 : 0) || !bezCtrlZ);
    WYMAGAJ(!bezCtrlZ || (zlozone.wpisy.size() == przed.wpisy.size() &&
                          TeSameWpisy(zlozone.wpisy, przed.wpisy, przed.wpisy.size())));

    const WpisWydruku wpis{QDate(2020, 9, 1), QStringLiteral("ab\"c"), QStringLiteral("12 3456"),
                           QStringLiteral("5,00"), QStringLiteral("Wpłata\r\nza wrzesień")};
    const QByteArray nowe = ZlozWpisyWydruku({wpis});
    // The plan walks the file in pieces of a size the input decides, the append in its own.
    const qsizetype kawalek = rozmiar > 4 ? 1 + dane[4] % 64 : DlugoscKawalka;
    std::optional<PlanDopisania> plan;
    const Dopisanie planowane = Dopisz([&] {
        plan = PlanDopisaniaHistorii(sciezka, nowe, kawalek);
        return plan->od;
    });
    const Dopisanie dopisane = Dopisz([&] { return DopiszWpisyHistorii(sciezka, nowe); });
    // The plan takes the entries exactly when the history list, as the window shows the file, reads it
    // whole, by the list itself and by the list built from the reader's entries; where the list stops, the
    // plan names that line.
    const ListaHistorii lista = RozbierzListeHistorii(bajty, PlikListy::Biezacy);
    const Lista wzor = ListaWzorcowa(przed, PlikListy::Biezacy, nullptr);
    WYMAGAJ(planowane.blad.has_value() == (lista.blad != 0));
    WYMAGAJ(planowane.blad.has_value() == (wzor.blad != 0));
    WYMAGAJ(!planowane.blad ||
            (planowane.blad->numer() == lista.blad && planowane.blad->linia() == lista.liniaBledu));
    if (przed.blad != 0) {
        // Refused wherever the reader stops, in the reader's words, the file untouched.
        for (const Dopisanie* d : {&planowane, &dopisane}) {
            WYMAGAJ(d->blad && d->blad->numer() == przed.blad && d->blad->linia() == przed.liniaBledu);
            WYMAGAJ(d->blad->opis() == OpisDoPoprawy({sciezka, przed.liniaBledu, przed.blad}));
            WYMAGAJ(OdmowaUszkodzonejHistorii(*d->blad).has_value());
        }
        WYMAGAJ(CzytajRoboczy(sciezka) == bajty);
        return 0;
    }
    WYMAGAJ(!planowane.blad && !dopisane.blad);
    // After the last whole entry, on a line of its own; the tail after it is cut away.
    const QByteArray zostaje = bajty.left(przed.koniec);
    const QByteArray oczekiwane =
        zostaje + (zostaje.isEmpty() || zostaje.endsWith('\n') ? QByteArray() : QByteArray("\r\n")) + nowe;
    WYMAGAJ(CzytajRoboczy(sciezka) == oczekiwane);
    const qint64 start = dopisane.start;
    WYMAGAJ(start == przed.koniec && planowane.start == start);
    WYMAGAJ(plan->dlugosc == bajty.size() && zostaje + plan->dane == oczekiwane);
    WYMAGAJ(StanDopisania(bajty, *plan) == StanZmiany::Przed);
    WYMAGAJ(StanDopisania(oczekiwane, *plan) == StanZmiany::Zrobiony);
    const PlikHistorii po = CzytajHistorie(sciezka);
    WYMAGAJ(po.blad == 0);
    WYMAGAJ(po.wpisy.size() == przed.wpisy.size() + 1);
    WYMAGAJ(TeSameWpisy(po.wpisy, przed.wpisy, przed.wpisy.size()));
    WYMAGAJ(po.wpisy.last().rodzaj == RodzajWpisuHistorii::Wydruk);
    WYMAGAJ(po.wpisy.last().elementy == ElementyWpisuWydruku(wpis));
    // Nothing of the file before its tail is touched.
    WYMAGAJ(CzytajRoboczy(sciezka).startsWith(bajty.left(przed.koniec)));

    ObetnijPlik(sciezka, start);
    // The tail cut away before the append does not come back: an entry's own Ctrl-Z may then end the file.
    const PlikHistorii cofniete = CzytajHistorie(sciezka);
    WYMAGAJ(cofniete.blad == 0 || !bezCtrlZ);
    WYMAGAJ(!bezCtrlZ || (cofniete.wpisy.size() == przed.wpisy.size() &&
                          TeSameWpisy(cofniete.wpisy, przed.wpisy, przed.wpisy.size())));
    return 0;
}
