/*
 * Routes every history rewrite through one replaceable function: a function-local static holds the
 * installed rewrite, and while it is empty ZapiszBezpiecznie does the work.
 */
#include "history/ZapisHistorii.h"

#include "shared/PlikDanych.h"

namespace {
ZapisBezpieczny& zainstalowany() {
    static ZapisBezpieczny zapis;
    return zapis;
}
} // namespace

ZapisBezpieczny UstawZapisHistorii(ZapisBezpieczny zapis) {
    ZapisBezpieczny poprzedni = std::move(zainstalowany());
    zainstalowany() = std::move(zapis);
    return poprzedni;
}

void ZapiszHistorie(const QString& sciezka, const std::function<bool(QIODevice&)>& pisz) {
    if (zainstalowany())
        zainstalowany()(sciezka, pisz);
    else
        ZapiszBezpiecznie(sciezka, pisz);
}

void ZapiszHistorie(const QString& sciezka, const QByteArray& dane) {
    // The writer reports success only when write returned exactly dane.size() bytes.
    ZapiszHistorie(sciezka, [&](QIODevice& plik) { return plik.write(dane) == dane.size(); });
}
