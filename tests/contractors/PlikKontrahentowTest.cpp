#include "contractors/PlikKontrahentow.h"
#include "contractors/KolumnyKontrahentow.h"
#include "contractors/RejestryPrzesuniete.h"
#include "shared/BladPliku.h"
#include "shared/LiniePliku.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// One record of 29 items a line each: field 1 as given, `pola` after it, the rest empty lines.
QByteArray Rekord29(const QByteArray& numer, const QList<QByteArray>& pola = {}) {
    QByteArray b = numer + "\r\n";
    for (int i = 2; i <= ElementowKontrahenta; ++i)
        b += (i - 2 < pola.size() ? pola[i - 2] : QByteArray()) + "\r\n";
    return b;
}

TEST(PlikKontrahentow, ReadsEveryFormTheWritersUse) {
    const struct {
        const char* opis;
        QByteArray dane;
        int numer;
        QString nazwa;
        QString imie;
    } przypadki[] = {
        {"bare number", Rekord29("12", {"\"A\"", "\"B\""}), 12, "A", "B"},
        {"quoted number", Rekord29("\"12\"", {"\"A\"", "\"B\""}), 12, "A", "B"},
        {"empty line and quoted empty text", Rekord29("3", {"", "\"\""}), 3, "", ""},
        {"comma inside a quoted text", Rekord29("4", {"\"Handel, hurt\"", "\"x\""}), 4, "Handel, hurt", "x"},
        {"windows-1250 letters", Rekord29("5", {"\"\xaf\x75raw\"", "\"\xa3\xf3\x64\x9f\""}), 5,
         QString::fromUtf8("Żuraw"), QString::fromUtf8("Łódź")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const OdczytRekordow odczyt = RozbierzRekordy(p.dane, ElementowKontrahenta);
        ASSERT_EQ(odczyt.rekordy.size(), 1);
        EXPECT_EQ(odczyt.blad, 0);
        const Kontrahent k(odczyt.rekordy[0]);
        EXPECT_EQ(k.numer(), p.numer);
        EXPECT_EQ(NumerKontrahenta(odczyt.rekordy[0]), p.numer);
        EXPECT_EQ(k[PoleK::Nazwa], p.nazwa);
        EXPECT_EQ(k[PoleK::Imie], p.imie);
        EXPECT_EQ(k[PoleK::Waluta], "");
    }
}

TEST(PlikKontrahentow, EmptyRegisterReadsAsNoRecordsAndItsFirstAppendIsNumberOne) {
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("kontrah.dta");
    ZapiszPlik(sciezka, "");
    EXPECT_TRUE(CalyRejestr(sciezka).isEmpty());
    int obecnych = -1;
    DopiszKontrahentow(sciezka, [&](int n) {
        obecnych = n;
        return QList<Rekord>{};
    });
    EXPECT_EQ(obecnych, 0);
    EXPECT_EQ(BajtyPliku(sciezka), ""); // nothing to add, nothing written
}

TEST(PlikKontrahentow, CutRegisterIsRefusedByEveryWriterAndStaysAsItWas) {
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("kontrah.dta");
    const QByteArray uciety = BajtyPliku(Fixture("contractors/kontrah_uciety.dta"));
    ZapiszPlik(sciezka, uciety);
    const auto numer = [](auto&& dzialanie) {
        try {
            dzialanie();
        } catch (const BladPliku& b) {
            return b.numer();
        }
        return 0;
    };
    EXPECT_EQ(numer([&] { CalyRejestr(sciezka); }), NrBledu::KoniecPliku);
    EXPECT_EQ(numer([&] { DopiszKontrahentow(sciezka, [](int) { return QList<Rekord>{Rekord(29)}; }); }),
              NrBledu::KoniecPliku);
    EXPECT_EQ(numer([&] { ZmienKontrahenta(sciezka, Kontrahent(), [](Rekord&) {}); }), NrBledu::KoniecPliku);
    EXPECT_EQ(BajtyPliku(sciezka), uciety);
    // A reader still gets the complete records.
    const OdczytRekordow odczyt = CzytajKontrahentow(sciezka);
    EXPECT_EQ(odczyt.blad, NrBledu::KoniecPliku);
    EXPECT_EQ(odczyt.rekordy.size(), 2);
}

// A register whose records a stray or missing line had shifted read as whole records, two of them opening
// with "PLN" where their number stands, or as cut at the file's end far below the damage.
TEST(PlikKontrahentow, ShiftedRegisterReadsUpToTheFirstRecordWithoutItsNumber) {
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("kontrah.dta");
    QList<RejestrPrzesuniety> rejestry = RejestryPrzesuniete();
    rejestry.append({"a stray line above the first record", ZmienioneLinie(1, 0), 1, 0});
    for (const RejestrPrzesuniety& r : rejestry) {
        SCOPED_TRACE(r.opis);
        ZapiszPlik(sciezka, r.dane);
        QByteArray dane;
        QList<MiejsceElementu> miejsca;
        const OdczytRekordow listy = CzytajKontrahentow(sciezka, dane, miejsca);
        for (const OdczytRekordow& o : {CzytajKontrahentow(sciezka), RozbierzKontrahentow(r.dane), listy}) {
            EXPECT_EQ(o.blad, NrBledu::NiezgodnyTyp);
            EXPECT_EQ(o.liniaBledu, r.linia);
            ASSERT_EQ(o.rekordy.size(), r.rekordow);
            for (int i = 0; i < r.rekordow; ++i)
                EXPECT_EQ(Pole(o.rekordy[i], PoleK::Nazwa), NazwyRejestruPrzesunietego[i]);
            // What was cut off is the reading's rest: written back raw, the file comes back whole.
            EXPECT_EQ(ZlozSurowo(o), r.dane);
        }
        EXPECT_EQ(miejsca.size(), r.rekordow * ElementowKontrahenta);
        EXPECT_EQ(BladOdczytu(listy, sciezka).opis(),
                  OpisDoPoprawy({sciezka, r.linia, NrBledu::NiezgodnyTyp}));
    }
    ZapiszPlik(sciezka, RejestrDziewieciu());
    const OdczytRekordow caly = CzytajKontrahentow(sciezka);
    EXPECT_EQ(caly.blad, 0);
    EXPECT_EQ(caly.rekordy.size(), 9);
}

TEST(PlikKontrahentow, ARecordOpensWithItsNumberBareOrQuotedAndNothingElse) {
    const struct {
        QByteArray numer;
        bool otwiera;
    } przypadki[] = {{"7", true}, {"\"12\"", true}, {" 3 ", true},  {"\" 4\"", true}, {"\"PLN\"", false},
                     {"", false}, {"\"\"", false},  {"1.5", false}, {"-1", false},    {"\"\xb9\"", false}};
    for (const auto& p : przypadki) {
        const OdczytRekordow o = RozbierzRekordy(Rekord29(p.numer, {"\"A\""}), ElementowKontrahenta);
        ASSERT_EQ(o.rekordy.size(), 1) << p.numer.toStdString();
        EXPECT_EQ(OtwieraNumerem(o.rekordy[0]), p.otwiera) << p.numer.toStdString();
    }
    // A number the program wrote itself is judged by its text.
    Rekord r(ElementowKontrahenta);
    r[0] = Element::Liczba(qint64(8));
    EXPECT_TRUE(OtwieraNumerem(r));
    r[0] = Element::Tekst("PLN");
    EXPECT_FALSE(OtwieraNumerem(r));
}

TEST(PlikKontrahentow, TextWindows1250CannotHoldIsRefusedNamingTheField) {
    Rekord r(ElementowKontrahenta);
    try {
        UstawPole(r, PoleK::Nazwa, QString::fromUtf8("Жук"));
        FAIL() << "no refusal";
    } catch (const BladZnakuKontrahenta& b) {
        EXPECT_EQ(b.pole(), PoleK::Nazwa);
        EXPECT_TRUE(b.komunikat().contains("Nazwa kontrahenta")) << b.komunikat().toStdString();
    }
    Kontrahent k;
    k[PoleK::Tytul] = QString::fromUtf8("Za 🙂");
    EXPECT_THROW(NowyRekordKontrahenta(k), BladZnakuKontrahenta);
    UstawPole(r, PoleK::Nazwa, QString::fromUtf8("Żółć? €"));
    EXPECT_EQ(Pole(r, PoleK::Nazwa), QString::fromUtf8("Żółć? €"));
}

TEST(PlikKontrahentow, RewriteReplacesOnlyTheRecordStillHoldingWhatWasLoaded) {
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("kontrah.dta");
    const QByteArray baza = BajtyPliku(Fixture("contractors/kontrah_baza.dta"));
    ZapiszPlik(sciezka, baza);
    const QList<Rekord> rekordy = CalyRejestr(sciezka);
    const auto zmien = [](Rekord& r) { UstawPole(r, PoleK::Uwagi, "x"); };

    Kontrahent inny(rekordy[1]);
    inny[PoleK::Bank] = "mBank"; // the register changed since the load
    EXPECT_FALSE(ZmienKontrahenta(sciezka, inny, zmien).has_value());
    EXPECT_EQ(BajtyPliku(sciezka), baza);

    const std::optional<Rekord> nowy = ZmienKontrahenta(sciezka, Kontrahent(rekordy[1]), zmien);
    ASSERT_TRUE(nowy.has_value());
    EXPECT_EQ(Pole(*nowy, PoleK::Uwagi), "x");
    const QList<Rekord> po = CalyRejestr(sciezka);
    EXPECT_EQ(Pole(po[1], PoleK::Uwagi), "x");
    for (int i : {0, 2, 3})
        EXPECT_EQ(ZlozRekord(po[i], Uklad::ElementWLinii), ZlozRekord(rekordy[i], Uklad::ElementWLinii)) << i;

    // Two records holding the same texts: which one is meant cannot be told, so neither is touched.
    QByteArray dwa = Rekord29("1", {"\"A\""});
    dwa += dwa;
    ZapiszPlik(sciezka, dwa);
    EXPECT_FALSE(ZmienKontrahenta(sciezka, Kontrahent(CalyRejestr(sciezka)[0]), zmien).has_value());
    EXPECT_EQ(BajtyPliku(sciezka), dwa);
}

// A register another program left: a record on one line with bare items and a quoted address holding a
// line break, no line end before the final Ctrl-Z. Changing the other contractor used to re-encode that
// address with a blank and drop nothing else; now only the changed item differs.
TEST(PlikKontrahentow, ChangingOneContractorWritesEveryOtherRecordAndTheTailAsRead) {
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("kontrah.dta");
    ZapiszPlik(sciezka, BajtyPliku(Fixture("contractors/kontrah_obcy.dta")));
    const QList<Rekord> rekordy = CalyRejestr(sciezka);
    ASSERT_EQ(rekordy.size(), 2);
    EXPECT_EQ(Pole(rekordy[1], PoleK::Ulica), QString::fromUtf8("Rynek\r\nTylny dwór"));
    const auto zmien = [](Rekord& r) { UstawPole(r, PoleK::Uwagi, "nowe \"uwagi\""); };
    ASSERT_TRUE(ZmienKontrahenta(sciezka, Kontrahent(rekordy[0]), zmien).has_value());
    EXPECT_EQ(BajtyPliku(sciezka), BajtyPliku(Fixture("contractors/kontrah_obcy_po_zmianie.dta")));
    // The same record changed once more: nothing moves but the item.
    const QByteArray po = BajtyPliku(sciezka);
    ASSERT_TRUE(ZmienKontrahenta(sciezka, Kontrahent(CalyRejestr(sciezka)[0]), zmien).has_value());
    EXPECT_EQ(BajtyPliku(sciezka), po);
}

// Records moved by a sort keep their bytes; the one that ended the file without a line end gets one when
// another follows it, and the new last one ends the file as it stood.
TEST(PlikKontrahentow, RewriteOfReorderedRecordsKeepsEachRecordWhole) {
    const QByteArray obcy = BajtyPliku(Fixture("contractors/kontrah_obcy.dta"));
    OdczytRekordow odczyt = RozbierzRekordy(obcy, ElementowKontrahenta);
    ASSERT_EQ(odczyt.rekordy.size(), 2);
    const QList<Rekord> odwrotnie{odczyt.rekordy[1], odczyt.rekordy[0]};
    const QByteArray zapisane = ZlozKontrahentow(odwrotnie, odczyt.ogon);
    const OdczytRekordow po = RozbierzRekordy(zapisane, ElementowKontrahenta);
    EXPECT_EQ(po.blad, 0);
    ASSERT_EQ(po.rekordy.size(), 2);
    EXPECT_EQ(po.ogon, "\x1a");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Kontrahent(po.rekordy[i]), Kontrahent(odwrotnie[i])) << i;
    EXPECT_TRUE(zapisane.startsWith(ZlozSurowo(odwrotnie[0]) + "\r\n")) << zapisane.toStdString();
    EXPECT_TRUE(zapisane.endsWith(ZlozSurowo(odwrotnie[1]) + "\x1a"));
}

TEST(PlikKontrahentow, CellShowsTabsAndLineBreaksAsBlanks) {
    EXPECT_EQ(TekstKomorki(QStringLiteral("a\tb\r\nc")), "a b  c");
    EXPECT_EQ(KolumnyKontrahentow.size(), 27u);
    EXPECT_EQ(NazwaPola(KolumnyKontrahentow[KolumnaNazwy].pole), "Nazwa kontrahenta   ");
    EXPECT_EQ(NazwaPola(KolumnyKontrahentow[KolumnaKonta].pole), "NrRachunku1K");
    EXPECT_EQ(NazwaPola(KolumnyKontrahentow[KolumnaSkrotu].pole), QString::fromUtf8("skrótK"));
}
} // namespace
