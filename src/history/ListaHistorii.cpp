#include "history/ListaHistorii.h"

#include "shared/BladPliku.h"
#include "shared/Kodowanie.h"
#include "shared/Kwota.h"
#include "shared/KwotaGrupowana.h"
#include "shared/PlikDanych.h"
#include "transfers/RekordPaczki.h"

#include <algorithm>

namespace {
// What a cell holds besides an item of the entry.
enum Zawartosc { Numer = -1, KwotaWpisu = -2, Zero = -3, Puste = -4 };

struct Kolumna {
    int szerokosc;                  // twips
    int rekord;                     // PolePaczki, or Zawartosc
    int wpis;                       // PoleWpisuWydruku, or Zawartosc
    const char* naglowek = nullptr; // where the header is not the name of the record's item
};

// Columns 1 to 27 are headed by the names of the package record's items, in an order of the list's own.
constexpr Kolumna Kolumny[KolumnListyHistorii] = {
    {400, Numer, Numer, "Nrkol"},
    {3300, PaczkaNazwa1, WydrukSkrot},
    {1500, PaczkaNazwa2, Puste},
    {2500, PaczkaKonto, WydrukKonto},
    {950, PaczkaKwotaN, KwotaWpisu},
    {800, PaczkaVat, Zero},
    {1000, PaczkaKwotaB, KwotaWpisu},
    {4500, PaczkaTytulem, WydrukTytul},
    {900, PaczkaDataSplaty, WydrukData},
    {900, PaczkaSplacono, KwotaWpisu},
    {900, PaczkaKwDoSplaty, Puste},
    {900, PaczkaTerminSplaty, Puste},
    {900, PaczkaDataZakupu, Puste, "DataZakupu"},
    {1100, PaczkaOznPrz, Puste},
    {1500, PaczkaUlica, Puste},
    {600, PaczkaNrDomu, Puste},
    {1500, PaczkaAdres, Puste},
    {600, PaczkaKod, Puste},
    {1200, PaczkaSkrot, Puste},
    {2500, PaczkaBank, Puste},
    {1200, PaczkaNrKolFakt, Puste},
    {600, PaczkaNrPaczki, Puste},
    {600, Numer, Puste, "NrPrzel"}, // the stored position in the package is not shown
    {1200, PaczkaNip, Puste},
    {1000, PaczkaStatus, Puste},
    {500, PaczkaTypZlec, Puste},
    {500, PaczkaTypDok, Puste},
    {800, PaczkaKodIden, Puste},
};

// What a column shows of an entry of this kind.
int zawartosc(int kolumna, RodzajWpisuHistorii rodzaj) {
    return rodzaj == RodzajWpisuHistorii::Rekord ? Kolumny[kolumna].rekord : Kolumny[kolumna].wpis;
}

QStringList Komorki(const Rekord& elementy, int numer, RodzajWpisuHistorii rodzaj) {
    QStringList komorki;
    komorki.reserve(KolumnListyHistorii);
    QString kwota;
    for (int k = 0; k < KolumnListyHistorii; ++k) {
        switch (const int pole = zawartosc(k, rodzaj)) {
        case Numer:
            komorki.append(QString::number(numer));
            break;
        case KwotaWpisu:
            if (kwota.isNull()) kwota = KwotaGrupowana(elementy[WydrukKwota].tekst());
            komorki.append(kwota);
            break;
        case Zero:
            komorki.append(QStringLiteral("0"));
            break;
        case Puste:
            komorki.append(QString());
            break;
        default:
            komorki.append(elementy[pole].tekst());
        }
    }
    return komorki;
}

// Columns measured over every row: amounts, dates and the account.
constexpr bool CalaKolumna[KolumnListyHistorii] = {false, false, false, true, true, true, true,
                                                   false, true,  true,  true, true, true, false};

// The longest item of each column met so far, as a row index and a length in bytes (characters).
struct Najdluzsze {
    qsizetype dlugosc[KolumnListyHistorii] = {};
    qsizetype wiersz[KolumnListyHistorii] = {};
    void zmierz(const MiejsceWpisu& m, qsizetype w) {
        const bool wszystkie = w < WierszyWzoru;
        for (int k = 0; k < KolumnListyHistorii; ++k) {
            if (!wszystkie && !CalaKolumna[k]) continue;
            const int pole = zawartosc(k, m.rodzaj);
            const int element = pole == KwotaWpisu ? int(WydrukKwota) : pole;
            if (element < 0) continue;
            const qsizetype d = m.elementy[element].koniec - m.elementy[element].poczatek;
            if (d > dlugosc[k]) {
                dlugosc[k] = d;
                wiersz[k] = w;
            }
        }
    }
};
} // namespace

QString NaglowekKolumnyHistorii(int kolumna) {
    const Kolumna& k = Kolumny[kolumna];
    return k.naglowek ? QString::fromUtf8(k.naglowek) : NazwaPolaPaczki(PolePaczki(k.rekord));
}

int SzerokoscKolumnyHistorii(int kolumna) {
    return Kolumny[kolumna].szerokosc;
}

QStringList KomorkiRekordu(const Rekord& rekord, int numer) {
    return Komorki(rekord, numer, RodzajWpisuHistorii::Rekord);
}

