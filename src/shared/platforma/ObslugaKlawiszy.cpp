/*
 * Turns a Qt key event into the key codes and characters that the windows' KeyDown and KeyPress
 * handlers work with, and runs those handlers in order. KodKlawisza maps the key through fixed
 * ranges and two lookup tables, and KodZnaku takes the typed character. ObsluzKlawisz calls
 * keyDown, then keyPress only for a key that gives a character. It reports a cancelled key, or a
 * new event from ZdarzenieZnaku when keyPress changed the character.
 */
#include "shared/platforma/ObslugaKlawiszy.h"

namespace {
// Pairs a Qt key with the code a handler sees. No table holds a code of 0, since Szukaj uses 0 for
// not found.
struct KodQt {
    int qt;
    int kod;
};

constexpr KodQt KodySpecjalne[] = {
    {Qt::Key_Backspace, Klawisz::Backspace},
    {Qt::Key_Tab, Klawisz::Tab},
    {Qt::Key_Backtab, Klawisz::Tab},
    {Qt::Key_Return, Klawisz::Enter},
    {Qt::Key_Enter, Klawisz::Enter},
    {Qt::Key_Shift, Klawisz::Shift},
    {Qt::Key_Control, Klawisz::Ctrl},
    {Qt::Key_Alt, Klawisz::Alt},
    {Qt::Key_Escape, Klawisz::Escape},
    {Qt::Key_Space, Klawisz::Spacja},
    {Qt::Key_PageUp, Klawisz::PageUp},
    {Qt::Key_PageDown, Klawisz::PageDown},
    {Qt::Key_End, Klawisz::End},
    {Qt::Key_Home, Klawisz::Home},
    {Qt::Key_Left, Klawisz::Lewo},
    {Qt::Key_Up, Klawisz::Gora},
    {Qt::Key_Right, Klawisz::Prawo},
    {Qt::Key_Down, Klawisz::Dol},
    {Qt::Key_Insert, Klawisz::Insert},
    {Qt::Key_Delete, Klawisz::Delete},
    {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, 187},
};

// The numeric keypad has codes of its own for the keys the amount boxes watch.
constexpr KodQt KodyNumeryczne[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

// Searches in order and returns the first match; 0 means the key is not in the table.
int Szukaj(const auto& tablica, int qt) {
    for (const KodQt& k : tablica)
        if (k.qt == qt) return k.kod;
    return 0;
}

// The key event that types znak, for a character changed by KeyPress.
std::unique_ptr<QKeyEvent> ZdarzenieZnaku(const QKeyEvent& wzor, int znak) {
    // The text is the new character itself. Example: 'a' (97) gives the text "a" with the key
    // Qt::Key_A, since Qt's letter keys carry capitals. A character outside printable ASCII, other
    // than Enter, Backspace and Escape, gets Qt::Key_unknown.
    const QString tekst{QChar(char16_t(znak))};
    int klawisz = Qt::Key_unknown;
    if (znak == Klawisz::Enter)
        klawisz = Qt::Key_Return;
    else if (znak == Klawisz::Backspace)
        klawisz = Qt::Key_Backspace;
    else if (znak == Klawisz::Escape)
        klawisz = Qt::Key_Escape;
    else if (znak >= 0x20 && znak < 0x7F)
        klawisz = QChar(char16_t(znak)).toUpper().unicode();
    // Modifiers are dropped; auto-repeat is copied from the pressed key.
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst, wzor.isAutoRepeat());
}
} // namespace

int KodKlawisza(const QKeyEvent& zdarzenie) {
    const int klawisz = zdarzenie.key();
    const bool numeryczny = zdarzenie.modifiers() & Qt::KeypadModifier;
    // Keypad digits get their own range, so keypad 5 gives Numeryczny0 + 5, which is 101. The
    // top-row 5 keeps Qt's code, the character '5'.
    if (klawisz >= Qt::Key_0 && klawisz <= Qt::Key_9)
        return numeryczny ? Klawisz::Numeryczny0 + (klawisz - Qt::Key_0) : klawisz;
    if (klawisz >= Qt::Key_A && klawisz <= Qt::Key_Z) return klawisz;
    // Example: F3 gives F1 + 2, which is 114.
    if (klawisz >= Qt::Key_F1 && klawisz <= Qt::Key_F12) return Klawisz::F1 + (klawisz - Qt::Key_F1);
    // The keypad table is searched first, so keypad minus gives 109 where the main minus gives 189
    // from the second table.
    if (numeryczny)
        if (const int kod = Szukaj(KodyNumeryczne, klawisz)) return kod;
    if (const int kod = Szukaj(KodySpecjalne, klawisz)) return kod;
    return klawisz; // a key no window tests for; not 0, which would mean cancelled
}

int KodModyfikatorow(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? Modyfikator::Shift : 0) |
           (m & Qt::ControlModifier ? Modyfikator::Ctrl : 0) | (m & Qt::AltModifier ? Modyfikator::Alt : 0);
}

int KodZnaku(const QKeyEvent& zdarzenie) {
    const QString tekst = zdarzenie.text();
    // An empty text and the 0x7F control character both count as no character, so such keys never
    // reach KeyPress.
    if (tekst.isEmpty() || tekst[0] == QChar(0x7F)) return 0;
    return tekst[0].unicode();
}

WynikKlawisza ObsluzKlawisz(const QKeyEvent& zdarzenie,
                            const std::function<void(int& KeyCode, int Shift)>& keyDown,
                            const std::function<void(int& KeyAscii)>& keyPress) {
    WynikKlawisza wynik;
    int kod = KodKlawisza(zdarzenie);
    // Only a 0 left by keyDown is acted on. Any other change to the code does not alter the event
    // that goes on.
    keyDown(kod, KodModyfikatorow(zdarzenie.modifiers()));
    if (kod == 0) {
        wynik.odrzucony = true;
        return wynik;
    }
    const int znak = KodZnaku(zdarzenie);
    // A key with no character, such as an arrow, ends after keyDown with an empty result and is
    // handled normally.
    if (znak == 0) return wynik;
    int nowyZnak = znak;
    keyPress(nowyZnak);
    // Example: keyPress turning 'a' into 'A' yields a replacement event typing "A", and setting it
    // to 0 cancels the key. Leaving it unchanged gives an empty result, so the original event is
    // used.
    if (nowyZnak == 0)
        wynik.odrzucony = true;
    else if (nowyZnak != znak)
        wynik.zamieniony = ZdarzenieZnaku(zdarzenie, nowyZnak);
    return wynik;
}
