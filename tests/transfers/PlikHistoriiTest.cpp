#include "transfers/PlikHistorii.h"
#include "shared/BladPliku.h"
#include "shared/LiniePliku.h"
#include "shared/PlikDanych.h"
#include "support/DaneTestowe.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "transfers/PrzelewyTestowe.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {
using R = RodzajWpisuHistorii;

class PlikHistoriiTest : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    QString plik = QDir(katalog.path()).filePath("FIRMA.dat");
};

TEST_F(PlikHistoriiTest, HistoryRecordsAreAppendedOneLineEachClosedAndNumbered) {
    // Items 21, 24-26 say where and how the transfer went out, whatever the package record held.
    DopiszRekordyHistorii(plik, {RekordHistorii(PrzelewFakturowy(), 1)});
    DopiszRekordyHistorii(plik, {RekordHistorii(PrzelewZus(), 2)});
    EXPECT_EQ(BajtyPliku(plik), BajtyPliku(Fixture("transfers/historia_rekordy.dat")));
}

TEST_F(PlikHistoriiTest, PrintEntriesAreFiveLinesOfFixedWidths) {
    // A typed quote or line break is replaced before the widths are made, so they hold.
    DopiszWpisWydruku(plik, {QDate(2020, 7, 8), "ab", "12 3456", "12,50+7", ""});
    DopiszWpisWydruku(plik,
                      {QDate(2020, 12, 31), QString::fromUtf8("żuraw \"bis\" sp"), "PL 61 1090", "100",
                       QString::fromUtf8("Faktura \"7/2020\" za usługi transportowe w grudniu 2020 roku")});
    EXPECT_EQ(BajtyPliku(plik), BajtyPliku(Fixture("transfers/historia_wydruki.dat")));
}

TEST_F(PlikHistoriiTest, EntriesOfBothKindsAreToldApartAndKeptForRewriting) {
    const QByteArray dane = BajtyPliku(Fixture("transfers/historia_mieszana.dat"));
    const PlikHistorii historia = RozbierzHistorie(dane);
    EXPECT_EQ(historia.blad, 0);
    const struct {
        R rodzaj;
        int linia;
        const char* pierwszy;
    } oczekiwane[] = {
        {R::Rekord, 1, "Zakład ''Żuraw'' | Łódź"},
        {R::Wydruk, 2, "08,07,2020"},
        {R::Rekord, 7, "ZUS"},
        {R::Wydruk, 8, "31,12,2020"},
        {R::Rekord, 13, "STARY"},
    };
    ASSERT_EQ(historia.wpisy.size(), std::size(oczekiwane));
    for (qsizetype i = 0; i < historia.wpisy.size(); ++i) {
        SCOPED_TRACE(i);
        const WpisHistorii& w = historia.wpisy[i];
        EXPECT_EQ(w.rodzaj, oczekiwane[i].rodzaj);
        EXPECT_EQ(w.linia, oczekiwane[i].linia);
        EXPECT_EQ(w.elementy.size(),
                  w.rodzaj == R::Rekord ? int(ElementowPaczki) : int(ElementowWpisuWydruku));
        EXPECT_EQ(w.elementy[0].tekst(), QString::fromUtf8(oczekiwane[i].pierwszy));
    }
    EXPECT_EQ(historia.wpisy[1].elementy[WydrukTytul].tekst().size(), 49);
    EXPECT_EQ(historia.wpisy[4].elementy[PaczkaNrPrzel].rodzaj(), RodzajElementu::Liczba);

    EXPECT_EQ(ZlozHistorie(historia.wpisy), dane);
    QList<WpisHistorii> bezPierwszego = historia.wpisy;
    bezPierwszego.removeFirst();
    EXPECT_EQ(ZlozHistorie(bezPierwszego),
              BajtyPliku(Fixture("transfers/historia_mieszana_bez_rekordu.dat")));
}

