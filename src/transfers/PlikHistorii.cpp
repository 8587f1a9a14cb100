#include "transfers/PlikHistorii.h"

#include "shared/BladPliku.h"
#include "shared/CiecieElementu.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/LiniePliku.h"
#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"
#include "shared/TekstPliku.h"
#include "transfers/KwotaHistorii.h"
#include "transfers/RodzajePrzelewow.h"
#include "transfers/StatusPaczki.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>

namespace {
constexpr int DlugoscSkrotu = 8;
constexpr int DlugoscTytulu = 38;

bool otwieraWpisWydruku(const OdczytElementow& odczyt) {
    static const QRegularExpression data(
        QRegularExpression::anchoredPattern(QStringLiteral(R"(\d\d,\d\d,\d{4})")));
    return !odczyt.ucietyTekst && odczyt.elementy.size() == 1 &&
           odczyt.elementy[0].rodzaj() == RodzajElementu::Tekst &&
           data.match(odczyt.elementy[0].tekst()).hasMatch();
}

qint64 dopiszWpis(const QString& sciezka, const QByteArray& dane) {
    SprawdzCelZapisu(sciezka);
    return DopiszWedlugPlanu(sciezka, PlanDopisaniaHistorii(sciezka, dane));
}

// The one judgement of an entry beyond its lines: whether the lists can count its amount.
std::optional<qint64> kwotaWpisu(QByteArrayView kwota) {
    return GroszeHistorii1250(kwota);
}

bool resztaPusta(const QList<LiniaPliku>& linie, qsizetype od) {
    for (qsizetype i = od; i < linie.size(); ++i)
        if (!linie[i].pusta()) return false;
    return true;
}

struct Ciecie {
    int elementow = 0;
    bool uciety = false;
};

// The items of one line's text [a, b) as the record reader cuts those bytes taken alone (RozbierzElementy):
// a final Ctrl-Z ends them, a lone CR separates them. At most `miejsc` are kept; the count stops at one
// more, since no line of an entry may hold more.
Ciecie tnijLinie(const char* d, qsizetype a, qsizetype b, ElementWpisu* el, int miejsc) {
    Ciecie c;
    const qsizetype n = a + KoniecTekstuPliku(QByteArrayView(d + a, b - a));
    qsizetype pos = a;
    bool poPrzecinku = false;
    while (n > a && (pos < n || poPrzecinku)) {
        if (c.elementow == miejsc) {
            ++c.elementow;
            return c;
        }
        const SkanElementu skan = SkanujElement(d, n, pos);
        if (skan.uciety) {
            c.uciety = true;
            return c;
        }
        ElementWpisu& e = el[c.elementow];
        e.poczatek = skan.poczatekTekstu;
        e.koniec = skan.koniecTekstu;
        e.rodzaj = skan.rodzaj;
        ++c.elementow;
        pos = ZaSeparatorem(d, n, skan.koniec, poPrzecinku);
    }
    return c;
}

bool cyfra(char c) {
    return c >= '0' && c <= '9';
}

// "dd,mm,yyyy", as otwieraWpisWydruku matches it on the decoded text: no windows-1250 byte above 127 is a
// digit.
bool dataWydruku(QByteArrayView t) {
    if (t.size() != 10 || t[2] != ',' || t[5] != ',') return false;
    for (qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!cyfra(t[i])) return false;
    return true;
}

// The entry's lines after its opening one, cut into `m`: Uszkodzona at a line that is no print entry's,
// Ucieta where that line is a whole record, so that the entry above it was cut short.
enum class Dalej { Tak, Uszkodzona, Ucieta, Brak };
Dalej dalszeLinie(const char* d, LinieDanych& linie, LiniaPliku& linia, MiejsceWpisu& m) {
    for (int k = 1; k < ElementowWpisuWydruku; ++k) {
        if (!linie.nastepna(linia)) return Dalej::Brak;
        ElementWpisu& e = m.elementy[k];
        if (linia.tresc.isEmpty()) {
            e = {linia.poczatek, linia.poczatek, RodzajElementu::Pusty}; // an empty line is an empty item
        } else {
            const qsizetype koniec = linia.poczatek + linia.tresc.size();
            const Ciecie c = tnijLinie(d, linia.poczatek, koniec, &e, 1);
            if (c.uciety || c.elementow != 1) {
                ElementWpisu rekord[ElementowPaczki];
                const Ciecie r = tnijLinie(d, linia.poczatek, koniec, rekord, ElementowPaczki);
                return !r.uciety && r.elementow == ElementowPaczki ? Dalej::Ucieta : Dalej::Uszkodzona;
            }
        }
        m.koniec = linia.poKoncu();
    }
    return Dalej::Tak;
}
} // namespace

