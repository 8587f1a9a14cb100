/*
 * Checks the message and prompt boxes built for the program, and the answers read from them.
 * ZbudujOknoKomunikatu builds a QMessageBox, and ZbudujOknoZapytania builds a QInputDialog. Both
 * are checked for buttons, captions, icons, title, default button and echo mode without being
 * shown. OknaQt shows the boxes modally. Those tests queue a timer with NacisnijWOknie before the
 * call, because the call blocks until a button is clicked.
 */
#include "shared/platforma/OknaQt.h"
#include "support/WypisQt.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Captions are sorted so that the order in which the style lays out buttons does not matter.
QStringList NapisyPrzyciskow(const QMessageBox& okno) {
    QStringList napisy;
    for (QAbstractButton* b : okno.buttons())
        napisy << b->text();
    napisy.sort();
    return napisy;
}

struct PrzypadekPrzyciskow {
    Przyciski przyciski;
    QStringList napisy; // sorted
};

class PrzyciskiOkna : public ::testing::TestWithParam<PrzypadekPrzyciskow> {};

// Captions must be Polish whatever translation Qt has loaded for its standard buttons.
TEST_P(PrzyciskiOkna, MaPolskieNapisy) {
    const auto okno =
        ZbudujOknoKomunikatu({.tresc = QStringLiteral("Treść"), .przyciski = GetParam().przyciski});
    EXPECT_EQ(NapisyPrzyciskow(*okno), GetParam().napisy);
}

INSTANTIATE_TEST_SUITE_P(Zestawy, PrzyciskiOkna,
                         ::testing::Values(PrzypadekPrzyciskow{Przyciski::OK, {"OK"}},
                                           PrzypadekPrzyciskow{Przyciski::OKAnuluj, {"Anuluj", "OK"}},
                                           PrzypadekPrzyciskow{Przyciski::TakNie, {"Nie", "Tak"}},
                                           PrzypadekPrzyciskow{Przyciski::TakNieAnuluj,
                                                               {"Anuluj", "Nie", "Tak"}}));

TEST(OknaQt, IkonaTytulITrescZKomunikatu) {
    struct {
        Ikona ikona;
        QMessageBox::Icon qt;
    } const przypadki[] = {{Ikona::Brak, QMessageBox::NoIcon},
                           {Ikona::Krytyczna, QMessageBox::Critical},
                           {Ikona::Wykrzyknik, QMessageBox::Warning},
                           {Ikona::Informacja, QMessageBox::Information},
                           {Ikona::Pytanie, QMessageBox::Question}};
    for (const auto& p : przypadki) {
        const auto okno = ZbudujOknoKomunikatu(
            {QStringLiteral("Kwota <b>100</b>"), p.ikona, Przyciski::OK, QStringLiteral("Przelewy ")});
        EXPECT_EQ(okno->icon(), p.qt);
        EXPECT_EQ(okno->windowTitle(), QStringLiteral("Przelewy "));
        // A prompt is plain text: a '<' in data must not turn into markup.
        EXPECT_EQ(okno->textFormat(), Qt::PlainText);
        EXPECT_EQ(okno->text(), QStringLiteral("Kwota <b>100</b>"));
    }
}

TEST(OknaQt, BezTytuluNazwaProgramu) {
    EXPECT_EQ(ZbudujOknoKomunikatu({.tresc = QStringLiteral("x")})->windowTitle(), QStringLiteral("Tramel"));
    EXPECT_EQ(ZbudujOknoZapytania({.tresc = QStringLiteral("x")})->windowTitle(), QStringLiteral("Tramel"));
}

// Buttons are numbered from one in their listed order. A number past the last button, like 5 here,
// selects the first.
TEST(OknaQt, PrzyciskDomyslnyLiczonyOdJednego) {
    struct {
        Przyciski przyciski;
        int domyslny;
        QString napis;
    } const przypadki[] = {{Przyciski::TakNie, 1, "Tak"},
                           {Przyciski::TakNie, 2, "Nie"},
                           {Przyciski::TakNieAnuluj, 3, "Anuluj"},
                           {Przyciski::OKAnuluj, 5, "OK"}}; // out of range: the first one
    for (const auto& p : przypadki) {
        const auto okno =
            ZbudujOknoKomunikatu({QStringLiteral("?"), Ikona::Pytanie, p.przyciski, {}, p.domyslny});
        ASSERT_NE(okno->defaultButton(), nullptr);
        EXPECT_EQ(okno->defaultButton()->text(), p.napis);
    }
}

