#pragma once

#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "transfers/PlikPaczki.h"
#include "transfers/StatusPaczki.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The package shown in the contents grid of the transfer window. Whatever shows a package (a click on
// the month's list or on a file sent to the bank, a transfer just added) remembers its own file, number
// and state here, and every change made through the grid acts on this package alone: never on the
// list's selected row or on a state label that may describe another package.

struct NumerPaczki {
    int rok = 0;
    int miesiac = 0;
    int numer = 0;
};

// A name whose last nine characters before its four-character extension are yyyymm_NN: a package file
// (Paczka202007_03.dta) or a file sent to the bank (FIRMA202007_03.TXT).
std::optional<NumerPaczki> NumerZNazwyPliku(const QString& nazwa);

struct PokazanaPaczka {
    QString sciezka;
    NumerPaczki nr;
    StatusPaczki status = StatusPaczki::Nowa; // from the package's own records: closed if any is
    bool zEksportu = false;                   // shown from the list of files sent to the bank
    QString numerNN() const;                  // "03", as in its file name
};

// Cell colours, 0xBBGGRR.
namespace KoloryZawartosci {
inline constexpr quint32 Tekst = 0x000000;
inline constexpr quint32 Brutto = 0x00FF00;            // "KwotaB"
inline constexpr quint32 SplaconoZListy = 0xC0C0FF;    // "Spłacono", shown from the month's list
inline constexpr quint32 SplaconoZEksportu = 0x0000FF; // "Spłacono", shown from a file sent to the bank
inline constexpr quint32 ZaznaczonyNumer = 0x00FF00;   // "Nrkol" clicked
} // namespace KoloryZawartosci

// The rows of the contents grid, 28 cells each, rows counted from 0. A package may hold thousands of
// transfers and a grid draws only the rows in sight, so the file's bytes are walked once without making
// items: a row keeps where its record starts, and a cell's text is made from the record's bytes when it is
// asked for. A row edited or deleted in the grid is kept here as the grid shows it.
class WierszePaczki {
  public:
    WierszePaczki() = default;
    // From the list the rest to pay is worked out; a package sent to the bank shows what it stored. The sum,
    // the state and each column's longest text are found in the same walk.
    WierszePaczki(QByteArray dane, bool zEksportu);

    qsizetype size() const { return qsizetype(wiersze_.size()); }
    bool isEmpty() const { return wiersze_.empty(); }
    QString tekst(qsizetype wiersz, int kolumna) const;
    QStringList operator[](qsizetype wiersz) const;
    // For each column given, a text of it with the most characters (the first such row's): a column of
    // figures is then fitted by measuring one text instead of each.
    QStringList najdluzsze(const QList<int>& kolumny) const;

    // The row's cells as the grid now shows them.
    void zamien(qsizetype wiersz, const QStringList& komorki);
    // The rows after it move up and keep their running numbers.
    void usun(qsizetype wiersz);

    // What the walk found: "Spłacono" summed in grosze, whether any record is closed, where it stopped.
    qint64 splacono() const { return splacono_; }
    bool zamknieta() const { return zamknieta_; }
    const PrzejscieRekordow& przejscie() const { return przejscie_; }

    class Iterator {
      public:
        Iterator(const WierszePaczki* wiersze, qsizetype i) : wiersze_(wiersze), i_(i) {}
        QStringList operator*() const { return (*wiersze_)[i_]; }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const Iterator& inny) const { return i_ == inny.i_; }

      private:
        const WierszePaczki* wiersze_;
        qsizetype i_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

  private:
    static constexpr qint32 Niezmieniony = -1;
    struct Wiersz {
        quint32 poczatek; // the record's first byte in dane_
        qint32 rekord;    // in the file, from 0
        qint32 zmieniony; // in zmienione_, or Niezmieniony
    };
    struct Najdluzszy {
        qsizetype dlugosc = -1;
        qsizetype wiersz = -1;
    };
    using Najdluzsze = std::array<Najdluzszy, KolumnSiatkiPaczki>;
    using Elementy = std::array<WidokElementu, ElementowPaczki>;

    // The row's record cut again; the last one cut is kept, since a grid asks for a row's cells in turn.
    const Elementy& elementy(qsizetype wiersz) const;
    qint64 reszta(const WidokElementu* rekord) const;
    // Each cell's length in characters (one byte a character), without making its text.
    void zmierz(const WidokElementu* rekord, qsizetype wiersz, Najdluzsze& najdluzsze) const;
    // Over the rows as they now stand, once an edit or a deletion has made the walk's figures stale.
    Najdluzsze zmierzWiersze() const;

    QByteArray dane_;
    qsizetype koniec_ = 0; // where the file's items end
    bool zEksportu_ = false;
    std::vector<Wiersz> wiersze_;
    QList<QStringList> zmienione_;
    Najdluzsze najdluzsze_{};
    bool zmienionoWiersze_ = false;
    qint64 splacono_ = 0;
    bool zamknieta_ = false;
    PrzejscieRekordow przejscie_;
    mutable qsizetype pocietyWiersz_ = -1;
    mutable Elementy pociete_{};
};

// What the contents grid shows of one package.
struct WidokPaczki {
    std::optional<PokazanaPaczka> paczka; // none: the grid stays empty, no package is shown
    int numer = 0;                        // the package number the click named, also when it has no file
    WierszePaczki wiersze;
    quint32 kolorSplacono = KoloryZawartosci::SplaconoZListy;
    qint64 splacono = 0;                // grosze, the sum of "Spłacono"
    QString statusTekst;                // the package's state, "" for a package without records
    std::optional<Komunikat> komunikat; // shown after the rows

    QString tytulRamki() const; // "Zawartość paczki nr <path>     Status Paczki = <state>"
    QString razem() const;      // "Razem kwota przelewów =": two decimals, no grouping
};

// The caption of the contents frame for a package path and a state text.
QString TytulRamkiZawartosci(const QString& sciezka, const QString& status);
// The caption while the grid shows no package: naming the current one would make it look shown.
QString TytulRamkiBezPaczki();

// The package of a list row, found by its path; the path is rebuilt from the data folder and the numbers
// of its name, never taken as it stands.
WidokPaczki WidokZListy(const QString& folderDanych, const QString& sciezkaZListy);
// The package a file sent to the bank came from: Paczki/Paczka<yyyymm_NN>.dta.
WidokPaczki WidokZEksportu(const QString& folderDanych, const QString& nazwaPliku);
// The package read from its file (`nr` and `sciezka` agree).
WidokPaczki CzytajWidokPaczki(const QString& sciezka, const NumerPaczki& nr, bool zEksportu);

// "Błąd nr N w linii K": a failure of a package operation at step K, OK only, under the program's name.
Komunikat KomunikatBleduPaczki(int numer, int krok);
// The same for a file error: told by its file and what to do (OpisBleduPliku), critical; damage at a line of
// the file by that line alone (TrescUszkodzenia); the step number only where the program cannot explain it.
Komunikat KomunikatBleduPaczki(const BladPliku& blad, int krok);
// The grid shows a row the package's file no longer has: the words for such a refusal.
QString PaczkaKrotszaNizPokazana(const QString& sciezka);
// The shown package has no file (any more).
Komunikat KomunikatBrakuPaczki();
// An operation on the package shown, with none shown.
Komunikat KomunikatBrakuPokazanejPaczki();
// An amount typed that is not a plain number.
Komunikat KomunikatBleduKwoty();
