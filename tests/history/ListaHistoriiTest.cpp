/*
 * Checks how the history list is built. RozbierzListeHistorii parses bytes and CzytajListeHistorii
 * reads a path, either in the current layout (PlikListy::Biezacy, history records) or the older
 * one (Starszy, print entries), optionally through a FiltrHistorii. The result holds the rows with
 * their numbers, the cells per column and the sum paid in hundredths. On damage it also holds an
 * error number and line, and the rows read before them are kept. The SciezkiHistorii tests cover
 * finding a company's files in any letter case and refusing short names or years that cannot name
 * a file.
 */
#include "history/ListaHistorii.h"
#include "shared/BladPliku.h"
#include "shared/KwotaGrupowana.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The mixed fixture holds four history records among print entries; several tests split it into
// lines and edit one of them.
QByteArray Mieszana() {
    return BajtyPliku(Fixture("history/historia_mieszana.dat"));
}

TEST(ListaHistorii, HistoryFileListsItsRecordsNumberedWithTheTotalPaid) {
    const ListaHistorii lista = RozbierzListeHistorii(Mieszana(), PlikListy::Biezacy);
    EXPECT_EQ(lista.blad, 0);
    // Only the four records become rows; the print entries between them are skipped.
    ASSERT_EQ(lista.wiersze.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lista.wiersze[i].numer, i + 1);
        EXPECT_EQ(lista.komorki(i).size(), KolumnListyHistorii);
        EXPECT_EQ(lista.komorka(i, KolumnaNumeru), QString::number(i + 1));
        EXPECT_EQ(lista.komorka(i, KolumnaNrPrzel), QString::number(i + 1)); // not the stored item 21
    }
    // Items as stored, in the list's own column order (payment date before the purchase date).
    EXPECT_EQ(lista.komorki(0), QStringList({"1",
                                             "Zakład ''Żuraw''",
                                             "Spółka z o.o.",
                                             "12345678901234567890123456",
                                             "1219,51",
                                             "280,49",
                                             "1500,00",
                                             "Faktura 12/2020 część",
                                             "2020-07-08",
                                             "1000,10",
                                             "499,90",
                                             "2020-07-15",
                                             "2020-07-01",
                                             "SplCz",
                                             "Długa",
                                             "5/7",
                                             "Łódź",
                                             "90-001",
                                             "ZURAW",
                                             "PKO BP",
                                             "Fz200700012.dat",
                                             "03",
                                             "1",
                                             "1234563218",
                                             "Zamknieta",
                                             "110",
                                             "51",
                                             "K1"}));
    // The amounts paid, one written with a point: 1000,10 + 234,46 + 5000 + 12,5. A part payment counts
    // with what it paid, not with its invoice's gross.
    EXPECT_EQ(KwotaGrupowana(lista.suma), "6 247,06");
}

// The "ab" filter keeps records 3 and 4. The rows keep those numbers, and the sum counts only
// them: 5000 + 12,50 = 5 012,50.
TEST(ListaHistorii, FilteredRecordsKeepTheirNumbersInTheFile) {
    const auto filtr = FiltrHistorii::Utworz("ab", "", "");
    const ListaHistorii lista = RozbierzListeHistorii(Mieszana(), PlikListy::Biezacy, &*filtr);
    ASSERT_EQ(lista.wiersze.size(), 2);
    EXPECT_EQ(lista.wiersze[0].numer, 3);
    EXPECT_EQ(lista.wiersze[1].numer, 4);
    EXPECT_EQ(lista.komorka(1, KolumnaNumeru), "4");
    EXPECT_EQ(KwotaGrupowana(lista.suma), "5 012,50");
}