int PoleKwotyWpisu(RodzajWpisuHistorii rodzaj) {
    return rodzaj == RodzajWpisuHistorii::Rekord ? int(PaczkaSplacono) : int(WydrukKwota);
}

Rekord ElementyWpisuWydruku(const WpisWydruku& wpis) {
    const QString skrot =
        (TekstDoCytatu(wpis.skrot) + QString(DlugoscSkrotu, QLatin1Char('_'))).left(DlugoscSkrotu);
    const QString tytul = TekstDoCytatu(wpis.tytul).leftJustified(DlugoscTytulu, QLatin1Char(' '), true) +
                          QLatin1Char('|') + QString(10, QLatin1Char(' '));
    return {Element::Tekst(wpis.data.toString(QStringLiteral("dd,MM,yyyy"))),
            Element::Tekst(WielkieLitery1250(skrot)), Element::Tekst(TekstDoCytatu(wpis.konto)),
            Element::Tekst(TekstDoCytatu(wpis.kwota)), Element::Tekst(tytul)};
}

std::optional<QString> SciezkaPlikuHistorii(const QString& folderDanych, const QString& skrotFirmy) {
    if (!PoprawnySkrotFirmy(skrotFirmy)) return std::nullopt;
    return ZnajdzBezWielkosciLiter(folderDanych, {skrotFirmy + QStringLiteral(".dat")});
}

QString OdmowaSkrotuFirmy(const QString& skrotFirmy) {
    if (skrotFirmy.trimmed().isEmpty())
        return QStringLiteral(
            "Bieżąca firma nie ma skrótu, a skrót nazywa jej plik historii - wpisz go w danych "
            "własnej firmy !");
    return QStringLiteral("Skrót firmy \"%1\" nie może nazywać pliku - popraw go w danych własnej firmy !")
        .arg(skrotFirmy);
}

PlikHistorii RozbierzHistorie(const QByteArray& dane) {
    PlikHistorii plik;
    const QList<LiniaPliku> linie = PodzielNaLinie(dane);
    // A line that fits nothing at the very end is an append cut short; anywhere else it is foreign.
    const auto stop = [&](qsizetype i) {
        plik.blad = resztaPusta(linie, i + 1) ? NrBledu::KoniecPliku : NrBledu::NiezgodnyTyp;
        plik.liniaBledu = linie[i].numer;
        return plik;
    };
    const auto nieczytelny = [&](int linia) {
        plik.blad = NrBledu::NiezgodnyTyp;
        plik.liniaBledu = linia;
        return plik;
    };
    qsizetype i = 0;
    while (i < linie.size()) {
        if (linie[i].pusta()) {
            ++i;
            continue;
        }
        OdczytElementow odczyt = RozbierzElementy(linie[i].tresc.toByteArray());
        if (!odczyt.ucietyTekst && odczyt.elementy.size() == ElementowPaczki) {
            const std::optional<qint64> kwota =
                kwotaWpisu(odczyt.elementy[PoleKwotyWpisu(RodzajWpisuHistorii::Rekord)].bajtyTekstu());
            plik.wpisy.append({RodzajWpisuHistorii::Rekord, std::move(odczyt.elementy),
                               linie[i].bajty().toByteArray(), linie[i].numer, kwota});
            if (!kwota) return nieczytelny(linie[i].numer);
            plik.koniec = linie[i].poKoncu();
            ++i;
            continue;
        }
        if (!otwieraWpisWydruku(odczyt)) return stop(i);
        WpisHistorii wpis{
            RodzajWpisuHistorii::Wydruk, std::move(odczyt.elementy), {}, linie[i].numer, std::nullopt};
        for (int k = 1; k < ElementowWpisuWydruku; ++k) {
            if (i + k >= linie.size()) {
                plik.blad = NrBledu::KoniecPliku;
                plik.liniaBledu = linie[i].numer;
                return plik;
            }
            const LiniaPliku& linia = linie[i + k];
            OdczytElementow element = RozbierzElementy(linia.tresc.toByteArray());
            if (linia.tresc.isEmpty())
                element.elementy = {Element::Pusty()}; // an empty line is an empty item
            if (!element.ucietyTekst && element.elementy.size() == ElementowPaczki)
                return nieczytelny(linie[i].numer); // a print entry cut short by a whole record below it
            if (element.ucietyTekst || element.elementy.size() != 1) return stop(i + k);
            wpis.elementy.append(element.elementy[0]);
        }
        const qsizetype koniec = linie[i + ElementowWpisuWydruku - 1].poKoncu();
        wpis.surowe = dane.sliced(linie[i].poczatek, koniec - linie[i].poczatek);
        wpis.kwota = kwotaWpisu(wpis.elementy[PoleKwotyWpisu(wpis.rodzaj)].bajtyTekstu());
        const bool czytelny = wpis.kwota.has_value();
        plik.wpisy.append(std::move(wpis));
        if (!czytelny) return nieczytelny(linie[i].numer);
        plik.koniec = koniec;
        i += ElementowWpisuWydruku;
    }
    return plik;
}

