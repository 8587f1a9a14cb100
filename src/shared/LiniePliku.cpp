#include "shared/LiniePliku.h"

#include "shared/ZapisSekwencyjny.h"

#include <QDir>
#include <cstring>

bool LiniaPliku::pusta() const {
    for (char z : tresc)
        if (z != ' ' && z != '\t') return false;
    return true;
}

LinieDanych::LinieDanych(QByteArrayView dane) : dane_(dane), koniec_(KoniecTekstuPliku(dane)) {}

bool LinieDanych::nastepna(LiniaPliku& linia) {
    if (poczatek_ >= koniec_) return false;
    const char* d = dane_.data();
    const void* lf = std::memchr(d + poczatek_, '\n', size_t(koniec_ - poczatek_));
    const qsizetype poLinii = lf ? static_cast<const char*>(lf) - d + 1 : koniec_;
    qsizetype koniecTresci = lf ? poLinii - 1 : koniec_;
    if (lf && koniecTresci > poczatek_ && d[koniecTresci - 1] == '\r') --koniecTresci;
    linia.numer = ++numer_;
    linia.poczatek = poczatek_;
    linia.tresc = QByteArrayView(d + poczatek_, koniecTresci - poczatek_);
    linia.koniec = QByteArrayView(d + koniecTresci, poLinii - koniecTresci);
    poczatek_ = poLinii;
    return true;
}

QList<LiniaPliku> PodzielNaLinie(QByteArrayView dane) {
    QList<LiniaPliku> linie;
    LinieDanych czytnik(dane);
    LiniaPliku linia;
    while (czytnik.nastepna(linia))
        linie.append(linia);
    return linie;
}

QString OpisUszkodzonejLinii(const UszkodzonaLinia& linia) {
    return QStringLiteral("Błąd nr %1 w linii %2 pliku %3")
        .arg(linia.numer)
        .arg(linia.linia)
        .arg(QDir::toNativeSeparators(linia.plik));
}

QString OpisDoPoprawy(const UszkodzonaLinia& linia) {
    return OpisUszkodzonejLinii(linia) + QStringLiteral(" - popraw plik w tej linii !");
}
