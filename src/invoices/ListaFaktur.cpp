#include "invoices/ListaFaktur.h"

#include "kolmar/NumeracjaFakturZakupu.h"
#include "shared/BladPliku.h"
#include "shared/Kwota.h"
#include "shared/TekstPliku.h"

#include <QDir>
#include <algorithm>

namespace {
constexpr int NazwaPlikuFaktury = 15; // the last characters of header item 13

bool pusteBezFaktur(RodzajListy rodzaj) {
    return rodzaj != RodzajListy::Otwarcie && rodzaj != RodzajListy::NaDzien;
}

bool ponumerowane(RodzajListy rodzaj) {
    return rodzaj == RodzajListy::Niesplacone || rodzaj == RodzajListy::NaDzien;
}

// Which months a listing reads.
bool miesiacListy(const ZapytanieListy& z, int miesiac) {
    switch (z.rodzaj) {
    case RodzajListy::Otwarcie:
    case RodzajListy::Miesiac:
        return miesiac == z.miesiac;
    case RodzajListy::OdMiesiaca:
    case RodzajListy::Niesplacone:
        return miesiac >= z.miesiac;
    case RodzajListy::NaDzien:
        return z.dzienRoboczy.year() == z.rok;
    }
    return false;
}

// Whether a listing keeps an invoice read whole.
bool wybrana(const ZapytanieListy& z, const NaglowekFakturyZakupu& h) {
    const QDate termin = DataKolmaru(h.tekst(NaglowekTermin));
    switch (z.rodzaj) {
    case RodzajListy::Niesplacone:
        // An invoice without a due date stays: it may still be unpaid.
        return !(termin.isValid() && termin < PoczatekNiesplaconych) && !FakturaGotowkowa(h);
    case RodzajListy::NaDzien:
        return termin.isValid() && termin == z.dzienRoboczy;
    default:
        return true;
    }
}

void dodaj(ListaFaktur& lista, WierszFaktury wiersz) {
    const int numer = int(lista.wiersze.size()) + 1;
    wiersz.komorki[FakturaNrKol] = QString::number(numer);
    if (ponumerowane(lista.rodzaj) && !wiersz.brak)
        wiersz.komorki[FakturaNrPrzelewu] = QString::number(numer);
    lista.wiersze.append(std::move(wiersz));
}

// The listing of one invoice; false when the listing stops at it.
bool czytajFakture(ListaFaktur& lista, const ZapytanieListy& z, const KolmarFirmy& kolmar,
                   const QString& nazwa) {
    const PlikFakturyZakupu plik = kolmar.czytajFakture(nazwa);
    const QString& sciezka = plik.sciezka;
    if (plik.blad == NrBledu::BrakPliku) {
        dodaj(lista, WierszBrakujacejFaktury(nazwa));
        return true;
    }
    if (plik.blad != 0 || !plik.uszkodzone.isEmpty()) {
        // A file that cannot be read at all names no line; one without a header names its first.
        if (!plik.uszkodzone.isEmpty())
            lista.przerwanie = plik.uszkodzone.first();
        else
            lista.przerwanie = UszkodzonaLinia{sciezka, plik.blad == NrBledu::KoniecPliku ? 1 : 0, plik.blad};
        return false;
    }
    const QString klucz = plik.naglowek->tekst(NaglowekKlucz);
    if (klucz.right(NazwaPlikuFaktury).compare(nazwa, Qt::CaseInsensitive) != 0) {
        lista.pominiete.append(
            QStringLiteral("%1 (w nagłówku: %2)").arg(nazwa, klucz.right(NazwaPlikuFaktury)));
        return true;
    }
    if (!wybrana(z, *plik.naglowek)) return true;
    const std::optional<StanFaktury> stan = ObliczStanFaktury(plik, nazwa, z.rodzaj, z.dzis);
    if (!stan) {
        lista.przerwanie = UszkodzonaLinia{sciezka, plik.naglowek->linia, NrBledu::Przepelnienie};
        return false;
    }
    SumyListyFaktur& s = lista.sumy;
    s.netto = DodajGrosze(s.netto, stan->wiersz.netto);
    s.vat = DodajGrosze(s.vat, stan->wiersz.vat);
    s.brutto = DodajGrosze(s.brutto, stan->wiersz.brutto);
    s.splacono = DodajGrosze(s.splacono, stan->splaconoDoSum);
    s.doSplaty = DodajGrosze(s.doSplaty, stan->doSplatyDoSum);
    ++s.faktur;
    dodaj(lista, stan->wiersz);
    return true;
}
} // namespace

