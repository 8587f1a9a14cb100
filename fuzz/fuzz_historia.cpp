// The history file with its append: whatever the file holds, the reader never fails, an append lands after
// the last whole entry and reads back with its exact items behind the entries that were there, or is
// refused with the file untouched when the reader stops before the file's end; a take-back leaves the
// entries that were there. The append reads only the file's end: from wherever that starts, it gives the end
// the whole file gives, or asks for more; the append leaves the bytes the whole-file append leaves, except
// that a foreign line above the part it reads is passed over as if it were blank.
#include "Wspolne.h"
#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "transfers/OgonHistorii.h"
#include "transfers/PlikHistorii.h"

#include <QDate>
#include <algorithm>
#include <optional>

namespace {
bool TeSameWpisy(const QList<WpisHistorii>& a, const QList<WpisHistorii>& b, qsizetype ile) {
    if (a.size() < ile || b.size() < ile) return false;
    for (qsizetype i = 0; i < ile; ++i)
        if (a[i].rodzaj != b[i].rodzaj || a[i].elementy != b[i].elementy) return false;
    return true;
}

// Where the whole-file reader ends when every line it stops at, and all before it, is blanked out (LFs kept,
// so every place stays where it was): what an append finds that never read those lines. -1 when it ends
// inside an entry.
qsizetype KoniecPoObcych(QByteArray dane) {
    for (;;) {
        const PlikHistorii plik = RozbierzHistorie(dane);
        if (plik.blad == 0) return plik.koniec;
        if (plik.blad != NrBledu::NiezgodnyTyp) return -1;
        qsizetype lf = -1;
        for (int linia = 0; linia < plik.liniaBledu; ++linia)
            lf = dane.indexOf('\n', lf + 1);
        for (qsizetype i = 0; i < lf; ++i)
            if (dane[i] != '\n') dane[i] = ' ';
    }
}

struct Dopisanie {
    qint64 start = 0;
    std::optional<BladPliku> blad;
};

template <class F> Dopisanie Dopisz(F&& dopisz) {
    Dopisanie d;
    try {
        d.start = dopisz();
    } catch (const BladPliku& b) {
        d.blad = b;
    }
    return d;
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

    // The tail from a few places the input decides.
    const qsizetype obcy = przed.blad == NrBledu::NiezgodnyTyp ? KoniecPoObcych(bajty) : -1;
    for (int k = 0; k < 4 && !bajty.isEmpty(); ++k) {
        const qint64 od = 1 + (k < int(rozmiar) ? dane[k] * 16 + k : k) % bajty.size();
        const std::optional<qsizetype> koniec = KoniecHistoriiWOgonie(bajty.mid(od), od, sciezka);
        if (!koniec) continue;
        WYMAGAJ(przed.blad == 0 || przed.blad == NrBledu::NiezgodnyTyp);
        WYMAGAJ(*koniec == (przed.blad == 0 ? przed.koniec : obcy));
    }

    const WpisWydruku wpis{QDate(2020, 9, 1), QStringLiteral("ab\"c"), QStringLiteral("12 3456"),
                           QStringLiteral("5,00"), QStringLiteral("Wpłata\r\nza wrzesień")};
    const QByteArray nowe = ZlozWpisyWydruku({wpis});
    const QString wzor = ZapiszRoboczy(QStringLiteral("wzor.dat"), bajty);
    const Dopisanie calosc = Dopisz([&] {
        return DopiszZaRekordami(
            wzor, nowe, [&](const QByteArray& obecne) { return KoniecHistorii(obecne, wzor); },
            PodzialPliku::NaLinie);
    });
    const qint64 pierwszyOgon = rozmiar > 4 ? 1 + dane[4] * 4 : PierwszyOgonHistorii;
    const Dopisanie ogon = Dopisz([&] { return DopiszDoHistorii(sciezka, nowe, pierwszyOgon); });
    if (calosc.blad) {
        WYMAGAJ(calosc.blad->numer() == przed.blad);
        WYMAGAJ(CzytajRoboczy(wzor) == bajty);
        if (ogon.blad) {
            WYMAGAJ(ogon.blad->numer() == calosc.blad->numer());
            WYMAGAJ(QString(ogon.blad->opis()).replace(sciezka, wzor) == calosc.blad->opis());
            WYMAGAJ(CzytajRoboczy(sciezka) == bajty);
        } else {
            // Only a foreign line is passed over, and only above the tail.
            WYMAGAJ(przed.blad == NrBledu::NiezgodnyTyp && obcy >= 0);
            WYMAGAJ(CzytajRoboczy(sciezka) == ZlaczZaRekordami(bajty, obcy, nowe, PodzialPliku::NaLinie));
        }
        return 0;
    }
    WYMAGAJ(!ogon.blad);
    WYMAGAJ(ogon.start == calosc.start);
    WYMAGAJ(CzytajRoboczy(sciezka) == CzytajRoboczy(wzor));
    const qint64 start = ogon.start;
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
