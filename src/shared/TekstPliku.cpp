#include "shared/TekstPliku.h"

#include "shared/Kodowanie.h"
#include "shared/Procedury.h"

bool Zapisywalny1250(QStringView tekst) {
    const QString kopia = tekst.toString();
    return Dekoduj1250(Koduj1250(kopia)) == kopia;
}

QString WielkieLitery1250(const QString& tekst) {
    QString wynik = tekst;
    for (QChar& z : wynik) {
        const QChar duza = z.toUpper();
        if (duza != z && Zapisywalny1250(QStringView(&duza, 1))) z = duza;
    }
    return wynik;
}

QString JednaLinia(QString tekst) {
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    tekst.replace(QLatin1Char('\r'), QLatin1Char(' '));
    tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return tekst;
}

QString TekstDoCytatu(const QString& tekst) {
    return ZamienCudzyslow(JednaLinia(tekst));
}

QString BezKreski(QString tekst) {
    tekst.replace(QLatin1Char('|'), QLatin1Char(' '));
    return tekst;
}
