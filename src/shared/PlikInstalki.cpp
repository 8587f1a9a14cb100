/*
 * Reads, writes and repairs the one-record settings file, mapping its items to the seven
 * RekordInstalki fields through the member-pointer table Pola, whose order is the file order.
 * CzytajInstalke sorts what it reads into complete, old layout or damaged. UaktualnionaInstalka
 * and InstalkaZOdczytu then merge the items read with values the caller supplies, and
 * UzupelnionaInstalka fills the required print settings from Nowy. ObecnaInstalka and
 * UstawInstalke copy the record to and from the shared state Zm().
 */
#include "shared/PlikInstalki.h"

#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "shared/ZapisSekwencyjny.h"
#include "shared/modZmiene.h"

namespace {
constexpr int ElementowInstalki = 7;
constexpr int ElementowStarejInstalki = 3;

// Item i of a line is read into and written from Pola[i], so reordering this table changes which
// field each file position means.
QString RekordInstalki::*const Pola[ElementowInstalki] = {
    &RekordInstalki::Haslo,        &RekordInstalki::SciezkaDanych, &RekordInstalki::RodzajDrukarki,
    &RekordInstalki::DrukGruby,    &RekordInstalki::TrybDruku,     &RekordInstalki::UstawienieDruku,
    &RekordInstalki::TekstSeryjny,
};
} // namespace

RekordInstalki RekordInstalki::Nowy(const QString& folder) {
    RekordInstalki r;
    r.SciezkaDanych = folder;
    r.TrybDruku = QStringLiteral("1");
    r.UstawienieDruku = QStringLiteral("1");
    r.TekstSeryjny = QStringLiteral("F-ra nr.");
    return r;
}

RekordInstalki UzupelnionaInstalka(RekordInstalki r) {
    const RekordInstalki nowy = RekordInstalki::Nowy(r.SciezkaDanych);
    // Clearing "0" first lets the next loop refill it: a TrybDruku of "0" becomes "" and then "1".
    // TekstSeryjny is not in this loop, so a "0" there stays.
    for (auto pole : {&RekordInstalki::TrybDruku, &RekordInstalki::UstawienieDruku})
        if (r.*pole == QLatin1String("0")) r.*pole = QString();
    for (auto pole :
         {&RekordInstalki::TrybDruku, &RekordInstalki::UstawienieDruku, &RekordInstalki::TekstSeryjny})
        if ((r.*pole).isEmpty()) r.*pole = nowy.*pole;
    return r;
}

OdczytInstalki CzytajInstalke(const QString& sciezka) {
    OdczytInstalki wynik;
    const OdczytRekordow odczyt = CzytajRekordy(sciezka, ElementowInstalki);
    // End of file is not fatal, because the partial items are judged below. Any other error
    // returns at once with stan still Brak.
    if (odczyt.blad != 0 && odczyt.blad != NrBledu::KoniecPliku) {
        wynik.blad = odczyt.blad;
        return wynik;
    }
    // Only the first complete record is used; with none, the items read before the file ended
    // stand in.
    Rekord elementy = odczyt.rekordy.isEmpty() ? odczyt.reszta : odczyt.rekordy.first();
    const bool uciety = odczyt.rekordy.isEmpty() && odczyt.ucietyTekst;
    // A comma that ends a cut file names no item.
    if (odczyt.rekordy.isEmpty() && !elementy.isEmpty() &&
        elementy.last().rodzaj() == RodzajElementu::Pusty && elementy.last().separator().isEmpty())
        elementy.removeLast();
    wynik.elementow = int(elementy.size());
    for (qsizetype i = 0; i < elementy.size(); ++i)
        wynik.rekord.*Pola[i] = elementy[i].tekst();
    // Four items and no cut text give StaryUklad with elementow 4. Two items, or a cut text, give
    // Uszkodzony with blad KoniecPliku, yet the fields read are still filled.
    if (elementy.size() == ElementowInstalki) {
        wynik.stan = StanInstalki::Odczytany;
    } else if (elementy.size() >= ElementowStarejInstalki && !uciety) {
        wynik.stan = StanInstalki::StaryUklad;
    } else {
        wynik.stan = StanInstalki::Uszkodzony;
        wynik.blad = NrBledu::KoniecPliku;
    }
    return wynik;
}

void ZapiszInstalke(const QString& sciezka, const RekordInstalki& rekord) {
    Rekord elementy;
    for (auto pole : Pola)
        elementy.append(Element::Tekst(rekord.*pole));
    ZapiszBezpiecznie(sciezka, ZlozRekord(elementy, Uklad::RekordWLinii));
}

RekordInstalki UaktualnionaInstalka(const OdczytInstalki& stara, const RekordInstalki& trzymana) {
    RekordInstalki r = InstalkaZOdczytu(stara, trzymana);
    // The bold flag is emptied even when the old file held a fourth item.
    r.DrukGruby.clear();
    return r;
}

RekordInstalki InstalkaZOdczytu(const OdczytInstalki& uszkodzona, const RekordInstalki& brakujace) {
    RekordInstalki r = brakujace;
    // For a three-item file the first three fields come from the file and the other four from
    // brakujace.
    for (int i = 0; i < uszkodzona.elementow && i < ElementowInstalki; ++i)
        r.*Pola[i] = uszkodzona.rekord.*Pola[i];
    return r;
}

RekordInstalki ObecnaInstalka() {
    const StanWspolny& z = Zm();
    // The braced list fills fields in declaration order, so it must follow the field order of
    // RekordInstalki.
    return {z.Haslo,     z.SciezkaDanych,   z.RodzajDrukarki, z.DrukGruby,
            z.TrybDruku, z.UstawienieDruku, z.TekstSeryjny};
}

void UstawInstalke(const RekordInstalki& r) {
    StanWspolny& z = Zm();
    z.Haslo = r.Haslo;
    z.SciezkaDanych = r.SciezkaDanych;
    z.RodzajDrukarki = r.RodzajDrukarki;
    z.DrukGruby = r.DrukGruby;
    z.TrybDruku = r.TrybDruku;
    z.UstawienieDruku = r.UstawienieDruku;
    z.TekstSeryjny = r.TekstSeryjny;
}
