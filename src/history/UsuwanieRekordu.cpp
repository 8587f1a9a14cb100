#include "history/UsuwanieRekordu.h"

#include "history/ZapisHistorii.h"
#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "transfers/PlikHistorii.h"

#include <utility>

WynikUsuniecia UsunRekordHistorii(const QString& sciezka, int numer, const QByteArray& surowe) {
    WynikUsuniecia wynik;
    QByteArray dane;
    try {
        dane = CzytajPlik(sciezka);
    } catch (const BladPliku& b) {
        wynik.blad = b.numer();
        return wynik;
    }
    // The entries are kept as their places in the file's bytes: a history of a hundred thousand records
    // is rewritten without making an item of it.
    QList<std::pair<qsizetype, qsizetype>> wpisy;
    qsizetype usuwany = -1;
    int rekord = 0;
    const PrzegladHistorii historia = PrzejdzHistorie(dane, [&](const MiejsceWpisu& m) {
        if (m.rodzaj == RodzajWpisuHistorii::Rekord && ++rekord == numer) usuwany = wpisy.size();
        wpisy.append({m.poczatek, m.koniec});
        return true;
    });
    if (historia.blad != 0) {
        wynik.blad = historia.blad;
        wynik.liniaBledu = historia.liniaBledu;
        return wynik;
    }
    if (numer < 1 || usuwany < 0) {
        wynik.blad = NrBledu::NieprawidlowyArgument;
        return wynik;
    }
    // The file may have been changed by hand since it was listed; a record is deleted only as listed.
    const auto [od, do_] = wpisy[usuwany];
    if (QByteArrayView(dane).sliced(od, do_ - od) != QByteArrayView(surowe)) {
        wynik.inny = true;
        return wynik;
    }
    // Every other entry exactly as it stood (ZlozHistorie): one without a line end gets CR LF.
    QByteArray nowe;
    nowe.reserve(dane.size() + 2);
    for (qsizetype i = 0; i < wpisy.size(); ++i) {
        if (i == usuwany) continue;
        const QByteArrayView wpis =
            QByteArrayView(dane).sliced(wpisy[i].first, wpisy[i].second - wpisy[i].first);
        nowe.append(wpis);
        if (!wpis.endsWith('\n')) nowe.append("\r\n");
    }
    try {
        ZapiszHistorie(sciezka, nowe);
    } catch (const BladPliku& b) {
        wynik.blad = b.numer();
    }
    return wynik;
}
