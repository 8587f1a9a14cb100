#pragma once

#include "kolmar/PlikFakturyZakupu.h"
#include "shared/LiniePliku.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// One purchase invoice as the payments window lists it: its row of the invoice grid, its amounts and
// payment state. Amounts are whole grosze: an invoice of 123 456,78 shows and pays exactly that.

enum KolumnaFaktury {
    FakturaNrKol,
    FakturaNazwa1,
    FakturaNazwa2,
    FakturaKwotaN,
    FakturaVat,
    FakturaKwotaB,
    FakturaTytulem,
    FakturaDataZakupu,
    FakturaTermin,
    FakturaSplacono,
    FakturaDoSplaty,
    FakturaDataSplaty,
    FakturaOznPrz,
    FakturaUlica,
    FakturaNrDomu,
    FakturaAdres,
    FakturaKod,
    FakturaSkrot,
    FakturaBank,
    FakturaNrKolFakt,
    FakturaNrPaczki,
    FakturaNrPrzelewu,
    FakturaKonto,
    FakturaNip,
    KolumnListyFaktur
};

struct OpisKolumnyFaktur {
    const char* naglowek; // UTF-8
    int szerokosc;        // twips
    const char* wzor;     // a usual content the column shows whole
};
extern const std::array<OpisKolumnyFaktur, KolumnListyFaktur> KolumnyListyFaktur;
QString NaglowekKolumnyFaktur(int kolumna);

// The payment state of a listed invoice (`StanPlatnosci`), and the marks a chosen payment puts in its place.
inline const QString StanGotowka = QStringLiteral("Gotówka");
inline const QString StanDoPrzelewu = QStringLiteral("DoPrzelewu");
inline const QString StanSplacona = QStringLiteral("Spłacona");
inline const QString OznaczenieSplacono = QStringLiteral("Spłacono");
inline const QString OznaczenieSplCz = QStringLiteral("SplCz");
inline const QString BrakFaktury = QStringLiteral("Brak faktury o tym numerze");

// Cell colours, 0xBBGGRR.
namespace KoloryFaktur {
inline constexpr quint32 Tekst = 0x000000;
inline constexpr quint32 Czerwony = 0x0000FF;
inline constexpr quint32 JasnoZielony = 0x80FF80; // RGB 128, 255, 128
inline constexpr quint32 Zielony = 0x00FF00;
inline constexpr quint32 JasnoCzerwony = 0xC0C0FF; // RGB 255, 192, 192
} // namespace KoloryFaktur

struct KolorKomorek {
    int od = 0;
    int doKolumny = 0; // included
    quint32 kolor = 0;
    bool operator==(const KolorKomorek&) const = default;
};

// Which listing an invoice is computed for: each colours, marks and sums in its own way.
enum class RodzajListy {
    Otwarcie,    // the window's opening: the current month, with the early invoices counted as paid
    Miesiac,     // "Pokaż tylko miesiąc"
    OdMiesiaca,  // "Wszystkie"
    Niesplacone, // "Tylko niespłacone"
    NaDzien,     // "NaDziś"
};

struct WierszFaktury {
    std::array<QString, KolumnListyFaktur> komorki; // column 0 and, where numbered, column 21 by the list
    QList<KolorKomorek> kolory;                     // in order: a later one wins on the same cell
    QString plik;                                   // the file the row was read from
    bool brak = false;                              // no such file: a row to show, nothing to pay
    qint64 netto = 0, vat = 0, brutto = 0;
    qint64 splacono = 0; // as column "Spłacono" shows it
    qint64 doSplaty = 0; // as column "KwDoSplaty" shows it
};

// The invoice with what it adds to the list's totals, which are not always the amounts its row shows.
struct StanFaktury {
    WierszFaktury wiersz;
    qint64 splaconoDoSum = 0;
    qint64 doSplatyDoSum = 0;
};

// The date of the day before which the opening counts every invoice as paid: they were paid before the
// program kept markers.
inline const QDate PoczatekZnacznikow{2019, 2, 28};
// "Tylko niespłacone" leaves out what was due before this day.
inline const QDate PoczatekNiesplaconych{2018, 9, 22};

// Kolmar's dates "dd-mm-yyyy", the separators not looked at; invalid for anything else.
QDate DataKolmaru(const QString& tekst);
// A date of Kolmar's as the grid shows it: yyyy-mm-dd, cut by position; a text too short stays as it is.
QString DataKolmaruRMD(const QString& tekst);
// An item as the windows show it: a text as stored, a bare number with a decimal comma and no trailing
// zeros ("12.50" shows "12,5").
QString TekstElementu(const Element& element);
// The invoice was paid in cash: its payment method begins with "G".
bool FakturaGotowkowa(const NaglowekFakturyZakupu& naglowek);

// The net, VAT and gross amounts of the lines: net and gross summed and rounded to grosze, the VAT of each
// line from its rate ("np", "zw", "0" and empty carry none) rounded to grosze before it is added.
// std::nullopt when an amount is beyond what grosze can hold.
struct KwotyFaktury {
    qint64 netto = 0, vat = 0, brutto = 0;
};
std::optional<KwotyFaktury> ObliczKwotyFaktury(const QList<PozycjaFakturyZakupu>& pozycje);

// The row of an invoice read whole (a header and no damaged line); std::nullopt when its amounts are past
// reckoning. `nazwa` is the file it was read from.
std::optional<StanFaktury> ObliczStanFaktury(const PlikFakturyZakupu& plik, const QString& nazwa,
                                             RodzajListy rodzaj, const QDate& dzis);
// What the windows say of a Kolmar file that cannot be read whole: "Błąd nr 62 w linii 3 pliku <path>", or
// without the line for a file that cannot be read at all.
QString OpisBleduPliku(const UszkodzonaLinia& blad);

// The row of an invoice file that does not exist: only its number, the text saying so and zero amounts.
WierszFaktury WierszBrakujacejFaktury(const QString& nazwa);
