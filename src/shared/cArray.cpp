/*
 * Works on TablicaWariantow arrays of QVariant values numbered from a lower bound: search,
 * sorting, ordered insertion and removal, and element-wise subtraction, copying, arithmetic and
 * filling over an index range. It also saves and loads them as a binary file of type codes.
 * Comparisons go through PorownajWarianty and calculations through Dzialanie. Sort, SubtractArray,
 * Process and Load build their result apart and assign it last, so a throw leaves the array as it
 * was.
 */
#include "shared/cArray.h"

#include "shared/BladPliku.h"
#include "shared/Kwota.h"
#include "shared/PlikDanych.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
// Inny covers every variant that is not empty, a number, a date or a text; comparison and
// arithmetic reject it.
enum class Rodzaj { Pusty, Liczba, Data, Tekst, Inny };

// The type codes of the saved file: the old VarType numbers.
namespace Kod {
// Each saved value is one of these 16-bit codes followed by its payload; Pusty has none.
constexpr qint16 Pusty = 0;
constexpr qint16 Krotka = 2;
constexpr qint16 Calkowita = 3;
constexpr qint16 Pojedyncza = 4;
constexpr qint16 Podwojna = 5;
constexpr qint16 Data = 7;
constexpr qint16 Tekst = 8;
constexpr qint16 Logiczna = 11;
constexpr qint16 Dluga = 20;
} // namespace Kod

constexpr qint64 MsNaDobe = 86400000;
const QDate DzienZero(1899, 12, 30); // day 0 of the old date numbers

Rodzaj RodzajWartosci(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return Rodzaj::Pusty;
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        return Rodzaj::Liczba;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return Rodzaj::Data;
    case QMetaType::QString:
        return Rodzaj::Tekst;
    default:
        return Rodzaj::Inny;
    }
}

[[noreturn]] void NiezgodnyTyp() {
    throw BladPliku(NrBledu::NiezgodnyTyp, {});
}

// A number counted whole while it can be, a double otherwise.
struct Liczba {
    // When true, i holds the value exactly; d is filled by both makers, so a mixed pair can be
    // worked in doubles.
    bool calkowita = true;
    qint64 i = 0;
    double d = 0.0;

    static Liczba Calkowita(qint64 w) { return {true, w, static_cast<double>(w)}; }
    static Liczba Rzeczywista(double w) { return {false, 0, w}; }
};

// A QDateTime adds its time of day as a fraction: 1900-01-01 12:00 gives 2 + 43 200 000 / 86 400
// 000 = 2.5.
double DniDaty(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return static_cast<double>(DzienZero.daysTo(v.toDate()));
    const QDateTime dt = v.toDateTime();
    return static_cast<double>(DzienZero.daysTo(dt.date())) +
           static_cast<double>(dt.time().msecsSinceStartOfDay()) / MsNaDobe;
}

// Rounds to whole milliseconds and splits them with the day rounded down. For example, -0.25 gives
// -21 600 000 ms, then day -1 and 64 800 000 ms, that is 1899-12-29 18:00. A value with no time
// left comes back as a QDate.
QVariant DataZDni(double dni) {
    const qint64 ms = std::llround(dni * MsNaDobe);
    qint64 doby = ms / MsNaDobe;
    qint64 reszta = ms % MsNaDobe;
    if (reszta < 0) {
        reszta += MsNaDobe;
        --doby;
    }
    const QDate data = DzienZero.addDays(doby);
    if (reszta == 0) return data;
    return QDateTime(data, QTime::fromMSecsSinceStartOfDay(static_cast<int>(reszta)));
}

// Number, date or empty value as a number; anything else is not asked for here.
Liczba LiczbaZ(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return Liczba::Calkowita(0);
    case QMetaType::Bool:
        return Liczba::Calkowita(v.toBool() ? -1 : 0); // the old True
    case QMetaType::Float:
    case QMetaType::Double:
        return Liczba::Rzeczywista(v.toDouble());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        // Unsigned values past the qint64 range become doubles instead of wrapping to negatives.
        if (v.toULongLong() > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
            return Liczba::Rzeczywista(static_cast<double>(v.toULongLong()));
        return Liczba::Calkowita(static_cast<qint64>(v.toULongLong()));
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return Liczba::Rzeczywista(DniDaty(v));
    default:
        return Liczba::Calkowita(v.toLongLong());
    }
}

