#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The record syntax of every data file: items separated by commas and line ends, text in double quotes,
// numbers bare with a decimal point, an empty item written as nothing. A record is N items in order,
// whatever the line layout. Items read from a file keep their raw bytes, so a file of another program
// can be written back byte for byte except the items deliberately replaced.
//
// Blank lines after the last item a record still needs, and a final Ctrl-Z (byte 26), end a file: they are
// no cut record but the file's tail, kept for a rewrite. A blank line a record does need is its empty item.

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
    QByteArray ogon;          // bytes after the last item's separator (for example a final Ctrl-Z)
    bool ucietyTekst = false; // the file ends inside a quoted text
    bool zaDuzy = false;      // more bytes than an item can point into: nothing was read
};

struct OdczytRekordow {
    QList<Rekord> rekordy; // the complete records
    int blad = 0;          // 0, NrBledu::KoniecPliku for a cut record, or the file error
    Rekord reszta;         // the items of a cut record
    QByteArray ogon;       // the file's tail: blank lines and a Ctrl-Z after the records, or a cut text
    bool ucietyTekst = false;
};

OdczytElementow RozbierzElementy(const QByteArray& dane);
// Moves the blank lines that end the file from the items into the tail; returns how many complete records
// of `elementowWRekordzie` items the rest holds, or -1 when its last record is cut (nothing is then moved).
qsizetype OdetnijKoniecPliku(OdczytElementow& odczyt, int elementowWRekordzie);
OdczytRekordow PodzielNaRekordy(OdczytElementow odczyt, int elementowWRekordzie);
OdczytRekordow RozbierzRekordy(const QByteArray& dane, int elementowWRekordzie);
// Reads a whole file; a missing file or folder comes back as its error number with no records.
OdczytRekordow CzytajRekordy(const QString& sciezka, int elementowWRekordzie);

// Appends records of `elementowWRekordzie` items to a record file, creating a missing file whole. A file
// whose last record is cut is refused with 62 and left alone: a record glued to it would be misread. Its
// tail is cut away first and a missing final line end added, so the new records start on a line of their
// own. Failures as DopiszDoPliku (throws BladPliku).
void DopiszRekordy(const QString& sciezka, int elementowWRekordzie, const QList<Rekord>& rekordy,
                   Uklad uklad);

QByteArray ZlozRekord(const Rekord& rekord, Uklad uklad);
QByteArray ZlozRekordy(const QList<Rekord>& rekordy, Uklad uklad);
// Writes back what was read: unchanged items, separators and the tail byte for byte.
QByteArray ZlozSurowo(const OdczytRekordow& odczyt);
QByteArray ZlozSurowo(const QList<Element>& elementy, const QByteArray& ogon = {});
