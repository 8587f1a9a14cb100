/*
 * Prints a transfer or deposit slip, then appends the slip's entry to the company's history file.
 * DrukujBlankiet picks the layout through BlankietRodzaju and hands off to DrukujPrzelew or
 * DrukujWplate. Each of these checks the amount with OdmowaKwoty, and a deposit also with
 * OdmowaWplaty, then reads the firm's own data and builds the slip's fields. Both pass a layout
 * callback to DrukujIZapisz, which settles every reason the entry could fail, takes the operation
 * lock, plans the append, drives the shared printer and appends the entry only after the document
 * has ended. Every refusal is shown in a message box and returns false.
 */
#include "transfers/DrukBlankietu.h"

#include "shared/BladPliku.h"
#include "shared/DaneWlasneDoDruku.h"
#include "shared/DokonczenieOperacji.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/Drukarka.h"
#include "shared/Kwota.h"
#include "shared/PlikDanych.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/TekstPliku.h"
#include "shared/Zegar.h"
#include "shared/modZmiene.h"
#include "transfers/Banknoty.h"
#include "transfers/BlankietPrzelewu.h"
#include "transfers/BlankietWplaty.h"
#include "transfers/PlikHistorii.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <utility>

namespace {
const QString TytulKwoty = QStringLiteral("Wpisz kwotę !");
const QString TytulBanknotow = QStringLiteral("Specyfikacja banknotów");
const Komunikat BrakKwoty{QStringLiteral("Nie wpisana kwota przelewu!!"), Ikona::Informacja, Przyciski::OK,
                          TytulKwoty};
const Komunikat BrakBrutto{QStringLiteral("Brak wpisanej kwoty przelewu brutto "), Ikona::Krytyczna,
                           Przyciski::OK, QStringLiteral(" Brak Kwoty")};
// 100 000 000 grosze is 1 000 000 zł, so a deposit of 999 999,99 zł (99 999 999 grosze) passes
// OdmowaWplaty and 1 000 000,00 zł does not.
constexpr qint64 MilionZlotych = 100'000'000; // in grosze

// Amount refusals use the exclamation icon; the banknote checks pass TytulBanknotow in place of
// the default title.
Komunikat Odmowa(const QString& tresc, const QString& tytul = TytulKwoty) {
    return {tresc, Ikona::Wykrzyknik, Przyciski::OK, tytul};
}

void Pokaz(const Komunikat& k) {
    MsgBox(k.tresc, k.ikona, k.przyciski, k.tytul);
}

// Reports a failure known only by its error number, such as BladDrukarki, together with the step
// at which it happened.
void ZglosBlad(int numer, int krok) {
    MsgBox(QLatin1Char(' ') + BladWLinii(numer, krok));
}

// A file's failure by the file and what to do; the step's number only where that says nothing.
void ZglosBlad(const BladPliku& b, int krok) {
    MsgBox(TrescBledu(b, krok));
}

// A damaged history is named with its line and what to mend, in place of the step's number.
void ZglosBladHistorii(const BladPliku& b, int krok) {
    if (const std::optional<QString> uszkodzona = OdmowaUszkodzonejHistorii(b))
        MsgBox(*uszkodzona + QStringLiteral("\nBlankietu nie wydrukowano."), Ikona::Krytyczna, Przyciski::OK,
               QStringLiteral("Uszkodzony plik historii"));
    else
        ZglosBlad(b, krok);
}

// The page went out, its entry did not: the box says both, why, and what to do.
void ZglosWydrukBezWpisu(const BladPliku& b, int krok) {
    // A damaged history is described by OdmowaUszkodzonejHistorii; any other failure falls back to
    // the trimmed general error text.
    const QString przyczyna = OdmowaUszkodzonejHistorii(b).value_or(TrescBledu(b, krok).trimmed());
    MsgBox(QStringLiteral("Blankiet został wydrukowany, ale wpisu o nim nie dopisano do historii.\n") +
               przyczyna +
               QStringLiteral("\nHistoria nie pokaże tego wydruku. Jeśli ma go pokazywać, usuń przyczynę, "
                              "wydrukuj blankiet jeszcze raz, a pierwszy egzemplarz zniszcz."),
           Ikona::Wykrzyknik, Przyciski::OK, QStringLiteral("Wydruk bez wpisu w historii"));
}

// The error an append to the file would meet, 0 when none is foreseen.
int BladDopisania(const QString& sciezka) {
    // Works only from file metadata and opens nothing, so it can run before the lock and before
    // the printer.
    const QFileInfo plik(sciezka);
    // A missing folder is reported as a missing path even when the file name itself is valid.
    if (!plik.absoluteDir().exists()) return NrBledu::BrakSciezki;
    // An existing path must be a writable regular file, so a directory with that name gives
    // BladDostepu; a file not yet created needs a writable folder instead.
    const bool zapisywalny =
        plik.exists() ? plik.isFile() && plik.isWritable() : QFileInfo(plik.absolutePath()).isWritable();
    return zapisywalny ? 0 : NrBledu::BladDostepu;
}

// The steps of each slip's operation at which a failure is reported.
struct Kroki {
    // The number reported when the firm's own data cannot be read.
    int daneWlasne;
    // The number reported when the printer fails to finish the document.
    int koniecDokumentu;
    // The number reported for any failure to check or write the history entry.
    int wpis;
};
// A transfer and a deposit count their steps differently, so the same failure reports a different
// number for each slip.
constexpr Kroki KrokiPrzelewu{2, 7, 8};
constexpr Kroki KrokiWplaty{1, 6, 7};

// The page that `uklad` lays out, on the printer set up for a slip, then its print entry. Everything that
// could keep the entry from being written is found before the printer is touched.
bool DrukujIZapisz(const Kroki& kroki, const WpisWydruku& wpis,
                   const std::function<void(Drukarka&, const UstawieniaDruku&)>& uklad) {
    // The history file holds windows-1250: a character it lacks would be written as "?".
    const std::pair<QString, QString> pola[] = {{QStringLiteral("Skrót Klienta"), wpis.skrot},
                                                {QStringLiteral("Konto"), wpis.konto},
                                                {QStringLiteral("Tytułem1"), wpis.tytul}};
    // The first field that fails is the one named, and nothing else is checked after it.
    for (const auto& [nazwa, tekst] : pola)
        if (!Zapisywalny1250(tekst)) {
            MsgBox(
                QStringLiteral("Pole \"%1\" zawiera znak spoza strony kodowej windows-1250 - popraw je przed "
                               "drukiem")
                    .arg(nazwa),
                Ikona::Wykrzyknik, Przyciski::OK, QStringLiteral("Niedozwolony znak"));
            return false;
        }
    // Taken as mutable because an empty printer kind is filled in below and stays set for later
    // slips.
    StanWspolny& z = Zm();
    // No path is returned when the firm's short name cannot form a file name; the refusal text
    // then explains the name.
    const std::optional<QString> historia = SciezkaPlikuHistorii(z.SciezkaDanych, z.SkrotFirmy);
    if (!historia) {
        MsgBox(OdmowaSkrotuFirmy(z.SkrotFirmy) + QStringLiteral("\nBlankietu nie wydrukowano."),
               Ikona::Krytyczna, Przyciski::OK, QStringLiteral("Błędny skrót firmy"));
        return false;
    }
    // A missing folder or an unwritable file stops the print here, before the lock is taken.
    if (const int blad = BladDopisania(*historia)) {
        ZglosBlad(BladPliku(blad, *historia), kroki.wpis);
        return false;
    }
    // Held from the check to the entry: no other copy's export, move, archive or slip appends to the
    // history between them.
    const std::optional<BlokadaOperacji> blokada = ZacznijOperacje(z.SciezkaDanych);
    // Without the lock nothing is printed and no message is added here.
    if (!blokada) return false;
    // The whole history is checked to take the entry before the page goes out; the entry is then appended
    // as planned, so the slip never leaves without it.
    PlanDopisania plan;
    // Any BladPliku from the check or the plan is reported as a history problem, and the printer
    // is never touched.
    try {
        SprawdzCelZapisu(*historia);
        plan = PlanDopisaniaHistorii(*historia, ZlozWpisyWydruku({wpis}));
    } catch (const BladPliku& b) {
        ZglosBladHistorii(b, kroki.wpis);
        return false;
    }
    // An empty printer kind becomes "A" and is written back to shared state.
    if (z.RodzajDrukarki.isEmpty()) z.RodzajDrukarki = QStringLiteral("A");
    // Bold printing is chosen only when DrukGruby is exactly "G".
    const UstawieniaDruku ustawienia{z.RodzajDrukarki, z.DrukGruby == QLatin1String("G")};

    Drukarka& d = Printer();
    // Italic and bold are cleared before the font is set, so styles left by an earlier job do not
    // carry over; bold is then set again from the settings.
    d.setFontItalic(false);
    d.setFontBold(false);
    d.setOrientation(Orientacja::Pozioma);
    d.setFontName(QStringLiteral("Courier New"));
    d.setFontBold(ustawienia.gruby);
    d.setFontSize(4);
    uklad(d, ustawienia);
    // When the document cannot be ended the job is aborted and the entry planned above is never
    // appended.
    if (!d.KoniecDokumentu()) {
        d.Przerwij();
        ZglosBlad(BladDrukarki, kroki.koniecDokumentu);
        return false;
    }
    try {
        // From here on the page has already gone out, so a failure is reported as a printed slip
        // without its history entry.
        DopiszWedlugPlanu(*historia, plan);
    } catch (const BladPliku& b) {
        ZglosWydrukBezWpisu(b, kroki.wpis);
        return false;
    }
    return true;
}

// Turns a read failure into an empty result after reporting it with the caller's step number.
std::optional<DaneWlasne> CzytajDaneWlasne(int krok) {
    try {
        return DaneWlasneDoDruku();
    } catch (const BladPliku& b) {
        ZglosBlad(b, krok);
        return std::nullopt;
    }
}

// The entry is dated today. Its amount comes from the caller: the gross for a transfer, the typed
// amount for a deposit.
WpisWydruku Wpis(const DanePrzelewuDoDruku& d, const QString& kwota) {
    return {ZegarSystemowy().dzis(), d.skrot, d.konto, kwota, d.tytul};
}

// Both the typed amount and the gross must be present, but only the gross is validated and
// printed.
bool DrukujPrzelew(const DanePrzelewuDoDruku& dane, bool skarbowy) {
    if (dane.kwota.isEmpty()) {
        Pokaz(BrakKwoty);
        return false;
    }
    // The slip shows what the transfer pays, as the package and the bank file do.
    if (dane.brutto.isEmpty()) {
        Pokaz(BrakBrutto);
        return false;
    }
    if (const std::optional<Komunikat> odmowa = OdmowaKwoty(dane.brutto)) {
        Pokaz(*odmowa);
        return false;
    }
    const std::optional<DaneWlasne> wlasne = CzytajDaneWlasne(KrokiPrzelewu.daneWlasne);
    if (!wlasne) return false;
    const StanWspolny& z = Zm();
    const PolaPrzelewu pola =
        PolaBlankietuPrzelewu(dane, {*wlasne, z.KontoFirmy, z.NipPesel, z.TypIdentyfikatora}, skarbowy);
    return DrukujIZapisz(KrokiPrzelewu, Wpis(dane, dane.brutto),
                         [&](Drukarka& d, const UstawieniaDruku& u) { DrukujStronePrzelewu(d, pola, u); });
}
} // namespace

