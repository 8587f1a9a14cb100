#pragma once

#include <QKeyEvent>
#include <functional>
#include <memory>

// Key codes as the windows test them in KeyDown.
namespace Klawisz {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Ctrl = 17;
inline constexpr int Alt = 18;
inline constexpr int Escape = 27;
inline constexpr int Spacja = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Lewo = 37;
inline constexpr int Gora = 38;
inline constexpr int Prawo = 39;
inline constexpr int Dol = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Numeryczny0 = 96; // up to Numeryczny0 + 9
inline constexpr int F1 = 112;         // up to F1 + 11
} // namespace Klawisz

// The Shift argument of KeyDown: 1 Shift, 2 Ctrl, 4 Alt, added up.
namespace Modyfikator {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace Modyfikator

int KodKlawisza(const QKeyEvent& zdarzenie); // letters as capitals, digits as digits
int KodModyfikatorow(Qt::KeyboardModifiers m);
// The character a key gives KeyPress, 0 for a key that gives none (arrows, Delete, F-keys).
int KodZnaku(const QKeyEvent& zdarzenie);

struct WynikKlawisza {
    bool odrzucony = false;                // a handler set the code to 0
    std::unique_ptr<QKeyEvent> zamieniony; // a handler changed the character
};

// Runs KeyDown, then, for a key that gives a character, KeyPress, as the windows expect of a text box. Either
// handler may cancel the key by setting its code to 0; KeyPress may also change the character.
WynikKlawisza ObsluzKlawisz(const QKeyEvent& zdarzenie,
                            const std::function<void(int& KeyCode, int Shift)>& keyDown,
                            const std::function<void(int& KeyAscii)>& keyPress);