TEST(ListaHistorii, OlderFileListsItsEntriesWithGroupedAmounts) {
    const ListaHistorii lista =
        CzytajListeHistorii(Fixture("history/historia_starsza.dat"), PlikListy::Starszy);
    // In the older layout the first ten columns come from the print entry, with amounts grouped by
    // thousands and the date kept as comma text; every later column stays empty. The sum is 1
    // 234,50 + 20,00 = 1 254,50.
    EXPECT_EQ(lista.blad, 0);
    ASSERT_EQ(lista.wiersze.size(), 2);
    const QStringList w = lista.komorki(0);
    EXPECT_EQ(w.mid(0, 10),
              QStringList({"1", "KOLMAR__", "", "99990000111122223333444455", "1 234,50", "0", "1 234,50",
                           "Stary wpis                            |          ", "12,08,2019", "1 234,50"}));
    for (int c = 10; c < KolumnListyHistorii; ++c)
        EXPECT_EQ(w[c], "") << c;
    EXPECT_EQ(KwotaGrupowana(lista.suma), "1 254,50");

    // Filtered, the entries are numbered as listed.
    const auto filtr = FiltrHistorii::Utworz("ab", "", "");
    // Unlike current-file records, filtered older entries are numbered from 1 as listed; the AB
    // entry shows its date 01,08,2019 in column 8.
    const ListaHistorii wybrane =
        CzytajListeHistorii(Fixture("history/historia_starsza.dat"), PlikListy::Starszy, &*filtr);
    ASSERT_EQ(wybrane.wiersze.size(), 1);
    EXPECT_EQ(wybrane.komorka(0, KolumnaNumeru), "1");
    EXPECT_EQ(wybrane.komorka(0, 8), "01,08,2019");
    EXPECT_EQ(KwotaGrupowana(wybrane.suma), "20,00");
}

TEST(ListaHistorii, DamageStopsTheListingWithTheRowsReadKept) {
    const QByteArray dane = Mieszana();
    const QList<QByteArray> linie = dane.split('\n');
    const QByteArray dwaRekordy = linie.mid(0, 7).join('\n') + '\n'; // record 1, a print entry, record 2
    // Record 2's line with its amount paid "234.46" replaced by text that is no number.
    QByteArray zlaKwota = linie[6];
    zlaKwota.replace("\"234.46\"", "\"abc\"");
    // suma is in hundredths: 123456 is 1000,10 + 234,46 from the two records before the damage,
    // and 100010 is record 1 alone. The damaged record 2 is listed but not summed.
    const struct {
        const char* opis;
        QByteArray dane;
        int wierszy;
        int blad;
        int linia;
        qint64 suma;
    } przypadki[] = {
        {"a foreign line", dwaRekordy + "\"x\",1\r\n" + dwaRekordy, 2, NrBledu::NiezgodnyTyp, 8, 123456},
        {"a record cut by the end", dwaRekordy + linie[6].left(40), 2, NrBledu::KoniecPliku, 8, 123456},
        // The record that stopped the list is its last row, so the user sees which one it is.
        {"an amount paid that is no amount", linie.mid(0, 6).join('\n') + '\n' + zlaKwota + '\n', 2,
         NrBledu::NiezgodnyTyp, 7, 100010},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const ListaHistorii lista = RozbierzListeHistorii(p.dane, PlikListy::Biezacy);
        EXPECT_EQ(lista.wiersze.size(), p.wierszy);
        EXPECT_EQ(lista.blad, p.blad);
        EXPECT_EQ(lista.liniaBledu, p.linia);
        EXPECT_EQ(lista.suma, p.suma);
    }
    // Filtered, the same record is summed before it is listed and so never shows.
    const FiltrHistorii wszystkie = *FiltrHistorii::Utworz(QStringLiteral("Wszystkie"), {}, {});
    // The same bytes give two rows unfiltered but only one here, while the error is still
    // NiezgodnyTyp.
    const ListaHistorii wybrane = RozbierzListeHistorii(linie.mid(0, 6).join('\n') + '\n' + zlaKwota + '\n',
                                                        PlikListy::Biezacy, &wszystkie);
    EXPECT_EQ(wybrane.wiersze.size(), 1);
    EXPECT_EQ(wybrane.blad, NrBledu::NiezgodnyTyp);
}

