#include "shared/ZapisSekwencyjny.h"
#include "shared/BladPliku.h"
#include "shared/CiecieElementu.h"
#include "shared/Kodowanie.h"
#include "shared/PlikDanych.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using R = RodzajElementu;

struct Oczekiwany {
    R rodzaj;
    QString tekst;
};

QByteArray bajtyFixture(const QString& nazwa) {
    return BajtyPliku(Fixture(nazwa));
}

// The walker that keeps no item must hand over the same records, items and error as the reader.
void SprawdzPrzejscie(const QByteArray& dane, int elementow) {
    const OdczytRekordow odczyt = RozbierzRekordy(dane, elementow);
    qsizetype r = 0;
    const PrzejscieRekordow przejscie = PrzejdzRekordy(dane, elementow, [&](const WidokElementu* e) {
        ASSERT_LT(r, odczyt.rekordy.size());
        for (int i = 0; i < elementow; ++i) {
            EXPECT_EQ(e[i].rodzaj, odczyt.rekordy[r][i].rodzaj()) << r << "," << i;
            EXPECT_EQ(Dekoduj1250(e[i].bajty), odczyt.rekordy[r][i].tekst()) << r << "," << i;
        }
        ++r;
    });
    EXPECT_EQ(przejscie.rekordow, odczyt.rekordy.size());
    EXPECT_EQ(przejscie.blad, odczyt.blad);
    EXPECT_EQ(przejscie.liniaBledu, odczyt.liniaBledu);

    // A record cut again from the start the walk tells gives the items the walk handed over.
    r = 0;
    const qsizetype koniec = KoniecTekstuPliku(dane);
    QList<WidokElementu> pociete(qMax(elementow, 1));
    const PrzejscieRekordow zPoczatkami =
        PrzejdzRekordyZPoczatkami(dane, elementow, [&](const WidokElementu* e, qsizetype poczatek) {
            ASSERT_LT(r, odczyt.rekordy.size());
            ASSERT_GE(poczatek, 0);
            ASSERT_LE(poczatek, koniec);
            PotnijRekord(dane.constData(), koniec, poczatek, elementow, pociete.data());
            for (int i = 0; i < elementow; ++i) {
                EXPECT_EQ(pociete[i].rodzaj, e[i].rodzaj) << r << "," << i;
                EXPECT_EQ(pociete[i].bajty, e[i].bajty) << r << "," << i;
                EXPECT_EQ(pociete[i].bajty, odczyt.rekordy[r][i].bajtyTekstu()) << r << "," << i;
            }
            ++r;
        });
    EXPECT_EQ(zPoczatkami.rekordow, przejscie.rekordow);
    EXPECT_EQ(zPoczatkami.blad, przejscie.blad);
    EXPECT_EQ(zPoczatkami.liniaBledu, przejscie.liniaBledu);

    // The reader that also keeps its items' places reads the same, and each place is the item's bytes.
    QList<MiejsceElementu> miejsca;
    const OdczytRekordow zMiejscami = RozbierzRekordy(dane, elementow, miejsca);
    EXPECT_EQ(ZlozSurowo(zMiejscami), ZlozSurowo(odczyt));
    EXPECT_EQ(zMiejscami.rekordy.size(), odczyt.rekordy.size());
    EXPECT_EQ(zMiejscami.blad, odczyt.blad);
    EXPECT_EQ(zMiejscami.liniaBledu, odczyt.liniaBledu);
    ASSERT_EQ(miejsca.size(), odczyt.rekordy.size() * qMax(elementow, 0));
    for (qsizetype i = 0; i < miejsca.size(); ++i) {
        const Element& e = zMiejscami.rekordy[i / elementow][i % elementow];
        EXPECT_EQ(dane.sliced(miejsca[i].poczatek, miejsca[i].dlugosc), e.bajtyTekstu()) << i;
    }
}

struct PrzypadekOdczytu {
    const char* opis;
    QByteArray dane;
    QList<Oczekiwany> elementy;
};

const QList<Oczekiwany> CzteryElementy = {
    {R::Tekst, "Ab"}, {R::Liczba, "12.5"}, {R::Pusty, ""}, {R::Tekst, "x,y"}};