// For arithmetic: a text counts when it reads as an amount.
Liczba LiczbaDoRachunku(const QVariant& v) {
    // An empty value counts as 0 and a date as its day number; a text that CzytajKwote does not
    // read, or any Inny value, throws NiezgodnyTyp.
    switch (RodzajWartosci(v)) {
    case Rodzaj::Tekst:
        if (const auto d = CzytajKwote(v.toString())) return Liczba::Rzeczywista(*d);
        // NiezgodnyTyp never returns, so the Tekst case does not run on into Inny.
        NiezgodnyTyp();
    case Rodzaj::Inny:
        NiezgodnyTyp();
    default:
        return LiczbaZ(v);
    }
}

template <typename T> int Znak(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Results that fit an int stay int, so 2 + 3 gives an int and ZapiszWartosc saves it with
// Kod::Calkowita, not Kod::Dluga.
QVariant WartoscCalkowita(qint64 w) {
    if (w >= std::numeric_limits<int>::min() && w <= std::numeric_limits<int>::max())
        return QVariant(static_cast<int>(w));
    return QVariant(static_cast<qlonglong>(w));
}

// operacja 0 adds, 1 subtracts, 2 multiplies, 3 divides; texts count only as amounts, empty values
// as 0.
QVariant Dzialanie(const QVariant& a, const QVariant& b, int operacja) {
    const Rodzaj ra = RodzajWartosci(a);
    const Rodzaj rb = RodzajWartosci(b);
    // "+" of two texts (or a text and the empty value) joins them, as it always did.
    const bool tekstLubPusty =
        (ra == Rodzaj::Tekst || ra == Rodzaj::Pusty) && (rb == Rodzaj::Tekst || rb == Rodzaj::Pusty);
    // Two empty values are not joined: neither is a text, so they add as numbers to 0.
    if (operacja == 0 && tekstLubPusty && (ra == Rodzaj::Tekst || rb == Rodzaj::Tekst))
        return a.toString() + b.toString();

    const Liczba x = LiczbaDoRachunku(a);
    const Liczba y = LiczbaDoRachunku(b);
    // Division is always in doubles, so 7 / 2 gives 3.5. Whole pairs that overflow fall back to
    // doubles too: the qint64 maximum plus 1 gives about 9.22e18.
    if (operacja != 3 && x.calkowita && y.calkowita) {
        qint64 w = 0;
        bool przepelnienie = false;
        switch (operacja) {
        case 0:
            przepelnienie = __builtin_add_overflow(x.i, y.i, &w);
            break;
        case 1:
            przepelnienie = __builtin_sub_overflow(x.i, y.i, &w);
            break;
        default:
            przepelnienie = __builtin_mul_overflow(x.i, y.i, &w);
            break;
        }
        if (!przepelnienie) return WartoscCalkowita(w);
        // Too big for a whole number: go on in double, as the variants did.
    }
    double w = 0.0;
    switch (operacja) {
    case 0:
        w = x.d + y.d;
        break;
    case 1:
        w = x.d - y.d;
        break;
    case 2:
        w = x.d * y.d;
        break;
    default:
        // 0 / 0 (or NaN / 0) throws overflow_error; any other number over 0 throws domain_error.
        if (y.d == 0.0) {
            if (x.d == 0.0 || std::isnan(x.d)) throw std::overflow_error("0 / 0");
            throw std::domain_error("division by zero");
        }
        w = x.d / y.d;
        break;
    }
    // An infinite or NaN result throws, as 1e308 * 10 would.
    if (!std::isfinite(w)) throw std::overflow_error("overflow");
    return w;
}

// (l + u) / 2 with an exact half going to the even index.
qint32 Srodek(qint32 l, qint32 u) {
    // Counts in 64 bits so two large bounds cannot overflow. Srodek(1, 4) gives 2. Srodek(2, 5)
    // floors 3.5 to 3 and moves to the even 4. Srodek(-3, 0) floors -1.5 to -2.
    const qint64 suma = static_cast<qint64>(l) + u;
    qint64 polowa = suma >= 0 ? suma / 2 : -((-suma + 1) / 2); // floor
    if (suma % 2 != 0 && polowa % 2 != 0) ++polowa;
    return static_cast<qint32>(polowa);
}

// Counted in 64 bits; a range whose upper bound is below its lower one gives 0 or less, e.g. (5,
// 3) gives -1.
qint64 Liczebnosc(qint32 dolna, qint32 gorna) {
    return static_cast<qint64>(gorna) - dolna + 1;
}

// Lower equal to upper means the whole array; otherwise both are clamped to the bounds.
void Zakres(const TablicaWariantow& a, qint32& dolna, qint32& gorna, bool calosc) {
    // Which bounds mean the whole array is the caller's rule. The clamped bounds are not checked
    // for order, and a reversed range then makes the callers' loops do nothing.
    if (calosc) {
        dolna = a.dolna;
        gorna = a.gorna();
        return;
    }
    gorna = std::min(gorna, a.gorna());
    dolna = std::max(dolna, a.dolna);
}

bool ZakresWTablicy(const TablicaWariantow& a, qint32 dolna, qint32 gorna) {
    return dolna >= a.dolna && gorna <= a.gorna();
}

// The whole-array rule and the equal-count rule shared by SubtractArray and CopyArray; false when
// there is nothing to do.
bool ZakresyPar(const TablicaWariantow& a1, const TablicaWariantow& a2, qint32& dolna1, qint32& gorna1,
                qint32& dolna2, qint32& gorna2) {
    // An equal pair is widened to the whole array before counting, so one element cannot be chosen
    // alone. Ranges 1..3 and 5..7 both count 3 and go on; unequal counts do nothing.
    if (!a1.jestTablica || !a2.jestTablica) return false;
    if (dolna1 == gorna1) Zakres(a1, dolna1, gorna1, true);
    if (dolna2 == gorna2) Zakres(a2, dolna2, gorna2, true);
    const qint64 n = Liczebnosc(dolna1, gorna1);
    if (n <= 0 || n != Liczebnosc(dolna2, gorna2)) return false;
    if (!ZakresWTablicy(a1, dolna1, gorna1) || !ZakresWTablicy(a2, dolna2, gorna2))
        throw std::out_of_range("cArray: range outside the array");
    return true;
}

// Writes a type code and payload, answering false for an Inny value or an unsigned one past the
// qint64 range.
bool ZapiszWartosc(QDataStream& s, const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        s << Kod::Pusty;
        return true;
    case QMetaType::Bool:
        s << Kod::Logiczna << static_cast<qint16>(v.toBool() ? -1 : 0);
        return true;
    case QMetaType::Short:
        s << Kod::Krotka << static_cast<qint16>(v.toInt());
        return true;
    case QMetaType::Int:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        s << Kod::Calkowita << static_cast<qint32>(v.toInt());
        return true;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const Liczba l = LiczbaZ(v);
        if (!l.calkowita) return false;
        s << Kod::Dluga << static_cast<qint64>(l.i);
        return true;
    }
    case QMetaType::Float:
        // QDataStream's precision setting governs how a float is written, so it drops to four
        // bytes for this value and then goes back to double.
        s.setFloatingPointPrecision(QDataStream::SinglePrecision);
        s << Kod::Pojedyncza << v.toFloat();
        s.setFloatingPointPrecision(QDataStream::DoublePrecision);
        return true;
    case QMetaType::Double:
        s << Kod::Podwojna << v.toDouble();
        return true;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        s << Kod::Data << DniDaty(v);
        return true;
    case QMetaType::QString: {
        const QString t = v.toString();
        // Length in UTF-16 units, then each unit as 16 bits, with no terminator.
        s << Kod::Tekst << static_cast<qint32>(t.size());
        for (QChar c : t)
            s << static_cast<quint16>(c.unicode());
        return true;
    }
    default:
        return false;
    }
}