// Every kind other than a deposit or a tax transfer falls to the default and prints the ordinary
// layout.
Blankiet BlankietRodzaju(RodzajPrzelewu rodzaj) {
    switch (rodzaj) {
    case RodzajPrzelewu::Wplata:
        return Blankiet::Wplata;
    case RodzajPrzelewu::Skarbowy:
        return Blankiet::Skarbowy;
    default:
        return Blankiet::Przelew;
    }
}

std::optional<Komunikat> OdmowaKwoty(const QString& kwota) {
    // Matches an optional minus, digits and optionally one comma or dot followed by digits; group
    // 1 holds the decimals. "12,345" matches with three decimals and is refused, "12." does not
    // match, and "-5" matches but fails the sign check. The expression is static, so it is
    // compiled once.
    static const QRegularExpression liczba(
        QRegularExpression::anchoredPattern(QStringLiteral(R"(-?\d+(?:[,.](\d+))?)")));
    const QRegularExpressionMatch m = liczba.match(kwota);
    if (!m.hasMatch())
        return Odmowa(
            QStringLiteral("Kwota nie jest liczbą - dokończ sumowanie klawiszem Enter lub popraw kwotę"));
    if (m.captured(1).size() > 2)
        return Odmowa(QStringLiteral("Kwota może mieć najwyżej dwa miejsca po przecinku"));
    // With value_or(0), an amount CzytajGrosze cannot read counts as not above zero. Passing this
    // check therefore means the amount is readable, which DrukujWplate relies on when it
    // dereferences the result.
    if (CzytajGrosze(kwota).value_or(0) <= 0) return Odmowa(QStringLiteral("Kwota musi być większa od zera"));
    // Width is measured on the raw text, so the sign and the separator count toward
    // SzerokoscKwoty.
    if (kwota.size() > SzerokoscKwoty)
        return Odmowa(
            QStringLiteral("Kwota nie mieści się na blankiecie - najwyżej %1 znaków").arg(SzerokoscKwoty));
    return std::nullopt;
}