// A filter that left out a record whose amount paid cannot be counted, or a list of the other kind of
// entry, read past it as if the file were whole, while the appends refuse it: every list stops at an
// entry whose amount cannot be counted, whichever entries it shows.
TEST(ListaHistorii, AnAmountThatCannotBeCountedStopsEveryListWhateverItShows) {
    // zmien copies the mixed file's lines and first checks that the 1-based line holds the text to
    // replace, so an edited fixture fails loudly instead of testing nothing. It then edits that
    // line and rejoins the lines.
    const QList<QByteArray> linie = Mieszana().split('\n');
    const auto zmien = [&](int linia, const QByteArray& z, const QByteArray& na) {
        QList<QByteArray> l = linie;
        EXPECT_TRUE(l[linia - 1].contains(z)) << linia;
        l[linia - 1].replace(z, na);
        return l.join('\n');
    };
    const FiltrHistorii zuraw = *FiltrHistorii::Utworz(QStringLiteral("ZURAW"), {}, {});
    const FiltrHistorii ab = *FiltrHistorii::Utworz(QStringLiteral("AB"), {}, {});
    // Each row damages one amount and reads the file in one layout, with or without a filter.
    // Every case must stop with NiezgodnyTyp, one row kept, at the reported line, including cases
    // where the damaged entry is of the kind the list skips or the filter leaves out.
    const struct {
        const char* opis;
        QByteArray dane;
        PlikListy rodzaj;
        const FiltrHistorii* filtr;
        int wierszy;
        int linia;
    } przypadki[] = {
        {"a record the filter leaves out", zmien(7, "\"234.46\"", "\"abc\""), PlikListy::Biezacy, &zuraw, 1,
         7},
        {"a print entry among records", zmien(5, "\"12,50+7\"", "\"h\""), PlikListy::Biezacy, nullptr, 1, 2},
        {"a record among print entries", zmien(7, "\"234.46\"", "\"h\""), PlikListy::Starszy, nullptr, 1, 7},
        {"a print entry the filter leaves out", zmien(11, "\"1234,5\"", "\"abc\""), PlikListy::Starszy, &ab,
         1, 8},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const ListaHistorii lista = RozbierzListeHistorii(p.dane, p.rodzaj, p.filtr);
        EXPECT_EQ(lista.wiersze.size(), p.wierszy);
        EXPECT_EQ(lista.blad, NrBledu::NiezgodnyTyp);
        EXPECT_EQ(lista.liniaBledu, p.linia);
    }
}

// A missing file gives BrakPliku, and a path through a missing folder gives BrakSciezki.
TEST(ListaHistorii, MissingFileAndFolder) {
    QTemporaryDir katalog;
    EXPECT_EQ(CzytajListeHistorii(katalog.filePath("AB.dat"), PlikListy::Biezacy).blad, NrBledu::BrakPliku);
    EXPECT_EQ(CzytajListeHistorii(katalog.filePath("x/AB.dat"), PlikListy::Biezacy).blad,
              NrBledu::BrakSciezki);
}

// The switch day: on 12 August 2019 the older file still serves, and from the next day the current
// one does.
TEST(ListaHistorii, OlderFileServesUntilTheTwelfthOfAugust2019) {
    EXPECT_EQ(PlikListyNaDzien(QDate(2019, 8, 12)), PlikListy::Starszy);
    EXPECT_EQ(PlikListyNaDzien(QDate(2019, 8, 13)), PlikListy::Biezacy);
}

// Existing files are found whatever their letter case ("ab.dat", "Ab2020.ARH"). For files not
// there, names are built from the short name as typed: "AB2021.arh" for an archive and
// "AB1908.dat" for the older file. A short name that is empty, "..", or holds a slash or drive
// colon gives no paths at all.
TEST(SciezkiHistorii, FilesOfTheCompanyAreFoundInAnyLetterCase) {
    QTemporaryDir katalog;
    ZapiszPlik(katalog.filePath("ab.dat"), "");
    ZapiszPlik(katalog.filePath("Ab2020.ARH"), "");
    const auto s = SciezkiHistorii::Firmy(katalog.path(), "AB");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->biezacy(), katalog.filePath("ab.dat"));
    EXPECT_EQ(s->archiwum("2020"), katalog.filePath("Ab2020.ARH"));
    EXPECT_EQ(s->archiwum("2021"), katalog.filePath("AB2021.arh"));
    EXPECT_EQ(s->starszy(), katalog.filePath("AB1908.dat"));
    for (const char* skrot : {"", "..", "A/B", "C:X"})
        EXPECT_FALSE(SciezkiHistorii::Firmy(katalog.path(), skrot)) << skrot;
}

// The archive's builder took the typed year on trust from its callers.
TEST(SciezkiHistorii, AYearThatCannotNameTheArchiveGivesNoPath) {
    // The folder need not exist. Each of these years (wrong length, a newline, a path part, a
    // separator or an extension) gives nullopt rather than a path.
    const auto s = SciezkiHistorii::Firmy("/dane", "AB");
    ASSERT_TRUE(s);
    for (const char* rok : {"", "20", "20201", "2020\n", "../2020", "20/0", "2020.arh"})
        EXPECT_EQ(s->archiwum(rok), std::nullopt) << rok;
}
} // namespace
