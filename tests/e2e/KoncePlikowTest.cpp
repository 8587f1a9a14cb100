// Every kind of record file against every ending a file meets in the field: what its reader gives and what
// an append leaves, read back with the program's own reader. A reader or writer that judged a file's end on
// its own would shift records after a stray line, read a final Ctrl-Z as damage, or glue a new record onto
// a cut one.
#include "contractors/KartaKontrahenta.h"
#include "contractors/KontrahentWPrzelewie.h"
#include "contractors/KonwersjaKontrahentow.h"
#include "contractors/PlikKontrahentow.h"
#include "contractors/RejestrKontrahentow.h"
#include "contractors/RejestryPrzesuniete.h"
#include "history/ArchiwumRoku.h"
#include "history/ListaHistorii.h"
#include "history/UsuwanieRekordu.h"
#include "history/ZestawienieHistorii.h"
#include "invoices/PrzeniesienieDoECorponet.h"
#include "kolmar/PlikFakturyZakupu.h"
#include "kolmar/PlikKontrahentowKolmar.h"
#include "shared/BladPliku.h"
#include "shared/LiniePliku.h"
#include "shared/BlokadaOperacji.h"
#include "shared/PlikDanych.h"
#include "shared/PlikInstalki.h"
#include "shared/PlikMojejFirmy.h"
#include "shared/modZmiene.h"
#include "support/DaneTestowe.h"
#include "support/DrukarkaTestowa.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "transfers/DrukBlankietu.h"
#include "transfers/EksportPaczki.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikHistorii.h"
#include "transfers/PlikPaczki.h"
#include "transfers/PrzelewyTestowe.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include "transfers/ZapisyPaczek.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <map>
#include <string>
#include <vector>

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

// A register shifted by a stray or missing line inside a record: sorting, removing duplicates and deleting
// rewrote it with a success message, making the shift permanent, where the records came out whole. Every
// writer of the register refuses it at every ending, by the check the list reads it by, naming the file and
// the line where the first shifted record starts, and writes nothing.
TEST_F(KoncePlikowTest, ShiftedRegisterIsRefusedByEveryWriterNamingTheFirstShiftedLine) {
    const auto pierwszy = [](const QString& p) { return Kontrahent(CzytajKontrahentow(p).rekordy.value(0)); };
    const struct {
        const char* nazwa;
        std::function<void(const QString&)> zapisz;
    } zapisy[] = {
        {"sortowanie", [](const QString& p) { SortujKontrahentow(p); }},
        {"usunięcie podwójnych", [](const QString& p) { UsunPodwojneWpisy(p); }},
        {"usunięcie", [](const QString& p) { UsunKontrahenta(p, 1, "Adam"); }},
        {"karta: edycja",
         [&](const QString& p) {
             const Kontrahent k = pierwszy(p);
             ZapiszZmianyKontrahenta(p, k, WartosciDoZapisu(k, false));
         }},
        {"karta: nowy", [](const QString& p) { DopiszNowegoKontrahenta(p, WartosciDoZapisu({}, true)); }},
        {"przelew: zapis kontrahenta",
         [&](const QString& p) {
             ZmienKontrahenta(p, pierwszy(p), [](Rekord& r) {
                 ZmienZPrzelewu(r, {{PolePrzelewu::Tytulem1, "FV 1"}, {PolePrzelewu::KwotaK, "10"}});
             });
         }},
        {"scalenie z Kolmarem",
         [](const QString& p) {
             const QList<Rekord> kolmar =
                 CzytajKontrahentowKolmar(Fixture("kolmar/kontrah_kolmar.dta")).rekordy;
             DopiszKontrahentow(
                 p, [&](int obecnych) { return KontrahenciKolmarDoDopisania(kolmar, obecnych + 1).rekordy; });
         }},
    };
    for (const RejestrPrzesuniety& r : RejestryPrzesuniete()) {
        for (const Koniec& k : Konce) {
            const QByteArray bajty = k.zrob(r.dane);
            for (const auto& z : zapisy) {
                SCOPED_TRACE(std::string(r.opis) + " / " + k.nazwa + " / " + z.nazwa);
                ZapiszPlik(plik(), bajty);
                std::optional<BladPliku> odmowa;
                try {
                    z.zapisz(plik());
                } catch (const BladPliku& b) {
                    odmowa = b;
                }
                ASSERT_TRUE(odmowa);
                EXPECT_EQ(odmowa->numer(), NrBledu::NiezgodnyTyp);
                EXPECT_EQ(odmowa->linia(), r.linia);
                EXPECT_EQ(odmowa->opis(), OpisDoPoprawy({plik(), r.linia, NrBledu::NiezgodnyTyp}));
                EXPECT_EQ(BajtyPliku(plik()), bajty);
            }
            // The merge's own look at the register finds it in neither layout.
            EXPECT_EQ(RozpoznajUklad(bajty), UkladRejestru::Nieznany);
        }
    }
}