const PrzypadekOdczytu PrzypadkiOdczytu[] = {
    {"record per line", "\"Ab\",12.5,,\"x,y\"\r\n", CzteryElementy},
    {"item per line", "\"Ab\"\r\n12.5\r\n\r\n\"x,y\"\r\n", CzteryElementy},
    {"lone LF line ends", "\"Ab\"\n12.5\n\n\"x,y\"\n", CzteryElementy},
    {"mixed layout, no final line end", "\"Ab\",12.5\r\n\r\n\"x,y\"", CzteryElementy},
    {"quoted empty text", "\"\",\"\"\r\n", {{R::Tekst, ""}, {R::Tekst, ""}}},
    {"blanks around items", "  \"a\" ,  7  \r\n", {{R::Tekst, "a"}, {R::Liczba, "7"}}},
    {"windows-1250 letters", "\"\xa3\xf3\x64\x9f\"\r\n", {{R::Tekst, QString::fromUtf8("Łódź")}}},
    {"comma before the end of the file", "\"a\",", {{R::Tekst, "a"}, {R::Pusty, ""}}},
    {"comma before a line end", "\"a\",\r\n", {{R::Tekst, "a"}, {R::Pusty, ""}}},
    {"empty last line", "\"a\"\r\n\r\n", {{R::Tekst, "a"}, {R::Pusty, ""}}},
    {"quoted line break", "\"a\r\nb\",1\r\n", {{R::Tekst, "a\r\nb"}, {R::Liczba, "1"}}},
    {"empty file", "", {}},
};

TEST(ZapisSekwencyjny, ReadsItemsInEveryLayout) {
    for (const auto& p : PrzypadkiOdczytu) {
        SCOPED_TRACE(p.opis);
        const OdczytElementow odczyt = RozbierzElementy(p.dane);
        EXPECT_FALSE(odczyt.ucietyTekst);
        ASSERT_EQ(odczyt.elementy.size(), p.elementy.size());
        for (qsizetype i = 0; i < p.elementy.size(); ++i) {
            EXPECT_EQ(odczyt.elementy[i].rodzaj(), p.elementy[i].rodzaj) << i;
            EXPECT_EQ(odczyt.elementy[i].tekst(), p.elementy[i].tekst) << i;
        }
    }
}

TEST(ZapisSekwencyjny, RecordIsNItemsWhateverTheLineLayout) {
    const OdczytRekordow odczyt = RozbierzRekordy("\"a\",1\r\n\"b\"\r\n\"c\",2,\"d\"\r\n", 3);
    EXPECT_EQ(odczyt.blad, 0);
    ASSERT_EQ(odczyt.rekordy.size(), 2);
    EXPECT_EQ(odczyt.rekordy[0][2].tekst(), "b");
    EXPECT_EQ(odczyt.rekordy[1][1].tekst(), "2");
    EXPECT_EQ(odczyt.rekordy[1][1].linia(), 2);
}

// Items keep only their place in the file; their line is counted from the file's bytes when asked, and a
// replaced item keeps the line and separator of its place.
TEST(ZapisSekwencyjny, ItemsKnowTheirLineAndKeepItWhenReplaced) {
    // CR LF, a line break inside a text, a lone CR, a lone CR inside a text (no line end), a lone LF.
    OdczytRekordow odczyt = RozbierzRekordy("\"a\",1\r\n\"b\nc\",2\r\"d\re\"\n3", 6);
    ASSERT_EQ(odczyt.rekordy.size(), 1);
    Rekord& r = odczyt.rekordy[0];
    const int linie[] = {0, 0, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r[i].linia(), linie[i]) << i;
    EXPECT_TRUE(r[2].zPliku());
    EXPECT_EQ(r[2].bajtyTekstu(), "b\nc");
    r[3].zamien(Element::Tekst(QString::fromUtf8("ż")));
    EXPECT_FALSE(r[3].zPliku());
    EXPECT_EQ(r[3].linia(), 2);
    EXPECT_EQ(r[3].separator(), "\r");
    const Element kopia = r[4];
    odczyt = OdczytRekordow(); // a copy of an item outlives the list it was read into
    EXPECT_EQ(kopia.tekst(), "d\re");
    EXPECT_EQ(kopia.linia(), 3);
}