std::optional<Komunikat> OdmowaWplaty(const DanePrzelewuDoDruku& d) {
    // An unreadable amount becomes 0 and passes the million limit; the amount check that runs
    // first has already refused it.
    const qint64 grosze = CzytajGrosze(d.kwota).value_or(0);
    if (grosze >= MilionZlotych)
        return Odmowa(
            QStringLiteral("Wpłata musi być mniejsza niż 1 000 000 zł - większej kwoty blankiet nie "
                           "podaje słownie"));
    // Each denomination is checked against its own pair of columns. Rows before WierszyBanknotow
    // use the small value width and the rest use the large one.
    for (size_t i = 0; i < Nominaly.size(); ++i) {
        const int szerokoscWartosci =
            i < size_t(WierszyBanknotow) ? SzerokoscWartosciMalej : SzerokoscWartosciDuzej;
        if (d.sztuki[i].size() > SzerokoscSztuk || d.wartosci[i].size() > szerokoscWartosci)
            return Odmowa(
                QStringLiteral("Liczba lub wartość banknotów %1 zł nie mieści się w kolumnie wydruku wpłaty")
                    .arg(Nominaly[i]),
                TytulBanknotow);
    }
    // The total is compared only when some count is non-blank, so a deposit with no banknote
    // specification is not matched against anything.
    const bool liczone = std::any_of(d.sztuki.begin(), d.sztuki.end(),
                                     [](const QString& s) { return !s.trimmed().isEmpty(); });
    // The banknote total is in whole złoty and is scaled to grosze here. For example, 2 × 100 zł
    // plus 1 × 50 zł gives 25 000 grosze, which matches "250,00" and refuses "249,99".
    const qint64 razem = PrzeliczBanknoty(d.sztuki).razem * 100;
    if (liczone && razem != grosze)
        return Odmowa(QStringLiteral("Kwota wpłaty %1 zł różni się od sumy banknotów %2 zł")
                          .arg(GroszeNaTekst(grosze), GroszeNaTekst(razem)),
                      TytulBanknotow);
    return std::nullopt;
}