QVariant CzytajWartosc(QDataStream& s, const QString& sciezka) {
    qint16 kod = 0;
    s >> kod;
    QVariant v;
    switch (kod) {
    case Kod::Pusty:
        break;
    case Kod::Logiczna: {
        qint16 w = 0;
        s >> w;
        v = QVariant(w != 0);
        break;
    }
    case Kod::Krotka: {
        qint16 w = 0;
        s >> w;
        v = QVariant::fromValue(static_cast<short>(w));
        break;
    }
    case Kod::Calkowita: {
        qint32 w = 0;
        s >> w;
        v = QVariant(static_cast<int>(w));
        break;
    }
    case Kod::Dluga: {
        qint64 w = 0;
        s >> w;
        v = QVariant(static_cast<qlonglong>(w));
        break;
    }
    case Kod::Pojedyncza: {
        float w = 0;
        s.setFloatingPointPrecision(QDataStream::SinglePrecision);
        s >> w;
        s.setFloatingPointPrecision(QDataStream::DoublePrecision);
        v = QVariant(w);
        break;
    }
    case Kod::Podwojna: {
        double w = 0;
        s >> w;
        v = QVariant(w);
        break;
    }
    case Kod::Data: {
        double w = 0;
        s >> w;
        if (!std::isfinite(w)) throw BladPliku(NrBledu::KoniecPliku, sciezka);
        v = DataZDni(w);
        break;
    }
    case Kod::Tekst: {
        qint32 dlugosc = 0;
        s >> dlugosc;
        // A negative length is damage. A length longer than the file stops the loop at the first
        // failed read, and the status check below throws.
        if (dlugosc < 0) throw BladPliku(NrBledu::KoniecPliku, sciezka);
        QString t;
        for (qint32 i = 0; i < dlugosc && s.status() == QDataStream::Ok; ++i) {
            quint16 c = 0;
            s >> c;
            t += QChar(c);
        }
        v = t;
        break;
    }
    default:
        // A code read whole but unknown is the wrong type; a code cut off by the file's end falls
        // to the check below.
        if (s.status() == QDataStream::Ok) throw BladPliku(NrBledu::NiezgodnyTyp, sciezka);
        break;
    }
    if (s.status() != QDataStream::Ok) throw BladPliku(NrBledu::KoniecPliku, sciezka);
    return v;
}

