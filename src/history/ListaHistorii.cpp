#include "history/ListaHistorii.h"

#include "history/KwotaHistorii.h"
#include "shared/BladPliku.h"
#include "shared/Kwota.h"
#include "shared/KwotaGrupowana.h"
#include "transfers/RekordPaczki.h"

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

QStringList Komorki(const Rekord& elementy, int numer, int Kolumna::*pole) {
    QStringList komorki;
    komorki.reserve(KolumnListyHistorii);
    QString kwota;
    for (const Kolumna& k : Kolumny) {
        switch (k.*pole) {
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
            komorki.append(elementy[k.*pole].tekst());
        }
    }
    return komorki;
}
} // namespace

QString NaglowekKolumnyHistorii(int kolumna) {
    const Kolumna& k = Kolumny[kolumna];
    return k.naglowek ? QString::fromUtf8(k.naglowek) : NazwaPolaPaczki(PolePaczki(k.rekord));
}

int SzerokoscKolumnyHistorii(int kolumna) {
    return Kolumny[kolumna].szerokosc;
}

QStringList KomorkiRekordu(const Rekord& rekord, int numer) {
    return Komorki(rekord, numer, &Kolumna::rekord);
}

ListaHistorii ZlozListeHistorii(const PlikHistorii& plik, PlikListy rodzaj, const FiltrHistorii* filtr) {
    ListaHistorii lista;
    lista.plik = rodzaj;
    const RodzajWpisuHistorii listowany =
        rodzaj == PlikListy::Biezacy ? RodzajWpisuHistorii::Rekord : RodzajWpisuHistorii::Wydruk;
    int numer = 0;
    for (const WpisHistorii& wpis : plik.wpisy) {
        if (wpis.rodzaj != listowany) continue;
        const bool rekord = wpis.rodzaj == RodzajWpisuHistorii::Rekord;
        // A record keeps its number in the file whether it is listed or not; the deletion relies on it.
        if (rekord) ++numer;
        if (filtr) {
            const QString skrot = wpis.elementy[rekord ? int(PaczkaSkrot) : int(WydrukSkrot)].tekst();
            const QString data = !filtr->maGranice() ? QString()
                                 : rekord            ? FiltrHistorii::KluczRekordu(wpis.elementy)
                                                     : FiltrHistorii::KluczWpisu(wpis.elementy);
            if (!filtr->przepuszcza(skrot, data)) continue;
        }
        if (!rekord) ++numer;
        const std::optional<qint64> kwota =
            GroszeHistorii(wpis.elementy[rekord ? int(PaczkaSplacono) : int(WydrukKwota)].tekst());
        WierszListyHistorii wiersz{
            numer, Komorki(wpis.elementy, numer, rekord ? &Kolumna::rekord : &Kolumna::wpis), wpis.surowe};
        if (!kwota) {
            // The full list shows the record that stopped it as its last row; the filtered view
            // sums before it lists, so it ends on the row before.
            if (!filtr) lista.wiersze.append(std::move(wiersz));
            lista.blad = NrBledu::NiezgodnyTyp;
            lista.liniaBledu = wpis.linia;
            return lista;
        }
        lista.suma = DodajGrosze(lista.suma, *kwota);
        lista.wiersze.append(std::move(wiersz));
    }
    lista.blad = plik.blad;
    lista.liniaBledu = plik.liniaBledu;
    return lista;
}

ListaHistorii CzytajListeHistorii(const QString& sciezka, PlikListy rodzaj, const FiltrHistorii* filtr) {
    return ZlozListeHistorii(CzytajHistorie(sciezka), rodzaj, filtr);
}
