#include "shared/LiniePliku.h"

#include "shared/ZapisSekwencyjny.h"

#include <QDir>

bool LiniaPliku::pusta() const {
    for (char z : tresc)
        if (z != ' ' && z != '\t') return false;
    return true;
}

QList<LiniaPliku> PodzielNaLinie(const QByteArray& dane) {
    QList<LiniaPliku> linie;
    qsizetype poczatek = 0;
    int numer = 0;
    const qsizetype n = KoniecTekstuPliku(dane);
    while (poczatek < n) {
        LiniaPliku linia;
        linia.numer = ++numer;
        linia.poczatek = poczatek;
        qsizetype lf = dane.indexOf('\n', poczatek);
        if (lf >= n) lf = -1;
        qsizetype koniecTresci = lf < 0 ? n : lf;
        if (lf > poczatek && dane[lf - 1] == '\r') --koniecTresci;
        linia.tresc = dane.sliced(poczatek, koniecTresci - poczatek);
        linia.koniec = lf < 0 ? QByteArray() : dane.sliced(koniecTresci, lf + 1 - koniecTresci);
        poczatek = lf < 0 ? n : lf + 1;
        linie.append(std::move(linia));
    }
    return linie;
}

QString OpisUszkodzonejLinii(const UszkodzonaLinia& linia) {
    return QStringLiteral("Błąd nr %1 w linii %2 pliku %3")
        .arg(linia.numer)
        .arg(linia.linia)
        .arg(QDir::toNativeSeparators(linia.plik));
}