TEST(OknaQt, KazdyPrzyciskDajeSwojaOdpowiedz) {
    const auto okno =
        ZbudujOknoKomunikatu({.tresc = QStringLiteral("?"), .przyciski = Przyciski::TakNieAnuluj});
    const std::pair<QMessageBox::StandardButton, Odpowiedz> przypadki[] = {
        {QMessageBox::Yes, Odpowiedz::Tak},
        {QMessageBox::No, Odpowiedz::Nie},
        {QMessageBox::Cancel, Odpowiedz::Anuluj}};
    for (const auto& [przycisk, odpowiedz] : przypadki)
        EXPECT_EQ(OdpowiedzPrzycisku(*okno, okno->button(przycisk)), odpowiedz);
    // No clicked button, as when the box is closed, counts as Anuluj.
    EXPECT_EQ(OdpowiedzPrzycisku(*okno, nullptr), Odpowiedz::Anuluj);
}

TEST(OknaQt, ZapytanieZHaslemMaskuje) {
    // Positional fields here are the text, the title and the starting value.
    const auto jawne =
        ZbudujOknoZapytania({QStringLiteral("Podaj rok:"), QStringLiteral("Archiwum"), "2024"});
    EXPECT_EQ(jawne->labelText(), QStringLiteral("Podaj rok:"));
    EXPECT_EQ(jawne->windowTitle(), QStringLiteral("Archiwum"));
    EXPECT_EQ(jawne->textValue(), QStringLiteral("2024"));
    EXPECT_EQ(jawne->textEchoMode(), QLineEdit::Normal);
    EXPECT_EQ(jawne->okButtonText(), QStringLiteral("OK"));
    EXPECT_EQ(jawne->cancelButtonText(), QStringLiteral("Anuluj"));

    const auto haslo = ZbudujOknoZapytania({.tresc = QStringLiteral("Hasło:"), .haslo = true});
    EXPECT_EQ(haslo->textEchoMode(), QLineEdit::Password);
}

// A box narrower than its title cuts the title, which often says what the box is about.
TEST(OknaQt, BoxesAreNeverNarrowerThanTheirTitle) {
    const QString tytul = QStringLiteral("Przekaż autorowi Programu ! Wystąpił błąd przy zapisie paczki");
    const auto komunikat = ZbudujOknoKomunikatu({.tresc = QStringLiteral("?"), .tytul = tytul});
    komunikat->adjustSize();
    EXPECT_GT(komunikat->width(), komunikat->fontMetrics().horizontalAdvance(tytul));
    const auto zapytanie = ZbudujOknoZapytania({.tresc = QStringLiteral("?"), .tytul = tytul});
    zapytanie->adjustSize();
    EXPECT_GT(zapytanie->width(), zapytanie->fontMetrics().horizontalAdvance(tytul));
}

// Presses a button of the modal dialog shown next, as the user would.
void NacisnijWOknie(std::function<void(QWidget*)> akcja) {
    QTimer::singleShot(0, [akcja] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        akcja(okno);
    });
}

// Finds a button by its caption, or returns nullptr when no button has it.
QPushButton* PrzyciskONapisie(QWidget* okno, const QString& napis) {
    for (QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->text() == napis) return b;
    return nullptr;
}

TEST(OknaQt, PokazZwracaKliknietyPrzycisk) {
    OknaQt okna;
    NacisnijWOknie([](QWidget* okno) { PrzyciskONapisie(okno, QStringLiteral("Nie"))->click(); });
    EXPECT_EQ(okna.pokaz({.tresc = QStringLiteral("Usunąć?"), .przyciski = Przyciski::TakNie}),
              Odpowiedz::Nie);
}

// Cancel and an empty OK must stay apart: one leaves the data, the other clears it.
TEST(OknaQt, ZapytanieAnulujToBrakPusteOKToPustyTekst) {
    OknaQt okna;
    NacisnijWOknie([](QWidget* okno) { PrzyciskONapisie(okno, QStringLiteral("Anuluj"))->click(); });
    EXPECT_EQ(okna.zapytaj({.tresc = QStringLiteral("Nazwa:"), .domyslne = QStringLiteral("stara")}),
              std::nullopt);

    NacisnijWOknie([](QWidget* okno) {
        okno->findChild<QLineEdit*>()->clear();
        PrzyciskONapisie(okno, QStringLiteral("OK"))->click();
    });
    EXPECT_EQ(okna.zapytaj({.tresc = QStringLiteral("Nazwa:"), .domyslne = QStringLiteral("stara")}),
              QString());

    NacisnijWOknie([](QWidget* okno) {
        okno->findChild<QLineEdit*>()->setText(QStringLiteral("Łódź"));
        PrzyciskONapisie(okno, QStringLiteral("OK"))->click();
    });
    EXPECT_EQ(okna.zapytaj({.tresc = QStringLiteral("Nazwa:")}), QStringLiteral("Łódź"));
}
} // namespace
