#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// NumP<yy>.dat in the data folder: the package numbering of one year, twelve lines in month order, each
// the month, five numbers in all, and the numbering type: 7,1,3,1,12,"c".

inline constexpr int MiesiecyNumeracji = 12;
// The largest number a line may hold, either sign: nine digits, so the next package or transfer still fits.
inline constexpr int NajwiekszyNumerNumeracji = 999999999;

struct LiniaNumeracji {
    int miesiac = 0;     // "Nr.kol"
    int poczatPaczk = 0; // "PoczatPaczk": 0 while the month has no package, then 1
    int koniecPacz = 0;  // "KoniecPacz": the month's last package, the current one
    int poczatPrzel = 0; // "PoczatPrzel"
    int koniecPrzel = 0; // "KoniecPrzel": the month's running count of transfers
    QString typ;         // "TypNumerac": "m" or "c", kept for the user; no rule reads it
    bool operator==(const LiniaNumeracji&) const = default;
};

struct OpisPolaNumeracji {
    const char* nazwa;           // the numbering window's column header
    int LiniaNumeracji::*liczba; // nullptr for the type, the one text item
};
extern const std::array<OpisPolaNumeracji, 6> UkladNumeracji;

enum class TypNumeracji { Miesieczna, Ciagla };
QString LiteraNumeracji(TypNumeracji typ); // "m", "c"

QString SciezkaNumeracji(const QString& folderDanych, int rok); // NumP<yy>.dat, yy the last two digits

// A table is damaged (62) unless its first twelve lines are the months 1 to 12 in order, each number of
// them within NajwiekszyNumerNumeracji: a blank or stray line among the months shifts every month after it,
// and a table written back from such a reading would carry the shift. Blank lines and a Ctrl-Z after the
// last line end the file; lines past December are no month of the table.
struct OdczytNumeracji {
    QList<LiniaNumeracji> linie; // every whole line read, also of a damaged table
    int blad = 0;                // the file error (53 missing), or 62 for a damaged table
};
OdczytNumeracji CzytajNumeracje(const QString& sciezka);
// What the windows say of a damaged table, naming its file; each adds what it does about it.
QString OpisUszkodzonejNumeracji(const QString& sciezka);
inline const QString TytulUszkodzonejNumeracji = QStringLiteral("Uszkodzona numeracja paczek");
// A missing table is created first (`typ` for every month); a data folder that is missing stays an error.
OdczytNumeracji CzytajLubUtworzNumeracje(const QString& sciezka, TypNumeracji typ);
std::optional<LiniaNumeracji> LiniaMiesiaca(const QList<LiniaNumeracji>& linie, int miesiac);

// Twelve lines month,0,0,0,0,typ (throws BladPliku).
void UtworzNumeracje(const QString& sciezka, TypNumeracji typ);
QList<LiniaNumeracji> NowaNumeracja(TypNumeracji typ);
// Writes every line anew: numbers bare, the type quoted (throws BladPliku).
void ZapiszNumeracje(const QString& sciezka, const QList<LiniaNumeracji>& linie);

// Rewrites the table with the month's line changed by `zmiana`, read afresh from the file; everything else
// is written back byte for byte. Throws BladPliku: 53/76 no table, 62 a damaged table (with the message
// naming it), 13 no line of that month; the table then stays as it was. Returns the line written.
LiniaNumeracji ZmienNumeracje(const QString& sciezka, int miesiac,
                              const std::function<LiniaNumeracji(LiniaNumeracji)>& zmiana);
// The bytes that rewrite would write over `dane`, the table's present bytes, without writing them; the same
// errors. `linia` gets the line written.
QByteArray NumeracjaPoZmianie(const QString& sciezka, const QByteArray& dane, int miesiac,
                              const std::function<LiniaNumeracji(LiniaNumeracji)>& zmiana,
                              LiniaNumeracji* linia = nullptr);

// What adding or deleting a transfer does to the month's line.
enum class ZmianaNumeracji { PierwszaPaczka, DoOtwartejPaczki, NowaPoZamknietej, UsuniecieRekordu };
LiniaNumeracji ZmienionaLinia(LiniaNumeracji linia, ZmianaNumeracji zmiana);
// The payments window saved package `numer` of `przelewow` transfers.
LiniaNumeracji LiniaPoZapisiePaczki(LiniaNumeracji linia, int numer, int przelewow);

// The numbering window's grid row: the six items as texts, and back. A number is read from its leading
// digits, as the table itself is read, and held within NajwiekszyNumerNumeracji; empty or anything else is 0.
// Item 1 is the row's month.
QStringList TekstyLinii(const LiniaNumeracji& linia);
LiniaNumeracji LiniaZTekstow(int miesiac, const QStringList& komorki);
int LiczbaNumeracji(const QString& tekst);