// Save and Load both set this, so a file reads back only with the same byte order and precision.
QDataStream& Ustaw(QDataStream& s) {
    s.setByteOrder(QDataStream::LittleEndian);
    s.setFloatingPointPrecision(QDataStream::DoublePrecision);
    return s;
}
} // namespace

// Texts compare case-sensitively with each other and come after every number and date. An empty
// value against a text counts as an empty text, otherwise as 0. Whole numbers compare exactly, and
// the rest, dates included, by doubles, so QDate(1900, 1, 1) equals 2.
int PorownajWarianty(const QVariant& a, const QVariant& b) {
    const Rodzaj ra = RodzajWartosci(a);
    const Rodzaj rb = RodzajWartosci(b);
    if (ra == Rodzaj::Inny || rb == Rodzaj::Inny) NiezgodnyTyp();
    const bool ta = ra == Rodzaj::Tekst;
    const bool tb = rb == Rodzaj::Tekst;
    if (ta || tb) {
        if (ta && tb) return Znak(QString::compare(a.toString(), b.toString(), Qt::CaseSensitive), 0);
        if (ra == Rodzaj::Pusty) return Znak(QString(), b.toString());
        if (rb == Rodzaj::Pusty) return Znak(a.toString(), QString());
        return ta ? 1 : -1; // a number stands before a text
    }
    const Liczba x = LiczbaZ(a);
    const Liczba y = LiczbaZ(b);
    if (x.calkowita && y.calkowita) return Znak(x.i, y.i);
    return Znak(x.d, y.d);
}

