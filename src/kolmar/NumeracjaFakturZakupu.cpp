/*
 * Reads the yearly table of purchase-invoice counts per month, and makes it when it is missing.
 * CzytajNumeracjeFakturZakupu reads the file's bytes. Only when the file is missing does it first
 * write NowaNumeracjaFakturZakupu's twelve zero-count records. It then hands the bytes to
 * RozbierzNumeracjeFakturZakupu, which checks the records in month order and fills the counts.
 * Every BladPliku thrown while reading or writing comes back as the result's blad, not as an
 * exception.
 */
#include "kolmar/NumeracjaFakturZakupu.h"

#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"
#include "shared/ZapisSekwencyjny.h"

namespace {
constexpr int ElementowRekordu = 3;

// A count as Kolmar writes it: digits only, quoted or bare; std::nullopt for anything else.
std::optional<int> liczba(const Element& element) {
    const QString tekst = element.tekst();
    // At most five digits keeps toInt within range and matches NajwiecejFakturMiesiaca; an empty
    // item counts as no number.
    if (tekst.isEmpty() || tekst.size() > 5) return std::nullopt;
    for (QChar z : tekst)
        if (z < QLatin1Char('0') || z > QLatin1Char('9')) return std::nullopt;
    return tekst.toInt();
}
} // namespace

QString NazwaNumeracjiFakturZakupu(int rok) {
    // 2024 gives "NumZ24.dat" and 2005 gives "NumZ05.dat".
    return QStringLiteral("NumZ%1.dat").arg(rok % 100, 2, 10, QLatin1Char('0'));
}

std::optional<QString> SciezkaNumeracjiFakturZakupu(const QString& sciezkaKolmarDane,
                                                    const QString& folderFirmy, int rok) {
    if (!PoprawnySkrotFirmy(folderFirmy)) return std::nullopt;
    return ZnajdzBezWielkosciLiter(
        sciezkaKolmarDane, {folderFirmy, QStringLiteral("Parametry"), NazwaNumeracjiFakturZakupu(rok)});
}

NumeracjaFakturZakupu RozbierzNumeracjeFakturZakupu(const QByteArray& dane) {
    NumeracjaFakturZakupu wynik;
    const OdczytRekordow odczyt = RozbierzRekordy(dane, ElementowRekordu);
    for (int m = 0; m < MiesiecyNumeracjiFaktur; ++m) {
        // Set before the checks, so an early return names record m+1; it is reset to 0 once all
        // twelve pass.
        wynik.linia = m + 1;
        // Records are checked in order, so months 1, 2, 4 stop at linia 3 with KoniecPliku, and
        // counts from the failing month on stay 0.
        if (m >= odczyt.rekordy.size() || liczba(odczyt.rekordy[m][0]) != m + 1) {
            wynik.blad = NrBledu::KoniecPliku;
            return wynik;
        }
        // Only the third item is read; the second is skipped.
        const std::optional<int> ile = liczba(odczyt.rekordy[m][2]);
        if (!ile) {
            wynik.blad = NrBledu::NiezgodnyTyp;
            return wynik;
        }
        wynik.liczby[m] = *ile;
    }
    wynik.linia = 0;
    return wynik;
}

QByteArray NowaNumeracjaFakturZakupu() {
    QByteArray dane;
    for (int m = 1; m <= MiesiecyNumeracjiFaktur; ++m)
        dane += QByteArray::number(m) + ",1,0\r\n";
    return dane;
}

NumeracjaFakturZakupu CzytajNumeracjeFakturZakupu(const QString& sciezka) {
    bool utworzona = false;
    try {
        QByteArray dane;
        try {
            dane = CzytajPlik(sciezka);
        } catch (const BladPliku& b) {
            // Only a missing file is made anew; any other error goes to the outer catch.
            if (b.numer() != NrBledu::BrakPliku) throw;
            dane = NowaNumeracjaFakturZakupu();
            // Written before parsing so the next read finds it; a failed write is reported through
            // the outer catch.
            ZapiszBezpiecznie(sciezka, dane);
            utworzona = true;
        }
        NumeracjaFakturZakupu wynik = RozbierzNumeracjeFakturZakupu(dane);
        wynik.utworzona = utworzona;
        return wynik;
    } catch (const BladPliku& b) {
        NumeracjaFakturZakupu wynik;
        wynik.blad = b.numer();
        return wynik;
    }
}
