#include "shared/ZapisSekwencyjny.h"

#include "shared/BladPliku.h"
#include "shared/Kodowanie.h"
#include "shared/PlikDanych.h"
#include "shared/TekstPliku.h"

#include <QLocale>
#include <algorithm>

namespace {
const QByteArray KoniecLinii = QByteArrayLiteral("\r\n");
constexpr char KoniecTekstu = '\x1a'; // Ctrl-Z

bool jestBialy(char c) {
    return c == ' ' || c == '\t';
}
bool jestKoncemElementu(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

} // namespace

Element Element::Tekst(const QString& tekst) {
    Element e;
    e.rodzaj_ = RodzajElementu::Tekst;
    e.tekst_ = tekst;
    return e;
}

Element Element::Liczba(const QString& tekst) {
    Element e;
    e.rodzaj_ = RodzajElementu::Liczba;
    e.tekst_ = tekst.trimmed();
    return e;
}

Element Element::Liczba(qint64 liczba) {
    return Liczba(QString::number(liczba));
}

Element Element::Liczba(double liczba) {
    return Liczba(QLocale::c().toString(liczba, 'f', QLocale::FloatingPointShortest));
}

QString Element::tekst() const {
    if (!zPliku_) return tekst_;
    return Dekoduj1250(zrodlo_.sliced(poczatekTekstu_, dlugoscTekstu_));
}

void Element::zamien(const Element& nowy) {
    rodzaj_ = nowy.rodzaj_;
    tekst_ = nowy.tekst();
    zrodlo_.clear();
    zPliku_ = false;
}

namespace {
enum Separator : quint8 { Brak, Przecinek, CRLF, LF, CR };
const QByteArray Separatory[] = {QByteArray(), QByteArrayLiteral(","), QByteArrayLiteral("\r\n"),
                                 QByteArrayLiteral("\n"), QByteArrayLiteral("\r")};
} // namespace

QByteArray Element::separator() const {
    return Separatory[separator_];
}

QByteArray Element::zakodowany() const {
    QByteArray wynik;
    dopiszZakodowany(wynik);
    return wynik;
}

void Element::dopiszZakodowany(QByteArray& cel) const {
    if (zPliku_ && rodzaj_ != RodzajElementu::Tekst) {
        cel += zrodlo_.sliced(poczatekTekstu_, dlugoscTekstu_);
        return;
    }
    const QString tekst = zPliku_ ? this->tekst() : tekst_;
    switch (rodzaj_) {
    case RodzajElementu::Pusty:
        return;
    case RodzajElementu::Tekst: {
        const bool czysty = !tekst.contains(QLatin1Char('"')) && !tekst.contains(QLatin1Char('\r')) &&
                            !tekst.contains(QLatin1Char('\n'));
        cel += '"';
        DopiszKodowane1250(cel, czysty ? tekst : TekstDoCytatu(tekst));
        cel += '"';
        return;
    }
    case RodzajElementu::Liczba: {
        QString liczba = tekst;
        liczba.replace(QLatin1Char(','), QLatin1Char('.'));
        liczba.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        cel += Koduj1250(liczba);
        return;
    }
    }
}

// Splits the bytes into items; windows-1250 is one byte per character, so the delimiters are plain bytes.
struct RozbiorElementow {
    struct Koniec {
        QByteArray ogon;
        bool ucietyTekst = false;
        bool zaDuzy = false;
    };

    // Hands every item to `dodaj` as it is read, so records are built without a second copy of the items.
    template <class F> static Koniec wykonaj(const QByteArray& dane, F&& dodaj) {
        Koniec wynik;
        if (dane.size() > NajwiekszyPlikDanych) {
            wynik.zaDuzy = true;
            return wynik;
        }
        // A final Ctrl-Z marks the end of the text for programs of the DOS age; it is no item.
        const qsizetype n = dane.endsWith(KoniecTekstu) ? dane.size() - 1 : dane.size();
        wynik.ogon = dane.mid(n);
        qsizetype pos = 0;
        int linia = 0;
        bool poPrzecinku = false;
        while (pos < n || poPrzecinku) {
            Element e;
            e.linia_ = linia;
            const qsizetype poczatek = pos;
            qsizetype p = pos;
            while (p < n && jestBialy(dane[p]))
                ++p;
            if (p < n && dane[p] == '"') {
                const qsizetype koniec = dane.indexOf('"', p + 1);
                if (koniec < 0) {
                    wynik.ucietyTekst = true;
                    wynik.ogon = dane.mid(poczatek);
                    return wynik;
                }
                for (qsizetype i = p + 1; i < koniec; ++i)
                    linia += dane[i] == '\n';
                e.rodzaj_ = RodzajElementu::Tekst;
                e.poczatekTekstu_ = qint32(p + 1);
                e.dlugoscTekstu_ = qint32(koniec - p - 1);
                p = koniec + 1;
                while (p < n && !jestKoncemElementu(dane[p]))
                    ++p; // anything after the closing quote is dropped
            } else {
                const qsizetype poczatekTekstu = p;
                while (p < n && !jestKoncemElementu(dane[p]))
                    ++p;
                qsizetype koniecTekstu = p;
                while (koniecTekstu > poczatekTekstu && jestBialy(dane[koniecTekstu - 1]))
                    --koniecTekstu;
                e.rodzaj_ = koniecTekstu == poczatekTekstu ? RodzajElementu::Pusty : RodzajElementu::Liczba;
                e.poczatekTekstu_ = qint32(poczatekTekstu);
                e.dlugoscTekstu_ = qint32(koniecTekstu - poczatekTekstu);
            }
            e.zrodlo_ = dane;
            e.poczatek_ = qint32(poczatek);
            e.dlugosc_ = qint32(p - poczatek);
            e.zPliku_ = true;
            poPrzecinku = false;
            if (p < n) {
                if (dane[p] == ',') {
                    e.separator_ = Przecinek;
                    poPrzecinku = true;
                    ++p;
                } else if (dane[p] == '\r' && p + 1 < n && dane[p + 1] == '\n') {
                    e.separator_ = CRLF;
                    p += 2;
                    ++linia;
                } else {
                    e.separator_ = dane[p] == '\n' ? LF : CR;
                    ++p;
                    ++linia;
                }
            }
            dodaj(std::move(e));
            pos = p;
        }
        return wynik;
    }

