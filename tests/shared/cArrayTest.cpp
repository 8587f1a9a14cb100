/*
 * Checks each cArray operation on TablicaWariantow values: an array is a lower bound plus a list
 * of QVariant elements, or not an array at all. Most tests are tables of cases. Each case builds
 * an array with T, runs one call on the shared instance A, and compares the result through Opis,
 * which is also the trace text when a case fails. Failures reported as BladPliku are checked by
 * number through NumerBledu. Failures of other kinds are checked as standard exception types.
 * Failing calls are also checked to leave the array as it was.
 */
#include "shared/cArray.h"
#include "shared/BladPliku.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {
// Builds an array whose first element has index dolna and the rest follow on, so T(5, {10, 20,
// 30}) holds indices 5 to 7.
TablicaWariantow T(qint32 dolna, std::initializer_list<QVariant> wartosci) {
    return TablicaWariantow(dolna, QList<QVariant>(wartosci));
}

// A default QVariant is invalid; cArray treats it as the Empty value, and Opis prints it as Empty.
const QVariant Pusty;

QString S(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// "1:[1, 'a', Empty]": bounds and elements in one readable text.
QString Opis(const TablicaWariantow& a) {
    // A default TablicaWariantow is not an array, so every non-array compares equal under this one
    // text.
    if (!a.jestTablica) return QStringLiteral("not an array");
    QStringList elementy;
    for (const QVariant& v : a.elementy) {
        if (!v.isValid())
            elementy << QStringLiteral("Empty");
        else if (v.typeId() == QMetaType::QString)
            elementy << QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
        else if (v.typeId() == QMetaType::QDate)
            elementy << v.toDate().toString(Qt::ISODate);
        else if (v.typeId() == QMetaType::QDateTime)
            elementy << v.toDateTime().toString(Qt::ISODateWithMs);
        else
            elementy << v.toString();
    }
    return QString::number(a.dolna) + QStringLiteral(":[") + elementy.join(QStringLiteral(", ")) +
           QLatin1Char(']');
}

// Returns the number of a BladPliku thrown by f, or 0 when f returns normally; any other exception
// type passes through to the test.
template <typename F> int NumerBledu(F f) {
    try {
        f();
    } catch (const BladPliku& b) {
        return b.numer();
    }
    return 0;
}

// One instance serves every test, so each method under test must be callable on a const cArray.
const cArray A;

// Found indices are in the array's own numbering: in T(5, {10, 20, 30}) the value 30 is at index
// 7. With repeated values the first match is returned, so 3 in T(1, {2, 3, 3, ...}) gives 2.
TEST(cArray, FindItem) {
    struct {
        TablicaWariantow tablica;
        QVariant wartosc;
        qint32 indeks;
    } przypadki[] = {
        {T(0, {1, 3, 5, 7}), 5, 2},
        {T(0, {1, 3, 5, 7}), 4, cArray::NieZnaleziono},
        {T(0, {1, 3, 5, 7}), 7, 3},
        // The old halving search never reached index 0 of a longer array.
        {T(0, {1, 3, 5, 7}), 1, 0},
        {T(-2, {4, 5, 6}), 4, -2},
        {T(5, {10, 20, 30}), 30, 7},
        {T(5, {10, 20, 30}), 10, 5},
        {T(0, {7, 5, 3, 1}), 7, 0},
        {T(0, {5, 1, 4}), 4, 2},
        {T(1, {2, 3, 3, 3, 3, 3, 3, 5}), 3, 2},
        {T(0, {S("a"), S("b")}), S("b"), 1},
        {T(0, {1.5, 2}), 2.0, 1},
        {T(0, {Pusty, 1}), 0, 0}, // the empty value equals 0
        {T(0, {}), 1, cArray::NieZnaleziono},
        {TablicaWariantow(), 1, cArray::NieZnaleziono},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(Opis(p.tablica).toStdString());
        EXPECT_EQ(A.FindItem(p.tablica, p.wartosc), p.indeks);
    }
}

// Bounds of 0 and 0 ask for the whole array, and Sort writes back the bounds it used. Strings sort
// by code unit ('10' before '9', 'B' before 'a' before 'ą'). In a mix, Empty comes first, then
// numbers, then strings.
TEST(cArray, SortWholeArrayAndReverse) {
    struct {
        TablicaWariantow tablica;
        bool malejaco;
        const char* wynik;
    } przypadki[] = {
        {T(0, {3, 1, 2}), false, "0:[1, 2, 3]"},
        {T(0, {3, 1, 2}), true, "0:[3, 2, 1]"},
        // The old reverse was right only for lower bounds 0 and 1.
        {T(1, {3, 1, 2}), true, "1:[3, 2, 1]"},
        {T(5, {4, 1, 3, 2}), true, "5:[4, 3, 2, 1]"},
        {T(-3, {4, 1, 5, 3, 2}), true, "-3:[5, 4, 3, 2, 1]"},
        {T(0, {10, 9, 100}), false, "0:[9, 10, 100]"},
        {T(0, {S("10"), S("9"), S("100")}), false, "0:['10', '100', '9']"},
        {T(0, {S("b"), S("B"), S("ą"), S("a")}), false, "0:['B', 'a', 'b', 'ą']"},
        {T(0, {S("b"), 2, S("a"), 1.5, Pusty}), false, "0:[Empty, 1.5, 2, 'a', 'b']"},
        {T(0, {2, 2, 1, 2}), false, "0:[1, 2, 2, 2]"},
        {T(0, {5}), true, "0:[5]"},
        {T(0, {}), false, "0:[]"},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(Opis(p.tablica).toStdString());
        qint32 dolna = 0;
        qint32 gorna = 0;
        A.Sort(p.tablica, dolna, gorna, p.malejaco);
        EXPECT_EQ(Opis(p.tablica), S(p.wynik));
        EXPECT_EQ(dolna, p.tablica.dolna);
        EXPECT_EQ(gorna, p.tablica.gorna());
    }
}

// Sorting 1..3 of [5, 4, 3, 2, 1] orders only 4, 3, 2. Bounds past either end are clamped and
// written back, here -10..100 to 0..4.
TEST(cArray, SortPartOfTheArrayClampsTheRange) {
    TablicaWariantow a = T(0, {5, 4, 3, 2, 1});
    qint32 dolna = 1, gorna = 3;
    A.Sort(a, dolna, gorna);
    EXPECT_EQ(Opis(a), "0:[5, 2, 3, 4, 1]");

    TablicaWariantow b = T(0, {5, 4, 3, 2, 1});
    dolna = -10;
    gorna = 100;
    A.Sort(b, dolna, gorna);
    EXPECT_EQ(Opis(b), "0:[1, 2, 3, 4, 5]");
    EXPECT_EQ(dolna, 0);
    EXPECT_EQ(gorna, 4);

    // Descending reverses the whole array, not only the sorted part.
    TablicaWariantow c = T(0, {9, 3, 1, 2, 0});
    dolna = 1;
    gorna = 3;
    A.Sort(c, dolna, gorna, true);
    // Traced: [9, 3, 1, 2, 0] sorted over 1..3 gives [9, 1, 2, 3, 0], and the full reverse gives
    // [0, 3, 2, 1, 9].
    EXPECT_EQ(Opis(c), "0:[0, 3, 2, 1, 9]");
}

// A QStringList has no order against numbers. Sort must report NiezgodnyTyp before it moves
// anything, so the copy przed still matches.
TEST(cArray, SortOfAValueOfNoOrderLeavesTheArray) {
    TablicaWariantow a = T(0, {3, QVariant(QStringList{"x"}), 1});
    const TablicaWariantow przed = a;
    qint32 dolna = 0, gorna = 0;
    EXPECT_EQ(NumerBledu([&] { A.Sort(a, dolna, gorna); }), NrBledu::NiezgodnyTyp);
    EXPECT_EQ(Opis(a), Opis(przed));
}

// The new value goes where it keeps the existing order, and that order's direction comes from the
// array itself: 4 lands after 5 in [5, 3, 1] but before 5 in [1, 3, 5].
TEST(cArray, AddItem) {
    struct {
        TablicaWariantow tablica;
        QVariant wartosc;
        const char* wynik;
    } przypadki[] = {
        {T(0, {1, 3, 5}), 4, "0:[1, 3, 4, 5]"},
        {T(0, {5, 3, 1}), 4, "0:[5, 4, 3, 1]"},
        {T(0, {1, 3, 5}), 9, "0:[1, 3, 5, 9]"},
        {T(0, {1, 3, 5}), 0, "0:[0, 1, 3, 5]"},
        {T(0, {5, 3, 1}), 0, "0:[5, 3, 1, 0]"},
        {T(0, {5, 3, 1}), 9, "0:[9, 5, 3, 1]"},
        {T(1, {S("a"), S("c")}), S("b"), "1:['a', 'b', 'c']"},
        {T(3, {}), 7, "3:[7]"},
        {TablicaWariantow(), 7, "not an array"},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(Opis(p.tablica).toStdString());
        A.AddItem(p.tablica, p.wartosc);
        EXPECT_EQ(Opis(p.tablica), S(p.wynik));
    }
}

// Only one matching element is removed. A value that is absent changes nothing. The lower bound
// stays even when the array becomes empty.
TEST(cArray, RemoveItem) {
    struct {
        TablicaWariantow tablica;
        QVariant wartosc;
        const char* wynik;
    } przypadki[] = {
        {T(0, {1, 3, 5}), 3, "0:[1, 5]"},
        // The element at index 0 can be removed too.
        {T(0, {1, 3, 5}), 1, "0:[3, 5]"},
        {T(-1, {1, 3, 5}), 3, "-1:[1, 5]"},
        {T(0, {1, 3, 5}), 5, "0:[1, 3]"},
        {T(0, {1, 3, 5}), 4, "0:[1, 3, 5]"},
        {T(0, {3, 3}), 3, "0:[3]"},
        {T(2, {3}), 3, "2:[]"},
        {TablicaWariantow(), 3, "not an array"},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(Opis(p.tablica).toStdString());
        A.RemoveItem(p.tablica, p.wartosc);
        EXPECT_EQ(Opis(p.tablica), S(p.wynik));
    }
}

// Traced from the cases: operacja 0 adds the value, 1 subtracts, 2 multiplies, 3 divides, and 9
// leaves the array alone. Equal bounds (0, 0 or 7, 7) process the whole array. Other bounds are
// clamped, so 1..99 on indices 0..2 becomes 1..2. Empty counts as 0, the text "2,5" reads as 2.5,
// and strings are joined instead of added.
TEST(cArray, Process) {
    struct {
        TablicaWariantow tablica;
        QVariant wartosc;
        int operacja;
        qint32 dolna, gorna;
        const char* wynik;
        qint32 dolnaPo, gornaPo;
    } przypadki[] = {
        {T(0, {1, 2, 3}), 10, 2, 0, 0, "0:[10, 20, 30]", 0, 2},
        {T(1, {1, 2, 3}), 10, 2, 7, 7, "1:[10, 20, 30]", 1, 3},
        {T(0, {1, 2, 3}), 1, 0, 0, 0, "0:[2, 3, 4]", 0, 2},
        {T(0, {1, 2, 3}), 1, 1, 0, 0, "0:[0, 1, 2]", 0, 2},
        {T(0, {1, 2, 3}), 2, 3, 0, 0, "0:[0.5, 1, 1.5]", 0, 2},
        {T(0, {1, 2, 3}), 2, 9, 0, 0, "0:[1, 2, 3]", 0, 2},
        {T(0, {1, 2, 3}), 1, 0, 1, 99, "0:[1, 3, 4]", 1, 2},
        {T(0, {1, 2, 3}), 1, 0, -5, 1, "0:[2, 3, 3]", 0, 1},
        {T(0, {1.5, Pusty, S("2,5")}), 1, 0, 0, 0, "0:[2.5, 1, 3.5]", 0, 2},
        {T(0, {S("ab"), Pusty}), S("c"), 0, 0, 0, "0:['abc', 'c']", 0, 1},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(Opis(p.tablica).toStdString());
        qint32 dolna = p.dolna, gorna = p.gorna;
        A.Process(p.tablica, p.wartosc, p.operacja, dolna, gorna);
        EXPECT_EQ(Opis(p.tablica), S(p.wynik));
        EXPECT_EQ(dolna, p.dolnaPo);
        EXPECT_EQ(gorna, p.gornaPo);
    }
}

// Every failing case must leave the array unchanged, which means no element is written before all
// results are known. For example, d keeps 1 at index 0 even though only max * 10 overflows.
TEST(cArray, ProcessReportsArithmeticFailuresAndLeavesTheArray) {
    const double duza = std::numeric_limits<double>::max();
    qint32 dolna = 0, gorna = 0;

    TablicaWariantow a = T(0, {1, 2, 3});
    EXPECT_THROW(A.Process(a, 0, 3, dolna, gorna), std::domain_error);
    EXPECT_EQ(Opis(a), "0:[1, 2, 3]");

    TablicaWariantow b = T(0, {1, 0});
    EXPECT_THROW(A.Process(b, 0, 3, dolna, gorna), std::domain_error); // 1 / 0 comes first
    TablicaWariantow c = T(0, {0});
    EXPECT_THROW(A.Process(c, 0, 3, dolna, gorna), std::overflow_error); // 0 / 0

    TablicaWariantow d = T(0, {1, duza});
    EXPECT_THROW(A.Process(d, 10, 2, dolna, gorna), std::overflow_error);
    EXPECT_EQ(d.elementy.at(0), QVariant(1));

    TablicaWariantow e = T(0, {S("abc")});
    EXPECT_EQ(NumerBledu([&] { A.Process(e, 2, 2, dolna, gorna); }), NrBledu::NiezgodnyTyp);

    // Whole numbers too big for 64 bits go on as doubles instead of wrapping.
    TablicaWariantow f = T(0, {QVariant(std::numeric_limits<qlonglong>::max())});
    A.Process(f, 1, 0, dolna, gorna);
    EXPECT_DOUBLE_EQ(f.elementy.at(0).toDouble(), 9223372036854775808.0);
}

// Each element of a1's range loses the element at the same position in a2's range. Case three: a1
// indices 2..3 (30, 40) minus a2 with equal bounds 5, 5, meaning all of a2 (1, 2), gives 29 and
// 38. Ranges of different lengths change nothing.
TEST(cArray, SubtractArray) {
    struct {
        TablicaWariantow a1, a2;
        qint32 d1, g1, d2, g2;
        const char* wynik;
    } przypadki[] = {
        {T(0, {10, 20, 30}), T(0, {1, 2, 3}), 0, 0, 0, 0, "0:[9, 18, 27]"},
        {T(0, {10, 20, 30, 40}), T(1, {1, 2}), 1, 2, 1, 2, "0:[10, 19, 28, 40]"},
        {T(0, {10, 20, 30, 40}), T(1, {1, 2}), 2, 3, 5, 5, "0:[10, 20, 29, 38]"},
        {T(0, {10, 20, 30}), T(0, {1, 2}), 0, 0, 0, 0, "0:[10, 20, 30]"}, // different counts: nothing
        {T(0, {10.5}), T(0, {0.25}), 0, 0, 0, 0, "0:[10.25]"},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(Opis(p.a1).toStdString());
        A.SubtractArray(p.a1, p.a2, p.d1, p.g1, p.d2, p.g2);
        EXPECT_EQ(Opis(p.a1), S(p.wynik));
    }
}

TEST(cArray, SubtractArrayReportsFailuresAndLeavesTheArray) {
    const double duza = std::numeric_limits<double>::max();
    TablicaWariantow a = T(0, {1, duza});
    // max - (-max) overflows a double. Only the second pair fails, yet the first element must keep
    // its 1.
    EXPECT_THROW(A.SubtractArray(a, T(0, {1, -duza}), 0, 0, 0, 0), std::overflow_error);
    EXPECT_EQ(a.elementy.at(0), QVariant(1));

    TablicaWariantow b = T(0, {1, 2});
    // The second array has indices 0..2, so the asked range 2..3 runs past its end.
    EXPECT_THROW(A.SubtractArray(b, T(0, {1, 2, 3}), 0, 1, 2, 3), std::out_of_range);
    EXPECT_EQ(NumerBledu([&] { A.SubtractArray(b, T(0, {S("x"), 1}), 0, 0, 0, 0); }), NrBledu::NiezgodnyTyp);
    EXPECT_EQ(Opis(b), "0:[1, 2]");
}

// Arguments are the target, the source, the target range and then the source range. Copied values
// keep their types, and the target keeps its own lower bound, as b shows with a source starting at
// 5.
TEST(cArray, CopyArray) {
    TablicaWariantow a = T(0, {0, 0, 0, 0});
    A.CopyArray(a, T(1, {7, S("x")}), 2, 3, 1, 2);
    EXPECT_EQ(Opis(a), "0:[0, 0, 7, 'x']");

    TablicaWariantow b = T(0, {0, 0});
    A.CopyArray(b, T(5, {1, 2}), 0, 0, 0, 0);
    EXPECT_EQ(Opis(b), "0:[1, 2]");

    TablicaWariantow c = T(0, {0, 0});
    A.CopyArray(c, T(0, {1, 2, 3}), 0, 0, 0, 0); // different counts: nothing
    EXPECT_EQ(Opis(c), "0:[0, 0]");

    TablicaWariantow d = T(0, {1, 2, 3, 4});
    // The source range is read in full before any write. Copying in place element by element would
    // give [1, 1, 1, 1].
    A.CopyArray(d, d, 1, 3, 0, 2); // one array on both sides
    EXPECT_EQ(Opis(d), "0:[1, 1, 2, 3]");
}

// No call may turn a non-array into an array. Save must refuse it without creating a file.
TEST(cArray, NotAnArrayIsLeftAlone) {
    TablicaWariantow nie;
    qint32 dolna = 0, gorna = 0;
    A.Sort(nie, dolna, gorna, true);
    A.Process(nie, 1, 0, dolna, gorna);
    A.SubtractArray(nie, T(0, {1}), 0, 0, 0, 0);
    A.CopyArray(nie, T(0, {1}), 0, 0, 0, 0);
    EXPECT_TRUE(nie == TablicaWariantow());
    QTemporaryDir katalog;
    EXPECT_FALSE(A.Save(nie, katalog.filePath(QStringLiteral("a.bin"))));
    EXPECT_FALSE(QFile::exists(katalog.filePath(QStringLiteral("a.bin"))));
}

TEST(cArray, SaveThenLoadGivesTheSameArray) {
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString plik = katalog.filePath(QStringLiteral("tablica.bin"));
    struct {
        TablicaWariantow tablica;
    } przypadki[] = {
        {T(1, {1, S("tekst"), Pusty})},
        {T(-5, {true, false, QVariant::fromValue<short>(-7), 123456, QVariant(qlonglong(1) << 40), 2.5,
                QVariant(1.25f), S("Zażółć \"gęślą\""), S(""), QDate(2020, 7, 8),
                QDateTime(QDate(2020, 7, 8), QTime(13, 45, 30, 250)), QDate(1899, 12, 29)})},
        {T(3, {})},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(Opis(p.tablica).toStdString());
        ASSERT_TRUE(A.Save(p.tablica, plik));
        // The target starts with a different bound and element, so the check shows Load replaces
        // both rather than merging.
        TablicaWariantow wczytana = T(0, {99});
        A.Load(wczytana, plik);
        EXPECT_EQ(Opis(wczytana), Opis(p.tablica));
        ASSERT_EQ(wczytana.elementy.size(), p.tablica.elementy.size());
        for (qsizetype i = 0; i < wczytana.elementy.size(); ++i)
            EXPECT_EQ(wczytana.elementy[i].typeId(), p.tablica.elementy[i].typeId()) << i;
    }
}

// Pins the exact bytes Save writes for 1:[1, 'ab', Empty], so any change to the file format shows
// here first.
TEST(cArray, SaveWritesBoundsAndTaggedValues) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("tablica.bin"));
    ASSERT_TRUE(A.Save(T(1, {1, S("ab"), Pusty}), plik));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toHex(' '), QByteArray("01 00 00 00 03 00 00 00 "
                                                 "03 00 01 00 00 00 "
                                                 "08 00 02 00 00 00 61 00 62 00 "
                                                 "00 00"));
}

