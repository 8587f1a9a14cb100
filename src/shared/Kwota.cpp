#include "shared/Kwota.h"

#include "shared/Kodowanie.h"

#include <QLocale>
#include <limits>

namespace {
// Sign, whole part and fraction of an amount text; false for anything else. Hand-written rather than a
// regular expression: the package list reads a few hundred thousand amounts at a time. One template for the
// program's text and for a file's windows-1250 bytes, whose digits, signs and separators are ASCII.
template <class Widok> struct CzesciKwoty {
    bool ujemna = false;
    Widok calosc;
    Widok ulamek;
};

char16_t kod(QChar z) {
    return z.unicode();
}
char16_t kod(char z) {
    return uchar(z);
}
bool cyfra(char16_t k) {
    return k >= u'0' && k <= u'9';
}
QStringView przytnij(QStringView tekst) {
    return tekst.trimmed();
}
QByteArrayView przytnij(QByteArrayView tekst) {
    return Przytnij1250(tekst);
}

template <class Widok> bool rozbierz(Widok tekst, CzesciKwoty<Widok>& c) {
    tekst = przytnij(tekst);
    qsizetype i = 0;
    if (i < tekst.size() && (kod(tekst[i]) == u'+' || kod(tekst[i]) == u'-'))
        c.ujemna = kod(tekst[i++]) == u'-';
    const qsizetype poczatek = i;
    while (i < tekst.size() && cyfra(kod(tekst[i])))
        ++i;
    c.calosc = tekst.sliced(poczatek, i - poczatek);
    if (i < tekst.size() && (kod(tekst[i]) == u',' || kod(tekst[i]) == u'.')) {
        const qsizetype poczatekUlamka = ++i;
        while (i < tekst.size() && cyfra(kod(tekst[i])))
            ++i;
        c.ulamek = tekst.sliced(poczatekUlamka, i - poczatekUlamka);
    }
    return i == tekst.size() && !(c.calosc.isEmpty() && c.ulamek.isEmpty());
}

template <class Widok> std::optional<qint64> grosze(Widok tekst) {
    CzesciKwoty<Widok> c;
    if (!rozbierz(tekst, c) || c.calosc.size() > NajwiecejCyfrKwoty) return std::nullopt;
    qint64 grosze = 0;
    for (auto z : c.calosc)
        grosze = grosze * 10 + (kod(z) - u'0');
    for (qsizetype i = 0; i < 2; ++i)
        grosze = grosze * 10 + (i < c.ulamek.size() ? kod(c.ulamek[i]) - u'0' : 0);
    if (c.ulamek.size() > 2 && kod(c.ulamek[2]) >= u'5') ++grosze;
    // Fifteen nines rounded up would be written with a sixteenth digit that no reader takes back.
    if (!GroszeWZakresie(grosze)) return std::nullopt;
    return c.ujemna ? -grosze : grosze;
}
} // namespace

std::optional<qint64> CzytajGrosze(const QString& tekst) {
    return grosze(QStringView(tekst));
}

std::optional<qint64> CzytajGroszeWpisane(const QString& tekst) {
    CzesciKwoty<QStringView> c;
    if (!rozbierz(QStringView(tekst), c) || c.ulamek.size() > 2) return std::nullopt;
    return grosze(QStringView(tekst));
}

std::optional<qint64> CzytajGrosze1250(QByteArrayView tekst) {
    return grosze(tekst);
}

std::optional<double> CzytajKwote(const QString& tekst) {
    CzesciKwoty<QStringView> c;
    if (!rozbierz(QStringView(tekst), c)) return std::nullopt;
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
    // An amount in the parser's form is refused only for its length, also one its rounding lengthens.
    CzesciKwoty<QStringView> c;
    return rozbierz(QStringView(tekst), c) && !CzytajGrosze(tekst);
}

bool GroszeWZakresie(qint64 grosze) {
    constexpr qint64 najwiecej = 99'999'999'999'999'999; // fifteen nines and two decimals
    return grosze >= -najwiecej && grosze <= najwiecej;
}

namespace {
// "-1234,50" written backwards from the end of `bufor`; returns where it starts. A list writes five
// amounts a row for thousands of rows, so no string is built on the way.
char* zlotyIGrosze(qint64 grosze, char* koniec) {
    // Unsigned, so that even the smallest qint64 has its value without a negation.
    const quint64 bez = grosze < 0 ? 0 - quint64(grosze) : quint64(grosze);
    char* p = koniec;
    *--p = char('0' + bez % 10);
    *--p = char('0' + bez / 10 % 10);
    *--p = ',';
    quint64 zlote = bez / 100;
    do {
        *--p = char('0' + zlote % 10);
        zlote /= 10;
    } while (zlote != 0);
    if (grosze < 0) *--p = '-';
    return p;
}
constexpr int DlugoscKwoty = 24; // a sign, 17 digits, a comma and two
} // namespace

QString GroszeNaTekst(qint64 grosze) {
    char bufor[DlugoscKwoty];
    const char* p = zlotyIGrosze(grosze, bufor + DlugoscKwoty);
    return QString::fromLatin1(p, bufor + DlugoscKwoty - p);
}

qint64 DodajGrosze(qint64 a, qint64 b) {
    constexpr qint64 najwiecej = std::numeric_limits<qint64>::max();
    qint64 suma = 0;
    if (__builtin_add_overflow(a, b, &suma)) return b > 0 ? najwiecej : -najwiecej;
    return qMax(suma, -najwiecej);
}

QString KwotaNajkrotsza(qint64 grosze) {
    char bufor[DlugoscKwoty];
    const char* p = zlotyIGrosze(grosze, bufor + DlugoscKwoty);
    // The zeros of the grosze go, and the comma with them when nothing is left after it.
    const char* k = bufor + DlugoscKwoty;
    if (k[-1] == '0') {
        --k;
        if (k[-1] == '0') k -= 2;
    }
    return QString::fromLatin1(p, k - p);
}
