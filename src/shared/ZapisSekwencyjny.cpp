#include "shared/ZapisSekwencyjny.h"

#include "shared/BladPliku.h"
#include "shared/Kodowanie.h"
#include "shared/PlikDanych.h"

#include <QLocale>

namespace {
const QByteArray KoniecLinii = QByteArrayLiteral("\r\n");

bool jestBialy(char c) { return c == ' ' || c == '\t'; }
bool jestKoncemElementu(char c) { return c == ',' || c == '\r' || c == '\n'; }

// A quoted item never holds a double quote or a line break: other readers of these files would split it.
QString oczyscTekst(QString tekst)
{
    tekst.replace(QLatin1Char('"'), QStringLiteral("''"));
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    tekst.replace(QLatin1Char('\r'), QLatin1Char(' '));
    tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return tekst;
}
} // namespace

Element Element::Tekst(const QString& tekst)
{
    Element e;
    e.rodzaj_ = RodzajElementu::Tekst;
    e.tekst_ = tekst;
    return e;
}

Element Element::Liczba(const QString& tekst)
{
    Element e;
    e.rodzaj_ = RodzajElementu::Liczba;
    e.tekst_ = tekst.trimmed();
    return e;
}

Element Element::Liczba(qint64 liczba) { return Liczba(QString::number(liczba)); }

Element Element::Liczba(double liczba)
{
    return Liczba(QLocale::c().toString(liczba, 'f', QLocale::FloatingPointShortest));
}

void Element::zamien(const Element& nowy)
{
    rodzaj_ = nowy.rodzaj_;
    tekst_ = nowy.tekst_;
    surowy_.clear();
    zPliku_ = false;
}

QByteArray Element::zakodowany() const
{
    switch (rodzaj_) {
    case RodzajElementu::Pusty:
        return {};
    case RodzajElementu::Tekst:
        return '"' + Koduj1250(oczyscTekst(tekst_)) + '"';
    case RodzajElementu::Liczba: {
        QString liczba = tekst_;
        liczba.replace(QLatin1Char(','), QLatin1Char('.'));
        liczba.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        return Koduj1250(liczba);
    }
    }
    return {};
}

// Splits the bytes into items; windows-1250 is one byte per character, so the delimiters are plain bytes.
struct RozbiorElementow {
    static OdczytElementow wykonaj(const QByteArray& dane)
    {
        OdczytElementow wynik;
        const qsizetype n = dane.size();
        qsizetype pos = 0;
        int linia = 0;
        bool poPrzecinku = false;
        while (pos < n || poPrzecinku) {
            Element e;
            e.linia_ = linia;
            const qsizetype poczatek = pos;
            qsizetype p = pos;
            while (p < n && jestBialy(dane[p])) ++p;
            if (p < n && dane[p] == '"') {
                const qsizetype koniec = dane.indexOf('"', p + 1);
                if (koniec < 0) {
                    wynik.ucietyTekst = true;
                    wynik.ogon = dane.mid(poczatek);
                    return wynik;
                }
                const QByteArray wnetrze = dane.mid(p + 1, koniec - p - 1);
                linia += int(wnetrze.count('\n'));
                e.rodzaj_ = RodzajElementu::Tekst;
                e.tekst_ = Dekoduj1250(wnetrze);
                p = koniec + 1;
                while (p < n && !jestKoncemElementu(dane[p])) ++p; // anything after the closing quote is dropped
            } else {
                while (p < n && !jestKoncemElementu(dane[p])) ++p;
                const QString tekst = Dekoduj1250(dane.mid(pos, p - pos)).trimmed();
                e.rodzaj_ = tekst.isEmpty() ? RodzajElementu::Pusty : RodzajElementu::Liczba;
                e.tekst_ = tekst;
            }
            e.surowy_ = dane.mid(poczatek, p - poczatek);
            poPrzecinku = false;
            if (p < n) {
                if (dane[p] == ',') {
                    e.separator_ = ",";
                    poPrzecinku = true;
                    ++p;
                } else if (dane[p] == '\r' && p + 1 < n && dane[p + 1] == '\n') {
                    e.separator_ = KoniecLinii;
                    p += 2;
                    ++linia;
                } else {
                    e.separator_ = QByteArray(1, dane[p]);
                    ++p;
                    ++linia;
                }
            }
            e.zPliku_ = true;
            wynik.elementy.append(e);
            pos = p;
        }
        return wynik;
    }
};

OdczytElementow RozbierzElementy(const QByteArray& dane) { return RozbiorElementow::wykonaj(dane); }

OdczytRekordow PodzielNaRekordy(OdczytElementow odczyt, int elementowWRekordzie)
{
    OdczytRekordow wynik;
    wynik.ogon = odczyt.ogon;
    const qsizetype pelnych = elementowWRekordzie > 0 ? odczyt.elementy.size() / elementowWRekordzie : 0;
    wynik.rekordy.reserve(pelnych);
    for (qsizetype r = 0; r < pelnych; ++r)
        wynik.rekordy.append(odczyt.elementy.mid(r * elementowWRekordzie, elementowWRekordzie));
    wynik.reszta = odczyt.elementy.mid(pelnych * elementowWRekordzie);
    if (!wynik.reszta.isEmpty() || odczyt.ucietyTekst) wynik.blad = NrBledu::KoniecPliku;
    return wynik;
}

OdczytRekordow RozbierzRekordy(const QByteArray& dane, int elementowWRekordzie)
{
    return PodzielNaRekordy(RozbierzElementy(dane), elementowWRekordzie);
}

OdczytRekordow CzytajRekordy(const QString& sciezka, int elementowWRekordzie)
{
    try {
        return RozbierzRekordy(CzytajPlik(sciezka), elementowWRekordzie);
    } catch (const BladPliku& b) {
        OdczytRekordow wynik;
        wynik.blad = b.numer();
        return wynik;
    }
}

QByteArray ZlozRekord(const Rekord& rekord, Uklad uklad)
{
    QByteArray wynik;
    for (qsizetype i = 0; i < rekord.size(); ++i) {
        wynik += rekord[i].zakodowany();
        const bool ostatni = i + 1 == rekord.size();
        wynik += (uklad == Uklad::ElementWLinii || ostatni) ? KoniecLinii : QByteArray(",");
    }
    return wynik;
}

QByteArray ZlozRekordy(const QList<Rekord>& rekordy, Uklad uklad)
{
    QByteArray wynik;
    for (const Rekord& r : rekordy) wynik += ZlozRekord(r, uklad);
    return wynik;
}

QByteArray ZlozSurowo(const QList<Element>& elementy, const QByteArray& ogon)
{
    QByteArray wynik;
    for (const Element& e : elementy) wynik += e.bajty() + e.separator();
    return wynik + ogon;
}

QByteArray ZlozSurowo(const OdczytRekordow& odczyt)
{
    QByteArray wynik;
    for (const Rekord& r : odczyt.rekordy) wynik += ZlozSurowo(r);
    return wynik + ZlozSurowo(odczyt.reszta, odczyt.ogon);
}