TEST(cArray, SaveReportsAFailureAndKeepsTheOldFile) {
    // The old Save ignored every failure: the caller believed an array was kept that was not.
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("tablica.bin"));
    ASSERT_TRUE(A.Save(T(0, {1}), plik));
    EXPECT_FALSE(A.Save(T(0, {QVariant(QStringList{"x"})}), plik));
    TablicaWariantow wczytana = T(0, {});
    A.Load(wczytana, plik);
    EXPECT_EQ(Opis(wczytana), "0:[1]");

    // A missing folder and a path that is a directory must each make Save return false.
    EXPECT_FALSE(A.Save(T(0, {1}), katalog.filePath(QStringLiteral("brak/tablica.bin"))));
    EXPECT_FALSE(A.Save(T(0, {1}), katalog.path()));

    // On a full disk every write call succeeds into the buffer and only the flush fails.
    const QByteArray przed = BajtyPliku(plik);
    {
        // Simulates a full disk in which only the flush step of the write fails, until the object
        // goes out of scope.
        PelnyDyskTestowy pelny{KrokZapisu::Oproznienie};
        EXPECT_FALSE(A.Save(T(0, {2, 3}), plik));
    }
    // Even a failure this late must leave the earlier file untouched, byte for byte.
    EXPECT_EQ(BajtyPliku(plik), przed);
}

