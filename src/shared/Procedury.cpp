/*
 * Text, number and date helpers: character swaps, letter spacing, rounding to grosze and
 * two-decimal amount columns. Rounding runs Zaokraglij, then ZaokraglijLiczbe, then
 * ZaokraglijDoParzystej. The text form reads with CzytajKwote and writes the result back with
 * TekstLiczby. The column formats go through WKolumnie and DwaMiejsca.
 */
#include "shared/Procedury.h"

#include "shared/BladPliku.h"
#include "shared/Kwota.h"

#include <QLocale>

#include <cmath>

namespace {
const QChar Cudzyslow = QLatin1Char('"');
const QChar Apostrof = QLatin1Char('\'');
const QChar Przecinek = QLatin1Char(',');
const QChar Kropka = QLatin1Char('.');

bool PustyLubZero(const QString& tekst) {
    return tekst.isEmpty() || tekst == QLatin1String("0");
}

QString ZamienZnak(QString& tekst, QChar z, QChar na) {
    // "" and "0" pass untouched; otherwise every occurrence is replaced in the caller's own text.
    if (PustyLubZero(tekst) || !tekst.contains(z)) return tekst;
    tekst.replace(z, na);
    return tekst;
}

// Half to the even neighbour, whatever rounding mode the FPU was left in.
double ZaokraglijDoParzystej(double x) {
    const double dol = std::floor(x);
    const double reszta = x - dol;
    if (reszta < 0.5) return dol;
    if (reszta > 0.5) return dol + 1.0;
    // Only an exact half reaches here: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, odd) gives
    // -2.
    return std::fmod(dol, 2.0) == 0.0 ? dol : dol + 1.0;
}

double ZaokraglijLiczbe(double x) {
    if (x == 0.0) return 0.0;
    const double w = std::trunc(x);
    // Only the fraction is scaled, so the whole part keeps its precision. The 0.0001 lifts a value
    // stored just below a half: 7.005 is held as 7.00499..., f is about 0.0051, times 100 that is
    // 0.51, which rounds to 1, giving 7.01.
    const double f = x + 0.0001 - w;
    const double n = ZaokraglijDoParzystej(f * 100.0);
    const double wynik = w + n / 100.0;
    // -0.0 == 0.0 holds, so a negative zero comes back as +0.0.
    return wynik == 0.0 ? 0.0 : wynik; // no "-0"
}

QString TekstLiczby(double x) {
    QString tekst = QString::number(x, 'f', QLocale::FloatingPointShortest);
    tekst.replace(Kropka, Przecinek);
    return tekst;
}

// Two decimals, half away from zero. The number is first written exactly to
// nine decimals so that 2,345 (stored as 2,34499...) is rounded as the user wrote it.
QString DwaMiejsca(double kwota) {
    if (!std::isfinite(kwota)) return QString::number(kwota);
    QString tekst = QString::number(std::fabs(kwota), 'f', 9);
    const qsizetype kropka = tekst.indexOf(Kropka);
    // The third decimal alone decides. Rounding is away from zero because the sign was dropped
    // above.
    const bool wGore = tekst.at(kropka + 3) >= QLatin1Char('5');
    QString cyfry = tekst.left(kropka) + tekst.mid(kropka + 1, 2);
    if (wGore) {
        // The carry runs through trailing nines: 9.995 gives digits "999", which become "000", a 1
        // is prepended, and the result is "10,00".
        qsizetype i = cyfry.size() - 1;
        for (; i >= 0 && cyfry.at(i) == QLatin1Char('9'); --i)
            cyfry[i] = QLatin1Char('0');
        if (i < 0)
            cyfry.prepend(QLatin1Char('1'));
        else
            cyfry[i] = QChar(cyfry.at(i).unicode() + 1);
    }
    const bool zero = cyfry.count(QLatin1Char('0')) == cyfry.size();
    QString wynik = cyfry.left(cyfry.size() - 2) + Przecinek + cyfry.right(2);
    // -0.004 rounds to "0,00" and gets no minus sign.
    if (kwota < 0 && !zero) wynik.prepend(QLatin1Char('-'));
    return wynik;
}

QString WKolumnie(double kwota, qsizetype szerokosc) {
    return DwaMiejsca(kwota).rightJustified(szerokosc, QLatin1Char(' '));
}

bool Cyfra(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

QString ZamienCudzyslow(QString& tekst) {
    if (!tekst.contains(Cudzyslow)) return tekst;
    tekst.replace(Cudzyslow, QString(2, Apostrof));
    return tekst;
}

QString Rozstrzel(QString& tekst) {
    // "ABC" becomes "A B C", which is why the buffer is reserved at 2n-1.
    if (tekst.size() < 2) return tekst;
    QString wynik;
    wynik.reserve(tekst.size() * 2 - 1);
    wynik += tekst.at(0);
    for (qsizetype i = 1; i < tekst.size(); ++i) {
        wynik += QLatin1Char(' ');
        wynik += tekst.at(i);
    }
    tekst = wynik;
    return wynik;
}

QString PrzecinekNaKropke(QString& tekst) {
    return ZamienZnak(tekst, Przecinek, Kropka);
}

QString KropkaNaPrzecinek(QString& tekst) {
    return ZamienZnak(tekst, Kropka, Przecinek);
}

// Same swap as KropkaNaPrzecinek, dot to comma.
QString ZamienKropke(QString& tekst) {
    return ZamienZnak(tekst, Kropka, Przecinek);
}

double Zaokraglij(QString& argument) {
    if (argument.isEmpty()) {
        argument = QStringLiteral("0");
        return 0.0;
    }
    const std::optional<double> liczba = CzytajKwote(argument);
    if (!liczba) throw BladPliku(NrBledu::NiezgodnyTyp, {});
    const double wynik = ZaokraglijLiczbe(*liczba);
    // "1,999" reads as 1.999, rounds to 2.0, and the argument becomes "2".
    argument = TekstLiczby(wynik);
    return wynik;
}

double Zaokraglij(double& argument) {
    argument = ZaokraglijLiczbe(argument);
    return argument;
}

QString FormatKwoty9(double kwota) {
    return WKolumnie(kwota, 9);
}

QString FormatKwoty11(double kwota) {
    return WKolumnie(kwota, 11);
}

QString FormatKwoty13(double kwota) {
    return WKolumnie(kwota, 13);
}

QString DataDMR(QString& data) {
    // Only the shape is checked: dashes at positions 4 and 7, ASCII digits at the other eight. The
    // values are not checked as a date.
    if (data.size() != 10 || data.at(4) != QLatin1Char('-') || data.at(7) != QLatin1Char('-')) return data;
    for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!Cyfra(data.at(i))) return data;
    data = data.mid(8, 2) + QLatin1Char('-') + data.mid(5, 2) + QLatin1Char('-') + data.left(4);
    return data;
}
