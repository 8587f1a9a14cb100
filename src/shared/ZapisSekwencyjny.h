#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The record syntax of every data file: items separated by commas and line ends, text in double quotes,
// numbers bare with a decimal point, an empty item written as nothing. A record is N items in order,
// whatever the line layout. Items read from a file keep their raw bytes, so a file of another program
// can be written back byte for byte except the items deliberately replaced.

enum class RodzajElementu { Pusty, Tekst, Liczba };

class Element {
  public:
    Element() = default;
    static Element Pusty() { return {}; }
    static Element Tekst(const QString& tekst);
    // A bare number as written in the file ("12.5", "7"); a decimal comma is written as a point.
    static Element Liczba(const QString& tekst);
    static Element Liczba(qint64 liczba);
    static Element Liczba(double liczba);

    RodzajElementu rodzaj() const { return rodzaj_; }
    // The value as text: the inside of the quotes, a bare item trimmed, "" for both empty forms.
    QString tekst() const;
    int linia() const { return linia_; } // line of the file where the item starts, from 0
    QByteArray separator() const;

    // Replaces the value and keeps the item's place and separator in its file.
    void zamien(const Element& nowy);

    // The item as the writer writes it (without its separator).
    QByteArray zakodowany() const;
    void dopiszZakodowany(QByteArray& cel) const;
    // The item as read when unchanged, otherwise as the writer writes it.
    QByteArray bajty() const { return zPliku_ ? zrodlo_.sliced(poczatek_, dlugosc_) : zakodowany(); }
    bool operator==(const Element& inny) const { return rodzaj_ == inny.rodzaj_ && tekst() == inny.tekst(); }

  private:
    friend struct RozbiorElementow;
    RodzajElementu rodzaj_ = RodzajElementu::Pusty;
    QString tekst_; // for an item built by the program
    // An item read from a file points into the file's bytes, shared by all its items, and is decoded
    // only when asked: a register of 50 000 records is read without a string per item.
    QByteArray zrodlo_;
    qint32 poczatek_ = 0;
    qint32 dlugosc_ = 0;
    qint32 poczatekTekstu_ = 0;
    qint32 dlugoscTekstu_ = 0;
    bool zPliku_ = false;  // read from a file and not replaced since
    quint8 separator_ = 0; // index into the separators a file can have
    int linia_ = 0;
};

using Rekord = QList<Element>;

enum class Uklad { RekordWLinii, ElementWLinii };

struct OdczytElementow {
    QList<Element> elementy;
    QByteArray ogon;          // bytes after the last item's separator (for example a final blank)
    bool ucietyTekst = false; // the file ends inside a quoted text
};

struct OdczytRekordow {
    QList<Rekord> rekordy; // the complete records
    int blad = 0;          // 0, NrBledu::KoniecPliku for a cut record, or the file error
    Rekord reszta;         // the items of a cut record
    QByteArray ogon;
};

OdczytElementow RozbierzElementy(const QByteArray& dane);
OdczytRekordow PodzielNaRekordy(OdczytElementow odczyt, int elementowWRekordzie);
OdczytRekordow RozbierzRekordy(const QByteArray& dane, int elementowWRekordzie);
// Reads a whole file; a missing file or folder comes back as its error number with no records.
OdczytRekordow CzytajRekordy(const QString& sciezka, int elementowWRekordzie);

QByteArray ZlozRekord(const Rekord& rekord, Uklad uklad);
QByteArray ZlozRekordy(const QList<Rekord>& rekordy, Uklad uklad);
// Writes back what was read: unchanged items, separators and the tail byte for byte.
QByteArray ZlozSurowo(const OdczytRekordow& odczyt);
QByteArray ZlozSurowo(const QList<Element>& elementy, const QByteArray& ogon = {});
