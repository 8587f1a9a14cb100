// Every kind of record file against every ending a file meets in the field: what its reader gives and what
// an append leaves, read back with the program's own reader. A reader or writer that judged a file's end on
// its own would shift records after a stray line, read a final Ctrl-Z as damage, or glue a new record onto
// a cut one.
#include "contractors/PlikKontrahentow.h"
#include "kolmar/PlikFakturyZakupu.h"
#include "kolmar/PlikKontrahentowKolmar.h"
#include "shared/BladPliku.h"
#include "shared/PlikInstalki.h"
#include "shared/PlikMojejFirmy.h"
#include "support/DaneTestowe.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikHistorii.h"
#include "transfers/PlikPaczki.h"
#include "transfers/PrzelewyTestowe.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
// What a reader gives, in one form for every kind: its error, how many whole records, the texts of the last.
struct Odczyt {
    int blad = 0;
    qsizetype rekordow = 0;
    QStringList ostatni;
};

QStringList Teksty(const Rekord& r) {
    QStringList t;
    for (const Element& e : r)
        t.append(e.tekst());
    return t;
}

Odczyt ZRekordow(const OdczytRekordow& o) {
    return {o.blad, o.rekordy.size(), o.rekordy.isEmpty() ? QStringList() : Teksty(o.rekordy.last())};
}

struct Rodzaj {
    const char* nazwa;
    QByteArray czysty; // a whole file, ending in CR LF
    QByteArray cytat;  // a quoted text of its last record
    std::function<Odczyt(const QString&)> czytaj;
    std::function<QStringList(const QString&)> dopisz; // appends one record; returns its texts as written
    bool ucinany = true; // a record cut short is damage (the settings take fewer items as an older layout)
};

Rekord RekordKontrahenta(const QString& skrot) {
    Kontrahent k;
    k[PoleK::NrKol] = "0";
    k[PoleK::Nazwa] = "Nowy " + skrot;
    k[PoleK::Skrot] = skrot;
    k[PoleK::Konto] = "11112222333344445555666677";
    return NowyRekordKontrahenta(k);
}

QByteArray TabelaNumeracji() {
    QTemporaryDir dir;
    const QString p = QDir(dir.path()).filePath("NumP20.dat");
    ZapiszNumeracje(p, NowaNumeracja(TypNumeracji::Ciagla));
    return BajtyPliku(p);
}

