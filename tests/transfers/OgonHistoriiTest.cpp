#include "transfers/OgonHistorii.h"
#include "shared/BladPliku.h"
#include "shared/ZapisSekwencyjny.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "transfers/PlikHistorii.h"
#include "transfers/PrzelewyTestowe.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray Wydruk(const QString& konto, const QString& kwota) {
    return ZlozRekord(ElementyWpisuWydruku({QDate(2020, 8, 2), "cd", konto, kwota, "Druk"}),
                      Uklad::ElementWLinii);
}

QByteArray Rekord() {
    return ZlozRekordyHistorii({RekordHistorii(PrzelewFakturowy(), 1)});
}

QByteArray Razy(const QByteArray& b, int n) {
    return b.repeated(n);
}

struct Plik {
    const char* opis;
    QByteArray dane;
    bool zOgona = true; // a few lines at its end tell where it ends
};

// Histories as the field has them: whole, with the endings every file meets, and damaged at the end.
QList<Plik> Pliki() {
    const QByteArray mieszana = BajtyPliku(Fixture("history/historia_mieszana.dat"));
    const QByteArray wydruki = Razy(Wydruk("12 3456", "5,00"), 6);
    // Print entries whose account and amount read as dates: no date line certainly opens an entry.
    const QByteArray daty = Razy(Wydruk("01,02,2020", "03,04,2021"), 6);
    return {
        {"records", Razy(Rekord(), 6)},
        {"print entries", wydruki},
        {"mixed", mieszana},
        {"print entries whose texts read as dates", daty, false},
        // Read from the account on, an entry would take the blank lines for its last items.
        {"such print entries, blank lines after", daty + "\r\n\r\n", false},
        {"records after such print entries", daty + Razy(Rekord(), 2)},
        {"blank lines between entries", mieszana + "\r\n  \r\n" + wydruki + "\r\n"},
        {"Ctrl-Z on a line of its own", mieszana + "\x1a\r\n"},
        {"Ctrl-Z stuck to the last line", mieszana.chopped(2) + "\x1a"},
        {"no final line end", mieszana.chopped(2)},
        {"last item after a lone CR", mieszana + Rekord().left(Rekord().lastIndexOf(',')) + "\r\r"},
        {"record cut by the end", mieszana + Rekord().left(60)},
        // The record opens no entry of its own: the print entry before it takes it in, and stops there.
        {"print entry cut short by a record", mieszana + Wydruk("1", "2").left(26) + Rekord()},
        {"print entry cut by the end", mieszana + Wydruk("1", "2").left(40)},
        {"quote inside the last record's text",
         mieszana + Rekord().replace("\"Zamknieta\"", "\"Zamk \"x\" nieta\"")},
    };
}

// The tail, from wherever it starts, finds the end the whole file gives or asks for more; it asks for more
// where the whole file is refused, so that the refusal names its line. A few lines are enough to tell.
TEST(OgonHistorii, TailFromAnyByteGivesTheWholeFilesEndOrAsksForMore) {
    for (const Plik& p : Pliki()) {
        SCOPED_TRACE(p.opis);
        const PlikHistorii calosc = RozbierzHistorie(p.dane);
        qint64 odpowiedzi = 0;
        for (qint64 od = 1; od < p.dane.size(); ++od) {
            const std::optional<qsizetype> koniec = KoniecHistoriiWOgonie(p.dane.mid(od), od, "AB.dat");
            if (!koniec) continue;
            ++odpowiedzi;
            ASSERT_EQ(calosc.blad, 0) << "answered at " << od;
            ASSERT_EQ(*koniec, calosc.koniec) << "from " << od;
        }
        if (calosc.blad == 0 && p.zOgona) {
            EXPECT_GT(odpowiedzi, p.dane.size() / 3);
        }
    }
}

// Every append to the history reads its tail: on every file and whatever tail it reads first, it leaves the
// bytes the whole-file append leaves, or refuses with the same error, line and all, the file untouched.
TEST(OgonHistorii, AppendLeavesWhatTheWholeFileAppendLeaves) {
    const QByteArray nowe = ZlozWpisyWydruku({{QDate(2020, 9, 1), "ab", "12 3456", "5,00", "Wpłata"}});
    QTemporaryDir katalog;
    const QString wzor = katalog.filePath("wzor.dat");
    const QString plik = katalog.filePath("AB.dat");
    for (const Plik& p : Pliki()) {
        for (qint64 ogon : {1, 50, 300, 4096}) {
            SCOPED_TRACE(std::string(p.opis) + ", first tail " + std::to_string(ogon));
            ZapiszPlik(wzor, p.dane);
            ZapiszPlik(plik, p.dane);
            qint64 startWzoru = 0, start = 0;
            std::optional<BladPliku> bladWzoru, blad;
            try {
                startWzoru = DopiszZaRekordami(
                    wzor, nowe, [&](const QByteArray& obecne) { return KoniecHistorii(obecne, plik); },
                    PodzialPliku::NaLinie);
            } catch (const BladPliku& b) {
                bladWzoru = b;
            }
            try {
                start = DopiszDoHistorii(plik, nowe, ogon);
            } catch (const BladPliku& b) {
                blad = b;
            }
            ASSERT_EQ(blad.has_value(), bladWzoru.has_value());
            if (blad) {
                EXPECT_EQ(blad->numer(), bladWzoru->numer());
                EXPECT_EQ(blad->opis(), bladWzoru->opis());
            }
            EXPECT_EQ(start, startWzoru);
            EXPECT_EQ(BajtyPliku(plik), BajtyPliku(wzor));
        }
    }
}

// The append no longer reads the whole history: a foreign line far above its tail is not seen and the entry
// lands after the last one, where the history list would still stop at that line; one in the last bytes is
// still refused with its line.
TEST(OgonHistorii, ForeignLineIsRefusedOnlyWhereTheTailReachesIt) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("AB.dat");
    const QByteArray rekordy = Razy(Rekord(), 40);
    ASSERT_GT(rekordy.size(), PierwszyOgonHistorii);
    const QByteArray nowe = Rekord();

    ZapiszPlik(plik, "obcy wiersz\r\n" + rekordy);
    EXPECT_EQ(DopiszDoHistorii(plik, nowe), rekordy.size() + 13);
    EXPECT_EQ(BajtyPliku(plik), "obcy wiersz\r\n" + rekordy + nowe);

    ZapiszPlik(plik, rekordy + "obcy wiersz\r\n" + Rekord());
    try {
        DopiszDoHistorii(plik, nowe);
        FAIL() << "appended behind a foreign line";
    } catch (const BladPliku& b) {
        EXPECT_EQ(b.numer(), NrBledu::NiezgodnyTyp);
        EXPECT_TRUE(b.opis().contains("w linii 41")) << b.opis().toStdString();
    }
    EXPECT_EQ(BajtyPliku(plik), rekordy + "obcy wiersz\r\n" + Rekord());
}
} // namespace
