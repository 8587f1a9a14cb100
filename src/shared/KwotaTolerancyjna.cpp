#include "shared/KwotaTolerancyjna.h"

#include "shared/Kodowanie.h"

#include <QLocale>
#include <QString>

namespace {
bool cyfra(QChar z) {
    return z >= QLatin1Char('0') && z <= QLatin1Char('9');
}
} // namespace

double CzytajKwoteTolerancyjnie(QStringView tekst) {
    tekst = tekst.trimmed();
    QString liczba;
    qsizetype i = 0;
    if (i < tekst.size() && (tekst[i] == QLatin1Char('-') || tekst[i] == QLatin1Char('+'))) {
        if (tekst[i] == QLatin1Char('-')) liczba += QLatin1Char('-');
        ++i;
    }
    bool saCyfry = false;
    for (; i < tekst.size() && cyfra(tekst[i]); ++i, saCyfry = true)
        liczba += tekst[i];
    if (i < tekst.size() && (tekst[i] == QLatin1Char(',') || tekst[i] == QLatin1Char('.'))) {
        liczba += QLatin1Char('.');
        for (++i; i < tekst.size() && cyfra(tekst[i]); ++i, saCyfry = true)
            liczba += tekst[i];
    }
    if (!saCyfry) return 0.0;
    if (liczba.startsWith(QLatin1Char('.')) || liczba.startsWith(QLatin1String("-.")))
        liczba.insert(liczba.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    if (liczba.endsWith(QLatin1Char('.'))) liczba += QLatin1Char('0');
    bool ok = false;
    const double wartosc = QLocale::c().toDouble(liczba, &ok);
    return ok ? wartosc : 0.0;
}

double CzytajKwoteTolerancyjnie(QByteArrayView bajty) {
    bajty = Przytnij1250(bajty);
    // A number of up to 15 digits with up to 22 after the point is its digits over a power of ten, both
    // exact in a double, and one division rounds as the text's own conversion does; anything longer is read
    // the long way.
    constexpr int NajwiecejCyfr = 15;
    constexpr double Potegi[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    qsizetype i = 0;
    bool ujemna = false;
    if (i < bajty.size() && (bajty[i] == '-' || bajty[i] == '+')) ujemna = bajty[i++] == '-';
    qint64 cyfry = 0;
    int cyfr = 0, poPrzecinku = 0;
    bool saCyfry = false;
    const auto czytajCyfry = [&](bool ulamek) {
        for (; i < bajty.size() && bajty[i] >= '0' && bajty[i] <= '9'; ++i) {
            saCyfry = true;
            if (cyfry == 0 && bajty[i] == '0' && !ulamek) continue;
            cyfry = cyfry * 10 + (bajty[i] - '0');
            ++cyfr;
            poPrzecinku += ulamek;
            if (cyfr > NajwiecejCyfr) return false;
        }
        return true;
    };
    bool krotka = czytajCyfry(false);
    if (krotka && i < bajty.size() && (bajty[i] == ',' || bajty[i] == '.')) {
        ++i;
        krotka = czytajCyfry(true);
    }
    if (!krotka || poPrzecinku >= int(std::size(Potegi))) return CzytajKwoteTolerancyjnie(Dekoduj1250(bajty));
    if (!saCyfry) return 0.0;
    const double wartosc = double(cyfry) / Potegi[poPrzecinku];
    return ujemna ? -wartosc : wartosc;
}