TEST(cArray, LoadReportsMissingAndShortFiles) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("tablica.bin"));
    TablicaWariantow a = T(7, {1, 2});
    // a is not an array from this file, so it must keep 7:[1, 2] after every failed Load below.
    EXPECT_EQ(NumerBledu([&] { A.Load(a, plik); }), NrBledu::BrakPliku);

    ASSERT_TRUE(A.Save(T(1, {1, S("tekst"), 2.5}), plik));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray calosc = f.readAll();
    f.close();
    // The ASSERT inside this lambda returns only from the lambda on failure, not from the test.
    const auto zapisz = [&plik](const QByteArray& tresc) {
        QFile g(plik);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(tresc);
    };
    // Cut points fall inside the bounds, inside elements and one byte before the end. Each one
    // must report KoniecPliku, never a partial array.
    for (qsizetype dlugosc :
         {qsizetype(0), qsizetype(3), qsizetype(8), qsizetype(12), qsizetype(20), calosc.size() - 1}) {
        SCOPED_TRACE(dlugosc);
        zapisz(calosc.left(dlugosc));
        EXPECT_EQ(NumerBledu([&] { A.Load(a, plik); }), NrBledu::KoniecPliku);
        EXPECT_EQ(Opis(a), "7:[1, 2]");
    }

    // Bounds that hold fewer than no elements.
    zapisz(QByteArray::fromHex("05000000 02000000"));
    EXPECT_EQ(NumerBledu([&] { A.Load(a, plik); }), NrBledu::KoniecPliku);

    // A type code this class never writes.
    zapisz(QByteArray::fromHex("00000000 00000000 6300"));
    EXPECT_EQ(NumerBledu([&] { A.Load(a, plik); }), NrBledu::NiezgodnyTyp);
    EXPECT_EQ(Opis(a), "7:[1, 2]");
}
} // namespace