// Linear search, returning the first equal item's index counted from the array's lower bound: a
// match at position 2 of an array from 5 gives 7.
qint32 cArray::FindItem(const TablicaWariantow& a, const QVariant& wartosc) const {
    if (!a.jestTablica) return NieZnaleziono;
    // The old halving search skipped index 0 and lower bounds other than 0; the arrays are small.
    for (qsizetype i = 0; i < a.elementy.size(); ++i)
        if (PorownajWarianty(a.elementy.at(i), wartosc) == 0) return a.dolna + static_cast<qint32>(i);
    return NieZnaleziono;
}

// The bounds are references and come back clamped; both zero mean the whole array.
void cArray::Sort(TablicaWariantow& a, qint32& dolna, qint32& gorna, bool malejaco) const {
    if (!a.jestTablica) return;
    Zakres(a, dolna, gorna, dolna == 0 && gorna == 0);
    TablicaWariantow kopia = a; // a failed comparison leaves the array as it was
    if (dolna < gorna) QuickSort(kopia, dolna, gorna);
    if (malejaco) std::reverse(kopia.elementy.begin(), kopia.elementy.end());
    a = std::move(kopia);
}

// Reads the order from the ends: last below first means descending. The value goes before the
// first greater item (less, when descending), so after equals. Adding 3 to [1, 3, 5] inserts at
// position 2, and an empty list just takes it.
void cArray::AddItem(TablicaWariantow& a, const QVariant& wartosc) const {
    if (!a.jestTablica) return;
    // The upper bound after the insert, dolna + size, must still fit in qint32.
    if (static_cast<qint64>(a.dolna) + a.elementy.size() > std::numeric_limits<qint32>::max())
        throw std::overflow_error("cArray: upper bound past the 32-bit range");
    qsizetype miejsce = a.elementy.size();
    if (!a.elementy.isEmpty()) {
        const bool malejaco = PorownajWarianty(a.elementy.last(), a.elementy.first()) < 0;
        for (qsizetype i = 0; i < a.elementy.size(); ++i) {
            const int p = PorownajWarianty(a.elementy.at(i), wartosc);
            if (malejaco ? p < 0 : p > 0) {
                miejsce = i;
                break;
            }
        }
    }
    a.elementy.insert(miejsce, wartosc);
}

// Removes only the first equal item; when none is equal the array is unchanged.
void cArray::RemoveItem(TablicaWariantow& a, const QVariant& wartosc) const {
    if (!a.jestTablica) return;
    for (qsizetype i = 0; i < a.elementy.size(); ++i) {
        if (PorownajWarianty(a.elementy.at(i), wartosc) == 0) {
            a.elementy.removeAt(i);
            return;
        }
    }
}

// Computes a1[k] = a1[k] - a2[k] across the paired ranges on a copy, so a throw from Dzialanie
// leaves a1 as it was.
void cArray::SubtractArray(TablicaWariantow& a1, const TablicaWariantow& a2, qint32 dolna1, qint32 gorna1,
                           qint32 dolna2, qint32 gorna2) const {
    if (!ZakresyPar(a1, a2, dolna1, gorna1, dolna2, gorna2)) return;
    QList<QVariant> wynik = a1.elementy;
    for (qint64 k = 0; k < Liczebnosc(dolna1, gorna1); ++k) {
        QVariant& x = wynik[dolna1 - a1.dolna + k];
        x = Dzialanie(x, a2.elementy.at(dolna2 - a2.dolna + k), 1);
    }
    a1.elementy = std::move(wynik);
}

void cArray::CopyArray(TablicaWariantow& a1, const TablicaWariantow& a2, qint32 dolna1, qint32 gorna1,
                       qint32 dolna2, qint32 gorna2) const {
    if (!ZakresyPar(a1, a2, dolna1, gorna1, dolna2, gorna2)) return;
    const QList<QVariant> zrodlo = a2.elementy; // a1 and a2 may be one array
    for (qint64 k = 0; k < Liczebnosc(dolna1, gorna1); ++k)
        a1.elementy[dolna1 - a1.dolna + k] = zrodlo.at(dolna2 - a2.dolna + k);
}

