#pragma once

#include <QString>
#include <optional>

class BladPliku;

// File, account and error routines of the shared modules.

// "tak" when a file (not a folder) exists at the path, "nie" otherwise.
QString PlikIstnieje(const QString& sciezka);

// A text of 26 characters or more (counted before trimming) loses its outer blanks and every inner
// blank and dash; a shorter one only its outer blanks.
void CzyscNumerKonta(QString& konto);

// A text of 27 characters or more comes back without any blank (dashes stay); a shorter one comes back
// as it is. The argument is emptied either way, so the caller keeps the result.
QString ScisnijNumerKonta(QString& konto);

// The message for the two file errors the windows report this way (53 and 5); any other number
// shows nothing. Closes nothing: the caller closes its own files.
void KomunikatBledu(int numerBledu);

// "Błąd nr N w linii K": the step of the operation where an unexpected failure happened. Some windows'
// boxes put a blank before it, as TrescBledu does.
QString BladWLinii(int numer, int krok);

// Damage a reader met at a line of a file is told by that line alone: the file layer's words name the file
// and the line and say what to mend, and no step number stands beside them. std::nullopt for any other
// failure, which each window tells in its own form.
std::optional<QString> TrescUszkodzenia(const BladPliku& blad);

// A file failure told so that the user can act on it: the file named, what happened and what to do, with
// the file layer's own words where it has them (a link out of the data folder, a record that may be
// partial); damage at a line of a file as TrescUszkodzenia. std::nullopt for a failure that names no file
// or whose number the program cannot explain: only then a window shows the step number.
std::optional<QString> OpisBleduPliku(const BladPliku& blad);

// The program's form of a file failure that the window has no repair for: OpisBleduPliku, or where that
// has nothing to say " Błąd nr N w linii K", with the file layer's own words on the next line.
QString TrescBledu(const BladPliku& blad, int krok);
