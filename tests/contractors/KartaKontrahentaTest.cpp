#include "contractors/KartaKontrahenta.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(KartaKontrahenta, NameStartsWithACapitalFromTwoCharactersOn) {
    const struct {
        const char* wpisana;
        const char* zapisana;
    } przypadki[] = {
        {"kowalski", "Kowalski"}, {"k", "k"},   {"", ""}, {"żuraw", "Żuraw"},
        {"a \"B\"", "A ''B''"},   {"µm", "µm"}, // its capital is Greek, which windows-1250 cannot hold
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NazwaZWielkiejLitery(QString::fromUtf8(p.wpisana)), QString::fromUtf8(p.zapisana))
            << p.wpisana;
}

TEST(KartaKontrahenta, SaveFillsTheShortNameAndTheTown) {
    const struct {
        const char* opis;
        bool nowy;
        const char* skrot;
        const char* miejscowosc;
        const char* poczta;
        const char* skrotZapisany;
        const char* miejscowoscZapisana;
    } przypadki[] = {
        {"new without a short name", true, "", "Kraków", "", "KOWALSKI S", "Kraków"},
        {"edit without a short name", false, "", "", "", "", ""},
        {"short name upper-cased", true, "kow\"al", "", "", "KOW''AL", ""},
        {"a letter without a capital in the code page stays", true, "µsklep", "", "", "µSKLEP", ""},
        {"post office as the town", true, "K", "", "Myślenice", "K", "Myślenice"},
        {"a town typed stays", false, "K", "Pcim", "Myślenice", "K", "Pcim"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Kontrahent k;
        k[PoleK::Nazwa] = QStringLiteral("kowalski spółka");
        k[PoleK::Skrot] = QString::fromUtf8(p.skrot);
        k[PoleK::Miejscowosc] = QString::fromUtf8(p.miejscowosc);
        k[PoleK::Poczta] = QString::fromUtf8(p.poczta);
        const Kontrahent z = WartosciDoZapisu(k, p.nowy);
        EXPECT_EQ(z[PoleK::Nazwa], QStringLiteral("Kowalski spółka"));
        EXPECT_EQ(z[PoleK::Skrot], QString::fromUtf8(p.skrotZapisany));
        EXPECT_EQ(z[PoleK::Miejscowosc], QString::fromUtf8(p.miejscowoscZapisana));
    }
    EXPECT_EQ(DomyslnySkrot(""), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(DomyslnySkrot("Ab"), "AB        ");
    EXPECT_EQ(DomyslnySkrot("µsklep"), "µSKLEP    ");
}

Kontrahent KartaNowego() {
    const char* const pola[][2] = {
        {"Kowalski", "Jan"}, {"Myślenice", "Rynek"}, {"12 345", "32-400"},
        {"1234563218", "V"}, {"Myślenice", "3"},     {"małopolskie", "22223333444455556666777788"},
    };
    Kontrahent k;
    int pole = int(PoleK::Nazwa);
    for (const auto& para : pola)
        for (const char* t : para)
            k[PoleK(pole++)] = QString::fromUtf8(t);
    k[PoleK::Konto] = "33334444555566667777888899";
    k[PoleK::Uwagi] = QString::fromUtf8("stały");
    k[PoleK::Skrot] = "KOWAL";
    k[PoleK::KodIden] = "KW1";
    k[PoleK::Mail] = "jan@kowal.pl";
    k[PoleK::WWW] = "kowal.pl";
    k[PoleK::Powiat] = QString::fromUtf8("myślenicki");
    k[PoleK::Gmina] = QString::fromUtf8("Myślenice");
    k[PoleK::Regon] = "123456789";
    k[PoleK::NrLokalu] = "4";
    k[PoleK::Waluta] = "EU";
    // Fields the card has no box for are never taken from it.
    k[PoleK::Bank] = "nie";
    k[PoleK::Tytul] = "nie";
    return k;
}

TEST(KartaKontrahenta, NewContractorIsAppendedWithTheNextNumber) {
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("kontrah.dta");
    ZapiszPlik(sciezka, BajtyPliku(Fixture("contractors/kontrah_baza.dta")));
    const Rekord r = DopiszNowegoKontrahenta(sciezka, KartaNowego());
    EXPECT_EQ(Pole(r, PoleK::NrKol), "5");
    EXPECT_EQ(BajtyPliku(sciezka), BajtyPliku(Fixture("contractors/kontrah_karta_nowy.dta")));
    QTemporaryDir pusty;
    EXPECT_EQ(Pole(DopiszNowegoKontrahenta(pusty.filePath("kontrah.dta"), KartaNowego()), PoleK::NrKol), "1");
}

TEST(KartaKontrahenta, EditRewritesTheCardsFieldsAndKeepsTheOthers) {
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("kontrah.dta");
    ZapiszPlik(sciezka, BajtyPliku(Fixture("contractors/kontrah_baza.dta")));
    const Kontrahent zaladowany(CalyRejestr(sciezka)[1]);
    Kontrahent karta = zaladowany;
    karta[PoleK::Nazwa] = "Adamski i Syn";
    karta[PoleK::Konto] = "11112222333344445555666600";
    karta[PoleK::Konto2] = "99990000111122223333444455";
    karta[PoleK::Skrot] = "ADAMS";
    karta[PoleK::Uwagi] = "nowe \"uwagi\"";
    karta[PoleK::Waluta] = "EU";
    karta[PoleK::Bank] = "nie";     // no box: the register keeps its own
    karta[PoleK::OstKwota] = "999"; // the same
    const std::optional<Rekord> zapisany = ZapiszZmianyKontrahenta(sciezka, zaladowany, karta);
    ASSERT_TRUE(zapisany.has_value());
    EXPECT_EQ(Pole(*zapisany, PoleK::Nazwa), "Adamski i Syn");
    EXPECT_EQ(BajtyPliku(sciezka), BajtyPliku(Fixture("contractors/kontrah_karta_zmiana.dta")));
    // The card still holds the record as it was loaded: the register no longer does.
    const QByteArray po = BajtyPliku(sciezka);
    EXPECT_FALSE(ZapiszZmianyKontrahenta(sciezka, zaladowany, karta).has_value());
    EXPECT_EQ(BajtyPliku(sciezka), po);
}
// The reader ends a register at blank lines and a final Ctrl-Z; the card's append used to glue the new record
// after them, one item off per stray line, and every later rewrite was refused with 62.
TEST(KartaKontrahenta, NewContractorLandsWholeAfterEveryTailTheReaderCuts) {
    const QByteArray baza = BajtyPliku(Fixture("contractors/kontrah_baza.dta"));
    const QByteArray bezKonca = baza.chopped(2);
    const struct {
        const char* opis;
        QByteArray dane;
    } przypadki[] = {
        {"clean", baza},
        {"one extra CR LF", baza + "\r\n"},
        {"two extra CR LF", baza + "\r\n\r\n"},
        {"lone Ctrl-Z line", baza + "\x1a"},
        {"Ctrl-Z stuck to the last line", bezKonca + "\x1a"},
        {"no final line end", bezKonca},
    };
    const QByteArray oczekiwany = BajtyPliku(Fixture("contractors/kontrah_karta_nowy.dta"));
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath("kontrah.dta");
        ZapiszPlik(sciezka, p.dane);
        const Rekord r = DopiszNowegoKontrahenta(sciezka, KartaNowego());
        EXPECT_EQ(Pole(r, PoleK::NrKol), "5");
        const OdczytRekordow odczyt = CzytajKontrahentow(sciezka);
        EXPECT_EQ(odczyt.blad, 0);
        ASSERT_EQ(odczyt.rekordy.size(), 5);
        EXPECT_EQ(Kontrahent(odczyt.rekordy[4]), Kontrahent(r));
        EXPECT_EQ(BajtyPliku(sciezka), oczekiwany);
    }
}

// A double quote typed in a box without a quote rule of its own reached the file as two apostrophes while
// the card kept the quote, so the next save no longer found the contractor.
TEST(KartaKontrahenta, TypedQuoteInAnyBoxCanBeSavedAgain) {
    const PoleK pola[] = {PoleK::Ulica, PoleK::Uwagi,    PoleK::Konto,
                          PoleK::Mail,  PoleK::NrLokalu, PoleK::Waluta};
    for (PoleK pole : pola) {
        SCOPED_TRACE(NazwaPola(pole).toStdString());
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath("kontrah.dta");
        ZapiszPlik(sciezka, BajtyPliku(Fixture("contractors/kontrah_baza.dta")));
        // Edit: after each save the card holds the record returned, as frmFirmaKontrahenta::trzymaj does.
        const Kontrahent zaladowany(CalyRejestr(sciezka)[1]);
        Kontrahent karta = zaladowany;
        karta[pole] = "a \"b\"";
        std::optional<Rekord> zapisany =
            ZapiszZmianyKontrahenta(sciezka, zaladowany, WartosciDoZapisu(karta, false));
        ASSERT_TRUE(zapisany.has_value());
        EXPECT_EQ(Pole(*zapisany, pole), "a ''b''");
        karta[PoleK::Telefon] = "1";
        zapisany = ZapiszZmianyKontrahenta(sciezka, Kontrahent(*zapisany), WartosciDoZapisu(karta, false));
        ASSERT_TRUE(zapisany.has_value());
        EXPECT_EQ(Pole(CalyRejestr(sciezka)[1], PoleK::Telefon), "1");

        // New: the record appended is the one the card holds.
        const Rekord nowy = DopiszNowegoKontrahenta(sciezka, WartosciDoZapisu(karta, true));
        EXPECT_EQ(Pole(nowy, pole), "a ''b''");
        EXPECT_TRUE(
            ZapiszZmianyKontrahenta(sciezka, Kontrahent(nowy), WartosciDoZapisu(karta, false)).has_value());
    }
}
} // namespace