TEST(ZapisSekwencyjny, CutRecordIsError62WithCompleteRecordsKept) {
    struct {
        const char* opis;
        QByteArray dane;
    } przypadki[] = {
        {"items missing", "\"a\",1,\"b\"\r\n\"c\",2\r\n"},
        {"quote never closed", "\"a\",1,\"b\"\r\n\"c\",2,\"d\r\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const OdczytRekordow odczyt = RozbierzRekordy(p.dane, 3);
        EXPECT_EQ(odczyt.blad, NrBledu::KoniecPliku);
        ASSERT_EQ(odczyt.rekordy.size(), 1);
        EXPECT_EQ(odczyt.rekordy[0][2].tekst(), "b");
        EXPECT_EQ(ZlozSurowo(odczyt), p.dane); // nothing of a damaged file is lost on a rewrite
        SprawdzPrzejscie(p.dane, 3);
    }
}

// A blank line or a Ctrl-Z after the last record was read as a cut record, and a file that other programs
// end that way could not be read, rewritten or appended to.
TEST(ZapisSekwencyjny, BlankLinesAndCtrlZAfterTheRecordsEndTheFile) {
    struct {
        const char* opis;
        QByteArray dane;
        int elementow;
        qsizetype rekordow;
        int blad;
    } przypadki[] = {
        {"blank lines", "\"a\",1\r\n\r\n\r\n", 2, 1, 0},
        {"blanks on the last line", "\"a\",1\r\n  \r\n\t", 2, 1, 0},
        {"final Ctrl-Z", "\"a\",1\r\n\x1a", 2, 1, 0},
        {"Ctrl-Z right after the last item", "\"a\",1\x1a", 2, 1, 0},
        {"blank lines, then Ctrl-Z", "\"a\",1\r\n\r\n\n\x1a", 2, 1, 0},
        {"a whole record of blank lines", "\"a\",1\r\n\r\n\r\n\r\n", 2, 1, 0},
        {"nothing but blank lines", "\r\n\r\n", 3, 0, 0},
        {"last item empty, one item a line", "\"a\"\r\n\"b\"\r\n\r\n", 3, 1, 0},
        {"the same and one blank line more", "\"a\"\r\n\"b\"\r\n\r\n\r\n", 3, 1, 0},
        {"empty item after a comma", "\"a\",\r\n", 2, 1, 0},
        {"record still cut", "\"a\",1,\"b\"\r\n\"c\"\r\n\r\n", 3, 1, NrBledu::KoniecPliku},
        {"cut text, then Ctrl-Z", "\"a\",1\r\n\"b\x1a", 2, 1, NrBledu::KoniecPliku},
        {"Ctrl-Z inside the file is an item", "\"a\",\x1a\r\n\"b\"\r\n", 2, 1, NrBledu::KoniecPliku},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const OdczytRekordow odczyt = RozbierzRekordy(p.dane, p.elementow);
        EXPECT_EQ(odczyt.blad, p.blad);
        EXPECT_EQ(odczyt.rekordy.size(), p.rekordow);
        EXPECT_EQ(ZlozSurowo(odczyt), p.dane); // the tail goes back with a rewrite
        OdczytElementow elementy = RozbierzElementy(p.dane);
        const qsizetype rekordow = OdetnijKoniecPliku(elementy, p.elementow);
        EXPECT_EQ(rekordow, p.blad ? -1 : p.rekordow);
        EXPECT_EQ(PodzielNaRekordy(RozbierzElementy(p.dane), p.elementow).blad, p.blad);
        SprawdzPrzejscie(p.dane, p.elementow);
    }
    // The empty last item of a record written one item a line reads back as that item.
    const OdczytRekordow odczyt = RozbierzRekordy("\"a\"\r\n\"b\"\r\n\r\n\r\n", 3);
    ASSERT_EQ(odczyt.rekordy.size(), 1);
    EXPECT_EQ(odczyt.rekordy[0][2].rodzaj(), RodzajElementu::Pusty);
    EXPECT_EQ(odczyt.ogon, "\r\n");
}

// Blank lines a record needs are its items, blank lines after the last item are the tail: a walker that
// cannot look ahead must hold records of blank lines back until an item follows them.
TEST(ZapisSekwencyjny, WalkerHandsOverTheRecordsTheReaderKeeps) {
    struct {
        const char* opis;
        QByteArray dane;
        int elementow;
    } przypadki[] = {
        {"records of blank lines, then an item", "\"a\"\r\n\r\n\r\n\r\n\r\n\"b\"\r\n", 2},
        {"records of blank lines at the end", "\"a\"\r\n\r\n\r\n\r\n\r\n", 2},
        {"many records of blank lines, blanks on them, then an item",
         "\"a\"\r\n" + QByteArray(" \t\r\n").repeated(41) + "\"b\"\r\n", 2},
        {"blank lines before a cut record", "\"a\",1\r\n\r\n\r\n\"b\"\r\n", 2},
        {"blank lines before a damaged text", "\"a\",1\r\n\r\n\r\n\"b", 2},
        {"cut record after a line break in a text", "\"a\nb\",1\r\"c\"\r\n", 2},
        {"empty items between commas", ",,\r\n,,\r\n", 3},
        {"one item a line", "\"a\"\r\n12.5\r\n\r\n\"x,y\"\r\n", 2},
        {"final Ctrl-Z", "\"a\",1\x1a", 2},
        {"empty file", "", 2},
        {"no record at all", "", 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SprawdzPrzejscie(p.dane, p.elementow);
    }
    for (const auto& p : PrzypadkiOdczytu) {
        SCOPED_TRACE(p.opis);
        SprawdzPrzejscie(p.dane, 1);
    }
}

Rekord pierwszyRekord() {
    return {Element::Tekst(QString::fromUtf8("Łódź \"Róża\"")), Element::Liczba(12.5), Element::Pusty(),
            Element::Tekst("a,b"), Element::Tekst("linia1\r\nlinia2")};
}

Rekord drugiRekord() {
    return {Element::Tekst(""), Element::Liczba(qint64(-3)), Element(), Element::Tekst(""),
            Element::Tekst("")};
}

TEST(ZapisSekwencyjny, WritesBothLayoutsByteForByte) {
    // Quotes become two apostrophes and line breaks a blank, so no other reader splits the item.
    EXPECT_EQ(ZlozRekordy({pierwszyRekord(), drugiRekord()}, Uklad::RekordWLinii),
              bajtyFixture("shared/rekordy_w_linii.dat"));
    EXPECT_EQ(ZlozRekordy({pierwszyRekord(), drugiRekord()}, Uklad::ElementWLinii),
              bajtyFixture("shared/elementy_w_liniach.dat"));
}

TEST(ZapisSekwencyjny, WrittenFileReadsBack) {
    for (Uklad uklad : {Uklad::RekordWLinii, Uklad::ElementWLinii}) {
        const OdczytRekordow odczyt = RozbierzRekordy(ZlozRekordy({pierwszyRekord()}, uklad), 5);
        ASSERT_EQ(odczyt.rekordy.size(), 1);
        EXPECT_EQ(odczyt.rekordy[0][0].tekst(), QString::fromUtf8("Łódź ''Róża''"));
        EXPECT_EQ(odczyt.rekordy[0][1].tekst(), "12.5");
        EXPECT_EQ(odczyt.rekordy[0][4].tekst(), "linia1 linia2");
    }
}

// Blank lines after the last record end a file; a record of empty items only, one a line, must not be
// taken for them and vanish when read back.
TEST(ZapisSekwencyjny, RecordOfEmptyItemsOnlyReadsBackAfterTheOthers) {
    const Rekord pusty(3, Element::Pusty());
    const QByteArray bajty = ZlozRekordy({pierwszyRekord().mid(0, 3), pusty}, Uklad::ElementWLinii);
    EXPECT_TRUE(bajty.endsWith("\r\n\r\n\"\"\r\n"));
    const OdczytRekordow odczyt = RozbierzRekordy(bajty, 3);
    EXPECT_EQ(odczyt.blad, 0);
    ASSERT_EQ(odczyt.rekordy.size(), 2);
    for (const Element& e : odczyt.rekordy[1])
        EXPECT_TRUE(e.tekst().isEmpty());
}

// A bare item of a Ctrl-Z with only empty items after it would be written as the file's tail ("\x1a" and
// blank lines) and the record would read back cut: the writer drops the Ctrl-Z.
TEST(ZapisSekwencyjny, BareCtrlZIsNeverWrittenWhereItWouldEndTheFile) {
    const QByteArray plik = "\"a\",\x1a,,\r\n\"b\",\x1a\"c,,\r\n,\x1a,,\r\n";
    const OdczytRekordow odczyt = RozbierzRekordy(plik, 4);
    ASSERT_EQ(odczyt.blad, 0);
    ASSERT_EQ(odczyt.rekordy.size(), 3);
    for (Uklad uklad : {Uklad::RekordWLinii, Uklad::ElementWLinii}) {
        const OdczytRekordow znowu = RozbierzRekordy(ZlozRekordy(odczyt.rekordy, uklad), 4);
        EXPECT_EQ(znowu.blad, 0);
        // A record whose only item is a Ctrl-Z is written as a record of empty items, "" last.
        ASSERT_EQ(znowu.rekordy.size(), 3);
        // Without its Ctrl-Z the bare item would start with a quote and open a text that never closes.
        EXPECT_EQ(znowu.rekordy[1][1].tekst(), "''c");
    }
}

TEST(ZapisSekwencyjny, NumbersAreWrittenWithAPoint) {
    EXPECT_EQ(Element::Liczba(0.1 + 0.2 - 0.3 + 1234567.89 - 1234567.89 + 0.3).zakodowany(), "0.3");
    EXPECT_EQ(Element::Liczba(QStringLiteral("12,50")).zakodowany(), "12.50");
    EXPECT_EQ(Element::Liczba(100.0).zakodowany(), "100");
}

TEST(ZapisSekwencyjny, RewriteOfAnotherProgramsFileChangesOnlyTheReplacedItem) {
    const QByteArray oryginal = bajtyFixture("shared/obcy_plik.dat");
    OdczytRekordow odczyt = RozbierzRekordy(oryginal, 5);
    ASSERT_EQ(odczyt.blad, 0);
    ASSERT_EQ(odczyt.rekordy.size(), 2);
    EXPECT_EQ(odczyt.rekordy[0][0].tekst(), QString::fromUtf8("Spółka"));
    EXPECT_EQ(odczyt.rekordy[1][3].tekst(), QString::fromUtf8("koń"));
    EXPECT_EQ(ZlozSurowo(odczyt), oryginal);

    odczyt.rekordy[0][1].zamien(Element::Tekst("nowy"));
    QByteArray oczekiwany = oryginal;
    oczekiwany.replace("  7 ", "\"nowy\"");
    EXPECT_EQ(ZlozSurowo(odczyt), oczekiwany);
}

class PlikiTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString sciezka(const QString& nazwa) const { return katalog.filePath(nazwa); }
    static QByteArray zawartosc(const QString& s) { return BajtyPliku(s); }
    static void zapisz(const QString& s, const QByteArray& b) { ZapiszPlik(s, b); }
};

TEST_F(PlikiTest, MissingFileAndMissingFolderHaveTheirNumbers) {
    EXPECT_EQ(CzytajRekordy(sciezka("brak.dat"), 3).blad, NrBledu::BrakPliku);
    EXPECT_EQ(CzytajRekordy(sciezka("brak/plik.dat"), 3).blad, NrBledu::BrakSciezki);
    try {
        CzytajPlik(sciezka("brak/plik.dat"));
        FAIL() << "no error";
    } catch (const BladPliku& b) {
        EXPECT_EQ(b.numer(), NrBledu::BrakSciezki);
    }
}

TEST_F(PlikiTest, FailedRewriteLeavesTheOriginalByteIdentical) {
    const QByteArray oryginal = "\"stary\",1\r\n";
    zapisz(sciezka("dane.dat"), oryginal);
    try {
        ZapiszBezpiecznie(sciezka("dane.dat"), [](QIODevice& plik) {
            plik.write("\"nowy\",");
            return false; // the writer fails half way
        });
        FAIL() << "no error";
    } catch (const BladPliku& b) {
        EXPECT_EQ(b.numer(), NrBledu::BladDostepu);
    }
    EXPECT_EQ(zawartosc(sciezka("dane.dat")), oryginal);
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList{"dane.dat"});
}

