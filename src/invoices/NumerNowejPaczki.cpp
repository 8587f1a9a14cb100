#include "invoices/NumerNowejPaczki.h"

#include "shared/BladPliku.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>

NumerNowejPaczki UstalNumerNowejPaczki(const QString& folderDanych, const QDate& dzis, bool utworzNumeracje) {
    NumerNowejPaczki wynik;
    const QString sciezka = SciezkaNumeracji(folderDanych, dzis.year());
    const OdczytNumeracji odczyt =
        utworzNumeracje ? CzytajLubUtworzNumeracje(sciezka, TypNumeracji::Ciagla) : CzytajNumeracje(sciezka);
    if (odczyt.blad == NrBledu::BrakPliku && !utworzNumeracje) {
        wynik.numer = wynik.przelew = 1;
        return wynik;
    }
    if (odczyt.blad != 0) {
        wynik.blad = odczyt.blad;
        if (odczyt.blad == NrBledu::KoniecPliku) wynik.opis = OpisUszkodzonejNumeracji(sciezka);
        return wynik;
    }
    const std::optional<LiniaNumeracji> linia = LiniaMiesiaca(odczyt.linie, dzis.month());
    if (linia && linia->poczatPaczk == 0) {
        wynik.numer = wynik.przelew = 1;
    } else if (linia && linia->poczatPaczk == 1 && linia->koniecPacz >= 0) {
        wynik.numer = linia->koniecPacz + 1;
        wynik.przelew = linia->koniecPrzel;
    }
    if (wynik.numer > NajwiekszyNumerPaczki) {
        wynik.opis = KomunikatWyczerpanejNumeracji();
    } else if (wynik.numer == 0) {
        wynik.opis = QStringLiteral("Numeracja paczek %1 nie daje numeru nowej paczki w miesiącu %2 "
                                    "(PoczatPaczk = %3) - popraw ją w oknie numeracji paczek.")
                         .arg(QDir::toNativeSeparators(sciezka))
                         .arg(dzis.month())
                         .arg(linia ? linia->poczatPaczk : 0);
    }
    if (!wynik.opis.isEmpty()) {
        wynik.numer = wynik.przelew = 0;
        wynik.blad = NrBledu::NiezgodnyTyp;
    }
    return wynik;
}
