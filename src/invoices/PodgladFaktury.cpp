#include "invoices/PodgladFaktury.h"

#include "invoices/StanFaktury.h"
#include "shared/BladPliku.h"
#include "shared/GroszeDoZapisu.h"
#include "shared/Kwota.h"
#include "shared/KwotaTolerancyjna.h"
#include "shared/Procedury.h"

#include <climits>

const std::array<KolumnaPodgladu, KolumnPodgladu> KolumnyPodgladu = {{
    {"Nr.kol", 500},        {"Nazwa towaru- usługi", 4600},
    {"CenaNetto", 1000},    {"Ilość ", 600},
    {"Wart.Netto", 1000},   {"VATz", 500},
    {"Wart.Brutto", 1200},  {"Marża", 550},
    {"J.Miary", 700},       {"DataZakupu", 1100},
    {"CenaNet.Sprz", 1300}, {"CenaBru.Sprz", 1300},
    {"NumerFaktury", 1300}, {"Kontrahent", 1300},
    {"Gr.Towarowa", 1300},  {"Gr.Rab", 800},
    {"Uwagi       ", 3500}, {"Kod & Poz.FZak", 2500},
    {" PKWiU  ", 1200},     {"KwKoszt", 1200},
    {"IndexZ", 2000},
}};

namespace {
double liczba(const PozycjaFakturyZakupu& p, PolePozycjiFaktury pole) {
    return CzytajKwoteTolerancyjnie(p.tekst(pole));
}

// The line's cells in the grid's order: line item 7 moves behind item 18 and the margin takes its place.
QStringList komorki(const PozycjaFakturyZakupu& p, int numer) {
    QStringList k{QString::number(numer)};
    for (int pole = PozycjaNazwa; pole <= PozycjaWartoscBrutto; ++pole)
        k.append(TekstElementu(p.elementy.value(pole)));
    k.append(MarzaPozycji(p));
    for (int pole = PozycjaJednostka; pole <= PozycjaPkwiu; ++pole)
        k.append(TekstElementu(p.elementy.value(pole)));
    k.append(TekstElementu(p.elementy.value(PozycjaKwotaKosztu)));
    k.append(TekstElementu(p.elementy.value(PozycjaIndeks)));
    return k;
}
} // namespace

QString MarzaPozycji(const PozycjaFakturyZakupu& pozycja) {
    const double zakup = liczba(pozycja, PozycjaCenaNetto);
    if (!(zakup > 0)) return {};
    const std::optional<qint64> marza =
        GroszeDoZapisu(liczba(pozycja, PozycjaCenaNettoSprzedazy) / zakup * 100 - 100);
    return marza ? GroszeNaTekst(*marza) : QString();
}

PodgladFaktury PodgladZPliku(const PlikFakturyZakupu& plik, const QString& nazwa) {
    PodgladFaktury p;
    p.sciezka = plik.sciezka;
    p.blad = plik.blad;
    if (!plik.naglowek) return p;
    const NaglowekFakturyZakupu& h = *plik.naglowek;
    p.naglowek = h;
    const auto tekst = [&h](PoleNaglowkaFaktury pole) { return TekstElementu(h.elementy.value(pole)); };
    p.tytul = QStringLiteral("Faktura zakupu nr ") + nazwa.left(11) + QStringLiteral(" od ") +
              tekst(NaglowekNazwa1) + QLatin1Char(' ') + tekst(NaglowekNazwa2) + QStringLiteral(" NIP-") +
              tekst(NaglowekNip);
    p.numerKolejny = nazwa.mid(6, 5);
    p.typ = h.tekst(NaglowekKlucz).startsWith(QLatin1Char('O')) ? TypFaktury::OdwrotneObciazenie
                                                                : TypFaktury::Vat;

    // The lines in file order up to a damaged one; only a complete invoice has totals.
    double netto = 0;
    double brutto = 0;
    const int pierwszaUszkodzona = plik.uszkodzone.isEmpty() ? INT_MAX : plik.uszkodzone.first().linia;
    for (const PozycjaFakturyZakupu& pozycja : plik.pozycje) {
        if (pozycja.linia > pierwszaUszkodzona) break;
        p.wiersze.append(komorki(pozycja, int(p.wiersze.size()) + 1));
        netto += liczba(pozycja, PozycjaWartoscNetto);
        brutto += liczba(pozycja, PozycjaWartoscBrutto);
    }
    if (!plik.uszkodzone.isEmpty()) {
        p.przerwanie = plik.uszkodzone.first();
        return p;
    }
    const std::optional<qint64> n = GroszeDoZapisu(netto);
    const std::optional<qint64> b = GroszeDoZapisu(brutto);
    if (!n || !b) {
        p.przerwanie = UszkodzonaLinia{plik.sciezka, h.linia, NrBledu::Przepelnienie};
        return p;
    }
    p.netto = GroszeNaTekst(*n);
    p.vat = GroszeNaTekst(*b - *n);
    p.brutto = KwotaNajkrotsza(*b);
    return p;
}

PodgladFaktury CzytajPodgladFaktury(const KolmarFirmy& kolmar, const QString& nazwa) {
    const std::optional<QString> sciezka = kolmar.faktura(nazwa);
    if (!sciezka) {
        PodgladFaktury p;
        p.blad = NrBledu::BrakPliku;
        return p;
    }
    return PodgladZPliku(CzytajFaktureZakupu(*sciezka), nazwa);
}
