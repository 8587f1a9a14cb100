#include "support/SkryptOkien.h"
#include "support/WypisQt.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {
TEST(SkryptOkien, OdpowiadaWKolejnosciIZapisujeOkna) {
    SkryptOkien skrypt;
    skrypt.komunikat(QStringLiteral("Usunąć przelew?"))
        .ikona(Ikona::Pytanie)
        .przyciski(Przyciski::TakNie)
        .odpowiedz(Odpowiedz::Tak);
    skrypt.zapytanie(QStringLiteral("Hasło:")).haslo().wpisz(QStringLiteral("tajne"));
    skrypt.komunikatZawierajacy(QStringLiteral("usunięty")).tytul(QStringLiteral("Tramel"));

    EXPECT_EQ(MsgBox(QStringLiteral("Usunąć przelew?"), Ikona::Pytanie, Przyciski::TakNie), Odpowiedz::Tak);
    EXPECT_EQ(InputBox(QStringLiteral("Hasło:"), {}, {}, true), QStringLiteral("tajne"));
    EXPECT_EQ(MsgBox(QStringLiteral("Przelew został usunięty.")), Odpowiedz::OK);

    EXPECT_EQ(skrypt.tresci(), (QStringList{"Usunąć przelew?", "Hasło:", "Przelew został usunięty."}));
    EXPECT_TRUE(skrypt.pokazane()[1].pytanie.haslo);
}

TEST(SkryptOkien, BezOdpowiedziDzialaJakEnter) {
    SkryptOkien skrypt;
    skrypt.komunikat(QStringLiteral("Zapisać?"));
    skrypt.zapytanie(QStringLiteral("Rok:"));
    EXPECT_EQ(MsgBox(QStringLiteral("Zapisać?"), Ikona::Pytanie, Przyciski::TakNie, {}, 2), Odpowiedz::Nie);
    EXPECT_EQ(InputBox(QStringLiteral("Rok:"), {}, QStringLiteral("2024")), QStringLiteral("2024"));
}

TEST(SkryptOkien, AnulujZapytaniaToBrakTekstu) {
    SkryptOkien skrypt;
    skrypt.zapytanie(QStringLiteral("Nazwa:")).anuluj();
    skrypt.zapytanie(QStringLiteral("Nazwa:")).wpisz({});
    EXPECT_EQ(InputBox(QStringLiteral("Nazwa:"), {}, QStringLiteral("x")), std::nullopt);
    EXPECT_EQ(InputBox(QStringLiteral("Nazwa:"), {}, QStringLiteral("x")), QString());
}

TEST(SkryptOkien, NieoczekiwaneOknoToBladIOdmowa) {
    EXPECT_NONFATAL_FAILURE(
        {
            SkryptOkien skrypt;
            EXPECT_EQ(MsgBox(QStringLiteral("Nadpisać plik?"), Ikona::Pytanie, Przyciski::TakNie),
                      Odpowiedz::Nie);
        },
        "Nadpisać plik?");
    EXPECT_NONFATAL_FAILURE(
        {
            SkryptOkien skrypt;
            EXPECT_EQ(MsgBox(QStringLiteral("Dalej?"), Ikona::Pytanie, Przyciski::TakNieAnuluj),
                      Odpowiedz::Anuluj);
        },
        "Nieoczekiwane okno");
    EXPECT_NONFATAL_FAILURE(
        {
            SkryptOkien skrypt;
            EXPECT_EQ(InputBox(QStringLiteral("Rok:")), std::nullopt);
        },
        "Rok:");
}

TEST(SkryptOkien, NiezgodneOknoToBlad) {
    // A different icon is a different box to the user.
    EXPECT_NONFATAL_FAILURE(
        {
            SkryptOkien skrypt;
            skrypt.komunikat(QStringLiteral("Brak pliku")).ikona(Ikona::Krytyczna);
            MsgBox(QStringLiteral("Brak pliku"), Ikona::Wykrzyknik);
            skrypt.sprawdzWszystkie();
        },
        "ikona");
    EXPECT_NONFATAL_FAILURE(
        {
            SkryptOkien skrypt;
            skrypt.komunikat(QStringLiteral("Brak pliku"));
            MsgBox(QStringLiteral("Brak pliku "));
            skrypt.sprawdzWszystkie();
        },
        "niezgodne");
    // Answering Yes to a box that has only OK would hide a wrong button set.
    EXPECT_NONFATAL_FAILURE(
        {
            SkryptOkien skrypt;
            skrypt.komunikat(QStringLiteral("Gotowe")).odpowiedz(Odpowiedz::Tak);
            MsgBox(QStringLiteral("Gotowe"));
        },
        "nie ma takiego przycisku");
}

TEST(SkryptOkien, NiepokazaneOknoToBlad) {
    EXPECT_NONFATAL_FAILURE(
        {
            SkryptOkien skrypt;
            skrypt.komunikat(QStringLiteral("Zapisano."));
        },
        "Nie pokazano oczekiwanego okna: komunikat \"Zapisano.\"");
}

TEST(SkryptOkien, PrzywracaPoprzednieOkna) {
    SkryptOkien zewnetrzny;
    zewnetrzny.komunikat(QStringLiteral("zewnętrzny"));
    {
        SkryptOkien wewnetrzny;
        wewnetrzny.komunikat(QStringLiteral("wewnętrzny"));
        MsgBox(QStringLiteral("wewnętrzny"));
    }
    MsgBox(QStringLiteral("zewnętrzny"));
    EXPECT_EQ(zewnetrzny.tresci(), QStringList{QStringLiteral("zewnętrzny")});
}
} // namespace