PrzegladHistorii PrzejdzHistorie(QByteArrayView dane, const std::function<bool(const MiejsceWpisu&)>& wpis) {
    PrzegladHistorii wynik;
    const char* d = dane.data();
    LinieDanych linie(dane);
    LiniaPliku linia;
    MiejsceWpisu m;
    // A line that fits nothing at the very end is an append cut short; anywhere else it is foreign.
    const auto stop = [&](int numer) {
        LinieDanych reszta = linie;
        LiniaPliku dalej;
        bool pusta = true;
        while (pusta && reszta.nastepna(dalej))
            pusta = dalej.pusta();
        wynik.blad = pusta ? NrBledu::KoniecPliku : NrBledu::NiezgodnyTyp;
        wynik.liniaBledu = numer;
        return wynik;
    };
    while (linie.nastepna(linia)) {
        if (linia.pusta()) continue;
        m.poczatek = linia.poczatek;
        m.linia = linia.numer;
        const Ciecie c =
            tnijLinie(d, linia.poczatek, linia.poczatek + linia.tresc.size(), m.elementy, ElementowPaczki);
        if (!c.uciety && c.elementow == ElementowPaczki) {
            m.rodzaj = RodzajWpisuHistorii::Rekord;
            m.koniec = linia.poKoncu();
        } else {
            if (c.uciety || c.elementow != 1 || m.elementy[0].rodzaj != RodzajElementu::Tekst ||
                !dataWydruku(m.elementy[0].w(dane)))
                return stop(linia.numer);
            m.rodzaj = RodzajWpisuHistorii::Wydruk;
            switch (dalszeLinie(d, linie, linia, m)) {
            case Dalej::Tak:
                break;
            case Dalej::Uszkodzona:
                return stop(linia.numer);
            case Dalej::Ucieta:
                // A print entry cut short by a record below it is named where it starts: the record is whole.
                wynik.blad = NrBledu::NiezgodnyTyp;
                wynik.liniaBledu = m.linia;
                return wynik;
            case Dalej::Brak:
                wynik.blad = NrBledu::KoniecPliku;
                wynik.liniaBledu = m.linia;
                return wynik;
            }
        }
        m.kwota = kwotaWpisu(m.elementy[PoleKwotyWpisu(m.rodzaj)].w(dane));
        if (!m.kwota) {
            wpis(m);
            wynik.blad = NrBledu::NiezgodnyTyp;
            wynik.liniaBledu = m.linia;
            return wynik;
        }
        wynik.koniec = m.koniec;
        if (!wpis(m)) return wynik;
    }
    return wynik;
}

MiejsceWpisu WpisOd(QByteArrayView dane, qsizetype poczatek, RodzajWpisuHistorii rodzaj) {
    MiejsceWpisu m;
    m.rodzaj = rodzaj;
    m.poczatek = m.koniec = poczatek;
    if (poczatek < 0 || poczatek > dane.size()) return m;
    const char* d = dane.data();
    LinieDanych linie(dane.sliced(poczatek));
    LiniaPliku linia;
    const int linii = rodzaj == RodzajWpisuHistorii::Rekord ? 1 : int(ElementowWpisuWydruku);
    for (int k = 0; k < linii && linie.nastepna(linia); ++k) {
        const qsizetype p = poczatek + linia.poczatek;
        if (k == 0) {
            tnijLinie(d, p, p + linia.tresc.size(), m.elementy, ElementowPaczki);
        } else {
            m.elementy[k] = {p, p, RodzajElementu::Pusty};
            if (!linia.tresc.isEmpty()) tnijLinie(d, p, p + linia.tresc.size(), &m.elementy[k], 1);
        }
        m.koniec = poczatek + linia.poKoncu();
    }
    m.kwota = kwotaWpisu(m.elementy[PoleKwotyWpisu(rodzaj)].w(dane));
    return m;
}

qsizetype KoniecHistorii(const QByteArray& dane, const QString& sciezka) {
    const PrzegladHistorii plik = PrzejdzHistorie(dane, [](const MiejsceWpisu&) { return true; });
    if (plik.blad != 0) throw BladOdczytu(plik.blad, plik.liniaBledu, sciezka);
    return plik.koniec;
}

PlikHistorii CzytajHistorie(const QString& sciezka) {
    try {
        return RozbierzHistorie(CzytajPlik(sciezka));
    } catch (const BladPliku& b) {
        PlikHistorii plik;
        plik.blad = b.numer();
        return plik;
    }
}