QList<Rodzaj> Rodzaje() {
    const RekordPaczki pierwszy = RekordHistorii(PrzelewFakturowy(), 1);
    const RekordPaczki drugi = RekordHistorii(PrzelewZus(), 2);
    const auto dopiszPaczke = [](const QString& p) {
        const RekordPaczki r = RekordHistorii(PrzelewZus(), 9);
        DopiszDoPaczki(p, r);
        return Teksty(r);
    };
    const auto czytajHistorie = [](const QString& p) {
        const PlikHistorii h = CzytajHistorie(p);
        return Odczyt{h.blad, h.wpisy.size(),
                      h.wpisy.isEmpty() ? QStringList() : Teksty(h.wpisy.last().elementy)};
    };
    return {
        {"paczka", ZlozPaczke({pierwszy, drugi}), "\"ZUS\"",
         [](const QString& p) { return ZRekordow(CzytajPaczke(p)); }, dopiszPaczke},
        {"kontrahenci",
         BajtyPliku(Fixture("contractors/kontrah_baza.dta")),
         {},
         [](const QString& p) { return ZRekordow(CzytajKontrahentow(p)); },
         [](const QString& p) {
             const QList<Rekord> r =
                 DopiszKontrahentow(p, [](int) { return QList<Rekord>{RekordKontrahenta("NOWY")}; });
             return r.isEmpty() ? QStringList() : Teksty(r.last());
         }},
        {"kontrahenci Kolmaru",
         BajtyPliku(Fixture("kolmar/kontrah_kolmar.dta")),
         "\"Sienna\"",
         [](const QString& p) { return ZRekordow(CzytajKontrahentowKolmar(p)); },
         {}},
        {"moja firma",
         BajtyPliku(Fixture("app/mojafirma_dwie.txt")),
         "\"/eco2\"",
         [](const QString& p) {
             const OdczytFirm f = CzytajFirmy(p);
             QStringList ostatni;
             if (!f.firmy.isEmpty())
                 for (const QString& t : f.firmy.last())
                     ostatni.append(t);
             return Odczyt{f.blad, f.firmy.size(), ostatni};
         },
         {}},
        {"numeracja",
         TabelaNumeracji(),
         {},
         [](const QString& p) {
             const OdczytNumeracji n = CzytajNumeracje(p);
             return Odczyt{n.blad, n.linie.size(),
                           n.linie.isEmpty() ? QStringList() : TekstyLinii(n.linie.last())};
         },
         {}},
        {"historia", BajtyPliku(Fixture("history/historia_mieszana.dat")), "\"Zamknieta\"", czytajHistorie,
         [](const QString& p) {
             const RekordPaczki r = RekordHistorii(PrzelewZus(), 7);
             DopiszRekordyHistorii(p, {r});
             return Teksty(r);
         }},
        {"historia z wydrukiem na końcu",
         BajtyPliku(Fixture("history/historia_mieszana.dat")) +
             ZlozRekord(ElementyWpisuWydruku({QDate(2020, 8, 2), "cd", "1", "2,00", "Druk"}),
                        Uklad::ElementWLinii),
         "\"Druk", czytajHistorie,
         [](const QString& p) {
             const WpisWydruku w{QDate(2020, 9, 1), "ab", "12 3456", "5,00", "Wpłata"};
             DopiszWpisWydruku(p, w);
             return Teksty(ElementyWpisuWydruku(w));
         }},
        {"ustawienia",
         InstalkaTestowa("haslo", "/dane"),
         "\"F-ra nr.\"",
         [](const QString& p) {
             const OdczytInstalki o = CzytajInstalke(p);
             const RekordInstalki& r = o.rekord;
             return Odczyt{o.stan == StanInstalki::Uszkodzony ? NrBledu::KoniecPliku : o.blad,
                           o.elementow,
                           {r.Haslo, r.SciezkaDanych, r.RodzajDrukarki, r.DrukGruby, r.TrybDruku,
                            r.UstawienieDruku, r.TekstSeryjny}};
         },
         {},
         false},
        {"faktura Kolmaru",
         BajtyPliku(Fixture("kolmar/Fz240700012.dat")),
         {},
         [](const QString& p) {
             const PlikFakturyZakupu f = CzytajFaktureZakupu(p);
             return Odczyt{f.blad                   ? f.blad
                           : f.uszkodzone.isEmpty() ? 0
                                                    : f.uszkodzone.first().numer,
                           f.pozycje.size(),
                           f.pozycje.isEmpty() ? QStringList() : Teksty(f.pozycje.last().elementy)};
         },
         {}},
    };
}

// The endings, each made from the whole file.
QByteArray BezKonca(QByteArray d) {
    d.chop(2);
    return d;
}
struct Koniec {
    const char* nazwa;
    std::function<QByteArray(const QByteArray&)> zrob;
    bool caly; // the records stay whole
};
const QList<Koniec> Konce = {
    {"czysty", [](const QByteArray& d) { return d; }, true},
    {"jeden pusty wiersz", [](const QByteArray& d) { return d + "\r\n"; }, true},
    {"dwa puste wiersze", [](const QByteArray& d) { return d + "\r\n\r\n"; }, true},
    {"Ctrl-Z w osobnym wierszu", [](const QByteArray& d) { return d + "\x1a\r\n"; }, true},
    {"Ctrl-Z na końcu wiersza", [](const QByteArray& d) { return BezKonca(d) + "\x1a"; }, true},
    {"bez końca wiersza", [](const QByteArray& d) { return BezKonca(d); }, true},
    // The last line loses its last item (a record of one item a line loses its last line).
    {"ucięty rekord",
     [](const QByteArray& d) {
         const QByteArray b = BezKonca(d);
         const qsizetype linia = b.lastIndexOf('\n') + 1;
         const qsizetype przecinek = b.lastIndexOf(',');
         return przecinek > linia ? b.left(przecinek) + "\r\n" : b.left(linia);
     },
     false},
};
} // namespace

class KoncePlikowTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString plik() const { return QDir(dir.path()).filePath("plik.dat"); }
};