// A quote inside a quoted text ("Kowalski "Kowal" Jan") cannot be told from the end of the item: the record
// is damage, read as far as it is whole, and an append is refused so that nothing lands behind it; the
// refusal names the file and the damaged line, so that the user knows what to mend.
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
            std::optional<BladPliku> odmowa;
            try {
                r.dopisz(plik());
            } catch (const BladPliku& b) {
                odmowa = b;
            }
            ASSERT_TRUE(odmowa);
            EXPECT_EQ(odmowa->numer(), NrBledu::KoniecPliku);
            EXPECT_TRUE(odmowa->opis().startsWith(
                OpisUszkodzonejLinii({plik(), LiniaWPliku(bajty, gdzie), NrBledu::KoniecPliku})))
                << odmowa->opis().toStdString();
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

namespace {
// The boxes an operation shows, each answered with OK or Yes.
class OknaZapisane : public OknaDialogowe {
  public:
    OknaZapisane() : poprzednie_(UstawOknaDialogowe(this)) {}
    ~OknaZapisane() override { UstawOknaDialogowe(poprzednie_); }
    OknaZapisane(const OknaZapisane&) = delete;
    OknaZapisane& operator=(const OknaZapisane&) = delete;
    Odpowiedz pokaz(const Komunikat& k) override {
        tresci << k.tresc;
        return k.przyciski == Przyciski::TakNie ? Odpowiedz::Tak : Odpowiedz::OK;
    }
    std::optional<QString> zapytaj(const Zapytanie& z) override { return z.domyslne; }
    QStringList tresci;

  private:
    OknaDialogowe* poprzednie_;
};

using Drzewo = std::map<QString, QByteArray>;
Drzewo drzewo(const QString& folder) {
    Drzewo d;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        if (it.fileName() != NazwaPlikuBlokady) d[sciezka] = BajtyPliku(sciezka);
    }
    return d;
}

void skopiuj(const QString& fixture, const QString& cel) {
    QDir().mkpath(QFileInfo(cel).path());
    ZapiszPlik(cel, BajtyPliku(Fixture(fixture)));
}

// A data folder `dane` of company FIRMA, whose history file is FIRMA.dat, and a Kolmar folder `kolmar`.
struct Foldery {
    QString dane, kolmar;
    QString historia() const { return QDir(dane).filePath("FIRMA.dat"); }
};

// Each append to the history prepares its folders (the history holding its damage), then runs, giving the
// messages it showed.
using Przebieg = std::function<QStringList()>;

// Package 03 of July 2024, with no invoice to mark, exported.
Przebieg eksport(const Foldery& f, const HistoriaUszkodzona&) {
    const QString paczka = *SciezkaPlikuPaczki(f.dane, 2024, 7, 3);
    QDir().mkpath(QFileInfo(paczka).path());
    ZapiszPlik(paczka,
               BajtyPliku(Fixture("transfers/eksport_paczka.dta")).replace("\"Fz240700012.dat\"", ""));
    auto widok = std::make_shared<WidokPaczki>(CzytajWidokPaczki(paczka, {2024, 7, 3}, false));
    return [f, widok] {
        DaneEksportu d;
        d.folderDanych = f.dane;
        d.skrotFirmy = "FIRMA";
        d.nadawca = {"98 7654 3210 9876 5432 1098 7654", "FIRMA|Sp. j.|00-950 Warszawa Polna 1"};
        d.dzis = QDate(2024, 7, 15);
        d.nrPaczki = 3;
        d.paczka = &*widok->paczka;
        for (const QStringList& wiersz : widok->wiersze)
            d.przelewy.append(TekstyZWierszaSiatki(wiersz));
        OknaZapisane okna;
        EXPECT_FALSE(EksportPaczki().eksportuj(d).wyslana);
        return okna.tresci;
    };
}

