#include "shared/NowyPlik.h"

#include "shared/BladPliku.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/PlikDanych.h"

#include <QFile>

QString SciezkaTymczasowaNowegoPliku(const QString& sciezka) {
    return sciezka + QStringLiteral(".tmp");
}

void ZapiszNowyPlik(const QString& sciezka, const QByteArray& dane) {
    ZapiszNowyPlik(sciezka, dane, SciezkaTymczasowaNowegoPliku(sciezka));
}

void ZapiszNowyPlik(const QString& sciezka, const QByteArray& dane, const QString& tymczasowa) {
    // Both names are checked before anything is removed or written: a folder on the way that leads out of the
    // given folders is refused with nothing made (the removals below do not look).
    SprawdzMiejscePliku(sciezka);
    SprawdzMiejscePliku(tymczasowa);
    // A copy left by an interrupted run goes first, so that a failure below leaves no copy at all.
    QFile::remove(tymczasowa);
    try {
        ZapiszBezpiecznie(tymczasowa, dane);
        PrzeniesBezZastepowania(tymczasowa, sciezka);
    } catch (const BladPliku&) {
        QFile::remove(tymczasowa);
        throw;
    }
}
