// A Kolmar purchase invoice and the payment marker written into it: the reader never fails on any file; the
// marker is written exactly when the header reads whole, and then the file differs from the old one only
// inside header item 1, reads back with the new marker, and every other item and line reads as before.
// A file that is not written stays as it was.
#include "Wspolne.h"
#include "kolmar/PlikFakturyZakupu.h"
#include "kolmar/ZnacznikPlatnosci.h"
#include "shared/BladPliku.h"

#include <QDate>

namespace {
// Where header item 1 lies in the file, said here again on purpose: the header is the first line holding
// more than blanks, and its first item runs from the line's start to the first comma or line end that no
// quote holds.
struct Miejsce {
    qsizetype poczatek = -1;
    qsizetype koniec = -1;
};
Miejsce pierwszyElementNaglowka(const QByteArray& dane) {
    qsizetype linia = 0;
    while (linia < dane.size()) {
        qsizetype i = linia;
        while (i < dane.size() && (dane[i] == ' ' || dane[i] == '\t'))
            ++i;
        const bool pusta = i == dane.size() || dane[i] == '\n' ||
                           (dane[i] == '\r' && i + 1 < dane.size() && dane[i + 1] == '\n');
        if (!pusta) break;
        const qsizetype lf = dane.indexOf('\n', linia);
        linia = lf < 0 ? dane.size() : lf + 1;
    }
    if (linia >= dane.size()) return {};
    qsizetype i = linia;
    while (i < dane.size() && (dane[i] == ' ' || dane[i] == '\t'))
        ++i;
    if (i < dane.size() && dane[i] == '"') {
        const qsizetype zamkniecie = dane.indexOf('"', i + 1);
        if (zamkniecie < 0) return {};
        i = zamkniecie + 1;
    }
    while (i < dane.size() && dane[i] != ',' && dane[i] != '\r' && dane[i] != '\n')
        ++i;
    return {linia, i};
}

qsizetype wspolnyPoczatek(const QByteArray& a, const QByteArray& b) {
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

qsizetype wspolnyKoniec(const QByteArray& a, const QByteArray& b, qsizetype poczatek) {
    qsizetype n = 0;
    while (n < a.size() - poczatek && n < b.size() - poczatek && a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

bool takieSame(const Rekord& a, const Rekord& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].bajty() != b[i].bajty() || a[i].tekst() != b[i].tekst()) return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar < 4) return 0;
    const int numer = dane[0] % 99 + 1;
    const qint64 grosze = qint64(dane[1]) << 16 | qint64(dane[2]) << 8 | dane[3];
    const QDate data = QDate(2024, 1, 1).addDays(dane[1] + dane[3]);
    const QByteArray przed = Bajty(dane + 4, rozmiar - 4);
    const QString sciezka = ZapiszRoboczy(QStringLiteral("Fz240700012.dat"), przed);

    const PlikFakturyZakupu odczyt = CzytajFaktureZakupu(sciezka);
    WYMAGAJ(odczyt.blad == 0 || odczyt.blad == NrBledu::KoniecPliku);
    WYMAGAJ((odczyt.blad == 0) == odczyt.naglowek.has_value());
    const std::optional<QString> znacznik = ZlozZnacznikPlatnosci(numer, grosze, data);
    WYMAGAJ(znacznik && znacznik->size() == DlugoscZnacznikaPlatnosci);

    try {
        ZapiszZnacznikPlatnosci(sciezka, *znacznik);
    } catch (const BladPliku& b) {
        WYMAGAJ(b.numer() == NrBledu::KoniecPliku);
        WYMAGAJ(!odczyt.naglowek);
        WYMAGAJ(CzytajRoboczy(sciezka) == przed);
        return 0;
    }
    WYMAGAJ(odczyt.naglowek);

    // Only header item 1 changed.
    const QByteArray po = CzytajRoboczy(sciezka);
    const Miejsce m = pierwszyElementNaglowka(przed);
    WYMAGAJ(m.poczatek >= 0);
    const qsizetype poczatek = wspolnyPoczatek(przed, po);
    const qsizetype koniec = wspolnyKoniec(przed, po, poczatek);
    WYMAGAJ(poczatek >= m.poczatek);
    WYMAGAJ(przed.size() - koniec <= m.koniec);

    // The new marker, and everything else as before.
    const PlikFakturyZakupu znowu = CzytajFaktureZakupu(sciezka);
    WYMAGAJ(znowu.blad == 0 && znowu.naglowek);
    WYMAGAJ(znowu.naglowek->tekst(NaglowekZnacznik) == *znacznik);
    const ZnacznikPlatnosci z = OdczytajZnacznikPlatnosci(znowu.naglowek->tekst(NaglowekZnacznik));
    WYMAGAJ(z.numerPaczki == numer && z.grosze == grosze && z.data == data);
    WYMAGAJ(znowu.naglowek->linia == odczyt.naglowek->linia);
    WYMAGAJ(takieSame(znowu.naglowek->elementy.mid(1), odczyt.naglowek->elementy.mid(1)));
    WYMAGAJ(znowu.pozycje.size() == odczyt.pozycje.size());
    for (qsizetype i = 0; i < znowu.pozycje.size(); ++i) {
        WYMAGAJ(znowu.pozycje[i].linia == odczyt.pozycje[i].linia);
        WYMAGAJ(takieSame(znowu.pozycje[i].elementy, odczyt.pozycje[i].elementy));
    }
    WYMAGAJ(znowu.uszkodzone.size() == odczyt.uszkodzone.size());
    for (qsizetype i = 0; i < znowu.uszkodzone.size(); ++i) {
        WYMAGAJ(znowu.uszkodzone[i].linia == odczyt.uszkodzone[i].linia);
        WYMAGAJ(znowu.uszkodzone[i].numer == odczyt.uszkodzone[i].numer);
    }
    return 0;
}