TEST_F(KoncePlikowTest, EveryKindReadsAndAppendsAlikeAtEveryEnding) {
    for (const Rodzaj& r : Rodzaje()) {
        ZapiszPlik(plik(), r.czysty);
        const Odczyt wzor = r.czytaj(plik());
        ASSERT_EQ(wzor.blad, 0) << r.nazwa;
        ASSERT_GT(wzor.rekordow, 1) << r.nazwa;
        for (const Koniec& k : Konce) {
            if (!k.caly && !r.ucinany) continue;
            SCOPED_TRACE(std::string(r.nazwa) + " / " + k.nazwa);
            const QByteArray bajty = k.zrob(r.czysty);
            ZapiszPlik(plik(), bajty);
            const Odczyt o = r.czytaj(plik());
            if (k.caly) {
                EXPECT_EQ(o.blad, 0);
                EXPECT_EQ(o.rekordow, wzor.rekordow);
                EXPECT_EQ(o.ostatni, wzor.ostatni);
            } else {
                EXPECT_EQ(o.blad, NrBledu::KoniecPliku);
                EXPECT_EQ(o.rekordow, wzor.rekordow - 1);
            }
            if (!r.dopisz) continue;
            if (k.caly) {
                const QStringList dopisany = r.dopisz(plik());
                const Odczyt po = r.czytaj(plik());
                EXPECT_EQ(po.blad, 0);
                EXPECT_EQ(po.rekordow, wzor.rekordow + 1);
                EXPECT_EQ(po.ostatni, dopisany);
            } else {
                EXPECT_EQ(NumerBleduPliku([&] { r.dopisz(plik()); }), NrBledu::KoniecPliku);
                EXPECT_EQ(BajtyPliku(plik()), bajty);
            }
        }
    }
}

// A quote inside a quoted text ("Kowalski "Kowal" Jan") cannot be told from the end of the item: the record
// is damage, read as far as it is whole, and an append is refused so that nothing lands behind it.
TEST_F(KoncePlikowTest, QuoteInsideAQuotedTextIsDamageWithItsLineAndRefusesAppends) {
    for (const Rodzaj& r : Rodzaje()) {
        if (r.cytat.isEmpty()) continue;
        SCOPED_TRACE(r.nazwa);
        ZapiszPlik(plik(), r.czysty);
        const Odczyt wzor = r.czytaj(plik());
        QByteArray bajty = r.czysty;
        const qsizetype gdzie = bajty.lastIndexOf(r.cytat);
        ASSERT_GE(gdzie, 0);
        bajty.insert(gdzie + r.cytat.size() - 1, " \"Kowal\" Jan");
        ZapiszPlik(plik(), bajty);
        const Odczyt o = r.czytaj(plik());
        EXPECT_EQ(o.blad, NrBledu::KoniecPliku);
        EXPECT_EQ(o.rekordow, wzor.rekordow - 1);
        if (r.dopisz) {
            EXPECT_EQ(NumerBleduPliku([&] { r.dopisz(plik()); }), NrBledu::KoniecPliku);
            EXPECT_EQ(BajtyPliku(plik()), bajty);
        }
    }
}

TEST_F(KoncePlikowTest, DamagedTextNamesItsLine) {
    ZapiszPlik(plik(), "\"a\",\"b\"\r\n\"c\",\"d \"e\" f\"\r\n\"g\",\"h\"\r\n");
    const OdczytRekordow o = CzytajRekordy(plik(), 2);
    EXPECT_EQ(o.blad, NrBledu::KoniecPliku);
    EXPECT_EQ(o.liniaBledu, 2);
    ASSERT_EQ(o.rekordy.size(), 1);
    // Written back raw, the damaged rest comes back byte for byte.
    EXPECT_EQ(ZlozSurowo(o), BajtyPliku(plik()));
    // Blanks between a closing quote and its separator are no damage: Kolmar writes them.
    ZapiszPlik(plik(), "\"a\" ,\"b\"  \r\n");
    EXPECT_EQ(CzytajRekordy(plik(), 2).blad, 0);
}

// The marker rewrite keeps every byte outside the marker, a Ctrl-Z right after the header's last item too.
TEST_F(KoncePlikowTest, MarkerRewriteKeepsAFinalCtrlZ) {
    const QByteArray faktura = BajtyPliku(Fixture("kolmar/Fz240700012.dat"));
    const QByteArray naglowek = faktura.left(faktura.indexOf("\r\n"));
    for (const QByteArray& ogon : {QByteArray("\x1a"), QByteArray("\x1a\r\n"), QByteArray("\r\n\x1a"),
                                   QByteArray("\x1a\r\n") + faktura.mid(naglowek.size() + 2)}) {
        ZapiszPlik(plik(), naglowek + ogon);
        ZapiszZnacznikPlatnosci(plik(), "Z");
        const QByteArray po = BajtyPliku(plik());
        EXPECT_TRUE(po.endsWith(ogon)) << po.toStdString();
        EXPECT_TRUE(po.startsWith("\"Z\",")) << po.toStdString();
    }
}
