/*
 * Reads Kolmar's purchase-invoice files into a header and line records, and rewrites the header's
 * payment marker. RozbierzFaktureZakupu splits the bytes into lines. It treats the first non-blank
 * line as the header and each later non-blank line as an invoice line, listing every line that
 * does not split into a full record. CzytajFaktureZakupu turns read failures into the result's
 * blad. ZOznaczeniemPlatnosci rebuilds only the header's bytes; the two ZapiszZnacznikPlatnosci
 * overloads write that result.
 */
#include "kolmar/PlikFakturyZakupu.h"

#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"

namespace {
// The items of one line, or std::nullopt when the line is not one record of `elementow` items.
std::optional<Rekord> rekordLinii(const LiniaPliku& linia, int elementow) {
    OdczytElementow odczyt = RozbierzElementy(linia.tresc.toByteArray());
    // A quote left open or a different item count both mean a damaged line.
    if (odczyt.ucietyTekst || odczyt.elementy.size() != elementow) return std::nullopt;
    return std::move(odczyt.elementy);
}

// The header is the first non-blank line even when that line is damaged; the next line never takes
// its place.
const LiniaPliku* liniaNaglowka(const QList<LiniaPliku>& linie) {
    for (const LiniaPliku& l : linie)
        if (!l.pusta()) return &l;
    return nullptr;
}
} // namespace

PlikFakturyZakupu RozbierzFaktureZakupu(const QByteArray& dane, const QString& sciezka) {
    PlikFakturyZakupu plik;
    plik.sciezka = sciezka;
    const QList<LiniaPliku> linie = PodzielNaLinie(dane);
    const LiniaPliku* naglowek = liniaNaglowka(linie);
    for (const LiniaPliku& l : linie) {
        if (l.pusta()) continue;
        // Compared by address, so only that one element of linie is read with the header's item
        // count.
        const int elementow = &l == naglowek ? int(ElementowNaglowkaFaktury) : int(ElementowPozycjiFaktury);
        // A damaged header goes to uszkodzone and leaves naglowek empty, so it also sets
        // KoniecPliku below.
        std::optional<Rekord> rekord = rekordLinii(l, elementow);
        if (!rekord)
            plik.uszkodzone.append({sciezka, l.numer, NrBledu::KoniecPliku});
        else if (&l == naglowek)
            plik.naglowek = NaglowekFakturyZakupu{std::move(*rekord), l.numer};
        else
            plik.pozycje.append({std::move(*rekord), l.numer});
    }
    if (!plik.naglowek) plik.blad = NrBledu::KoniecPliku;
    return plik;
}

PlikFakturyZakupu CzytajFaktureZakupu(const QString& sciezka) {
    try {
        // Parsing never throws; only CzytajPlik's errors are caught.
        return RozbierzFaktureZakupu(CzytajPlik(sciezka), sciezka);
    } catch (const BladPliku& b) {
        PlikFakturyZakupu plik;
        plik.sciezka = sciezka;
        plik.blad = b.numer();
        return plik;
    }
}

BladPliku BladFaktury(const PlikFakturyZakupu& plik) {
    if (!plik.uszkodzone.isEmpty()) {
        // The first damaged line is reported, whatever the header's state.
        const UszkodzonaLinia& l = plik.uszkodzone.first();
        return BladPliku(l.numer, plik.sciezka, OpisDoPoprawy(l), l.linia);
    }
    return BladPliku(plik.blad, plik.sciezka);
}

QString NazwaFakturyZakupu(int rok, int miesiac, int numer) {
    // The number keeps its last five digits, so (2024, 7, 123456) gives "Fz240723456.dat".
    return QStringLiteral("Fz%1%2%3.dat")
        .arg(rok % 100, 2, 10, QLatin1Char('0'))
        .arg(miesiac, 2, 10, QLatin1Char('0'))
        .arg(numer % 100000, 5, 10, QLatin1Char('0'));
}

std::optional<QString> SciezkaFakturyZakupu(const QString& sciezkaKolmarDane, const QString& folderFirmy,
                                            const QString& nazwa) {
    // Both names are checked before any folder is searched.
    if (!PoprawnaNazwaFakturyZakupu(nazwa) || !PoprawnySkrotFirmy(folderFirmy)) return std::nullopt;
    return ZnajdzBezWielkosciLiter(sciezkaKolmarDane, {folderFirmy, QStringLiteral("Faktury"), nazwa});
}

void ZapiszZnacznikPlatnosci(const QString& sciezka, const QString& znacznik) {
    ZapiszZnacznikPlatnosci(sciezka, CzytajPlik(sciezka), znacznik);
}

QByteArray ZOznaczeniemPlatnosci(const QString& sciezka, const QByteArray& dane, const QString& znacznik) {
    const QList<LiniaPliku> linie = PodzielNaLinie(dane);
    const LiniaPliku* naglowek = liniaNaglowka(linie);
    // Only the header is checked here; damaged invoice lines below it do not stop the marking.
    if (!naglowek || !rekordLinii(*naglowek, ElementowNaglowkaFaktury))
        throw BladPliku(NrBledu::KoniecPliku, sciezka);
    // The line read again with its tail (a Ctrl-Z after the last item), so the rewrite keeps it.
    OdczytElementow odczyt = RozbierzElementy(naglowek->tresc.toByteArray());
    // Only the marker item is replaced; the other items keep their raw bytes through ZlozSurowo.
    odczyt.elementy[NaglowekZnacznik].zamien(Element::Tekst(znacznik));
    // Bytes before the header, its line ending and every later line are copied unchanged around
    // the rebuilt header.
    return dane.left(naglowek->poczatek) + ZlozSurowo(odczyt.elementy, odczyt.ogon) +
           dane.mid(naglowek->poczatek + naglowek->tresc.size());
}

void ZapiszZnacznikPlatnosci(const QString& sciezka, const QByteArray& dane, const QString& znacznik) {
    // ZOznaczeniemPlatnosci throws before anything is written, so a bad header leaves the file
    // untouched.
    ZapiszBezpiecznie(sciezka, ZOznaczeniemPlatnosci(sciezka, dane, znacznik));
}