// Writes both bounds, then each value with its code; Save answers false only for a non-array or a
// BladPliku thrown while writing.
bool cArray::Save(const TablicaWariantow& a, const QString& sciezka) const {
    if (!a.jestTablica) return false;
    try {
        ZapiszBezpiecznie(sciezka, [&](QIODevice& plik) {
            QDataStream s(&plik);
            Ustaw(s);
            s << static_cast<qint32>(a.dolna) << static_cast<qint32>(a.gorna());
            for (const QVariant& v : a.elementy)
                if (!ZapiszWartosc(s, v)) return false;
            return s.status() == QDataStream::Ok;
        });
    } catch (const BladPliku&) {
        return false;
    }
    return true;
}

// A missing file throws BrakPliku and one that will not open throws BladDostepu. A short header or
// a negative count, e.g. bounds 5 and 3, throws KoniecPliku.
void cArray::Load(TablicaWariantow& a, const QString& sciezka) const {
    if (!a.jestTablica) return;
    QFile plik(sciezka);
    if (!plik.exists()) throw BladPliku(NrBledu::BrakPliku, sciezka);
    if (!plik.open(QIODevice::ReadOnly)) throw BladPliku(NrBledu::BladDostepu, sciezka);
    QDataStream s(&plik);
    Ustaw(s);
    qint32 dolna = 0;
    qint32 gorna = 0;
    s >> dolna >> gorna;
    // The stored upper bound serves only to count the items: bounds 1 and 0 give an empty array.
    const qint64 n = Liczebnosc(dolna, gorna);
    if (s.status() != QDataStream::Ok || n < 0) throw BladPliku(NrBledu::KoniecPliku, sciezka);
    QList<QVariant> elementy;
    for (qint64 i = 0; i < n; ++i)
        elementy.append(CzytajWartosc(s, sciezka));
    // The array changes only after every item was read, so a failed read leaves it whole.
    a.dolna = dolna;
    a.elementy = std::move(elementy);
}

// Applies Dzialanie(item, wartosc, operacja) across the range on a copy. The bounds come back
// clamped even when an operacja outside 0 to 3 makes it do nothing.
void cArray::Process(TablicaWariantow& a, const QVariant& wartosc, int operacja, qint32& dolna,
                     qint32& gorna) const {
    if (!a.jestTablica) return;
    Zakres(a, dolna, gorna, dolna == gorna);
    if (operacja < 0 || operacja > 3) return;
    QList<QVariant> wynik = a.elementy;
    for (qint64 i = dolna; i <= gorna; ++i) {
        QVariant& x = wynik[i - a.dolna];
        x = Dzialanie(x, wartosc, operacja);
    }
    a.elementy = std::move(wynik);
}

// Hoare partition around the middle item from Srodek, then each side sorted recursively; the pivot
// is copied because the swaps move its item.
void cArray::QuickSort(TablicaWariantow& a, qint32 dolna, qint32 gorna) const {
    // 64-bit indices: i and j may step one past a bound at the very ends of the 32-bit range.
    const auto el = [&a](qint64 i) -> QVariant& { return a.elementy[i - a.dolna]; };
    const QVariant os = el(Srodek(dolna, gorna));
    qint64 i = dolna;
    qint64 j = gorna;
    while (i <= j) {
        // The bound checks keep i and j inside the range even when no item stops them.
        while (PorownajWarianty(el(i), os) < 0 && i < gorna)
            ++i;
        while (PorownajWarianty(os, el(j)) < 0 && j > dolna)
            --j;
        if (i <= j) {
            std::swap(el(i), el(j));
            ++i;
            --j;
        }
    }
    if (dolna < j) QuickSort(a, dolna, static_cast<qint32>(j));
    if (i < gorna) QuickSort(a, static_cast<qint32>(i), gorna);
}

// Sets every item of the range to wartosc; equal bounds fill the whole array, a reversed range
// fills nothing.
void cArray::Fill(TablicaWariantow& a, const QVariant& wartosc, qint32 dolna, qint32 gorna) const {
    if (!a.jestTablica) return;
    Zakres(a, dolna, gorna, dolna == gorna);
    for (qint64 i = dolna; i <= gorna; ++i)
        a.elementy[i - a.dolna] = wartosc;
}