QStringList KomorkiWpisu(const WpisHistorii& wpis, int numer) {
    return Komorki(wpis.elementy, numer, wpis.rodzaj);
}

RodzajWpisuHistorii ListaHistorii::rodzaj() const {
    return plik == PlikListy::Biezacy ? RodzajWpisuHistorii::Rekord : RodzajWpisuHistorii::Wydruk;
}

QString ListaHistorii::komorka(qsizetype wiersz, int kolumna) const {
    if (wiersz < 0 || wiersz >= wiersze.size() || kolumna < 0 || kolumna >= KolumnListyHistorii) return {};
    const WierszListyHistorii& w = wiersze[wiersz];
    const int pole = zawartosc(kolumna, rodzaj());
    switch (pole) {
    case Numer:
        return QString::number(w.numer);
    case Zero:
        return QStringLiteral("0");
    case Puste:
        return {};
    }
    const MiejsceWpisu m = WpisOd(dane, w.poczatek, rodzaj());
    if (pole == KwotaWpisu) return KwotaGrupowana(Dekoduj1250(m.elementy[WydrukKwota].w(dane)));
    return Dekoduj1250(m.elementy[pole].w(dane));
}

QStringList ListaHistorii::komorki(qsizetype wiersz) const {
    QStringList k;
    k.reserve(KolumnListyHistorii);
    for (int c = 0; c < KolumnListyHistorii; ++c)
        k.append(komorka(wiersz, c));
    return k;
}

QByteArray ListaHistorii::surowe(qsizetype wiersz) const {
    if (wiersz < 0 || wiersz >= wiersze.size()) return {};
    return dane.sliced(wiersze[wiersz].poczatek, wiersze[wiersz].koniec - wiersze[wiersz].poczatek);
}

qint64 ListaHistorii::kwota(qsizetype wiersz) const {
    if (wiersz < 0 || wiersz >= wiersze.size()) return 0;
    return WpisOd(dane, wiersze[wiersz].poczatek, rodzaj()).kwota.value_or(0);
}

ListaHistorii RozbierzListeHistorii(const QByteArray& dane, PlikListy rodzaj, const FiltrHistorii* filtr) {
    ListaHistorii lista;
    lista.plik = rodzaj;
    lista.dane = dane;
    const RodzajWpisuHistorii listowany = lista.rodzaj();
    const bool rekordy = listowany == RodzajWpisuHistorii::Rekord;
    const bool daty = filtr && filtr->maGranice();
    // Room for the rows at once, guessed from the file's size; a file of shorter records regrows it.
    lista.wiersze.reserve(std::min<qsizetype>(dane.size() / 128 + 16, 1 << 20));
    int numer = 0;
    Najdluzsze najdluzsze;
    const PrzegladHistorii przeglad = PrzejdzHistorie(dane, [&](const MiejsceWpisu& m) {
        if (m.rodzaj != listowany) return true;
        // A record keeps its number in the file whether it is listed or not; the deletion relies on it.
        if (rekordy) ++numer;
        if (filtr) {
            const QByteArrayView skrot = m.elementy[rekordy ? int(PaczkaSkrot) : int(WydrukSkrot)].w(dane);
            const QString data = !daty ? QString()
                                 : rekordy
                                     ? FiltrHistorii::KluczRekordu1250(m.elementy[PaczkaDataSplaty].w(dane),
                                                                       m.elementy[PaczkaTerminSplaty].w(dane))
                                     : FiltrHistorii::KluczWpisu1250(m.elementy[WydrukData].w(dane));
            if (!filtr->przepuszcza(Dekoduj1250(skrot), data)) return true;
        }
        if (!rekordy) ++numer;
        if (!m.kwota) {
            // The walk stops at an entry whose amount cannot be counted. The full list shows it as its last
            // row, so the user sees which one it is; the filtered view sums before it lists, so it ends on
            // the row before.
            if (!filtr) {
                najdluzsze.zmierz(m, lista.wiersze.size());
                lista.wiersze.append({numer, m.poczatek, m.koniec});
            }
            return false;
        }
        lista.suma = DodajGrosze(lista.suma, *m.kwota);
        najdluzsze.zmierz(m, lista.wiersze.size());
        lista.wiersze.append({numer, m.poczatek, m.koniec});
        return true;
    });
    lista.wzory.resize(KolumnListyHistorii);
    if (!lista.wiersze.isEmpty()) {
        // Numbers grow down the list, a filtered view's too.
        for (int k = 0; k < KolumnListyHistorii; ++k)
            lista.wzory[k] = lista.komorka(
                zawartosc(k, listowany) == Numer ? lista.wiersze.size() - 1 : najdluzsze.wiersz[k], k);
    }
    lista.blad = przeglad.blad;
    lista.liniaBledu = przeglad.liniaBledu;
    return lista;
}

ListaHistorii CzytajListeHistorii(const QString& sciezka, PlikListy rodzaj, const FiltrHistorii* filtr) {
    try {
        return RozbierzListeHistorii(CzytajPlik(sciezka), rodzaj, filtr);
    } catch (const BladPliku& b) {
        ListaHistorii lista;
        lista.plik = rodzaj;
        lista.blad = b.numer();
        return lista;
    }
}