// Invoice 1 of Kolmar's July paid in full, moved straight to the bank.
Przebieg przeniesienie(const Foldery& f, const HistoriaUszkodzona&) {
    const QDate dzis(2024, 7, 16);
    skopiuj("invoices/Fz240700001.dat", QDir(f.kolmar).filePath("FIRMA/Faktury/Fz240700001.dat"));
    skopiuj("invoices/NumZ24.dat", QDir(f.kolmar).filePath("FIRMA/Parametry/NumZ24.dat"));
    const std::optional<KolmarFirmy> firma = KolmarFirmy::Utworz(f.kolmar, "FIRMA");
    WyborPlatnosci wybor;
    wybor.ustawListe(CzytajListeFaktur(*firma, {RodzajListy::Otwarcie, 2024, 7, dzis, {}}));
    wybor.przyjmij(0, QStringLiteral("203,75"), wybor.przygotuj(0, firma, f.dane, dzis), dzis);
    EXPECT_EQ(wybor.przelewy().size(), 1);
    const DanePrzeniesieniaDoECorponet d{f.dane, "FIRMA", {"11112222333344445555666677", "FIRMA"},
                                         firma,  dzis,    wybor.przelewy()};
    return [d] {
        const WynikPrzeniesieniaDoECorponet w = PrzeniesDoECorponet(d);
        EXPECT_FALSE(w.wyslano);
        QStringList tresci;
        for (const Komunikat& k : w.komunikaty)
            tresci << k.tresc;
        return tresci;
    };
}

// A transfer slip printed for the current company FIRMA.
Przebieg blankiet(const Foldery& f, const HistoriaUszkodzona&) {
    ZapiszPlik(QDir(f.dane).filePath(NazwaPlikuMojejFirmy),
               PlikFirmTestowy({RekordFirmyTestowy(NumerFirmy(1), "FIRMA")}));
    return [f] {
        ZerujStan();
        StanWspolny& z = Zm();
        z.SciezkaDanych = f.dane;
        z.SkrotFirmy = "FIRMA";
        z.NrFirmy = NumerFirmy(1);
        DanePrzelewuDoDruku d;
        d.skrot = "ZUR";
        d.konto = "12345678901234567890123456";
        d.kwota = d.brutto = "100";
        DrukarkaTestowa drukarka;
        OknaZapisane okna;
        EXPECT_FALSE(DrukujBlankiet(d, RodzajPrzelewu::Przelew));
        EXPECT_TRUE(drukarka.dokumenty().isEmpty());
        ZerujStan();
        return okna.tresci;
    };
}

// What a reader of the history gives: its error and the line it stopped at.
struct Zatrzymanie {
    int blad = 0;
    int linia = 0;
};
Zatrzymanie lista(const Foldery& f) {
    const ListaHistorii l = CzytajListeHistorii(f.historia(), PlikListy::Biezacy);
    return {l.blad, l.liniaBledu};
}
Zatrzymanie zestawienie(const Foldery& f) {
    const ZestawienieHistorii z = PrzygotujZestawienie(
        f.historia(), *FiltrHistorii::Utworz("Wszystkie", "", ""), {"Wszystkie", "", ""}, QDate(2024, 7, 15));
    EXPECT_TRUE(z.linie.isEmpty());
    return {z.blad, z.liniaBledu};
}
Zatrzymanie archiwum(const Foldery& f) {
    const WynikArchiwizacji w = ArchiwizujRok(f.historia(), QDir(f.dane).filePath("FIRMA2020.arh"), "2020");
    return {w.blad, w.liniaBledu};
}
Zatrzymanie usuniecie(const Foldery& f) {
    const ListaHistorii l = CzytajListeHistorii(f.historia(), PlikListy::Biezacy);
    const WynikUsuniecia w = UsunRekordHistorii(f.historia(), 1, l.surowe(0));
    return {w.blad, w.liniaBledu};
}
// A filter that lets only "ZURAW" through hides no damage in the records it leaves out.
Zatrzymanie wybrane(const Foldery& f) {
    const FiltrHistorii filtr = *FiltrHistorii::Utworz("ZURAW", "", "");
    const ListaHistorii l = CzytajListeHistorii(f.historia(), PlikListy::Biezacy, &filtr);
    return {l.blad, l.liniaBledu};
}

