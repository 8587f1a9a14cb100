#include "invoices/ListaFaktur.h"
#include "KolmarTestowy.h"
#include "shared/BladPliku.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
const QDate Dzis(2024, 7, 16);

class ListaFakturTest : public ::testing::Test {
  protected:
    KolmarTestowy kolmar;
    KolmarFirmy firma = *KolmarFirmy::Utworz(kolmar.dane(), "FIRMA");

    ListaFaktur lista(RodzajListy rodzaj, int miesiac = 7, QDate roboczy = {}) {
        return CzytajListeFaktur(firma, {rodzaj, 2024, miesiac, Dzis, roboczy});
    }
    static QStringList kolumna(const ListaFaktur& l, int k) {
        QStringList wynik;
        for (const WierszFaktury& w : l.wiersze)
            wynik << w.komorki[k];
        return wynik;
    }
    static QStringList sumy(const ListaFaktur& l) {
        QStringList wynik;
        for (auto pole : {SumyListyFaktur::Netto, SumyListyFaktur::Vat, SumyListyFaktur::Brutto,
                          SumyListyFaktur::Splacono, SumyListyFaktur::DoSplaty})
            wynik << l.sumy.tekst(pole);
        return wynik;
    }
};

TEST_F(ListaFakturTest, OpeningListsTheMonthsInvoicesFromKolmarsBytes) {
    const ListaFaktur l = lista(RodzajListy::Otwarcie);
    ASSERT_EQ(l.wiersze.size(), 6);
    EXPECT_FALSE(l.przerwanie);
    // Each row's cells joined by "|".
    const QStringList wiersze = {
        "1|Hurtownia Żuraw|Spółka z o.o.|175|28,75|203,75|FV "
        "7/2024|2024-07-03|2024-07-17|0|203,75||DoPrzelewu|"
        "Długa|5|Łódź|90-001|ZURAW|12345678901234567890123456|Fz240700001.dat|||12345678901234567890123456|"
        "1234563218",
        "2|Sklep Ąbc||100,05|23,01|123,06|P/2/07|2024-07-02|2024-07-02|123,06|0|02-07-2024|Gotówka|Polna|1|"
        "Warszawa|00-950|ABC|11112222333344445555666677|Fz240700002.dat|||11112222333344445555666677|"
        "5260250274",
        "3|Brak faktury o tym numerze||0|0|0||||||||||||||Fz240700003.dat||||",
        "4|Betoniarnia|Nowak|1000|230|1230|B/44|2024-07-01|2024-07-10|1230|0|01-07-2024|Spłacona|Rynek|5/2|"
        "Kraków|30-001|BETON|22223333444455556666777788|Fz240700004.dat|03||22223333444455556666777788|"
        "7740001454",
        "5|Kowalski i "
        "Syn||100371,37|23085,42|123456,78|K/5|2024-07-05|2024-07-15|0|123456,78||DoPrzelewu|Morska|"
        "12|Gdańsk|00-001|KOWAL|33334444555566667777888899|Fz240700005.dat|||33334444555566667777888899|"
        "1111111111",
        "6|Nowy Dostawca||80|0|80|N/6|2024-07-06||0|80||DoPrzelewu|Krótka|3|Opole|11-111|NOWY|"
        "44445555666677778888999900|Fz240700006.dat|||44445555666677778888999900|2222222222",
    };
    for (int i = 0; i < 6; ++i) {
        const WierszFaktury& w = l.wiersze[i];
        EXPECT_EQ(QStringList(w.komorki.begin(), w.komorki.end()).join('|'), wiersze[i]);
    }
    EXPECT_EQ(l.wiersze[2].komorki[FakturaNrKolFakt], "Fz240700003.dat");
    EXPECT_TRUE(l.wiersze[2].brak);
    EXPECT_EQ(l.wiersze[4].kolory, (QList<KolorKomorek>{{5, 5, KoloryFaktur::Czerwony}}));
    // The package paid 500 of invoice 4: the totals count that, not the row's 1230.
    EXPECT_EQ(sumy(l), (QStringList{"101726,42", "23367,18", "125093,59", "623,06", "124470,53"}));
}

TEST_F(ListaFakturTest, KolmarsFoldersAndFilesAreFoundWhateverTheirLetterCase) {
    QDir(kolmar.dane()).rename("FIRMA/Faktury", "FIRMA/FAKTURY");
    QDir(kolmar.dane()).rename("FIRMA/Parametry", "FIRMA/parametry");
    QDir(kolmar.dane()).rename("FIRMA/FAKTURY/Fz240700001.dat", "FIRMA/FAKTURY/FZ240700001.DAT");
    const ListaFaktur l = lista(RodzajListy::Otwarcie);
    EXPECT_FALSE(l.przerwanie);
    EXPECT_EQ(kolumna(l, FakturaNazwa1).first(), "Hurtownia Żuraw");
    EXPECT_EQ(l.sumy.tekst(SumyListyFaktur::Brutto), "125093,59");
    EXPECT_EQ(QDir(kolmar.sciezka("FIRMA")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"FAKTURY", "parametry"}));
}

