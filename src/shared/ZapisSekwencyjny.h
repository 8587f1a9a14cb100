#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <utility>

struct PlanDopisania;

// The record syntax of every data file: items separated by commas and line ends, text in double quotes,
// numbers bare with a decimal point, an empty item written as nothing. A record is N items in order,
// whatever the line layout. Items read from a file keep their raw bytes, so a file of another program
// can be written back byte for byte except the items deliberately replaced.
//
// Blank lines after the last item a record still needs, a final Ctrl-Z (byte 26) on a line of its own or
// stuck to the last line, and a missing final line end, end a file: they are no cut record but the file's
// tail, kept for a rewrite. A blank line a record does need is its empty item. A quoted text never closed,
// or followed by anything but a separator, is damage: the items stop before it (error 62).

enum class RodzajElementu { Pusty, Tekst, Liczba };

class Element {
  public:
    Element() = default;
    Element(const Element& inny) : slowo_(inny.slowo_) {
        std::copy(inny.wskaznik_, inny.wskaznik_ + 2, wskaznik_);
        if (Wspolne* w = wspolne()) w->odwolan.fetch_add(1, std::memory_order_relaxed);
    }
    Element(Element&& inny) noexcept : slowo_(inny.slowo_) {
        std::copy(inny.wskaznik_, inny.wskaznik_ + 2, wskaznik_);
        inny.ustawWspolne(nullptr);
        inny.slowo_ = 0;
    }
    Element& operator=(const Element& inny) { return *this = Element(inny); }
    Element& operator=(Element&& inny) noexcept {
        std::swap(wskaznik_, inny.wskaznik_);
        std::swap(slowo_, inny.slowo_);
        return *this;
    }
    ~Element() {
        Wspolne* w = wspolne();
        if (w && w->odwolan.fetch_sub(1, std::memory_order_acq_rel) == 1) usun(w, zPliku());
    }
    static Element Pusty() { return {}; }
    static Element Tekst(const QString& tekst);
    // A bare number as written in the file ("12.5", "7"); a decimal comma is written as a point.
    static Element Liczba(const QString& tekst);
    static Element Liczba(qint64 liczba);
    static Element Liczba(double liczba);

    RodzajElementu rodzaj() const;
    // The value as text: the inside of the quotes, a bare item trimmed, "" for both empty forms.
    QString tekst() const;
    // Line of the file where the item starts, from 0; counted when asked, once for the whole file.
    int linia() const;
    QByteArray separator() const;

    // Read from a file and not replaced since: its value is then at hand undecoded, in windows-1250, so
    // that a reader testing thousands of digits or ASCII words need not build a string for each.
    bool zPliku() const { return (slowo_ & ZPlikuBit) != 0; }
    QByteArrayView bajtyTekstu() const; // the bytes tekst() decodes; empty unless zPliku()

    // Replaces the value and keeps the item's place and separator in its file.
    void zamien(const Element& nowy);

    // The item as the writer writes it (without its separator): a text without double quotes and line
    // breaks, a bare item without line breaks, Ctrl-Z and double quotes.
    QByteArray zakodowany() const;
    void dopiszZakodowany(QByteArray& cel) const;
    // The item as read when unchanged, otherwise as the writer writes it.
    QByteArray bajty() const;
    bool operator==(const Element& inny) const {
        return rodzaj() == inny.rodzaj() && tekst() == inny.tekst();
    }

    // What an item shares with its copies: the file's bytes, or the program's own text (both defined with
    // the reader).
    struct Wspolne {
        mutable std::atomic<qint64> odwolan;
    };

  private:
    friend struct RozbiorElementow;
    static constexpr quint32 ZPlikuBit = 0x80000000u;

