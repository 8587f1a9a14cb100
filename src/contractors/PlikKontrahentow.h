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

// A text the program puts into a field, quoted. An item whose text stays the same is left as read, so a
// record of another program keeps its bytes. A character windows-1250 cannot hold is refused.
void UstawPole(Rekord& rekord, PoleK pole, const QString& tekst);
// A record written by the card or a transfer: every field a quoted text, the number included.
Rekord NowyRekordKontrahenta(const Kontrahent& k);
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

// Every complete record; a missing file is 53, a record cut at the end 62 with the complete ones kept.
OdczytRekordow CzytajKontrahentow(const QString& sciezka);
// The whole register for a rewrite: a missing register or a cut record throws BladPliku, since writing
// back only the complete records would lose the rest.
QList<Rekord> CalyRejestr(const QString& sciezka);
// Writes the register anew in one step (throws BladPliku).
void ZapiszKontrahentow(const QString& sciezka, const QList<Rekord>& rekordy);
// Adds whole records at the end, creating a missing register: `nowe` builds them, every one complete, from
// the number of records already there, so the first new one is numbered that count plus one. A register
// that ends inside a record is refused (62): a record glued onto it would be read shifted. Returns the
// records added.
QList<Rekord> DopiszKontrahentow(const QString& sciezka,
                                 const std::function<QList<Rekord>(int obecnych)>& nowe);
// Rewrites the register with `zmien` applied to the one record that still holds `zaladowany`, every field
// as it was read; the others are written as read. std::nullopt, with nothing written, when no record or
// more than one holds it: another contractor is never overwritten with this one's data.
std::optional<Rekord> ZmienKontrahenta(const QString& sciezka, const Kontrahent& zaladowany,
                                       const std::function<void(Rekord&)>& zmien);