QString SumyListyFaktur::tekst(Pole pole) const {
    const qint64 kwoty[] = {netto, vat, brutto, splacono, doSplaty};
    if (pole != Vat && pusteBezFaktur && faktur == 0) return {};
    if (pole == Splacono && splacono < 0) return QStringLiteral("0");
    return KwotaNajkrotsza(kwoty[pole]);
}

ListaFaktur CzytajListeFaktur(const KolmarFirmy& kolmar, const ZapytanieListy& z) {
    ListaFaktur lista;
    lista.rodzaj = z.rodzaj;
    lista.sumy.pusteBezFaktur = pusteBezFaktur(z.rodzaj);
    const QString sciezka = kolmar.numeracja(z.rok);
    const NumeracjaFakturZakupu numeracja = CzytajNumeracjeFakturZakupu(sciezka);
    if (numeracja.blad != 0) {
        lista.przerwanie = UszkodzonaLinia{sciezka, numeracja.linia, numeracja.blad};
        return lista;
    }
    // The rows sized ahead from the numbering: a listing keeps at most one row per invoice it counts.
    qsizetype faktur = 0;
    for (int m = 1; m <= MiesiecyNumeracjiFaktur; ++m)
        if (miesiacListy(z, m)) faktur += numeracja.liczby[m - 1];
    lista.wiersze.reserve(faktur);
    for (int m = 1; m <= MiesiecyNumeracjiFaktur; ++m) {
        if (!miesiacListy(z, m)) continue;
        for (int n = 1; n <= numeracja.liczby[m - 1]; ++n)
            if (!czytajFakture(lista, z, kolmar, NazwaFakturyZakupu(z.rok, m, n))) return lista;
    }
    return lista;
}

QString OpisPrzerwaniaListy(const ListaFaktur& lista) {
    if (!lista.przerwanie) return {};
    return OpisBleduPliku(*lista.przerwanie) + QStringLiteral("\nLista faktur kończy się przed tym plikiem.");
}

QString OpisPominietychFaktur(const ListaFaktur& lista) {
    if (lista.pominiete.isEmpty()) return {};
    return QStringLiteral("Pominięto faktury, których nagłówek wskazuje inny plik:\n") +
           lista.pominiete.join(QLatin1Char('\n'));
}

bool ZawezDoKontrahenta(ListaFaktur& lista, const QString& slowo) {
    if (slowo.isEmpty()) return false;
    const QString szukane = WielkieLitery1250(slowo);
    lista.wiersze.removeIf([&](const WierszFaktury& w) {
        return !WielkieLitery1250(w.komorki[FakturaNazwa1]).contains(szukane);
    });
    SumyListyFaktur s;
    s.pusteBezFaktur = true;
    for (qsizetype i = 0; i < lista.wiersze.size(); ++i) {
        WierszFaktury& w = lista.wiersze[i];
        w.komorki[FakturaNrKol] = QString::number(i + 1);
        s.netto = DodajGrosze(s.netto, w.netto);
        s.vat = DodajGrosze(s.vat, w.vat);
        s.brutto = DodajGrosze(s.brutto, w.brutto);
        s.splacono = DodajGrosze(s.splacono, w.splacono);
        s.doSplaty = DodajGrosze(s.doSplaty, qMax<qint64>(0, w.brutto - w.splacono));
        ++s.faktur;
    }
    lista.sumy = s;
    return true;
}

void SortujListeFaktur(ListaFaktur& lista, int kolumna) {
    if (kolumna < 0 || kolumna >= KolumnListyFaktur) return;
    std::ranges::stable_sort(lista.wiersze, [kolumna](const WierszFaktury& a, const WierszFaktury& b) {
        return a.komorki[kolumna] < b.komorki[kolumna];
    });
}