// Every append to the damaged history refuses it in a message naming the file and the damaged line (one
// line number) and what to mend, and writes nothing; every reader stops at that line and gives it for the
// window to name.
void SprawdzHistorieUszkodzone(const QList<HistoriaUszkodzona>& historie) {
    const struct {
        const char* nazwa;
        std::function<Przebieg(const Foldery&, const HistoriaUszkodzona&)> przygotuj;
    } dopisania[] = {
        {"eksport", eksport},
        {"przeniesienie płatności", przeniesienie},
        {"blankiet", blankiet},
    };
    const struct {
        const char* nazwa;
        std::function<Zatrzymanie(const Foldery&)> czytaj;
    } odczyty[] = {{"lista", lista},
                   {"wybrane", wybrane},
                   {"zestawienie", zestawienie},
                   {"archiwum", archiwum},
                   {"usunięcie", usuniecie}};
    for (const HistoriaUszkodzona& h : historie) {
        for (const auto& d : dopisania) {
            SCOPED_TRACE(std::string(h.opis) + " / " + d.nazwa);
            QTemporaryDir katalog;
            const Foldery f{katalog.filePath("dane"), katalog.filePath("kolmar")};
            QDir().mkpath(f.dane);
            ZapiszPlik(f.historia(), h.dane);
            const Przebieg przebieg = d.przygotuj(f, h);
            const Drzewo przed = drzewo(katalog.path());
            const QStringList tresci = przebieg();
            ASSERT_FALSE(tresci.isEmpty());
            const QString odmowa =
                *OdmowaUszkodzonejHistorii(BladOdczytu(NrBledu::NiezgodnyTyp, h.linia, f.historia()));
            EXPECT_TRUE(tresci.last().contains(odmowa)) << tresci.join("\n----\n").toStdString();
            EXPECT_EQ(tresci.last().count(" w linii "), 1);
            EXPECT_EQ(drzewo(katalog.path()), przed);
        }
        for (const auto& o : odczyty) {
            SCOPED_TRACE(std::string(h.opis) + " / " + o.nazwa);
            QTemporaryDir katalog;
            const Foldery f{katalog.filePath("dane"), katalog.filePath("kolmar")};
            QDir().mkpath(f.dane);
            ZapiszPlik(f.historia(), h.dane);
            const Drzewo przed = drzewo(f.dane);
            const Zatrzymanie z = o.czytaj(f);
            EXPECT_EQ(z.blad, NrBledu::NiezgodnyTyp);
            EXPECT_EQ(z.linia, h.linia);
            EXPECT_EQ(drzewo(f.dane), przed);
        }
    }
}
} // namespace

// Damage high in the history, far above the last bytes an append once read.
TEST_F(KoncePlikowTest, DamageHighInTheHistoryRefusesEveryAppendAndStopsEveryReader) {
    for (const HistoriaUszkodzona& h : HistorieUszkodzoneWysoko()) {
        qsizetype linia = 0; // where the damaged line starts
        for (int n = 1; n < h.linia; ++n)
            linia = h.dane.indexOf('\n', linia) + 1;
        ASSERT_GT(h.dane.size() - linia, 8 * 1024) << h.opis;
    }
    SprawdzHistorieUszkodzone(HistorieUszkodzoneWysoko());
}

// A record whose amount paid the list cannot count stopped the list, while the appends judged the history
// by its items alone and wrote behind it, so what they wrote was never listed: wherever it stands, at the
// top, in the middle or at the end, and whatever ending the file has, every append refuses it as damage and
// every reader stops there.
TEST_F(KoncePlikowTest, AnAmountTheListCannotCountRefusesEveryAppendAndStopsEveryReader) {
    const QList<HistoriaUszkodzona> historie = HistorieZNieczytelnaKwota();
    std::vector<std::string> nazwy;
    nazwy.reserve(historie.size() * Konce.size());
    QList<HistoriaUszkodzona> przypadki;
    for (const HistoriaUszkodzona& h : historie) {
        for (const Koniec& k : Konce) {
            if (!k.caly) continue;
            nazwy.push_back(std::string(h.opis) + ", " + k.nazwa);
            przypadki.append({nazwy.back().c_str(), k.zrob(h.dane), h.linia, k.zrob(h.cala)});
        }
    }
    SprawdzHistorieUszkodzone(przypadki);
}