TEST_F(PlikHistoriiTest, FilesOfOneKindOnlyReadWhole) {
    const struct {
        const char* fixture;
        R rodzaj;
    } przypadki[] = {{"transfers/historia_rekordy.dat", R::Rekord},
                     {"transfers/historia_wydruki.dat", R::Wydruk}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.fixture);
        const PlikHistorii historia = CzytajHistorie(Fixture(p.fixture));
        EXPECT_EQ(historia.blad, 0);
        ASSERT_EQ(historia.wpisy.size(), 2);
        EXPECT_EQ(historia.wpisy[0].rodzaj, p.rodzaj);
        EXPECT_EQ(historia.wpisy[1].rodzaj, p.rodzaj);
    }
}

// An entry whose amount the list cannot count is damage too: it stops the reading, kept as the last entry
// so that a reader can show which one it is, and the end of the whole entries stays before it.
TEST_F(PlikHistoriiTest, DamageStopsTheReadingWithWhatCameBeforeKept) {
    const QByteArray rekord = BajtyPliku(Fixture("transfers/historia_rekordy.dat")).split('\n')[0] + '\n';
    const QByteArray wydruk = BajtyPliku(Fixture("transfers/historia_wydruki.dat")).left(101);
    ASSERT_TRUE(wydruk.endsWith("|          \"\r\n"));
    const QByteArray zlaKwota = QByteArray(rekord).replace(",\"1234,56\",\"0\",", ",\"abc\",\"0\",");
    ASSERT_NE(zlaKwota, rekord);
    const QByteArray zlyWydruk = QByteArray(wydruk).replace("\"12,50+7\"", "\"x5\"");
    ASSERT_NE(zlyWydruk, wydruk);
    const struct {
        const char* opis;
        QByteArray dane;
        qsizetype wpisow;
        int blad;
        int linia;
    } przypadki[] = {
        {"empty file", "", 0, 0, 0},
        {"blank lines between and after entries", rekord + "\r\n" + wydruk + "  \r\n\r\n", 2, 0, 0},
        {"last record without a line end", rekord + rekord.chopped(2), 2, 0, 0},
        {"print entry cut by the end", rekord + wydruk.left(wydruk.indexOf("\"12 3456")), 1,
         NrBledu::KoniecPliku, 2},
        {"record cut by the end", rekord + rekord.left(60), 1, NrBledu::KoniecPliku, 2},
        {"foreign line between records", rekord + "\"x\",1\r\n" + rekord, 1, NrBledu::NiezgodnyTyp, 2},
        // A print entry cut short by a whole record is named where it starts, never at the good record.
        {"record inside a print entry", wydruk.left(14) + rekord + wydruk, 0, NrBledu::NiezgodnyTyp, 1},
        {"print entry cut short by the last record",
         rekord + wydruk.left(wydruk.indexOf("\"12 3456")) + rekord, 1, NrBledu::NiezgodnyTyp, 2},
        {"lone item without a date", "\"08-07-2020\"\r\n" + wydruk, 0, NrBledu::NiezgodnyTyp, 1},
        {"amount paid that is no amount", rekord + zlaKwota + rekord, 2, NrBledu::NiezgodnyTyp, 2},
        {"amount paid that is no amount, last", rekord + zlaKwota, 2, NrBledu::NiezgodnyTyp, 2},
        {"print entry's amount that is no amount", rekord + zlyWydruk + rekord, 2, NrBledu::NiezgodnyTyp, 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const PlikHistorii historia = RozbierzHistorie(p.dane);
        EXPECT_EQ(historia.wpisy.size(), p.wpisow);
        EXPECT_EQ(historia.blad, p.blad);
        EXPECT_EQ(historia.liniaBledu, p.linia);
        if (p.dane.startsWith(rekord) && p.wpisow == 2 && p.blad != 0) {
            EXPECT_EQ(historia.wpisy[1].kwota, std::nullopt);
            EXPECT_EQ(historia.koniec, rekord.size());
        }
    }
}

// The list and the append walk the file without making items; they must find the entries, items, errors
// and end the reader finds, at every edge of a line.
TEST_F(PlikHistoriiTest, WalkWithoutItemsFindsWhatTheReaderFinds) {
    const QByteArray rekord = BajtyPliku(Fixture("transfers/historia_rekordy.dat")).split('\n')[0] + '\n';
    const QByteArray wydruk = BajtyPliku(Fixture("transfers/historia_wydruki.dat")).left(101);
    QByteArray cr = rekord;
    cr.replace(",\"", ",\r\""); // a lone CR separates items inside a line
    const QByteArray przypadki[] = {
        "",
        rekord + "\r\n" + wydruk + "  \r\n\r\n",
        rekord + rekord.chopped(2),
        rekord + rekord.chopped(2) + "\x1a",
        rekord.chopped(2) + "\x1a\r\n" + rekord,
        rekord + wydruk.left(wydruk.indexOf("\"12 3456")),
        rekord + rekord.left(60),
        rekord + "\"x\",1\r\n" + rekord,
        wydruk.left(14) + rekord + wydruk,
        "\"08-07-2020\"\r\n" + wydruk,
        wydruk.left(14) + "\r\n\r\n  \r\n\"\"\r\n\"a\"  \r\n",
        wydruk.left(14) + "\"a\"x\r\n" + wydruk,
        cr + rekord,
        rekord.chopped(2) + ",\r\n",
        " \"08,07,2020\" \r\n" + wydruk.mid(14),
        rekord + QByteArray(rekord).replace(",\"1234,56\",\"0\",", ",\"h\",\"0\",") + rekord,
        rekord + QByteArray(wydruk).replace("\"12,50+7\"", "\"abc\"") + rekord,
    };
    for (const QByteArray& dane : przypadki) {
        SCOPED_TRACE(dane.toStdString());
        const PlikHistorii wzor = RozbierzHistorie(dane);
        qsizetype i = 0;
        const PrzegladHistorii p = PrzejdzHistorie(dane, [&](const MiejsceWpisu& m) {
            EXPECT_LT(i, wzor.wpisy.size());
            if (i >= wzor.wpisy.size()) return false;
            const WpisHistorii& w = wzor.wpisy[i++];
            EXPECT_EQ(m.rodzaj, w.rodzaj);
            EXPECT_EQ(m.linia, w.linia);
            EXPECT_EQ(m.kwota, w.kwota);
            EXPECT_EQ(dane.sliced(m.poczatek, m.koniec - m.poczatek), w.surowe);
            const MiejsceWpisu ponownie = WpisOd(dane, m.poczatek, m.rodzaj);
            EXPECT_EQ(ponownie.kwota, w.kwota);
            for (qsizetype k = 0; k < w.elementy.size(); ++k) {
                EXPECT_EQ(m.elementy[k].rodzaj, w.elementy[k].rodzaj()) << k;
                EXPECT_EQ(m.elementy[k].w(dane), w.elementy[k].bajtyTekstu()) << k;
                EXPECT_EQ(ponownie.elementy[k].w(dane), w.elementy[k].bajtyTekstu()) << k;
            }
            return true;
        });
        EXPECT_EQ(i, wzor.wpisy.size());
        EXPECT_EQ(p.blad, wzor.blad);
        EXPECT_EQ(p.liniaBledu, wzor.liniaBledu);
        EXPECT_EQ(p.koniec, wzor.koniec);
    }
}

TEST_F(PlikHistoriiTest, EntryWithoutALineEndGetsOneWhenAnotherFollows) {
    const QByteArray rekord = BajtyPliku(Fixture("transfers/historia_rekordy.dat")).split('\n')[0] + '\n';
    const PlikHistorii historia = RozbierzHistorie(rekord + rekord.chopped(2));
    ASSERT_EQ(historia.wpisy.size(), 2);
    EXPECT_EQ(ZlozHistorie({historia.wpisy[1], historia.wpisy[0]}), rekord + rekord);
}

// A record glued to the last line of a file written elsewhere would be lost to every reader.
TEST_F(PlikHistoriiTest, AppendAfterALastLineWithoutItsEndStartsOnANewLine) {
    const QByteArray wydruki = BajtyPliku(Fixture("transfers/historia_wydruki.dat"));
    ZapiszPlik(plik, wydruki.chopped(2));
    DopiszRekordyHistorii(plik, {RekordHistorii(PrzelewFakturowy(), 1)});
    const QByteArray rekord = BajtyPliku(Fixture("transfers/historia_rekordy.dat")).split('\n')[0] + '\n';
    EXPECT_EQ(BajtyPliku(plik), wydruki + rekord);
    EXPECT_EQ(CzytajHistorie(plik).wpisy.size(), 3);
}

// Entries appended behind a line the reader stops at would never be listed, archived or deleted: the
// append is refused, the file untouched and the line named; a Ctrl-Z tail is cut away before the append.
TEST_F(PlikHistoriiTest, AppendBehindAForeignLineIsRefusedAndACtrlZTailIsCutAway) {
    const QByteArray wydruki = BajtyPliku(Fixture("transfers/historia_wydruki.dat"));
    const QByteArray obcy = wydruki + "obcy wiersz\r\n" + wydruki;
    ZapiszPlik(plik, obcy);
    try {
        DopiszRekordyHistorii(plik, {RekordHistorii(PrzelewFakturowy(), 1)});
        FAIL() << "appended behind a foreign line";
    } catch (const BladPliku& b) {
        EXPECT_EQ(b.numer(), NrBledu::NiezgodnyTyp);
        EXPECT_TRUE(b.opis().contains("w linii 11")) << b.opis().toStdString();
    }
    EXPECT_EQ(BajtyPliku(plik), obcy);

    ZapiszPlik(plik, wydruki + "\x1a");
    const qint64 start = DopiszRekordyHistorii(plik, {RekordHistorii(PrzelewFakturowy(), 1)});
    EXPECT_EQ(start, wydruki.size());
    const QByteArray rekord = BajtyPliku(Fixture("transfers/historia_rekordy.dat")).split('\n')[0] + '\n';
    EXPECT_EQ(BajtyPliku(plik), wydruki + rekord);
}

// An append that read only the file's last bytes put entries behind a foreign line high up, and one that
// judged entries by their items alone put them behind an amount the list cannot count: the list stops at
// either and never shows them. Every append, and its plan, reads the whole file and refuses damage
// anywhere, naming the file and the damaged line, the file untouched.
TEST_F(PlikHistoriiTest, AppendAndItsPlanRefuseDamageAnywhereNamingFileAndLine) {
    const QByteArray wydruki = BajtyPliku(Fixture("transfers/historia_wydruki.dat"));
    QList<HistoriaUszkodzona> przypadki = HistorieUszkodzoneWysoko() + HistorieZNieczytelnaKwota();
    const QByteArray uciety = wydruki.left(wydruki.indexOf("\"12 3456"));
    przypadki.append({"print entry cut by the end", wydruki + uciety, 11, wydruki});
    const QByteArray zlyWydruk =
        ZlozRekord(ElementyWpisuWydruku({QDate(2020, 8, 2), "cd", "1", "abc", "Druk"}), Uklad::ElementWLinii);
    przypadki.append(
        {"print entry whose amount is no amount", wydruki + zlyWydruk + wydruki, 11, wydruki + wydruki});
    const WpisWydruku wpis{QDate(2020, 9, 1), "ab", "12 3456", "5,00", "Wpłata"};
    const struct {
        const char* opis;
        std::function<void()> dopisz;
    } dopisania[] = {
        {"records", [&] { DopiszRekordyHistorii(plik, {RekordHistorii(PrzelewFakturowy(), 1)}); }},
        {"print entry", [&] { DopiszWpisWydruku(plik, wpis); }},
        {"composed entries", [&] { DopiszWpisyHistorii(plik, ZlozWpisyWydruku({wpis})); }},
        {"plan", [&] { PlanDopisaniaHistorii(plik, ZlozWpisyWydruku({wpis})); }},
    };
    for (const HistoriaUszkodzona& p : przypadki) {
        const int numer = p.dane.endsWith(uciety) ? NrBledu::KoniecPliku : NrBledu::NiezgodnyTyp;
        for (const auto& d : dopisania) {
            SCOPED_TRACE(std::string(p.opis) + " / " + d.opis);
            ZapiszPlik(plik, p.dane);
            try {
                d.dopisz();
                ADD_FAILURE() << "appended to a damaged history";
            } catch (const BladPliku& b) {
                EXPECT_EQ(b.numer(), numer);
                EXPECT_EQ(b.linia(), p.linia);
                EXPECT_EQ(b.opis(), OpisDoPoprawy({plik, p.linia, numer}));
            }
            EXPECT_EQ(BajtyPliku(plik), p.dane);
        }
    }
}

// The append walks the history in pieces through a small buffer: whatever the pieces' size, it finds the end
// the whole file's walk finds, or refuses with the same error and line, on every file the field has: whole,
// with the endings every file meets, damaged high up and at the end, with an amount the list cannot count,
// with a Ctrl-Z in the middle.
TEST_F(PlikHistoriiTest, PlanInPiecesOfAnySizeFindsWhatTheWholeFileGives) {
    const QByteArray mieszana = BajtyPliku(Fixture("history/historia_mieszana.dat"));
    const QByteArray rekord = ZlozRekordyHistorii({RekordHistorii(PrzelewFakturowy(), 1)});
    const auto wydruk = [](const QString& konto, const QString& kwota) {
        return ZlozRekord(ElementyWpisuWydruku({QDate(2020, 8, 2), "cd", konto, kwota, "Druk"}),
                          Uklad::ElementWLinii);
    };
    const QByteArray wydruki = wydruk("12 3456", "5,00").repeated(6);
    const QByteArray daty = wydruk("01,02,2020", "03,04,2021").repeated(6); // texts that read as dates
    QList<std::pair<const char*, QByteArray>> pliki = {
        {"records", rekord.repeated(6)},
        {"print entries", wydruki},
        {"mixed", mieszana},
        {"print entries whose texts read as dates, blank lines after", daty + "\r\n\r\n"},
        {"blank lines between entries", mieszana + "\r\n  \r\n" + wydruki + "\r\n"},
        {"Ctrl-Z on a line of its own", mieszana + "\x1a\r\n"},
        {"Ctrl-Z stuck to a line in the middle", rekord.chopped(2) + "\x1a\r\n" + rekord},
        {"Ctrl-Z stuck to the last line", mieszana.chopped(2) + "\x1a"},
        {"no final line end", mieszana.chopped(2)},
        {"last item after a lone CR", mieszana + rekord.left(rekord.lastIndexOf(',')) + "\r\r"},
        {"record cut by the end", mieszana + rekord.left(60)},
        {"print entry cut short by a record", mieszana + wydruk("1", "2").left(26) + rekord},
        {"print entry cut by the end", mieszana + wydruk("1", "2").left(40)},
        {"foreign line followed by blank lines only", mieszana + "obcy\r\n\r\n   \r\n"},
        {"quote inside a record's text",
         rekord + QByteArray(rekord).replace("\"Zamknieta\"", "\"Zamk \"x\" nieta\"") + rekord},
    };
    for (const HistoriaUszkodzona& h : HistorieUszkodzoneWysoko() + HistorieZNieczytelnaKwota())
        pliki.append({h.opis, h.dane});
    pliki.append({"print entry whose amount is no amount", mieszana + wydruk("1", "abc") + mieszana});
    const QByteArray nowe = ZlozWpisyWydruku({{QDate(2020, 9, 1), "ab", "12 3456", "5,00", "Wpłata"}});
    for (const auto& [opis, dane] : pliki) {
        ZapiszPlik(plik, dane);
        std::optional<BladPliku> wzorBledu;
        qsizetype koniec = 0;
        try {
            koniec = KoniecHistorii(dane, plik);
        } catch (const BladPliku& b) {
            wzorBledu = b;
        }
        for (const qsizetype kawalek : {1, 2, 7, 50, 300, 4096, 1 << 20}) {
            SCOPED_TRACE(std::string(opis) + ", pieces of " + std::to_string(kawalek));
            try {
                const PlanDopisania plan = PlanDopisaniaHistorii(plik, nowe, kawalek);
                ASSERT_FALSE(wzorBledu) << wzorBledu->opis().toStdString();
                EXPECT_EQ(plan.dlugosc, dane.size());
                EXPECT_EQ(plan.od, koniec);
                EXPECT_EQ(dane.left(koniec) + plan.dane,
                          ZlaczZaRekordami(dane, koniec, nowe, PodzialPliku::NaLinie));
            } catch (const BladPliku& b) {
                ASSERT_TRUE(wzorBledu) << b.opis().toStdString();
                EXPECT_EQ(b.numer(), wzorBledu->numer());
                EXPECT_EQ(b.linia(), wzorBledu->linia());
                EXPECT_EQ(b.opis(), wzorBledu->opis());
            }
        }
    }
}

// The refusal tells what to mend and holds one line number, the damaged line's; other failures are left to
// the operation's own form.
TEST_F(PlikHistoriiTest, RefusalOfADamagedHistoryNamesTheLineOnceAndWhatToMend) {
    const struct {
        int numer;
        const char* naprawa;
    } przypadki[] = {
        {NrBledu::NiezgodnyTyp,
         "Tej linii nie da się odczytać jako wpisu historii (obcy tekst, niepełny wpis zaczęty w niej albo "
         "tuż nad nią lub wpis, którego kwota nie jest liczbą) - popraw kwotę na liczbę, niepełny wpis "
         "uzupełnij albo usuń, a linie, które nie są wpisami, popraw albo usuń"},
        {NrBledu::KoniecPliku, "Wpis zaczynający się w tej linii jest niepełny - uzupełnij go albo usuń"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.numer);
        EXPECT_EQ(OdmowaUszkodzonejHistorii(BladOdczytu(p.numer, 345, "/dane/FIRMA.dat")),
                  QStringLiteral("Błąd nr %1 w linii 345 pliku /dane/FIRMA.dat\n").arg(p.numer) +
                      QString::fromUtf8(p.naprawa) +
                      QStringLiteral(" (najpierw zrób kopię pliku), potem spróbuj ponownie."));
    }
    EXPECT_EQ(OdmowaUszkodzonejHistorii(BladPliku(NrBledu::PelnyDysk, plik)), std::nullopt);
    EXPECT_EQ(OdmowaUszkodzonejHistorii(BladOdczytu(NrBledu::BrakPliku, 0, plik)), std::nullopt);
}

// A lone CR stays inside its line in the history file: a record whose last item stands after one must keep
// it when an entry is appended behind, so the append starts with a whole CR LF of its own.
TEST_F(PlikHistoriiTest, AppendAfterALineEndingInALoneCrKeepsThatLinesItems) {
    const QByteArray linia = BajtyPliku(Fixture("transfers/historia_rekordy.dat")).split('\n')[0];
    const QByteArray bez = linia.left(linia.lastIndexOf(',')) + "\r\r"; // the last item empty, after a CR
    ZapiszPlik(plik, bez);
    ASSERT_EQ(CzytajHistorie(plik).wpisy.size(), 1);
    DopiszRekordyHistorii(plik, {RekordHistorii(PrzelewFakturowy(), 1)});
    const PlikHistorii po = CzytajHistorie(plik);
    EXPECT_EQ(po.blad, 0);
    EXPECT_EQ(po.wpisy.size(), 2);
}

TEST_F(PlikHistoriiTest, FileInAnotherLetterCaseIsTheCompanysFile) {
    const QString inny = QDir(katalog.path()).filePath("firma.dat");
    ZapiszPlik(inny, {});
    EXPECT_EQ(SciezkaPlikuHistorii(katalog.path(), "FIRMA"), inny);
}

TEST_F(PlikHistoriiTest, MissingFileAndUnsafeShortName) {
    EXPECT_EQ(CzytajHistorie(plik).blad, NrBledu::BrakPliku);
    EXPECT_EQ(CzytajHistorie(QDir(katalog.path()).filePath("brak/FIRMA.dat")).blad, NrBledu::BrakSciezki);
    EXPECT_EQ(SciezkaPlikuHistorii(katalog.path(), "FIRMA"), plik);
    for (const char* skrot : {"", "..", "../FIRMA", "A\\B", "C:X"})
        EXPECT_EQ(SciezkaPlikuHistorii(katalog.path(), skrot), std::nullopt) << skrot;
}
} // namespace