TEST_F(ListaFakturTest, AMissingNumberingTableIsMadeAndNothingIsListed) {
    QFile::remove(kolmar.numeracja());
    const ListaFaktur l = lista(RodzajListy::Otwarcie);
    EXPECT_TRUE(l.wiersze.isEmpty());
    EXPECT_FALSE(l.przerwanie);
    EXPECT_EQ(sumy(l), (QStringList{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(BajtyPliku(kolmar.numeracja()), BajtyPliku(Fixture("invoices/NumZ_nowa.dat")));
}

TEST_F(ListaFakturTest, EachListingReadsItsMonthsAndKeepsItsInvoices) {
    const QString B = "Brak";
    const struct {
        const char* opis;
        RodzajListy rodzaj;
        int miesiac;
        QDate roboczy;
        QStringList pliki; // "Brak" for the row of a missing file
        QString brutto, vat;
    } przypadki[] = {
        {"month 7", RodzajListy::Miesiac, 7, {}, {"01", "02", B, "04", "05", "06"}, "125093,59", "23367,18"},
        {"month 13", RodzajListy::Miesiac, 13, {}, {}, "", "0"},
        // Empty months no longer end the scan: June after April and May.
        {"from March",
         RodzajListy::OdMiesiaca,
         3,
         {},
         {B, B, "E/1", "01", "02", B, "04", "05", "06"},
         "125093,59",
         "23367,18"},
        {"from month 13", RodzajListy::OdMiesiaca, 13, {}, {}, "", "0"},
        {"unpaid from June",
         RodzajListy::Niesplacone,
         6,
         {},
         {"E/1", "01", B, "04", "05", "06"},
         "124970,53",
         "23344,17"},
        {"due on 15 July",
         RodzajListy::NaDzien,
         0,
         QDate(2024, 7, 15),
         {B, B, B, "05"},
         "123456,78",
         "23085,42"},
        {"due on a day of nothing", RodzajListy::NaDzien, 0, QDate(2024, 7, 20), {B, B, B}, "0", "0"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const ListaFaktur l = lista(p.rodzaj, p.miesiac, p.roboczy);
        QStringList pliki;
        for (const WierszFaktury& w : l.wiersze)
            pliki << (w.brak ? B : w.komorki[FakturaTytulem].startsWith("E/") ? "E/1" : w.plik.mid(9, 2));
        EXPECT_EQ(pliki, p.pliki);
        EXPECT_EQ(l.sumy.tekst(SumyListyFaktur::Brutto), p.brutto);
        EXPECT_EQ(l.sumy.tekst(SumyListyFaktur::Vat),
                  p.pliki.isEmpty() ? "0" : l.sumy.tekst(SumyListyFaktur::Vat));
    }
}

TEST_F(ListaFakturTest, UnpaidListShowsTheRestOfAPartPaymentAndNumbersItsRows) {
    const ListaFaktur l = lista(RodzajListy::Niesplacone, 7);
    ASSERT_EQ(l.wiersze.size(), 5);
    const WierszFaktury& czesciowa = l.wiersze[2]; // invoice 4: 500 of 1230 paid
    EXPECT_EQ(czesciowa.komorki[FakturaOznPrz], "DoPrzelewu");
    EXPECT_EQ(czesciowa.komorki[FakturaSplacono], "500");
    EXPECT_EQ(czesciowa.komorki[FakturaDoSplaty], "730");
    EXPECT_EQ(czesciowa.komorki[FakturaNrPrzelewu], "3");
    EXPECT_EQ(l.sumy.tekst(SumyListyFaktur::Splacono), "500");
}

TEST_F(ListaFakturTest, ADamagedInvoiceEndsTheListingAndNamesItsFile) {
    kolmar.zapisz("FIRMA/Faktury/Fz240700004.dat", FakturaTestowa().tekst() + "\"Towar\",1,1\r\n");
    const ListaFaktur l = lista(RodzajListy::Miesiac);
    EXPECT_EQ(kolumna(l, FakturaNrKol), (QStringList{"1", "2", "3"}));
    ASSERT_TRUE(l.przerwanie);
    EXPECT_EQ(l.przerwanie->plik, kolmar.faktura("Fz240700004.dat"));
    EXPECT_EQ(l.przerwanie->linia, 3);
    EXPECT_EQ(OpisPrzerwaniaListy(l), "Błąd nr 62 w linii 3 pliku " + kolmar.faktura("Fz240700004.dat") +
                                          "\nLista faktur kończy się przed tym plikiem.");
    EXPECT_EQ(l.sumy.tekst(SumyListyFaktur::Brutto), "326,81");
}

TEST_F(ListaFakturTest, AMissingInvoiceFolderEndsTheListingAndNamesIt) {
    QDir(kolmar.sciezka("FIRMA/Faktury")).removeRecursively();
    const ListaFaktur l = lista(RodzajListy::Otwarcie);
    EXPECT_TRUE(l.wiersze.isEmpty());
    EXPECT_EQ(OpisPrzerwaniaListy(l), "Brak folderu " + QDir::toNativeSeparators(kolmar.sciezka("FIRMA/Faktury")) +
                                          " - sprawdź, czy folder jest dostępny i czy nie zmienił nazwy."
                                          "\nLista faktur kończy się przed tym plikiem.");
}

TEST_F(ListaFakturTest, AnInvoiceWhoseHeaderNamesAnotherFileIsLeftOut) {
    // Paying it would mark the file the header names, not this one.
    kolmar.kopiuj("Fz240700001.dat", "FIRMA/Faktury/Fz240700002.dat");
    const ListaFaktur l = lista(RodzajListy::Otwarcie);
    EXPECT_EQ(kolumna(l, FakturaNrKolFakt),
              (QStringList{"Fz240700001.dat", "Fz240700003.dat", "Fz240700004.dat", "Fz240700005.dat",
                           "Fz240700006.dat"}));
    EXPECT_EQ(kolumna(l, FakturaNrKol), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(OpisPominietychFaktur(l), "Pominięto faktury, których nagłówek wskazuje inny plik:\n"
                                        "Fz240700002.dat (w nagłówku: Fz240700001.dat)");
}

TEST_F(ListaFakturTest, ADamagedOrUnreachableNumberingTableListsNothing) {
    ZapiszPlik(kolmar.numeracja(), "1,1,0\r\n2,1,0\r\n");
    ListaFaktur l = lista(RodzajListy::Otwarcie);
    EXPECT_TRUE(l.wiersze.isEmpty());
    ASSERT_TRUE(l.przerwanie);
    EXPECT_EQ(l.przerwanie->numer, NrBledu::KoniecPliku);
    QDir(kolmar.sciezka("FIRMA/Parametry")).removeRecursively();
    l = lista(RodzajListy::Otwarcie);
    ASSERT_TRUE(l.przerwanie);
    EXPECT_EQ(l.przerwanie->numer, NrBledu::BrakSciezki);
    EXPECT_FALSE(QDir(kolmar.sciezka("FIRMA/Parametry")).exists());
}

TEST_F(ListaFakturTest, ContractorFilterKeepsTheNamesHoldingTheWordAndSumsWhatTheyShow) {
    const struct {
        QString slowo;
        QStringList nazwy;
        QStringList sumy;
    } przypadki[] = {
        {"kowal", {"Kowalski i Syn"}, {"100371,37", "23085,42", "123456,78", "0", "123456,78"}},
        // The row shows invoice 4 paid whole: so it counts here, though the listing counted 500.
        {"BETON", {"Betoniarnia"}, {"1000", "230", "1230", "1230", "0"}},
        {"ż", {"Hurtownia Żuraw"}, {"175", "28,75", "203,75", "0", "203,75"}},
        {"xyz", {}, {"", "0", "", "", ""}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.slowo.toStdString());
        ListaFaktur l = lista(RodzajListy::Otwarcie);
        ASSERT_TRUE(ZawezDoKontrahenta(l, p.slowo));
        EXPECT_EQ(kolumna(l, FakturaNazwa1), p.nazwy);
        EXPECT_EQ(sumy(l), p.sumy);
        if (!l.wiersze.isEmpty()) {
            EXPECT_EQ(l.wiersze[0].komorki[FakturaNrKol], "1");
        }
    }
    ListaFaktur l = lista(RodzajListy::Otwarcie);
    EXPECT_FALSE(ZawezDoKontrahenta(l, ""));
    EXPECT_EQ(l.wiersze.size(), 6);
}

TEST_F(ListaFakturTest, SortOptionsOrderByPurchaseAndByDueDate) {
    ListaFaktur l = lista(RodzajListy::Otwarcie);
    SortujListeFaktur(l, FakturaDataZakupu);
    EXPECT_EQ(kolumna(l, FakturaNrKol), (QStringList{"3", "4", "2", "1", "5", "6"}));
    SortujListeFaktur(l, FakturaTermin);
    EXPECT_EQ(kolumna(l, FakturaNrKol), (QStringList{"3", "6", "2", "4", "5", "1"}));
}
} // namespace
