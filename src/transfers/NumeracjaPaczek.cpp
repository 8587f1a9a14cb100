#include "transfers/NumeracjaPaczek.h"

#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"
#include "shared/ZapisSekwencyjny.h"

#include <QDir>

const std::array<OpisPolaNumeracji, 6> UkladNumeracji = {{
    {"Nr.kol", &LiniaNumeracji::miesiac},
    {"PoczatPaczk", &LiniaNumeracji::poczatPaczk},
    {"KoniecPacz", &LiniaNumeracji::koniecPacz},
    {"PoczatPrzel", &LiniaNumeracji::poczatPrzel},
    {"KoniecPrzel", &LiniaNumeracji::koniecPrzel},
    {"TypNumerac", nullptr},
}};

namespace {
constexpr int Elementow = int(std::tuple_size_v<decltype(UkladNumeracji)>);

LiniaNumeracji LiniaZRekordu(const Rekord& r) {
    LiniaNumeracji linia;
    for (int i = 0; i < Elementow; ++i) {
        if (UkladNumeracji[i].liczba)
            linia.*UkladNumeracji[i].liczba = LiczbaNumeracji(r[i].tekst());
        else
            linia.typ = r[i].tekst();
    }
    return linia;
}

Element ElementLinii(const LiniaNumeracji& linia, int i) {
    return UkladNumeracji[i].liczba ? Element::Liczba(qint64(linia.*UkladNumeracji[i].liczba))
                                    : Element::Tekst(linia.typ);
}

Rekord RekordZLinii(const LiniaNumeracji& linia) {
    Rekord r;
    for (int i = 0; i < Elementow; ++i)
        r.append(ElementLinii(linia, i));
    return r;
}

// The leading digits as a number, held just past the largest a line may hold.
qint64 WartoscNumeracji(const QString& tekst) {
    const QString t = tekst.trimmed();
    qsizetype i = 0;
    const bool ujemna = i < t.size() && t[i] == QLatin1Char('-');
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) ++i;
    qint64 wartosc = 0;
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i)
        wartosc = qMin<qint64>(wartosc * 10 + t[i].digitValue(), qint64(NajwiekszyNumerNumeracji) + 1);
    return ujemna ? -wartosc : wartosc;
}

int BladTabeli(const OdczytRekordow& odczyt) {
    if (odczyt.blad) return odczyt.blad;
    if (odczyt.rekordy.size() < MiesiecyNumeracji) return NrBledu::KoniecPliku;
    for (int m = 0; m < MiesiecyNumeracji; ++m) {
        for (int i = 0; i < Elementow; ++i) {
            if (!UkladNumeracji[i].liczba) continue;
            const qint64 liczba = WartoscNumeracji(odczyt.rekordy[m][i].tekst());
            const bool miesiac = UkladNumeracji[i].liczba == &LiniaNumeracji::miesiac;
            if (qAbs(liczba) > NajwiekszyNumerNumeracji || (miesiac && liczba != m + 1))
                return NrBledu::KoniecPliku;
        }
    }
    return 0;
}
} // namespace

QString LiteraNumeracji(TypNumeracji typ) {
    return typ == TypNumeracji::Miesieczna ? QStringLiteral("m") : QStringLiteral("c");
}

QString SciezkaNumeracji(const QString& folderDanych, int rok) {
    return Sciezka(folderDanych, QStringLiteral("NumP%1.dat").arg(qAbs(rok) % 100, 2, 10, QLatin1Char('0')));
}

int LiczbaNumeracji(const QString& tekst) {
    const qint64 najwieksza = NajwiekszyNumerNumeracji;
    return int(qBound(-najwieksza, WartoscNumeracji(tekst), najwieksza));
}

QString OpisUszkodzonejNumeracji(const QString& sciezka) {
    return QStringLiteral(
               "Tabela numeracji %1 jest uszkodzona: nie da się jej odczytać jako dwunastu kolejnych "
               "linii miesięcy od 1 do 12 z numerami najwyżej dziewięciocyfrowymi.")
        .arg(QDir::toNativeSeparators(sciezka));
}

OdczytNumeracji CzytajNumeracje(const QString& sciezka) {
    const OdczytRekordow odczyt = CzytajRekordy(sciezka, Elementow);
    OdczytNumeracji wynik;
    wynik.blad = BladTabeli(odczyt);
    for (const Rekord& r : odczyt.rekordy)
        wynik.linie.append(LiniaZRekordu(r));
    return wynik;
}

OdczytNumeracji CzytajLubUtworzNumeracje(const QString& sciezka, TypNumeracji typ) {
    OdczytNumeracji wynik = CzytajNumeracje(sciezka);
    if (wynik.blad != NrBledu::BrakPliku) return wynik;
    try {
        UtworzNumeracje(sciezka, typ);
    } catch (const BladPliku& b) {
        wynik.blad = b.numer();
        return wynik;
    }
    return CzytajNumeracje(sciezka);
}

std::optional<LiniaNumeracji> LiniaMiesiaca(const QList<LiniaNumeracji>& linie, int miesiac) {
    for (const LiniaNumeracji& linia : linie)
        if (linia.miesiac == miesiac) return linia;
    return std::nullopt;
}