TEST_F(PlikiTest, RewriteReplacesTheWholeFile) {
    zapisz(sciezka("dane.dat"), "\"stary\",1,\"dlugi ogon\"\r\n");
    ZapiszBezpiecznie(sciezka("dane.dat"), QByteArray("\"nowy\"\r\n"));
    EXPECT_EQ(zawartosc(sciezka("dane.dat")), "\"nowy\"\r\n");
}

TEST_F(PlikiTest, RewriteIntoMissingFolderIsError76AndCreatesNothing) {
    try {
        ZapiszBezpiecznie(sciezka("Paczki/p.dta"), QByteArray("x"));
        FAIL() << "no error";
    } catch (const BladPliku& b) {
        EXPECT_EQ(b.numer(), NrBledu::BrakSciezki);
    }
    EXPECT_FALSE(QDir(sciezka("Paczki")).exists());
}

TEST_F(PlikiTest, AppendCreatesAMissingFileThenAddsAtTheEnd) {
    DopiszDoPliku(sciezka("historia.dat"), "\"a\"\r\n");
    DopiszDoPliku(sciezka("historia.dat"), "\"b\"\r\n");
    EXPECT_EQ(zawartosc(sciezka("historia.dat")), "\"a\"\r\n\"b\"\r\n");
    EXPECT_THROW(DopiszDoPliku(sciezka("brak/h.dat"), "x"), BladPliku);
}
} // namespace