    // An item read from a file is its place in the file's bytes, which all its items share and which are
    // decoded only when asked; its form, text and separator are read again from those bytes, since an item
    // is cut the same way from wherever it starts. An item of the program holds its own text.
    // Items are kept to 12 bytes: a register of 50 000 records holds a million and a half of them. The
    // holder's address therefore sits at 4-byte alignment, kept as two 32-bit halves (not as bytes, whose
    // stores the compiler must assume to change any variable of the reader's loop).
    Wspolne* wspolne() const {
        return reinterpret_cast<Wspolne*>(quintptr(wskaznik_[0]) | (quintptr(wskaznik_[1]) << 16 << 16));
    }
    void ustawWspolne(Wspolne* w) {
        wskaznik_[0] = quint32(quintptr(w));
        wskaznik_[1] = quint32(quintptr(w) >> 16 >> 16);
    }
    static void usun(Wspolne* w, bool zPliku);

    quint32 wskaznik_[2] = {};
    // zPliku(): the bit ZPlikuBit and the item's first byte in the file. Otherwise the form (RodzajElementu).
    quint32 slowo_ = 0;
};
static_assert(sizeof(Element) == 12);
// Lists of items grow by moving their bytes.
Q_DECLARE_TYPEINFO(Element, Q_RELOCATABLE_TYPE);

using Rekord = QList<Element>;

enum class Uklad { RekordWLinii, ElementWLinii };

struct OdczytElementow {
    QList<Element> elementy;
    QByteArray ogon;          // bytes after the last item's separator (for example a final Ctrl-Z)
    bool ucietyTekst = false; // a damaged quoted text: never closed, or followed by something else
    bool zaDuzy = false;      // more bytes than an item can point into: nothing was read
    int liniaUszkodzenia = 0; // the damaged text's line, from 1
};

struct OdczytRekordow {
    QList<Rekord> rekordy; // the complete records
    int blad = 0;          // 0, NrBledu::KoniecPliku for a cut record or a damaged text, or the file error
    int liniaBledu = 0;    // for 62: the line of the damaged text or where the cut record starts, from 1
    Rekord reszta;         // the items of a cut record
    QByteArray ogon;       // the file's tail: blank lines and a Ctrl-Z after the records, or a cut text
    bool ucietyTekst = false;
};

class BladPliku;
// The error of a reading for the user: its number, and for a damaged record the line it is at
// (BladPliku::linia) with words that name the file and the line and say what to mend.
BladPliku BladOdczytu(int blad, int liniaBledu, const QString& sciezka);
BladPliku BladOdczytu(const OdczytRekordow& odczyt, const QString& sciezka);

// Where a file's text ends: before a final Ctrl-Z and the blanks and line ends after it, or at its end.
qsizetype KoniecTekstuPliku(QByteArrayView dane);
// The line, from 1, that holds byte `pozycja` of the file.
int LiniaWPliku(QByteArrayView dane, qsizetype pozycja);

OdczytElementow RozbierzElementy(const QByteArray& dane);
// Moves the blank lines that end the file from the items into the tail; returns how many complete records
// of `elementowWRekordzie` items the rest holds, or -1 when its last record is cut (nothing is then moved).
qsizetype OdetnijKoniecPliku(OdczytElementow& odczyt, int elementowWRekordzie);
OdczytRekordow PodzielNaRekordy(OdczytElementow odczyt, int elementowWRekordzie);
OdczytRekordow RozbierzRekordy(const QByteArray& dane, int elementowWRekordzie);
// Reads a whole file; a missing file or folder comes back as its error number with no records.
OdczytRekordow CzytajRekordy(const QString& sciezka, int elementowWRekordzie);

// Where the value of an item read from a file lies in the file's bytes: what its bajtyTekstu() answers.
struct MiejsceElementu {
    quint32 poczatek = 0;
    quint32 dlugosc = 0;
};
// The same readers also handing back the places of the complete records' items in `dane`, found as the
// file is cut (item i of record r is miejsca[r * elementowWRekordzie + i]): for a list that compares its
// items many times and need not cut one again for each.
OdczytRekordow RozbierzRekordy(const QByteArray& dane, int elementowWRekordzie,
                               QList<MiejsceElementu>& miejsca);
OdczytRekordow CzytajRekordy(const QString& sciezka, int elementowWRekordzie, QByteArray& dane,
                             QList<MiejsceElementu>& miejsca);

