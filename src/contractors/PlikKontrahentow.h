#pragma once

#include "shared/ZapisSekwencyjny.h"

#include <QChar>
#include <QList>
#include <QString>
#include <array>
#include <exception>
#include <functional>
#include <optional>

// kontrah.dta, the contractor register in the data folder: 29 items a record, each on a line of its own.
// The k-th record carries the number k in its first item and is shown in row k of the contractor list, so
// every writer that removes or reorders records renumbers them all, and an append takes the count plus one.
inline const QString NazwaPlikuKontrahentow = QStringLiteral("kontrah.dta");
inline constexpr int ElementowKontrahenta = 29;

// The items by their number in the record.
enum class PoleK {
    NrKol = 1,
    Nazwa,
    Imie,
    Miejscowosc,
    Ulica,
    Telefon,
    Kod,
    Nip,
    Svat,
    Poczta,
    NrDomu,
    Wojewodztwo,
    Konto2,
    Konto,
    Uwagi,
    Skrot,
    KodIden,
    Platnosc,
    Bank,
    OstVat,
    Mail,
    WWW,
    Powiat,
    Gmina,
    OstKwota,
    Regon,
    NrLokalu,
    Tytul,
    Waluta
};

// The field's name: the contractor list's column header (its trailing blanks included), or Konto2K and
// OstVatK for the two fields without a column.
QString NazwaPola(PoleK pole);

// The 29 texts of one record, by field.
class Kontrahent {
  public:
    Kontrahent() = default;
    explicit Kontrahent(const Rekord& rekord);
    QString& operator[](PoleK p) { return pola_[size_t(p) - 1]; }
    const QString& operator[](PoleK p) const { return pola_[size_t(p) - 1]; }
    // Field 1 by its value, bare or quoted; 0 when it is no number.
    int numer() const;
    bool operator==(const Kontrahent&) const = default;

  private:
    std::array<QString, ElementowKontrahenta> pola_;
};

QString Pole(const Rekord& rekord, PoleK pole);
int NumerKontrahenta(const Rekord& rekord);

// A text the program puts into a field, quoted and held as written (TekstDoCytatu), so a record kept after
// a save is what the file holds. An item whose written text stays the same is left as read, so a record of
// another program keeps its bytes. A character windows-1250 cannot hold is refused.
void UstawPole(Rekord& rekord, PoleK pole, const QString& tekst);
// A record written by the card or a transfer: every field a quoted text as written, the number included.
Rekord NowyRekordKontrahenta(const Kontrahent& k);
// An item of another file (Kolmar's register, an old one) as it goes into this register: one holding a
// double quote or a line break becomes a quoted text as written, so a bare item never brings its quotes
// along; any other stays as read.
Element ElementZInnegoPliku(const Element& e);
// Numbers od, od + 1, ... in list order, bare.
void Ponumeruj(QList<Rekord>& rekordy, int od = 1);

// A text that would reach the file with a character windows-1250 cannot hold.
class BladZnakuKontrahenta : public std::exception {
  public:
    BladZnakuKontrahenta(PoleK pole, QChar znak) : pole_(pole), znak_(znak) {}
    PoleK pole() const { return pole_; }
    QChar znak() const { return znak_; }
    QString komunikat() const;
    const char* what() const noexcept override { return "Tramel contractor character"; }

  private:
    PoleK pole_;
    QChar znak_;
};

// The register's own check, by which the list shows it and every writer takes it: each record opens with
// its number. A line too many or too few inside a record moves every item after it, so the next record
// opens with another field ("PLN", a name) where its number stands; a second such line further on can make
// the records come out whole again, shifted in between. From the first record that fails, the records go
// into the reading's rest (a raw rewrite of the reading still gives the file back) and the reading fails
// with 13 at the line where that record starts: the first line where the damage shows, ahead of a cut
// record the reader met at the end. The places of the items kept (`miejsca`) are cut to match.
bool OtwieraNumerem(const Rekord& rekord);
void OdetnijPrzesuniete(OdczytRekordow& odczyt, QList<MiejsceElementu>* miejsca = nullptr);

// Every record before the first damage (as OdetnijPrzesuniete); a missing file is 53, a record cut at the
// end 62 with the complete ones kept.
OdczytRekordow RozbierzKontrahentow(const QByteArray& dane);
OdczytRekordow CzytajKontrahentow(const QString& sciezka);
// The same with the register's bytes and the places of its records' items in them, for the list's search.
OdczytRekordow CzytajKontrahentow(const QString& sciezka, QByteArray& dane, QList<MiejsceElementu>& miejsca);
// The whole register for a rewrite: a missing register, a cut record or a shifted one throws BladPliku,
// since writing back only the records before the damage would lose the rest, and writing them all would
// make the shift permanent.
QList<Rekord> CalyRejestr(const QString& sciezka);
// The register's records written back: what was read from it keeps its bytes and separators, a replaced item
// is written by the writer, an item of the program's own gets a line end; `ogon` follows the last record.
QByteArray ZlozKontrahentow(const QList<Rekord>& rekordy, const QByteArray& ogon = {});
// Writes the register anew in one step, as ZlozKontrahentow (throws BladPliku).
void ZapiszKontrahentow(const QString& sciezka, const QList<Rekord>& rekordy, const QByteArray& ogon = {});
// A register made of records from another file (a conversion): every record one item a line by the writer.
void ZapiszNowyRejestr(const QString& sciezka, const QList<Rekord>& rekordy);
// Adds whole records at the end through the file layer's append, creating a missing register: `nowe` builds
// them, every one complete, from the number of records the reader finds there, so the first new one is
// numbered that count plus one. A register that ends inside a record is refused (62): a record glued onto
// it would be read shifted; so is one already shifted (13), whose new record the list would never show.
// Returns the records added.
QList<Rekord> DopiszKontrahentow(const QString& sciezka,
                                 const std::function<QList<Rekord>(int obecnych)>& nowe);
// Rewrites the register with `zmien` applied to the one record that still holds `zaladowany`, every field
// compared as written; the others and the file's tail are written as read, byte for byte. std::nullopt,
// with nothing written, when no record or more than one holds it: another contractor is never
// overwritten with this one's data.
std::optional<Rekord> ZmienKontrahenta(const QString& sciezka, const Kontrahent& zaladowany,
                                       const std::function<void(Rekord&)>& zmien);
