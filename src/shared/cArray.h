#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// A one-dimensional array of untyped values with its own lower bound. An invalid QVariant is the empty value.
// A default-made TablicaWariantow is "not an array": every operation of cArray leaves it alone.
struct TablicaWariantow {
    bool jestTablica = false;
    qint32 dolna = 0;
    QList<QVariant> elementy;

    TablicaWariantow() = default;
    TablicaWariantow(qint32 dolnaGranica, QList<QVariant> wartosci)
        : jestTablica(true), dolna(dolnaGranica), elementy(std::move(wartosci)) {}

    qint32 gorna() const { return static_cast<qint32>(static_cast<qint64>(dolna) + elementy.size() - 1); }
    QVariant& operator[](qint32 indeks) { return elementy[indeks - dolna]; }
    const QVariant& operator[](qint32 indeks) const { return elementy[indeks - dolna]; }
    bool operator==(const TablicaWariantow&) const = default;
};

// The old ordering of untyped values: numbers (and dates, as days since 1899-12-30) numerically,
// texts by character code, a number before a text, the empty value as 0 or "". Negative, 0 or
// positive. A value of another kind is a type mismatch (BladPliku, NrBledu::NiezgodnyTyp).
int PorownajWarianty(const QVariant& a, const QVariant& b);

// Operations on a TablicaWariantow. Ranges are given by lower and upper index. Arithmetic on untyped
// values: whole numbers stay whole until they overflow 64 bits and then go on as doubles, "+" of
// two texts joins them, a text that reads as an amount counts as that number, a date as its day number.
// Division by zero throws std::domain_error, an overflow (0 / 0 too) std::overflow_error, a text that is
// no number BladPliku(NrBledu::NiezgodnyTyp); the array is then left as it was.
class cArray {
  public:
    // The code FindItem gives when nothing is found (hexadecimal 800401FF).
    static constexpr qint32 NieZnaleziono = -2147220993;

    // The index of the first element equal to the value, or NieZnaleziono (also for "not an array").
    qint32 FindItem(const TablicaWariantow& a, const QVariant& wartosc) const;
    // Sorts the range ascending (lower and upper both 0: the whole array), then, when descending,
    // reverses the whole array. The range used is written back into dolna and gorna.
    void Sort(TablicaWariantow& a, qint32& dolna, qint32& gorna, bool malejaco = false) const;
    // Inserts the value at its sorted place, judging the order by the first and last elements.
    void AddItem(TablicaWariantow& a, const QVariant& wartosc) const;
    // Removes the element FindItem finds; nothing when there is none.
    void RemoveItem(TablicaWariantow& a, const QVariant& wartosc) const;
    // a1(i) := a1(i) - a2(j) pairwise; a range whose lower equals its upper index is its whole array;
    // nothing unless both ranges hold the same number of elements. A range outside its array throws
    // std::out_of_range.
    void SubtractArray(TablicaWariantow& a1, const TablicaWariantow& a2, qint32 dolna1, qint32 gorna1,
                       qint32 dolna2, qint32 gorna2) const;
    // a1(i) := a2(j) pairwise, ranges as for SubtractArray.
    void CopyArray(TablicaWariantow& a1, const TablicaWariantow& a2, qint32 dolna1, qint32 gorna1,
                   qint32 dolna2, qint32 gorna2) const;
    // Writes the array to a binary file, all little-endian: the bounds as 32-bit integers, then each
    // element as a 16-bit type code (the old VarType numbers) and its value: 0 empty; 2 int16; 3 int32;
    // 4 float; 5 double; 7 date as a double day number; 8 text as a 32-bit count of UTF-16 units and the
    // units; 11 boolean as int16 -1 or 0; 20 int64. The file is replaced in one step; false when it was
    // not written (an element of another kind, no folder, no right), the old file then stays.
    bool Save(const TablicaWariantow& a, const QString& sciezka) const;
    // Reads such a file into the array, bounds and all. A missing file throws BladPliku 53, an unreadable
    // one 75, a short one 62, an unknown type code 13; the array is then left as it was.
    void Load(TablicaWariantow& a, const QString& sciezka) const;
    // Applies the operation with the value to every element of the range (lower equal to upper: the
    // whole array): 0 adds, 1 subtracts, 2 multiplies, 3 divides, any other leaves the elements.
    // The range used is written back into dolna and gorna.
    void Process(TablicaWariantow& a, const QVariant& wartosc, int operacja, qint32& dolna,
                 qint32& gorna) const;

  private:
    void QuickSort(TablicaWariantow& a, qint32 dolna, qint32 gorna) const;
    void Fill(TablicaWariantow& a, const QVariant& wartosc, qint32 dolna, qint32 gorna) const;
};
