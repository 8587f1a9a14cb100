#include "contractors/KontrahentWPrzelewie.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using P = PolePrzelewu;

Rekord Kontr(const QString& skrot, const QString& nazwa, const QString& kwota = {}, const QString& vat = {},
             const QString& tytul = {}) {
    Kontrahent k;
    k[PoleK::Skrot] = skrot;
    k[PoleK::Nazwa] = nazwa;
    k[PoleK::OstKwota] = kwota;
    k[PoleK::OstVat] = vat;
    k[PoleK::Tytul] = tytul;
    return NowyRekordKontrahenta(k);
}

QString Wartosc(const KontrahentDoPrzelewu& k, PolePrzelewu pole) {
    QString ostatnia;
    for (const Przypisanie& p : k.przypisania)
        if (p.pole == pole) ostatnia = p.tekst;
    return ostatnia;
}

TEST(KontrahentWPrzelewie, SearchTakesTheFirstRecordHoldingTheTextInShortNameThenName) {
    const QList<Rekord> rekordy{Kontr("ADAM", "Adamski"), Kontr("NOWAK", QString::fromUtf8("Kowalska Anna")),
                                Kontr("KOWALSKI", "Jan"), Kontr("ZET", "Zetowski")};
    const struct {
        const char* szukany;
        qsizetype indeks;
    } przypadki[] = {
        {"kow", 1}, {"KOWALSKI", 2}, {"wakkow", 1}, {"damad", 0}, {"tzet", 3}, {"brak", -1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ZnajdzKontrahenta(rekordy, QString::fromUtf8(p.szukany)), p.indeks) << p.szukany;
}

TEST(KontrahentWPrzelewie, SearchFillsVatAndAnExactGross) {
    const struct {
        const char* kwota;
        const char* vat;
        const char* vatWOknie;
        const char* brutto;
    } przypadki[] = {
        {"100", "", "0", "100"},    {"100", "23", "23", "123"}, {"0,1", "0,2", "0,2", "0,3"},
        {"12,50", "", "0", "12,5"}, {"", "", "0", "0"},         {"abc", "23", "23", "abc"},
    };
    for (const auto& p : przypadki) {
        const KontrahentDoPrzelewu k =
            KontrahentZWyszukania(Kontr("S", "N", p.kwota, p.vat, "  Faktura 7" + QString(94, ' ')));
        EXPECT_EQ(Wartosc(k, P::Vat), p.vatWOknie) << p.kwota << "+" << p.vat;
        EXPECT_EQ(Wartosc(k, P::KwotaBrutto), p.brutto) << p.kwota << "+" << p.vat;
        EXPECT_EQ(Wartosc(k, P::Tytulem1), "Faktura 7");
    }
}

TEST(KontrahentWPrzelewie, ListAndSearchFillTheBoxesFromTheRecord) {
    const QList<Rekord> rekordy = CalyRejestr(Fixture("contractors/kontrah_baza.dta"));
    const Rekord& r = rekordy[0];
    const KontrahentDoPrzelewu z = KontrahentZListy(r);
    const KontrahentDoPrzelewu w = KontrahentZWyszukania(r);
    EXPECT_EQ(z.zRejestru, Kontrahent(r));
    EXPECT_EQ(w.zRejestru, Kontrahent(r));
    const struct {
        PolePrzelewu pole;
        const char* zListy;
        const char* zWyszukania;
    } przypadki[] = {
        {P::Nazwa1K, "Żuraw", "Żuraw"},
        {P::Nazwa2K, "Handel, hurt", "Handel, hurt"},
        {P::SkrotK, "ZURAW", "ZURAW"},
        {P::KODK, "90-001", "90-001"},
        {P::AdresK, "Łódź", "Łódź"},
        {P::UlicaK, "Długa", "Długa"},
        {P::NumerDomuK, "5", "5"},
        {P::BankK, "PKO BP", "PKO BP"},
        {P::KontoK, "12345678901234567890123456", "12345678901234567890123456"},
        {P::KwotaK, "100", "100"},
        {P::KwotaBrutto, "100", "123"},
        {P::Vat, "23", "23"},
        {P::NIPK, "1234563218", "1234563218"},
        {P::NrKol, "1", "1"},
        {P::KodIden, "K1", "K1"},
        {P::Poczta, "", "Łódź"}, // the list leaves the post office as it is
        {P::NazwaFirmy, "ZURAW", "ZURAW"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Wartosc(z, p.pole), QString::fromUtf8(p.zListy)) << int(p.pole);
        EXPECT_EQ(Wartosc(w, p.pole), QString::fromUtf8(p.zWyszukania)) << int(p.pole);
    }
    EXPECT_EQ(Wartosc(z, P::Tytulem1).size(), DlugoscTytulu); // as stored
    EXPECT_EQ(Wartosc(w, P::Tytulem1), "FAKTURA 1");
}

TEST(KontrahentWPrzelewie, AmountToStoreIsEmptyOrAPlainNumber) {
    for (const char* dobra : {"", "12,50", "12.50", "-5", " 7 "})
        EXPECT_TRUE(KwotaDoZapisu(dobra)) << dobra;
    for (const char* zla : {"12+5", "100-30", "1 000", "abc", "12,5,0"})
        EXPECT_FALSE(KwotaDoZapisu(zla)) << zla;
}

TEST(KontrahentWPrzelewie, SaveStoresTheTitleWithOneNridPrefixUpperCasedIn105Characters) {
    const struct {
        const char* kodIden;
        const char* tytul;
        const char* tytulWOknie;
        const char* tytulZapisany;
    } przypadki[] = {
        {"12345", "Faktura 7", "NRID=12345 Faktura 7", "NRID=12345 FAKTURA 7"},
        {"12345", "NRID=12345 Faktura 7", "NRID=12345 Faktura 7", "NRID=12345 FAKTURA 7"},
        {"", "Faktura 7", "Faktura 7", "FAKTURA 7"},
        {"", "za \"usługę\"", "za ''usługę''", "ZA ''USŁUGĘ''"},
        {"", "5 µm folii", "5 µm folii", "5 µM FOLII"}, // µ has no capital in windows-1250
    };
    for (const auto& p : przypadki) {
        Rekord r = Kontr("S", "N");
        const PolaPrzelewu pola{{P::KodIden, p.kodIden},
                                {P::Tytulem1, QString::fromUtf8(p.tytul)},
                                {P::KwotaK, "12.50"},
                                {P::SkrotK, "kow\"al"},
                                {P::Vat, "23"}};
        const QList<Przypisanie> okno = ZmienZPrzelewu(r, pola);
        EXPECT_EQ(okno, (QList<Przypisanie>{{P::SkrotK, "KOW''AL"},
                                            {P::Tytulem1, QString::fromUtf8(p.tytulWOknie)},
                                            {P::KwotaK, "12,50"},
                                            {P::NazwaFirmy, "KOW''AL"}}));
        EXPECT_EQ(Pole(r, PoleK::Tytul), QString::fromUtf8(p.tytulZapisany).leftJustified(DlugoscTytulu));
        EXPECT_EQ(Pole(r, PoleK::OstKwota), "12,50");
        EXPECT_EQ(Pole(r, PoleK::OstVat), "23");
    }
    Rekord r = Kontr("S", "N");
    ZmienZPrzelewu(r, {{P::Tytulem1, QString(120, QLatin1Char('a'))}});
    EXPECT_EQ(Pole(r, PoleK::Tytul), QString(DlugoscTytulu, QLatin1Char('A')));
    // A Greek capital for "µ" would make the register's writer refuse the save.
    const QList<Przypisanie> okno = ZmienZPrzelewu(r, {{P::SkrotK, "µsklep"}});
    EXPECT_EQ(okno.first(), (Przypisanie{P::SkrotK, "µSKLEP"}));
    EXPECT_EQ(Pole(r, PoleK::Skrot), "µSKLEP");
    EXPECT_EQ(Wartosc(KontrahentZListy(r), P::SkrotK), "µSKLEP");
}
// The save put a typed double quote into the file as two apostrophes but kept the quote in the copy the
// window compares with at its next save, which then refused: the contractor was "no longer in the register".
TEST(KontrahentWPrzelewie, TypedQuoteInAnyBoxCanBeSavedAgain) {
    const struct {
        PolePrzelewu pole;
        PoleK wRejestrze;
    } przypadki[] = {
        {P::Nazwa1K, PoleK::Nazwa},  {P::UlicaK, PoleK::Ulica}, {P::AdresK, PoleK::Miejscowosc},
        {P::BankK, PoleK::Bank},     {P::Mail, PoleK::Mail},    {P::Poczta, PoleK::Poczta},
        {P::NrLok, PoleK::NrLokalu},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(NazwaPola(p.wRejestrze).toStdString());
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath("kontrah.dta");
        ZapiszPlik(sciezka, BajtyPliku(Fixture("contractors/kontrah_baza.dta")));
        std::optional<Kontrahent> wOknie = KontrahentZListy(CalyRejestr(sciezka)[2]).zRejestru;
        PolaPrzelewu pola{{p.pole, "a \"b\""}};
        for (int zapis = 1; zapis <= 2; ++zapis) {
            pola[P::KwotaK] = QString::number(zapis);
            const std::optional<Rekord> zapisany =
                ZmienKontrahenta(sciezka, *wOknie, [&](Rekord& r) { ZmienZPrzelewu(r, pola); });
            ASSERT_TRUE(zapisany.has_value()) << zapis;
            wOknie = Kontrahent(*zapisany); // as frmPrzelewB keeps it
        }
        const Kontrahent wPliku(CalyRejestr(sciezka)[2]);
        EXPECT_EQ(wPliku[p.wRejestrze], "a ''b''");
        EXPECT_EQ(wPliku[PoleK::OstKwota], "2");
    }
}
} // namespace
