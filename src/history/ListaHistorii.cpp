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
    KolumnaListyHistorii opis;
    int rekord; // PolePaczki, or Zawartosc
    int wpis;   // PoleWpisuWydruku, or Zawartosc
};

constexpr Kolumna Kolumny[KolumnListyHistorii] = {
    {{"Nrkol", 400}, Numer, Numer},
    {{"Nazwa Kontrahenta ", 3300}, PaczkaNazwa1, WydrukSkrot},
    {{"Imie Kontrahenta ", 1500}, PaczkaNazwa2, Puste},
    {{"Konto", 2500}, PaczkaKonto, WydrukKonto},
    {{"KwotaN", 950}, PaczkaKwotaN, KwotaWpisu},
    {{"VAT", 800}, PaczkaVat, Zero},
    {{"KwotaB", 1000}, PaczkaKwotaB, KwotaWpisu},
    {{"Tytulem", 4500}, PaczkaTytulem, WydrukTytul},
    {{"DataSplaty", 900}, PaczkaDataSplaty, WydrukData},
    {{"Spłacono", 900}, PaczkaSplacono, KwotaWpisu},
    {{"KwDoSplaty", 900}, PaczkaKwDoSplaty, Puste},
    {{"TerminSpla", 900}, PaczkaTerminSplaty, Puste},
    {{"DataZakupu", 900}, PaczkaDataZakupu, Puste},
    {{"OznPrz", 1100}, PaczkaOznPrz, Puste},
    {{"Ulica", 1500}, PaczkaUlica, Puste},
    {{"NrDomu", 600}, PaczkaNrDomu, Puste},
    {{"Adres", 1500}, PaczkaAdres, Puste},
    {{"Kod", 600}, PaczkaKod, Puste},
    {{" Skrót ", 1200}, PaczkaSkrot, Puste},
    {{"Bank", 2500}, PaczkaBank, Puste},
    {{"NrKolFakt", 1200}, PaczkaNrKolFakt, Puste},
    {{"NrPaczk", 600}, PaczkaNrPaczki, Puste},
    {{"NrPrzel", 600}, Numer, Puste}, // the stored position in the package is not shown
    {{"Nip ", 1200}, PaczkaNip, Puste},
    {{"Status", 1000}, PaczkaStatus, Puste},
    {{"TypZlec", 500}, PaczkaTypZlec, Puste},
    {{"TypDok", 500}, PaczkaTypDok, Puste},
    {{"KodIden", 800}, PaczkaKodIden, Puste},
};

std::array<KolumnaListyHistorii, KolumnListyHistorii> OpisyKolumn() {
    std::array<KolumnaListyHistorii, KolumnListyHistorii> opisy{};
    for (int c = 0; c < KolumnListyHistorii; ++c)
        opisy[size_t(c)] = Kolumny[c].opis;
    return opisy;
}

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

const std::array<KolumnaListyHistorii, KolumnListyHistorii> KolumnyListyHistorii = OpisyKolumn();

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
        if (!kwota) {
            lista.blad = NrBledu::NiezgodnyTyp;
            lista.liniaBledu = wpis.linia;
            return lista;
        }
        lista.suma = DodajGrosze(lista.suma, *kwota);
        lista.wiersze.append(
            {numer, Komorki(wpis.elementy, numer, rekord ? &Kolumna::rekord : &Kolumna::wpis), wpis.surowe});
    }
    lista.blad = plik.blad;
    lista.liniaBledu = plik.liniaBledu;
    return lista;
}

ListaHistorii CzytajListeHistorii(const QString& sciezka, PlikListy rodzaj, const FiltrHistorii* filtr) {
    return ZlozListeHistorii(CzytajHistorie(sciezka), rodzaj, filtr);
}
