#include "transfers/ZapisyPaczek.h"

#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "transfers/PlikPaczki.h"

#include <QFileInfo>

void ZapisyPaczek::zapisz(const QString& sciezka, const QByteArray& dane) {
    ZapiszBezpiecznie(sciezka, dane);
}

void ZapisyPaczek::dopisz(const QString& sciezka, const RekordPaczki& rekord) {
    DopiszDoPaczki(sciezka, rekord);
}

LiniaNumeracji ZapisyPaczek::zmienNumeracje(const QString& sciezka, int miesiac,
                                            const std::function<LiniaNumeracji(LiniaNumeracji)>& zmiana) {
    return ZmienNumeracje(sciezka, miesiac, zmiana);
}

void ZapisyPaczek::usun(const QString& sciezka) {
    if (!QFileInfo(sciezka).isFile()) throw BladPliku(NrBledu::BrakPliku, sciezka);
    UsunPlik(sciezka);
}

namespace {
ZapisyPaczek PlikiSame;
ZapisyPaczek* Biezace = &PlikiSame;
} // namespace

ZapisyPaczek& BiezaceZapisyPaczek() {
    return *Biezace;
}

ZapisyPaczek* UstawZapisyPaczek(ZapisyPaczek* zapisy) {
    ZapisyPaczek* poprzednie = Biezace == &PlikiSame ? nullptr : Biezace;
    Biezace = zapisy ? zapisy : &PlikiSame;
    return poprzednie;
}