QByteArray ZlozHistorie(const QList<WpisHistorii>& wpisy) {
    QByteArray wynik;
    for (const WpisHistorii& w : wpisy) {
        wynik += w.surowe;
        if (!w.surowe.endsWith('\n')) wynik += "\r\n";
    }
    return wynik;
}

RekordPaczki RekordHistorii(const TekstyRekorduPaczki& przelew, int pozycja) {
    TekstyRekorduPaczki teksty;
    for (int i = 0; i < ElementowPaczki; ++i)
        teksty[i] = TekstDoCytatu(przelew[i]);
    teksty[PaczkaNrPrzel] = QString::number(pozycja);
    teksty[PaczkaStatus] = TekstStatusu(StatusPaczki::Zamknieta);
    teksty[PaczkaTypZlec] = KodTransakcji(RodzajPrzelewu::Przelew);
    teksty[PaczkaTypDok] = KlasyfikacjaPrzelewu(RodzajPrzelewu::Przelew);
    return RekordZTekstow(teksty);
}

QByteArray ZlozRekordyHistorii(const QList<RekordPaczki>& rekordy) {
    return ZlozRekordy(rekordy, Uklad::RekordWLinii);
}

qint64 DopiszRekordyHistorii(const QString& sciezka, const QList<RekordPaczki>& rekordy) {
    if (rekordy.isEmpty()) return QFileInfo(sciezka).exists() ? QFileInfo(sciezka).size() : -1;
    return dopiszWpis(sciezka, ZlozRekordyHistorii(rekordy));
}

qint64 DopiszWpisWydruku(const QString& sciezka, const WpisWydruku& wpis) {
    return DopiszWpisyWydruku(sciezka, {wpis});
}

qint64 DopiszWpisyWydruku(const QString& sciezka, const QList<WpisWydruku>& wpisy) {
    return DopiszWpisyHistorii(sciezka, ZlozWpisyWydruku(wpisy));
}

QByteArray ZlozWpisyWydruku(const QList<WpisWydruku>& wpisy) {
    QByteArray bajty;
    for (const WpisWydruku& w : wpisy)
        bajty += ZlozRekord(ElementyWpisuWydruku(w), Uklad::ElementWLinii);
    return bajty;
}

qint64 DopiszWpisyHistorii(const QString& sciezka, const QByteArray& wpisy) {
    if (wpisy.isEmpty()) return QFileInfo(sciezka).exists() ? QFileInfo(sciezka).size() : -1;
    return dopiszWpis(sciezka, wpisy);
}

PlanDopisania PlanDopisaniaHistorii(const QString& sciezka, const QByteArray& wpisy, qsizetype kawalek) {
    int linii = 0; // the file's lines before the piece
    return PlanujZaRekordamiKawalkami(
        sciezka, wpisy,
        [&](QByteArrayView k, qint64, bool ostatni) {
            int ostatnia = 0; // the last line of the piece's last whole entry
            const PrzegladHistorii p = PrzejdzHistorie(k, [&](const MiejsceWpisu& m) {
                ostatnia =
                    m.linia + (m.rodzaj == RodzajWpisuHistorii::Rekord ? 0 : ElementowWpisuWydruku - 1);
                return true;
            });
            // 62 inside the file may be an entry the piece cut, or a line that only blank lines follow so
            // far: the next piece tells.
            if (p.blad == NrBledu::NiezgodnyTyp || (p.blad != 0 && ostatni))
                throw BladOdczytu(p.blad, linii + p.liniaBledu, sciezka);
            linii += ostatnia;
            return p.koniec;
        },
        PodzialPliku::NaLinie, kawalek);
}

std::optional<QString> OdmowaUszkodzonejHistorii(const BladPliku& blad) {
    if (blad.linia() <= 0) return std::nullopt;
    // 62 is an entry cut short at the file's end; 13 a line the reader stops at among the entries: a foreign
    // text, the line that cut short the entry above it, a print entry that a whole record below cut short,
    // or an entry whose amount the list cannot count.
    const QString naprawa =
        blad.numer() == NrBledu::KoniecPliku
            ? QStringLiteral("Wpis zaczynający się w tej linii jest niepełny - uzupełnij go albo usuń")
            : QStringLiteral(
                  "Tej linii nie da się odczytać jako wpisu historii (obcy tekst, niepełny wpis zaczęty w "
                  "niej albo tuż nad nią lub wpis, którego kwota nie jest liczbą) - popraw kwotę na liczbę, "
                  "niepełny wpis uzupełnij albo usuń, a linie, które nie są wpisami, popraw albo usuń");
    return OpisUszkodzonejLinii({blad.sciezka(), blad.linia(), blad.numer()}) + QLatin1Char('\n') + naprawa +
           QStringLiteral(" (najpierw zrób kopię pliku), potem spróbuj ponownie.");
}
