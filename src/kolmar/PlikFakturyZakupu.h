#pragma once

#include "shared/LiniePliku.h"
#include "shared/ZapisSekwencyjny.h"

#include <QList>
#include <QString>
#include <optional>

// A purchase invoice of the shop program Kolmar: <Kolmar data>/<company>/Faktury/Fz<yy><mm><nnnnn>.dat, one
// header line and then one line per invoice line, 19 items each. This program writes back one item of it:
// the payment marker, item 1 of the header; everything else stays byte for byte as Kolmar wrote it.

enum PoleNaglowkaFaktury {
    NaglowekZnacznik, // ZnacznikPlatnosci
    NaglowekNazwa1,
    NaglowekNazwa2,
    NaglowekNip,
    NaglowekKod,
    NaglowekMiejscowosc,
    NaglowekUlica,
    NaglowekNrDomu,
    NaglowekNrLokalu,
    NaglowekSkrot,
    Naglowek11,    // carried unchanged
    Naglowek12,    // carried unchanged
    NaglowekKlucz, // first letter the document type, last 15 characters the file's own name
    Naglowek14,    // carried unchanged
    NaglowekKonto,
    NaglowekNumerFaktury,
    NaglowekDataZakupu, // dd-mm-yyyy
    NaglowekSposobPlatnosci,
    NaglowekTermin, // dd-mm-yyyy
    ElementowNaglowkaFaktury
};

enum PolePozycjiFaktury {
    PozycjaNazwa,
    PozycjaCenaNetto,
    PozycjaIlosc,
    PozycjaWartoscNetto,
    PozycjaVat,
    PozycjaWartoscBrutto,
    PozycjaKwotaKosztu,
    PozycjaJednostka,
    PozycjaDataZakupu,
    PozycjaCenaNettoSprzedazy,
    PozycjaCenaBruttoSprzedazy,
    PozycjaNumerFaktury,
    PozycjaKontrahent,
    PozycjaGrupaTowarowa,
    PozycjaGrupaRabatowa,
    PozycjaUwagi,
    PozycjaKodPozycji,
    PozycjaPkwiu,
    PozycjaIndeks,
    ElementowPozycjiFaktury
};

// Records as read: each item keeps its bytes and form; `linia` (from 1) serves the messages.
struct NaglowekFakturyZakupu {
    Rekord elementy;
    int linia = 0;
    QString tekst(PoleNaglowkaFaktury pole) const { return elementy.value(pole).tekst(); }
};
struct PozycjaFakturyZakupu {
    Rekord elementy;
    int linia = 0;
    QString tekst(PolePozycjiFaktury pole) const { return elementy.value(pole).tekst(); }
};

// The file as read. Its first line that is not blank is the header; every later line is one invoice line.
// A damaged line (not 19 items, a quote never closed) is listed and skipped, and the lines after it are read
// as usual. Blank lines are no records and no damage.
struct PlikFakturyZakupu {
    QString sciezka;
    int blad = 0; // 0; 53 or 76 the file or its folder is missing; 62 the header is missing or damaged
    std::optional<NaglowekFakturyZakupu> naglowek;
    QList<PozycjaFakturyZakupu> pozycje;
    QList<UszkodzonaLinia> uszkodzone;
};

PlikFakturyZakupu CzytajFaktureZakupu(const QString& sciezka);
class BladPliku;
// Why an invoice that does not read whole cannot be used: its first damaged line, named with what to mend,
// where it has one; otherwise its error (a missing file, no header at all).
BladPliku BladFaktury(const PlikFakturyZakupu& plik);
PlikFakturyZakupu RozbierzFaktureZakupu(const QByteArray& dane, const QString& sciezka = {});

// "Fz240700012.dat" for invoice 12 of July 2024.
QString NazwaFakturyZakupu(int rok, int miesiac, int numer);

// The invoice's path below Kolmar's data folder, its folders and the file found whatever their letter case.
// std::nullopt when the name is not "Fz", nine digits, ".dat", or the company folder is no safe name: a name
// taken from a package record never leads anywhere else.
std::optional<QString> SciezkaFakturyZakupu(const QString& sciezkaKolmarDane, const QString& folderFirmy,
                                            const QString& nazwa);

// Replaces header item 1 with `znacznik` and keeps every other byte of the file; the file is replaced in one
// step or not at all. Throws BladPliku: 53 or 76 for a missing file or folder (nothing is created), 62 for
// a missing or damaged header (the file is not touched), 75 when it cannot be written.
void ZapiszZnacznikPlatnosci(const QString& sciezka, const QString& znacznik);
// The same over the file's bytes as just read.
void ZapiszZnacznikPlatnosci(const QString& sciezka, const QByteArray& dane, const QString& znacznik);
// The file's bytes as ZapiszZnacznikPlatnosci writes them; nothing is written (throws 62 as it).
QByteArray ZOznaczeniemPlatnosci(const QString& sciezka, const QByteArray& dane, const QString& znacznik);