QList<LiniaNumeracji> NowaNumeracja(TypNumeracji typ) {
    QList<LiniaNumeracji> linie;
    for (int m = 1; m <= MiesiecyNumeracji; ++m)
        linie.append({m, 0, 0, 0, 0, LiteraNumeracji(typ)});
    return linie;
}

void ZapiszNumeracje(const QString& sciezka, const QList<LiniaNumeracji>& linie) {
    QList<Rekord> rekordy;
    for (const LiniaNumeracji& linia : linie)
        rekordy.append(RekordZLinii(linia));
    ZapiszBezpiecznie(sciezka, ZlozRekordy(rekordy, Uklad::RekordWLinii));
}

void UtworzNumeracje(const QString& sciezka, TypNumeracji typ) {
    ZapiszNumeracje(sciezka, NowaNumeracja(typ));
}

LiniaNumeracji ZmienNumeracje(const QString& sciezka, int miesiac,
                              const std::function<LiniaNumeracji(LiniaNumeracji)>& zmiana) {
    LiniaNumeracji nowa;
    ZapiszBezpiecznie(sciezka, NumeracjaPoZmianie(sciezka, CzytajPlik(sciezka), miesiac, zmiana, &nowa));
    return nowa;
}

QByteArray NumeracjaPoZmianie(const QString& sciezka, const QByteArray& dane, int miesiac,
                              const std::function<LiniaNumeracji(LiniaNumeracji)>& zmiana,
                              LiniaNumeracji* linia) {
    OdczytRekordow odczyt = RozbierzRekordy(dane, Elementow);
    if (const int blad = BladTabeli(odczyt)) {
        throw BladPliku(blad, sciezka,
                        blad == NrBledu::KoniecPliku ? OpisUszkodzonejNumeracji(sciezka) : QString());
    }
    for (Rekord& r : odczyt.rekordy) {
        const LiniaNumeracji stara = LiniaZRekordu(r);
        if (stara.miesiac != miesiac) continue;
        const LiniaNumeracji nowa = zmiana(stara);
        // Only the items whose value changed are written anew, so a table typed by hand keeps its form.
        for (int i = 0; i < Elementow; ++i) {
            const bool inna = UkladNumeracji[i].liczba
                                  ? stara.*UkladNumeracji[i].liczba != nowa.*UkladNumeracji[i].liczba
                                  : stara.typ != nowa.typ;
            if (inna) r[i].zamien(ElementLinii(nowa, i));
        }
        if (linia) *linia = nowa;
        return ZlozSurowo(odczyt);
    }
    throw BladPliku(NrBledu::NiezgodnyTyp, sciezka);
}

namespace {
constexpr int Zostaw = -1;
struct RegulaZmiany {
    ZmianaNumeracji zmiana;
    int poczatPaczk; // the new value, or Zostaw
    int przyrostPaczek;
    int poczatPrzel; // the new value, or Zostaw
    int przyrostPrzelewow;
};
constexpr RegulaZmiany RegulyZmian[] = {
    {ZmianaNumeracji::PierwszaPaczka, 1, 1, 1, 1},
    {ZmianaNumeracji::DoOtwartejPaczki, Zostaw, 0, Zostaw, 1},
    {ZmianaNumeracji::NowaPoZamknietej, Zostaw, 1, Zostaw, 1},
    {ZmianaNumeracji::UsuniecieRekordu, Zostaw, 0, Zostaw, -1},
};
} // namespace

LiniaNumeracji ZmienionaLinia(LiniaNumeracji linia, ZmianaNumeracji zmiana) {
    for (const RegulaZmiany& r : RegulyZmian) {
        if (r.zmiana != zmiana) continue;
        if (r.poczatPaczk != Zostaw) linia.poczatPaczk = r.poczatPaczk;
        if (r.poczatPrzel != Zostaw) linia.poczatPrzel = r.poczatPrzel;
        linia.koniecPacz += r.przyrostPaczek;
        linia.koniecPrzel += r.przyrostPrzelewow;
    }
    return linia;
}

LiniaNumeracji LiniaPoZapisiePaczki(LiniaNumeracji linia, int numer, int przelewow) {
    if (linia.poczatPaczk == 0) linia.poczatPaczk = 1;
    linia.koniecPacz = numer;
    linia.koniecPrzel += przelewow;
    return linia;
}

QStringList TekstyLinii(const LiniaNumeracji& linia) {
    QStringList teksty;
    for (const OpisPolaNumeracji& p : UkladNumeracji)
        teksty.append(p.liczba ? QString::number(linia.*p.liczba) : linia.typ);
    return teksty;
}

LiniaNumeracji LiniaZTekstow(int miesiac, const QStringList& komorki) {
    LiniaNumeracji linia;
    for (int i = 1; i < Elementow; ++i) {
        const QString tekst = komorki.value(i);
        if (UkladNumeracji[i].liczba)
            linia.*UkladNumeracji[i].liczba = LiczbaNumeracji(tekst);
        else
            linia.typ = tekst;
    }
    linia.miesiac = miesiac;
    return linia;
}
