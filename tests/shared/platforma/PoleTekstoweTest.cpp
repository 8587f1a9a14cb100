/*
 * Drives the single-line and multi-line text boxes with real Qt key events. Each key first raises
 * KeyDown with a code and a modifier mask, and for keys that yield a character it then raises
 * KeyPress with that character. A handler may rewrite either value in place, or set it to 0 to
 * swallow the key. The tests also check that Change fires once per real change without re-entering
 * its own handler. They check too that the limit from setMaxLengthWpisywania trims typed and
 * pasted text but never text set by the program.
 */
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/ObslugaKlawiszy.h"
#include "shared/platforma/PoleTekstoweWielowierszowe.h"
#include "support/WypisQt.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Types one character the way a keyboard with Polish letters delivers it.
void Wpisz(QWidget* pole, const QString& znaki) {
    // ASCII letters and digits go out with their upper-case key code, as from a physical key. Any
    // other character, Polish letters included, goes out as Key_unknown carrying only its text, so
    // those cases rely on the event text alone.
    for (const QChar z : znaki) {
        int klawisz = Qt::Key_unknown;
        // '\b' becomes Key_Backspace, so the box deletes a character rather than receiving a
        // control character as text.
        if (z == QLatin1Char('\b'))
            klawisz = Qt::Key_Backspace;
        else if (z.isLetterOrNumber() && z.unicode() < 0x80)
            klawisz = z.toUpper().unicode();
        QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier, QString(z));
        QApplication::sendEvent(pole, &wcisniety);
    }
}

// The first setText gives a count of 1. Typed ę gives 2 and lands at the end, where setText leaves
// the cursor.
TEST(PoleTekstowe, ChangeOdRazuTakzePoSetText) {
    PoleTekstowe pole;
    int zmian = 0;
    QObject::connect(&pole, &PoleTekstowe::Change, [&] { ++zmian; });
    pole.setText(QStringLiteral("Łódź"));
    EXPECT_EQ(zmian, 1);
    pole.setText(QStringLiteral("Łódź")); // the same text is no change
    EXPECT_EQ(zmian, 1);
    Wpisz(&pole, QStringLiteral("ę"));
    EXPECT_EQ(zmian, 2);
    EXPECT_EQ(pole.text(), QStringLiteral("Łódźę"));
}

// A Change handler that rewrites the text must not run itself again without end.
TEST(PoleTekstowe, ChangeBezPonownegoWejscia) {
    PoleTekstowe pole;
    int zmian = 0;
    // The handler's own setText changes the text again, yet the count stays at 1, so Change is not
    // raised from inside its handler. Typed a gives ŻÓŁWa, which is upper-cased to ŻÓŁWA with a
    // count of 2.
    QObject::connect(&pole, &PoleTekstowe::Change, [&] {
        ++zmian;
        pole.setText(pole.text().toUpper());
    });
    pole.setText(QStringLiteral("żółw"));
    EXPECT_EQ(pole.text(), QStringLiteral("ŻÓŁW"));
    EXPECT_EQ(zmian, 1);
    Wpisz(&pole, QStringLiteral("a"));
    EXPECT_EQ(pole.text(), QStringLiteral("ŻÓŁWA"));
    EXPECT_EQ(zmian, 2);
}