// One item of a record walked over and not kept: the bytes its tekst() would decode, and its form.
struct WidokElementu {
    QByteArrayView bajty;
    RodzajElementu rodzaj = RodzajElementu::Pusty;
};
struct PrzejscieRekordow {
    qsizetype rekordow = 0; // the complete records handed over
    int blad = 0;           // as OdczytRekordow
    int liniaBledu = 0;     // as OdczytRekordow
};
// Hands every complete record of `dane` to `rekord`, in order, as RozbierzRekordy would read them (the
// file's tail, a cut record and a damaged text by the same rules), without keeping any item: for a reader
// that sums a few items of thousands of records. The views point into `dane` and last only for the call.
PrzejscieRekordow PrzejdzRekordy(const QByteArray& dane, int elementowWRekordzie,
                                 const std::function<void(const WidokElementu* elementy)>& rekord);
// The same, also telling where in `dane` each record's first item starts: its items cut again from there
// (SkanujElement) are the views handed over, for a list that keeps a record's place and makes its cells
// only when they are drawn.
PrzejscieRekordow PrzejdzRekordyZPoczatkami(
    const QByteArray& dane, int elementowWRekordzie,
    const std::function<void(const WidokElementu* elementy, qsizetype poczatek)>& rekord);

// The one way the program appends to a file of records. `koniecRekordow` reads the file's present bytes
// with the reader of its kind and answers where its last whole record ends, or throws BladPliku when the
// file ends inside a record (62) or holds what its reader cannot read: a record glued to it would be
// misread. What follows that end is the file's tail and is cut away; the new bytes start on a line of their
// own; a missing file is created whole. Failures as DopiszDoPliku; returns where the new bytes start (-1
// when the append made the file), for a take-back (ObetnijPlik).
// A lone CR ends a line of a file read item by item, and stays inside the line of one read line by line.
enum class PodzialPliku { NaElementy, NaLinie };
qint64 DopiszZaRekordami(const QString& sciezka, const QByteArray& nowe,
                         const std::function<qsizetype(const QByteArray& obecne)>& koniecRekordow,
                         PodzialPliku podzial = PodzialPliku::NaElementy);
// The same append planned for a file of years that is walked in pieces rather than held whole
// (PlanujDopisanieZaKawalkami): `rekordyKawalka` answers how much of each piece is whole records, and throws
// BladPliku, as `koniecRekordow` does, where the file's reader would stop. Nothing is written:
// DopiszWedlugPlanu makes the append, and an operation's journal holds the plan first.
PlanDopisania PlanujZaRekordamiKawalkami(
    const QString& sciezka, const QByteArray& nowe,
    const std::function<qsizetype(QByteArrayView kawalek, qint64 od, bool ostatni)>& rekordyKawalka,
    PodzialPliku podzial, qsizetype rozmiar);
// The bytes that such an append leaves, for an operation that appends inside a rewrite.
QByteArray ZlaczZaRekordami(const QByteArray& obecne, qsizetype koniecRekordow, const QByteArray& nowe,
                            PodzialPliku podzial = PodzialPliku::NaElementy);
// Where the last whole record of `elementowWRekordzie` items ends; throws BladPliku 62 (with `sciezka`
// and the line) when the last one is cut or a text is damaged.
qsizetype KoniecRekordow(const QByteArray& dane, int elementowWRekordzie, const QString& sciezka);

// The append DopiszRekordy would make now, planned for an operation's journal; nothing is written.
PlanDopisania PlanujDopisanieRekordow(const QString& sciezka, int elementowWRekordzie, const QList<Rekord>& rekordy,
                                      Uklad uklad);

// Appends records of `elementowWRekordzie` items to a record file (DopiszZaRekordami).
// Returns where the new records start, for a take-back (ObetnijPlik).
qint64 DopiszRekordy(const QString& sciezka, int elementowWRekordzie, const QList<Rekord>& rekordy,
                     Uklad uklad);

QByteArray ZlozRekord(const Rekord& rekord, Uklad uklad);
QByteArray ZlozRekordy(const QList<Rekord>& rekordy, Uklad uklad);
// Writes back what was read: unchanged items, separators and the tail byte for byte.
QByteArray ZlozSurowo(const OdczytRekordow& odczyt);
QByteArray ZlozSurowo(const QList<Element>& elementy, const QByteArray& ogon = {});
