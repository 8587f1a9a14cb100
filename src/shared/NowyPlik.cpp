#include "shared/NowyPlik.h"

#include "shared/BladPliku.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/PlikDanych.h"

namespace {
// The temporary is the program's own and its name is checked before: one that will not go is written over
// or goes with the next run, so its removal stays silent.
void usunTymczasowa(const QString& tymczasowa) {
    try {
        UsunPlik(tymczasowa);
    } catch (const BladPliku&) {
    }
}
} // namespace

QString SciezkaTymczasowaNowegoPliku(const QString& sciezka) {
    return sciezka + QStringLiteral(".tmp");
}

void ZapiszNowyPlik(const QString& sciezka, const QByteArray& dane) {
    ZapiszNowyPlik(sciezka, dane, SciezkaTymczasowaNowegoPliku(sciezka));
}

void ZapiszNowyPlik(const QString& sciezka, const QByteArray& dane, const QString& tymczasowa) {
    // Both names are checked before anything is removed or written: a folder on the way that leads out of the
    // given folders is refused with nothing made, never lost in a silent removal below.
    SprawdzMiejscePliku(sciezka);
    SprawdzMiejscePliku(tymczasowa);
    // A copy left by an interrupted run goes first, so that a failure below leaves no copy at all.
    usunTymczasowa(tymczasowa);
    try {
        ZapiszBezpiecznie(tymczasowa, dane);
        PrzeniesBezZastepowania(tymczasowa, sciezka);
    } catch (const BladPliku&) {
        usunTymczasowa(tymczasowa);
        throw;
    }
}
