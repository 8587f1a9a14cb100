/*
 * Describes the 27-item package record and the 28-column grid over it, and converts between the
 * record, its item texts and a grid row. UkladRekorduPaczki is indexed by item and gives each
 * item's header and written form. KolumnySiatkiPaczki maps each grid column to an item, in its own
 * order. A row reaches the grid through TekstyRekordu and WierszSiatkiPaczki, and comes back
 * through TekstyZWierszaSiatki and RekordZTekstow.
 */
#include "transfers/RekordPaczki.h"

namespace {
constexpr RodzajElementu T = RodzajElementu::Tekst;
}

// Rows must stay in PolePaczki order, because every lookup indexes this table by item number;
// NrPrzel is the only item written as a number.
const std::array<OpisPolaPaczki, ElementowPaczki> UkladRekorduPaczki = {{
    {"Nazwa Kontrahenta ", T},
    {"Imie Kontrahenta ", T},
    {"Konto", T},
    {"KwotaN", T},
    {"VAT", T},
    {"KwotaB", T},
    {"Tytulem", T},
    {"TerminSpla", T},
    {"Spłacono", T},
    {"KwDoSplaty", T},
    {"DataSplaty", T},
    {"OznPrz", T},
    {"Ulica", T},
    {"NrDomu", T},
    {"Adres", T},
    {"Kod", T},
    {" Skrót ", T},
    {"Bank", T},
    {"NrKolFakt", T},
    {"NrPaczk", T},
    {"NrPrzel", RodzajElementu::Liczba},
    {"DataZakup", T},
    {"Nip ", T},
    {"Status", T},
    {"TypZlec", T},
    {"TypDok", T},
    {"KodIden", T},
}};

// The column order differs from the record order: DataZakupu, item 21, shows as column 8, and
// TerminSplaty comes after KwDoSplaty and Spłacono.
const std::array<KolumnaSiatkiPaczki, KolumnSiatkiPaczki> KolumnySiatkiPaczki = {{
    {BezPola, 400},          {PaczkaNazwa1, 3500},  {PaczkaNazwa2, 2000},    {PaczkaKonto, 2500},
    {PaczkaKwotaN, 950},     {PaczkaVat, 800},      {PaczkaKwotaB, 1000},    {PaczkaTytulem, 4500},
    {PaczkaDataZakupu, 900}, {PaczkaSplacono, 900}, {PaczkaKwDoSplaty, 900}, {PaczkaTerminSplaty, 900},
    {PaczkaDataSplaty, 900}, {PaczkaOznPrz, 1100},  {PaczkaUlica, 1500},     {PaczkaNrDomu, 600},
    {PaczkaAdres, 1500},     {PaczkaKod, 600},      {PaczkaSkrot, 1200},     {PaczkaBank, 2500},
    {PaczkaNrKolFakt, 1200}, {PaczkaNrPaczki, 600}, {PaczkaNrPrzel, 600},    {PaczkaNip, 1200},
    {PaczkaStatus, 800},     {PaczkaTypZlec, 500},  {PaczkaTypDok, 500},     {PaczkaKodIden, 800},
}};

QString NazwaPolaPaczki(PolePaczki pole) {
    return QString::fromUtf8(UkladRekorduPaczki[pole].nazwa);
}

QString NaglowekKolumnyPaczki(int kolumna) {
    // kolumna must be 0..27; column 0 has no item and is headed "Nrkol".
    const int pole = KolumnySiatkiPaczki[kolumna].pole;
    return pole == BezPola ? QStringLiteral("Nrkol") : NazwaPolaPaczki(PolePaczki(pole));
}

// Linear search over the 28 columns: PaczkaDataZakupu gives 8, and a value that no column holds
// gives BezPola.
int KolumnaPolaPaczki(PolePaczki pole) {
    for (int k = 0; k < KolumnSiatkiPaczki; ++k)
        if (KolumnySiatkiPaczki[k].pole == pole) return k;
    return BezPola;
}

TekstyRekorduPaczki TekstyRekordu(const RekordPaczki& rekord) {
    TekstyRekorduPaczki teksty;
    // A record shorter than 27 items leaves the remaining texts empty; items past the 27th are
    // ignored.
    for (int i = 0; i < ElementowPaczki && i < rekord.size(); ++i)
        teksty[i] = rekord[i].tekst();
    return teksty;
}

RekordPaczki RekordZTekstow(const TekstyRekorduPaczki& teksty) {
    RekordPaczki rekord;
    rekord.reserve(ElementowPaczki);
    for (int i = 0; i < ElementowPaczki; ++i)
        rekord.append(UkladRekorduPaczki[i].zapis == RodzajElementu::Liczba ? Element::Liczba(teksty[i])
                                                                            : Element::Tekst(teksty[i]));
    return rekord;
}

QStringList WierszSiatkiPaczki(const TekstyRekorduPaczki& teksty, int numer) {
    QStringList wiersz;
    wiersz.reserve(KolumnSiatkiPaczki);
    for (const KolumnaSiatkiPaczki& k : KolumnySiatkiPaczki)
        wiersz.append(k.pole == BezPola ? QString::number(numer) : teksty[k.pole]);
    return wiersz;
}

TekstyRekorduPaczki TekstyZWierszaSiatki(const QStringList& wiersz) {
    TekstyRekorduPaczki teksty;
    // The running number in column 0 is dropped, and a row shorter than 28 cells leaves the later
    // items empty.
    for (int k = 0; k < KolumnSiatkiPaczki && k < wiersz.size(); ++k)
        if (KolumnySiatkiPaczki[k].pole != BezPola) teksty[KolumnySiatkiPaczki[k].pole] = wiersz[k];
    return teksty;
}
