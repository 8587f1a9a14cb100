// The history file with its append: whatever the file holds, the reader never fails, an append lands after
// the last whole entry and reads back with its exact items behind the entries that were there, or is
// refused with the file untouched when the reader stops before the file's end; a take-back leaves the
// entries that were there.
#include "Wspolne.h"
#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "transfers/PlikHistorii.h"

#include <QDate>
#include <algorithm>

namespace {
bool TeSameWpisy(const QList<WpisHistorii>& a, const QList<WpisHistorii>& b, qsizetype ile) {
    if (a.size() < ile || b.size() < ile) return false;
    for (qsizetype i = 0; i < ile; ++i)
        if (a[i].rodzaj != b[i].rodzaj || a[i].elementy != b[i].elementy) return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray bajty = Bajty(dane, rozmiar);
    const QString sciezka = ZapiszRoboczy(QStringLiteral("AB.dat"), bajty);
    const PlikHistorii przed = RozbierzHistorie(bajty);
    WYMAGAJ(przed.koniec >= 0 && przed.koniec <= bajty.size());

    // The entries written back as read read back the same. A Ctrl-Z inside an entry's own bytes (no writer
    // of the program puts one there) ends the file by the tail rule once that entry is the last.
    const bool bezCtrlZ = std::none_of(przed.wpisy.begin(), przed.wpisy.end(),
                                       [](const WpisHistorii& w) { return w.surowe.contains('\x1a'); });
    const PlikHistorii zlozone = RozbierzHistorie(ZlozHistorie(przed.wpisy));
    WYMAGAJ(zlozone.blad == 0 || !bezCtrlZ);
    WYMAGAJ(!bezCtrlZ || (zlozone.wpisy.size() == przed.wpisy.size() &&
                          TeSameWpisy(zlozone.wpisy, przed.wpisy, przed.wpisy.size())));

    const WpisWydruku wpis{QDate(2020, 9, 1), QStringLiteral("ab\"c"), QStringLiteral("12 3456"),
                           QStringLiteral("5,00"), QStringLiteral("Wpłata\r\nza wrzesień")};
    qint64 start = 0;
    try {
        start = DopiszWpisWydruku(sciezka, wpis);
    } catch (const BladPliku& b) {
        WYMAGAJ(przed.blad != 0);
        WYMAGAJ(b.numer() == przed.blad);
        WYMAGAJ(CzytajRoboczy(sciezka) == bajty);
        return 0;
    }
    WYMAGAJ(przed.blad == 0);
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
