#pragma once

#include "contractors/PlikKontrahentow.h"

#include <map>

// A contractor in the transfer window's contractor block: what the list, the card and the window's own
// search put into its boxes, and what the window's "&Zapisz Zmiany" writes back into the register.

// The transfer window's boxes that a contractor fills (NazwaFirmy is the caption of lbNazwaFirmy).
enum class PolePrzelewu {
    Nazwa1K,
    Nazwa2K,
    SkrotK,
    KODK,
    Poczta,
    AdresK,
    UlicaK,
    NumerDomuK,
    NrLok,
    BankK,
    KontoK,
    Tytulem1,
    KwotaK,
    KwotaBrutto,
    Vat,
    NIPK,
    NrKol,
    KodIden,
    Telefon,
    Mail,
    RodzKl,
    Rok,
    Okres,
    NrOkresu,
    Symbol,
    NazwaFirmy
};

struct Przypisanie {
    PolePrzelewu pole;
    QString tekst;
    bool operator==(const Przypisanie&) const = default;
};

struct KontrahentDoPrzelewu {
    QList<Przypisanie> przypisania; // in the order the boxes are filled: each runs its box's change handling
    // The register's record behind it, as read; the window's save rewrites only that record. None for a
    // card whose contractor is not in the register yet.
    std::optional<Kontrahent> zRejestru;
};

// From the contractor list: the record of the chosen row.
KontrahentDoPrzelewu KontrahentZListy(const Rekord& rekord);
// From the window's own search.
KontrahentDoPrzelewu KontrahentZWyszukania(const Rekord& rekord);

// The first record whose short name followed by its name, upper-cased, holds `szukany` upper-cased; -1.
qsizetype ZnajdzKontrahenta(const QList<Rekord>& rekordy, const QString& szukany);

// The texts of the window's boxes, as the save reads them.
using PolaPrzelewu = std::map<PolePrzelewu, QString>;

// An amount the save may store: empty or a plain number (not an unfinished "12+5" sum).
bool KwotaDoZapisu(const QString& kwota);

inline constexpr int DlugoscTytulu = 105;

// The window's data put into the contractor's record; returns what the boxes show afterwards (the short
// name, the title with its NRID prefix, the amount with a decimal comma, the caption).
QList<Przypisanie> ZmienZPrzelewu(Rekord& rekord, const PolaPrzelewu& pola);
