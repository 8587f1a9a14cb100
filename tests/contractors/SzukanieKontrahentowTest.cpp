#include "contractors/SzukanieKontrahentow.h"
#include "contractors/KolumnyKontrahentow.h"
#include "shared/Kodowanie.h"
#include "support/SzukaniePoKomorkach.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
// A register as another program writes it, one record a line, in windows-1250: the Polish letters in both
// cases, a tab and a line break inside quoted texts, bare items with blanks around them, the bytes
// windows-1250 leaves undefined (written here as #), and one field the program replaced.
struct Lista {
    QList<Rekord> rekordy;
    KomorkiKontrahentow komorki;   // as the list keeps them when it reads the register
    KomorkiKontrahentow bezMiejsc; // with no places found: every cell held as its text
};
Lista Rejestr() {
    const char* linie[] = {
        R"(1,"ŻURAW Spółka","Ąnna","Łódź","Długa","","90-001","1234563218","","","7","","","","","ZUR",)"
        R"("","","PKO","23","","","","","100.5","","","Faktura	styczeń Kowalski","PLN")",
        R"(2,"żuraw i syn","anna","ŁÓDŹ","DŁUGA","","90-001","","","","7a","","","","","zur2","","","","",)"
        R"("","","","",  12.50  ,"","",)"
        "\"FAKTURA\r\nLUTY\",\"PLN\"",
        R"(3,"Kowalski","Jan","Kraków","Gamma","","31-000","","","","1","","","","","KOW","","","","","",)"
        R"("","","","#","","","µ mikro","EUR")",
        R"(4,"Sklep µ","","Kraków","","","","","","","","","","","","","","","","","","","","","","",)"
        R"("","spółka akcyjna","")",
    };
    QByteArray dane;
    for (const char* l : linie)
        dane += Koduj1250(QString::fromUtf8(l)) + "\r\n";
    dane.replace('#', QByteArray("\x81\x83\x88\x90\x98"));
    QList<MiejsceElementu> miejsca;
    OdczytRekordow odczyt = RozbierzRekordy(dane, ElementowKontrahenta, miejsca);
    EXPECT_EQ(odczyt.blad, 0);
    UstawPole(odczyt.rekordy[3], PoleK::Ulica, QString::fromUtf8("Świętokrzyska\tżółta"));
    return {odczyt.rekordy, KomorkiKontrahentow(odczyt.rekordy, dane, miejsca),
            KomorkiKontrahentow(odczyt.rekordy, {}, {})};
}

TEST(SzukanieKontrahentow, FindsTheSameRowsAsTheCellByCellSearch) {
    const Lista lista = Rejestr();
    ASSERT_EQ(lista.rekordy.size(), 4);
    const char* szukane[] = {
        "żuraw",
        "ŻURAW",
        "Żuraw SP",
        "ąnna",
        "ANNA",
        "łódź",
        "ŁóDź",
        "dł",
        "kraków",
        "KRAK",
        "90-00",
        "7A",
        "12.50",
        "12.5",
        " 12",
        "styczeń",
        "faktura luty",
        "a\tl",
        "a l",
        "µ",
        "Μ",
        "μ",
        "mikro",
        "\xc2\x81",
        "ŚWIĘTO",
        "a ż",
        "a\tż",
        "ё",
        "😀",
        "zzz",
        "z",
        "a",
        "spółka akcyjna",
        "SPÓŁKA AKCYJNA",
        "pln",
        "eur",
    };
    for (const char* s : szukane) {
        const QString szukany = QString::fromUtf8(s);
        const ZnalezieniKontrahenci oczekiwani = PoKomorkach(lista.rekordy, szukany);
        for (const KomorkiKontrahentow* komorki : {&lista.komorki, &lista.bezMiejsc}) {
            const ZnalezieniKontrahenci znalezieni = SzukajKontrahentow(*komorki, szukany);
            EXPECT_EQ(znalezieni.pierwszy, oczekiwani.pierwszy) << s;
            EXPECT_EQ(znalezieni.wiersze, oczekiwani.wiersze) << s;
        }
    }
}

TEST(SzukanieKontrahentow, TheRowWorkedOnHasTheEarliestColumnNotTheEarliestRow) {
    const KomorkiKontrahentow komorki = Rejestr().komorki;
    // Row 1 holds "kowalski" in its title (the last column), row 3 in its name.
    const ZnalezieniKontrahenci k = SzukajKontrahentow(komorki, QStringLiteral("KOWALSKI"));
    EXPECT_EQ(k.pierwszy, 3);
    EXPECT_EQ(k.wiersze, (QList<int>{1, 3}));
    const ZnalezieniKontrahenci s = SzukajKontrahentow(komorki, QString::fromUtf8("SPÓŁKA"));
    EXPECT_EQ(s.pierwszy, 1);
    EXPECT_EQ(s.wiersze, (QList<int>{1, 4}));
    EXPECT_EQ(SzukajKontrahentow(komorki, QStringLiteral("nie ma")).wiersze, QList<int>{});
}
} // namespace