    // An empty item alone on its line.
    static bool pustaLinia(const Element& e, const Element* poprzedni) {
        return e.rodzaj_ == RodzajElementu::Pusty && e.separator_ != Przecinek &&
               (!poprzedni || poprzedni->separator_ != Przecinek);
    }

    // How many of the file's items its records keep: blank lines after the last item a record still needs
    // end the file. -1 when the last record is cut. `element(i)` is the file's item i.
    template <class F>
    static qsizetype zostajeElementow(qsizetype wszystkich, int elementowWRekordzie, F&& element) {
        qsizetype pustych = 0;
        while (pustych < wszystkich) {
            const qsizetype i = wszystkich - 1 - pustych;
            if (!pustaLinia(element(i), i > 0 ? &element(i - 1) : nullptr)) break;
            ++pustych;
        }
        const qsizetype n = elementowWRekordzie;
        const qsizetype potrzebnych = (wszystkich - pustych + n - 1) / n * n;
        return potrzebnych <= wszystkich ? potrzebnych : -1;
    }
};

namespace {
// The bytes of items `od` to the end, separators included, as they stand in the file.
template <class F> QByteArray surowe(qsizetype od, qsizetype wszystkich, F&& element) {
    QByteArray wynik;
    for (qsizetype i = od; i < wszystkich; ++i)
        wynik += element(i).bajty() + element(i).separator();
    return wynik;
}
} // namespace

OdczytElementow RozbierzElementy(const QByteArray& dane) {
    OdczytElementow wynik;
    wynik.elementy.reserve(dane.size() / 16 + 1); // a rough guess that spares most regrowth
    auto koniec = RozbiorElementow::wykonaj(dane, [&](Element&& e) { wynik.elementy.append(std::move(e)); });
    wynik.ogon = std::move(koniec.ogon);
    wynik.ucietyTekst = koniec.ucietyTekst;
    wynik.zaDuzy = koniec.zaDuzy;
    return wynik;
}

qsizetype OdetnijKoniecPliku(OdczytElementow& odczyt, int elementowWRekordzie) {
    if (odczyt.ucietyTekst || odczyt.zaDuzy || elementowWRekordzie <= 0) return -1;
    const QList<Element>& el = odczyt.elementy;
    const auto element = [&](qsizetype i) -> const Element& { return el[i]; };
    const qsizetype zostaje = RozbiorElementow::zostajeElementow(el.size(), elementowWRekordzie, element);
    if (zostaje < 0) return -1;
    odczyt.ogon.prepend(surowe(zostaje, el.size(), element));
    odczyt.elementy.resize(zostaje);
    return zostaje / elementowWRekordzie;
}

OdczytRekordow PodzielNaRekordy(OdczytElementow odczyt, int elementowWRekordzie) {
    OdczytRekordow wynik;
    OdetnijKoniecPliku(odczyt, elementowWRekordzie);
    wynik.ogon = odczyt.ogon;
    wynik.ucietyTekst = odczyt.ucietyTekst;
    const qsizetype pelnych = elementowWRekordzie > 0 ? odczyt.elementy.size() / elementowWRekordzie : 0;
    wynik.rekordy.reserve(pelnych);
    auto it = std::make_move_iterator(odczyt.elementy.begin());
    for (qsizetype r = 0; r < pelnych; ++r, it += elementowWRekordzie)
        wynik.rekordy.append(Rekord(it, it + elementowWRekordzie));
    wynik.reszta = Rekord(it, std::make_move_iterator(odczyt.elementy.end()));
    if (odczyt.zaDuzy)
        wynik.blad = NrBledu::ZaDuzyPlik;
    else if (!wynik.reszta.isEmpty() || odczyt.ucietyTekst)
        wynik.blad = NrBledu::KoniecPliku;
    return wynik;
}

OdczytRekordow RozbierzRekordy(const QByteArray& dane, int elementowWRekordzie) {
    if (elementowWRekordzie <= 0) return PodzielNaRekordy(RozbierzElementy(dane), elementowWRekordzie);
    OdczytRekordow wynik;
    Rekord biezacy;
    biezacy.reserve(elementowWRekordzie);
    auto koniec = RozbiorElementow::wykonaj(dane, [&](Element&& e) {
        biezacy.append(std::move(e));
        if (biezacy.size() == elementowWRekordzie) {
            wynik.rekordy.append(std::move(biezacy));
            biezacy = Rekord();
            biezacy.reserve(elementowWRekordzie);
        }
    });
    wynik.reszta = std::move(biezacy);
    wynik.ogon = std::move(koniec.ogon);
    wynik.ucietyTekst = koniec.ucietyTekst;
    if (koniec.zaDuzy) {
        wynik.blad = NrBledu::ZaDuzyPlik;
        return wynik;
    }
    if (!koniec.ucietyTekst) {
        const qsizetype wRekordach = wynik.rekordy.size() * elementowWRekordzie;
        const auto element = [&](qsizetype i) -> const Element& {
            return i < wRekordach ? wynik.rekordy[i / elementowWRekordzie][i % elementowWRekordzie]
                                  : wynik.reszta[i - wRekordach];
        };
        const qsizetype wszystkich = wRekordach + wynik.reszta.size();
        const qsizetype zostaje =
            RozbiorElementow::zostajeElementow(wszystkich, elementowWRekordzie, element);
        if (zostaje >= 0) {
            wynik.ogon.prepend(surowe(zostaje, wszystkich, element));
            wynik.rekordy.resize(zostaje / elementowWRekordzie);
            wynik.reszta.clear();
        }
    }
    if (!wynik.reszta.isEmpty() || koniec.ucietyTekst) wynik.blad = NrBledu::KoniecPliku;
    return wynik;
}

OdczytRekordow CzytajRekordy(const QString& sciezka, int elementowWRekordzie) {
    try {
        return RozbierzRekordy(CzytajPlik(sciezka), elementowWRekordzie);
    } catch (const BladPliku& b) {
        OdczytRekordow wynik;
        wynik.blad = b.numer();
        return wynik;
    }
}

namespace {
void dopiszRekord(QByteArray& wynik, const Rekord& rekord, Uklad uklad) {
    // Empty items alone on their lines are what blank lines at the end of a file look like: a record of
    // nothing but empty items ends with "" so that it reads back as a record.
    const bool tylkoPuste = (uklad == Uklad::ElementWLinii || rekord.size() == 1) && !rekord.isEmpty() &&
                            std::all_of(rekord.begin(), rekord.end(),
                                        [](const Element& e) { return e.rodzaj() == RodzajElementu::Pusty; });
    for (qsizetype i = 0; i < rekord.size(); ++i) {
        if (tylkoPuste && i + 1 == rekord.size())
            wynik += "\"\"";
        else
            rekord[i].dopiszZakodowany(wynik);
        const bool ostatni = i + 1 == rekord.size();
        if (uklad == Uklad::ElementWLinii || ostatni)
            wynik += KoniecLinii;
        else
            wynik += ',';
    }
}
} // namespace

QByteArray ZlozRekord(const Rekord& rekord, Uklad uklad) {
    QByteArray wynik;
    dopiszRekord(wynik, rekord, uklad);
    return wynik;
}

QByteArray ZlozRekordy(const QList<Rekord>& rekordy, Uklad uklad) {
    QByteArray wynik;
    for (const Rekord& r : rekordy)
        dopiszRekord(wynik, r, uklad);
    return wynik;
}

QByteArray ZlozSurowo(const QList<Element>& elementy, const QByteArray& ogon) {
    QByteArray wynik;
    for (const Element& e : elementy)
        wynik += e.bajty() + e.separator();
    return wynik + ogon;
}

QByteArray ZlozSurowo(const OdczytRekordow& odczyt) {
    QByteArray wynik;
    for (const Rekord& r : odczyt.rekordy)
        wynik += ZlozSurowo(r);
    return wynik + ZlozSurowo(odczyt.reszta, odczyt.ogon);
}

void DopiszRekordy(const QString& sciezka, int elementowWRekordzie, const QList<Rekord>& rekordy,
                   Uklad uklad) {
    const QByteArray nowe = ZlozRekordy(rekordy, uklad);
    DopiszDoPliku(sciezka, [&](const QByteArray& obecne) {
        OdczytElementow odczyt = RozbierzElementy(obecne);
        if (odczyt.zaDuzy) throw BladPliku(NrBledu::ZaDuzyPlik, sciezka);
        if (OdetnijKoniecPliku(odczyt, elementowWRekordzie) < 0)
            throw BladPliku(NrBledu::KoniecPliku, sciezka);
        Dopisek dopisek;
        dopisek.zostaje = obecne.size() - odczyt.ogon.size();
        const char ostatni = dopisek.zostaje > 0 ? obecne[dopisek.zostaje - 1] : '\n';
        dopisek.dane = (ostatni == '\n' || ostatni == '\r' ? QByteArray() : KoniecLinii) + nowe;
        return dopisek;
    });
}
