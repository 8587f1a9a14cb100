#include "shared/Kwota.h"

#include <QLocale>
#include <limits>

namespace {
// Sign, whole part and fraction of an amount text; false for anything else. Hand-written rather than a
// regular expression: the package list reads a few hundred thousand amounts at a time.
struct CzesciKwoty {
    bool ujemna = false;
    QStringView calosc;
    QStringView ulamek;
};

bool rozbierz(QStringView tekst, CzesciKwoty& c) {
    tekst = tekst.trimmed();
    qsizetype i = 0;
    if (i < tekst.size() && (tekst[i] == QLatin1Char('+') || tekst[i] == QLatin1Char('-')))
        c.ujemna = tekst[i++] == QLatin1Char('-');
    const qsizetype poczatek = i;
    while (i < tekst.size() && tekst[i].isDigit() && tekst[i].unicode() < 128)
        ++i;
    c.calosc = tekst.sliced(poczatek, i - poczatek);
    if (i < tekst.size() && (tekst[i] == QLatin1Char(',') || tekst[i] == QLatin1Char('.'))) {
        const qsizetype poczatekUlamka = ++i;
        while (i < tekst.size() && tekst[i].isDigit() && tekst[i].unicode() < 128)
            ++i;
        c.ulamek = tekst.sliced(poczatekUlamka, i - poczatekUlamka);
    }
    return i == tekst.size() && !(c.calosc.isEmpty() && c.ulamek.isEmpty());
}
} // namespace

std::optional<qint64> CzytajGrosze(const QString& tekst) {
    CzesciKwoty c;
    if (!rozbierz(tekst, c) || c.calosc.size() > NajwiecejCyfrKwoty) return std::nullopt;
    qint64 grosze = 0;
    for (QChar z : c.calosc)
        grosze = grosze * 10 + z.digitValue();
    for (qsizetype i = 0; i < 2; ++i)
        grosze = grosze * 10 + (i < c.ulamek.size() ? c.ulamek[i].digitValue() : 0);
    if (c.ulamek.size() > 2 && c.ulamek[2].digitValue() >= 5) ++grosze;
    return c.ujemna ? -grosze : grosze;
}

std::optional<double> CzytajKwote(const QString& tekst) {
    CzesciKwoty c;
    if (!rozbierz(tekst, c)) return std::nullopt;
    const QString liczba = (c.ujemna ? QStringLiteral("-") : QString()) +
                           (c.calosc.isEmpty() ? QStringLiteral("0") : c.calosc.toString()) +
                           QLatin1Char('.') +
                           (c.ulamek.isEmpty() ? QStringLiteral("0") : c.ulamek.toString());
    bool ok = false;
    const double wartosc = QLocale::c().toDouble(liczba, &ok);
    if (!ok) return std::nullopt;
    return wartosc;
}

bool KwotaZaDluga(const QString& tekst) {
    CzesciKwoty c;
    return rozbierz(tekst, c) && c.calosc.size() > NajwiecejCyfrKwoty;
}

bool GroszeWZakresie(qint64 grosze) {
    constexpr qint64 najwiecej = 99'999'999'999'999'999; // fifteen nines and two decimals
    return grosze >= -najwiecej && grosze <= najwiecej;
}

QString GroszeNaTekst(qint64 grosze) {
    // Unsigned, so that even the smallest qint64 has its value without a negation.
    const quint64 bez = grosze < 0 ? 0 - quint64(grosze) : quint64(grosze);
    return QStringLiteral("%1%2,%3")
        .arg(grosze < 0 ? QStringLiteral("-") : QString())
        .arg(bez / 100)
        .arg(bez % 100, 2, 10, QLatin1Char('0'));
}

qint64 DodajGrosze(qint64 a, qint64 b) {
    constexpr qint64 najwiecej = std::numeric_limits<qint64>::max();
    qint64 suma = 0;
    if (__builtin_add_overflow(a, b, &suma)) return b > 0 ? najwiecej : -najwiecej;
    return qMax(suma, -najwiecej);
}

QString KwotaNajkrotsza(qint64 grosze) {
    QString tekst = GroszeNaTekst(grosze);
    while (tekst.endsWith(QLatin1Char('0')) && tekst.contains(QLatin1Char(',')))
        tekst.chop(1);
    if (tekst.endsWith(QLatin1Char(','))) tekst.chop(1);
    return tekst;
}