TEST(PoleTekstowe, KeyDownPrzedKeyPress) {
    PoleTekstowe pole;
    QStringList kolejnosc;
    QObject::connect(&pole, &PoleTekstowe::KeyDown, [&](int& kod, int shift) {
        kolejnosc << QStringLiteral("KeyDown %1 %2").arg(kod).arg(shift);
    });
    QObject::connect(&pole, &PoleTekstowe::KeyPress,
                     [&](int& znak) { kolejnosc << QStringLiteral("KeyPress %1").arg(znak); });
    QTest::keyClick(&pole, Qt::Key_A);
    // QTest::keyClick with a modifier first presses the modifier key itself. Ctrl+Left therefore
    // yields KeyDown 17 and then KeyDown 37, both with mask 2, and neither is followed by
    // KeyPress. A and Return are followed by KeyPress 97 and 13.
    QTest::keyClick(&pole, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(&pole, Qt::Key_Return);
    EXPECT_EQ(kolejnosc, (QStringList{"KeyDown 65 0", "KeyPress 97", "KeyDown 17 2", "KeyDown 37 2",
                                      "KeyDown 13 0", "KeyPress 13"}));
}

TEST(PoleTekstowe, KodyKlawiszy) {
    const struct {
        int qt;
        Qt::KeyboardModifiers modyfikatory;
        int kod;
    } przypadki[] = {
        {Qt::Key_A, Qt::NoModifier, 65},      {Qt::Key_7, Qt::NoModifier, 55},
        {Qt::Key_7, Qt::KeypadModifier, 103}, {Qt::Key_Enter, Qt::KeypadModifier, Klawisz::Enter},
        {Qt::Key_F2, Qt::NoModifier, 113},    {Qt::Key_Delete, Qt::NoModifier, Klawisz::Delete},
        {Qt::Key_Comma, Qt::NoModifier, 188}, {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_Escape, Qt::NoModifier, 27},
    };
    // KodKlawisza maps a Qt key and its modifiers to the code KeyDown reports. The keypad modifier
    // alone turns 7 from 55 into 103, and a keypad period gives 110.
    for (const auto& p : przypadki) {
        const QKeyEvent z(QEvent::KeyPress, p.qt, p.modyfikatory);
        EXPECT_EQ(KodKlawisza(z), p.kod) << std::hex << p.qt;
    }
    // The mask adds up bits: Shift, Ctrl and Alt together give 7, and the KeyDown test shows Ctrl
    // alone as 2.
    EXPECT_EQ(KodModyfikatorow(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
}

TEST(PoleTekstowe, ZeroWKeyDownAnulujeKlawisz) {
    PoleTekstowe pole;
    int nacisniec = 0;
    // Wpisz sends x and X alike with key code 'X'. Zeroing that code drops the key before KeyPress
    // and before any text is inserted, while a and b pass, giving two KeyPress calls.
    QObject::connect(&pole, &PoleTekstowe::KeyDown, [](int& kod, int) {
        if (kod == 'X') kod = 0;
    });
    QObject::connect(&pole, &PoleTekstowe::KeyPress, [&](int&) { ++nacisniec; });
    Wpisz(&pole, QStringLiteral("aXb"));
    EXPECT_EQ(pole.text(), QStringLiteral("ab"));
    EXPECT_EQ(nacisniec, 2);
}

struct PrzypadekZnaku {
    const char* opis;
    QString wpisane;
    QString wynik;
};

class ZmianaZnaku : public ::testing::TestWithParam<PrzypadekZnaku> {};

// The amount boxes take digits only, turn a point into the decimal comma and upper-case letters.
TEST_P(ZmianaZnaku, KeyPressZmieniaLubOdrzuca) {
    PoleTekstowe pole;
    QObject::connect(&pole, &PoleTekstowe::KeyPress, [](int& znak) {
        const QChar z{char16_t(znak)};
        // A point becomes a comma and a letter its upper-case form, Polish letters included. Any
        // character other than a digit or a comma is zeroed and never reaches the text, so 1 2-3
        // loses its blank and hyphen and reads 123.
        if (z == QLatin1Char('.'))
            znak = ',';
        else if (z.isLetter())
            znak = z.toUpper().unicode();
        else if (!z.isDigit() && z != QLatin1Char(',') && znak != Klawisz::Backspace)
            znak = 0;
    });
    Wpisz(&pole, GetParam().wpisane);
    EXPECT_EQ(pole.text(), GetParam().wynik) << GetParam().opis;
}

INSTANTIATE_TEST_SUITE_P(Przypadki, ZmianaZnaku,
                         ::testing::Values(PrzypadekZnaku{"kropka na przecinek", "12.50", "12,50"},
                                           PrzypadekZnaku{"odrzucone znaki", "1 2-3", "123"},
                                           PrzypadekZnaku{"polskie litery wielkie", "ąęźż", "ĄĘŹŻ"},
                                           PrzypadekZnaku{"backspace przepuszczony", "12\b3", "13"}));

// Enter in the transfer window's boxes moves on to the next box instead of beeping.
TEST(PoleTekstowe, EnterZjedzonyPrzechodziDalej) {
    QWidget okno;
    auto* uklad = new QVBoxLayout(&okno);
    auto* pierwsze = new PoleTekstowe;
    auto* drugie = new PoleTekstowe;
    uklad->addWidget(pierwsze);
    uklad->addWidget(drugie);
    int returnPressed = 0;
    QObject::connect(pierwsze, &QLineEdit::returnPressed, [&] { ++returnPressed; });
    // Zeroing Enter in KeyPress keeps QLineEdit from emitting returnPressed. PrzejdzDalej then
    // moves focus to the next box in the window, here the second one.
    QObject::connect(pierwsze, &PoleTekstowe::KeyPress, [&](int& znak) {
        if (znak == Klawisz::Enter) {
            znak = 0;
            pierwsze->PrzejdzDalej();
        }
    });
    // The window must be shown and active, or setFocus does not take effect and the second box can
    // never report hasFocus.
    okno.show();
    QApplication::setActiveWindow(&okno);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    pierwsze->setFocus();
    QTest::keyClick(pierwsze, Qt::Key_Return);
    EXPECT_TRUE(drugie->hasFocus());
    EXPECT_EQ(returnPressed, 0);
}

TEST(PoleTekstowe, LimitTylkoDlaWpisywania) {
    PoleTekstowe pole;
    pole.setMaxLengthWpisywania(5);
    Wpisz(&pole, QStringLiteral("123456"));
    EXPECT_EQ(pole.text(), QStringLiteral("12345"));

    // A text from a file may be longer than the box lets one type: it stays whole.
    pole.setText(QStringLiteral("Przedsiębiorstwo"));
    EXPECT_EQ(pole.text(), QStringLiteral("Przedsiębiorstwo"));
    // The cursor sits at the end of a 16-character text that is already over the limit of 5. Typed
    // x is refused there, while Backspace still shortens the text, and the box never cuts the text
    // on its own.
    pole.end(false);
    Wpisz(&pole, QStringLiteral("x"));
    EXPECT_EQ(pole.text(), QStringLiteral("Przedsiębiorstwo"));
    QTest::keyClick(&pole, Qt::Key_Backspace);
    EXPECT_EQ(pole.text(), QStringLiteral("Przedsiębiorstw"));

    // Typing over a selection replaces it, so it fits.
    pole.setText(QStringLiteral("abcde"));
    // setSelection(1, 2) selects bc, so X replaces two characters. The result is 4 long, under the
    // limit, even though the box was full at 5.
    pole.setSelection(1, 2);
    Wpisz(&pole, QStringLiteral("X"));
    EXPECT_EQ(pole.text(), QStringLiteral("aXde"));
}

TEST(PoleTekstowe, WklejanieObcinaneDoLimitu) {
    PoleTekstowe pole;
    pole.setMaxLengthWpisywania(6);
    pole.setText(QStringLiteral("ab"));
    pole.end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("cdefgh"));
    // Only the room left under the limit is pasted: ab leaves 4 of 6, so cdefgh is cut to cdef.
    QTest::keyClick(&pole, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pole.text(), QStringLiteral("abcdef"));
}

TEST(PoleTekstoweWielowierszowe, ChangeBezPonownegoWejscia) {
    PoleTekstoweWielowierszowe pole;
    int zmian = 0;
    QObject::connect(&pole, &PoleTekstoweWielowierszowe::Change, [&] {
        ++zmian;
        pole.setText(pole.text().toUpper());
    });
    pole.setText(QStringLiteral("uwagi"));
    EXPECT_EQ(pole.text(), QStringLiteral("UWAGI"));
    EXPECT_EQ(zmian, 1);
}

TEST(PoleTekstoweWielowierszowe, EnterNowaLiniaChybaZeZjedzony) {
    PoleTekstoweWielowierszowe pole;
    bool zjadajEnter = false;
    QStringList kolejnosc;
    QObject::connect(&pole, &PoleTekstoweWielowierszowe::KeyDown,
                     [&](int& kod, int) { kolejnosc << QStringLiteral("KeyDown %1").arg(kod); });
    QObject::connect(&pole, &PoleTekstoweWielowierszowe::KeyPress, [&](int& znak) {
        kolejnosc << QStringLiteral("KeyPress %1").arg(znak);
        if (znak == Klawisz::Enter && zjadajEnter) znak = 0;
    });
    Wpisz(&pole, QStringLiteral("a"));
    QTest::keyClick(&pole, Qt::Key_Return);
    Wpisz(&pole, QStringLiteral("ż"));
    zjadajEnter = true;
    QTest::keyClick(&pole, Qt::Key_Return);
    EXPECT_EQ(pole.text(), QStringLiteral("a\nż"));
    // Indices 2 and 3 are the first Return, after the KeyDown and KeyPress of a. It raises the
    // same 13 pair as the single-line box and inserts a newline, while the second Return, zeroed
    // in KeyPress, adds no line.
    EXPECT_EQ(kolejnosc.mid(2, 2), (QStringList{"KeyDown 13", "KeyPress 13"}));
}

TEST(PoleTekstoweWielowierszowe, LimitTylkoDlaWpisywania) {
    PoleTekstoweWielowierszowe pole;
    pole.setMaxLengthWpisywania(4);
    Wpisz(&pole, QStringLiteral("abcdef"));
    EXPECT_EQ(pole.text(), QStringLiteral("abcd"));
    // setText keeps a text longer than the limit whole, as in the single-line box.
    pole.setText(QStringLiteral("długi tekst z pliku"));
    EXPECT_EQ(pole.text(), QStringLiteral("długi tekst z pliku"));

    pole.setText(QStringLiteral("ab"));
    // Moving to the end puts the paste after ab, so it is cut to the two characters left under the
    // limit of 4.
    pole.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral("cdefgh"));
    pole.paste();
    EXPECT_EQ(pole.text(), QStringLiteral("abcd"));
}
} // namespace
