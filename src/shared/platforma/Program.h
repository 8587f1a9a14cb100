#pragma once

#include <QWidget>
#include <functional>

// The program's end and its hub, reachable from every window without knowing the main window's class.

// Ends the program at once: every window is unloaded and the event loop stops. Tests install their own
// ending, which records that the program would have ended.
void KoniecProgramu();
std::function<void()> UstawKoniecProgramu(std::function<void()> koniec); // returns the one before
bool ProgramZakonczony(); // asked before the event loop starts: the start-up may already have ended it

// The main window registers itself; the windows that return to the hub show it again.
void UstawOknoGlowne(QWidget* okno);
void PowrotDoOknaGlownego();
