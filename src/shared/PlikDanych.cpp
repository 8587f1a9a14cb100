#include "shared/PlikDanych.h"

#include "shared/BladPliku.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

int NumerBleduOtwarcia(const QString& sciezka) {
    const QFileInfo info(sciezka);
    if (!info.absoluteDir().exists()) return NrBledu::BrakSciezki;
    if (!info.exists()) return NrBledu::BrakPliku;
    return NrBledu::BladDostepu;
}

QByteArray CzytajPlik(const QString& sciezka) {
    QFile plik(sciezka);
    if (QFileInfo(sciezka).isDir() || !plik.open(QIODevice::ReadOnly)) {
        throw BladPliku(QFileInfo(sciezka).isDir() ? NrBledu::BrakPliku : NumerBleduOtwarcia(sciezka),
                        sciezka);
    }
    return plik.readAll();
}

void ZapiszBezpiecznie(const QString& sciezka, const std::function<bool(QIODevice&)>& pisz) {
    if (!QFileInfo(sciezka).absoluteDir().exists()) throw BladPliku(NrBledu::BrakSciezki, sciezka);
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly)) throw BladPliku(NrBledu::BladDostepu, sciezka);
    bool ok = false;
    try {
        ok = pisz(plik);
    } catch (...) {
        plik.cancelWriting();
        throw;
    }
    if (!ok) {
        plik.cancelWriting();
        throw BladPliku(NrBledu::BladDostepu, sciezka);
    }
    if (!plik.commit()) throw BladPliku(NrBledu::BladDostepu, sciezka);
}

void ZapiszBezpiecznie(const QString& sciezka, const QByteArray& dane) {
    ZapiszBezpiecznie(sciezka, [&](QIODevice& plik) { return plik.write(dane) == dane.size(); });
}

void DopiszDoPliku(const QString& sciezka, const QByteArray& dane) {
    QFile plik(sciezka);
    if (QFileInfo(sciezka).isDir() || !plik.open(QIODevice::WriteOnly | QIODevice::Append)) {
        throw BladPliku(
            QFileInfo(sciezka).absoluteDir().exists() ? NrBledu::BladDostepu : NrBledu::BrakSciezki, sciezka);
    }
    const qint64 bylo = plik.size();
    if (plik.write(dane) != dane.size() || !plik.flush()) {
        plik.resize(bylo); // take back the part of the record that did get written
        throw BladPliku(NrBledu::BladDostepu, sciezka);
    }
}