bool DrukujWplate(const DanePrzelewuDoDruku& dane) {
    StanWspolny& z = Zm();
    // The tax period, symbol and year are stored in shared state before any check, so they stay
    // there even when the slip is refused.
    z.PodatekOkres = dane.okres;
    z.PodatekSymbol = dane.symbol;
    z.PodatekRok = dane.rok;
    if (dane.kwota.isEmpty()) {
        Pokaz(BrakKwoty);
        return false;
    }
    std::optional<Komunikat> odmowa = OdmowaKwoty(dane.kwota);
    // The deposit checks run only once the amount itself is accepted, so at most one refusal is
    // shown.
    if (!odmowa) odmowa = OdmowaWplaty(dane);
    if (odmowa) {
        Pokaz(*odmowa);
        return false;
    }
    const std::optional<DaneWlasne> wlasne = CzytajDaneWlasne(KrokiWplaty.daneWlasne);
    if (!wlasne) return false;
    // The dereference holds because OdmowaKwoty has already refused any amount it could not read.
    const PolaWplaty pola = PolaBlankietuWplaty(dane, *wlasne, *CzytajGrosze(dane.kwota));
    return DrukujIZapisz(KrokiWplaty, Wpis(dane, dane.kwota),
                         [&](Drukarka& d, const UstawieniaDruku& u) { DrukujStroneWplaty(d, pola, u); });
}

bool DrukujBlankiet(const DanePrzelewuDoDruku& dane, RodzajPrzelewu rodzaj) {
    const Blankiet blankiet = BlankietRodzaju(rodzaj);
    // Anything that is not a deposit prints as a transfer, with the tax layout when the kind is
    // Skarbowy.
    if (blankiet != Blankiet::Wplata) return DrukujPrzelew(dane, blankiet == Blankiet::Skarbowy);
    // Only a warning: the deposit may well be for another firm.
    if (dane.skrot != Zm().SkrotFirmy)
        MsgBox(QStringLiteral("Sprawdź czy na włąściwą firmę wpłacasz?"), Ikona::Krytyczna, Przyciski::OK,
               QStringLiteral("Skrót firmy powinien byc rowny ze skrótem kontrahenta"));
    // The warning box above does not stop the deposit; printing continues whatever the user
    // answers.
    return DrukujWplate(dane);
}
