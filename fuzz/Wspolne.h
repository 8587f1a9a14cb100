#pragma once

#include "shared/ZapisSekwencyjny.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: the input as bytes, a scratch data folder, and a failed oracle.

inline QByteArray Bajty(const uint8_t* dane, size_t rozmiar) {
    return QByteArray(reinterpret_cast<const char*>(dane), qsizetype(rozmiar));
}

// One folder for the whole run; each input's files are written over the last ones.
inline const QString& FolderRoboczy() {
    static QTemporaryDir folder;
    static const QString sciezka = folder.path();
    return sciezka;
}

inline QString ZapiszRoboczy(const QString& nazwa, const QByteArray& dane) {
    const QString sciezka = QDir(FolderRoboczy()).filePath(nazwa);
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate) || plik.write(dane) != dane.size())
        std::abort();
    return sciezka;
}

inline QByteArray CzytajRoboczy(const QString& sciezka) {
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray("<brak>");
}

// The writer's own guarantee, written out here again on purpose: an oracle must not take the rule from the
// code it checks. A quoted item never holds a double quote or a line break.
inline QString JakZapisany(QString tekst) {
    tekst.replace(QLatin1Char('"'), QStringLiteral("''"));
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    tekst.replace(QLatin1Char('\r'), QLatin1Char(' '));
    tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return tekst;
}

[[noreturn]] inline void Niezgodne(const char* co) {
    std::fprintf(stderr, "oracle failed: %s\n", co);
    std::abort();
}
#define WYMAGAJ(warunek)                                                                                     \
    do {                                                                                                     \
        if (!(warunek)) Niezgodne(#warunek);                                                                 \
    } while (0)

// What the writer makes of records read reads back as the same records: every item of its form, an empty
// item as empty (a record of empty items only keeps its last one as ""), a text as JakZapisany.
inline void SprawdzZapisRekordow(const OdczytRekordow& odczyt, int elementow, Uklad uklad) {
    const OdczytRekordow znowu = RozbierzRekordy(ZlozRekordy(odczyt.rekordy, uklad), elementow);
    WYMAGAJ(znowu.blad == 0);
    WYMAGAJ(znowu.rekordy.size() == odczyt.rekordy.size());
    for (qsizetype r = 0; r < odczyt.rekordy.size(); ++r) {
        for (int i = 0; i < elementow; ++i) {
            const Element& przed = odczyt.rekordy[r][i];
            const Element& po = znowu.rekordy[r][i];
            // A bare item loses its Ctrl-Z bytes, which could read back as the file's end.
            const bool pustaLiczba =
                przed.rodzaj() == RodzajElementu::Liczba && przed.tekst()
                                                                .remove(QChar(0x1a))
                                                                .remove(QLatin1Char(' '))
                                                                .remove(QLatin1Char('\t'))
                                                                .isEmpty();
            if (przed.rodzaj() == RodzajElementu::Pusty || pustaLiczba)
                WYMAGAJ(po.tekst().isEmpty());
            else
                WYMAGAJ(po.rodzaj() == przed.rodzaj());
            if (przed.rodzaj() == RodzajElementu::Tekst) WYMAGAJ(po.tekst() == JakZapisany(przed.tekst()));
        }
    }
}
