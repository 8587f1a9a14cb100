#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Symbolic links in the data: a file of the data folder or of Kolmar's (an invoice, a history file) may be a
// link, and a write goes to where the link leads. The program writes only inside the folders it was given:
// a link, or a folder on the way to the file that is one, must lead into one of them. A path is judged where
// the disk puts it, never by its text: in "dane/link/../x" the ".." goes up from where the link leads.

// The folders the program was given, asked afresh at each check, so that a folder chosen later counts at
// once: the data folder ("" is the folder the program started in) and Kolmar's data folder. Where none is
// set (the core tests), a link's own folder is the one it must stay in. Returns the one set before.
using FolderyZapisu = std::function<QStringList()>;
FolderyZapisu UstawFolderyZapisu(FolderyZapisu foldery);

// Throws BladPliku 75, naming the file, when `sciezka` or a folder between it and the given folder it lies in
// is a link that leads out of every given folder; a path in none of them is checked against its own folder.
// Where the link is a folder on the way, the description names that folder and where it leads.
void SprawdzCelZapisu(const QString& sciezka);

// The same for a rename or a removal, which act on the name and not on what it leads to: only the folders
// on the way to `sciezka` are looked at, a file that is itself a link is renamed or removed as a link.
void SprawdzMiejscePliku(const QString& sciezka);

// The same for the folder `folder`, with `folderDanych` counted among the given folders even where none is
// set; the description names the folder.
void SprawdzFolderZapisu(const QString& folder, const QString& folderDanych);

// Whether `sciezka` names a place inside `folderDanych` or one of the given folders, its folders' links and
// ".." followed on the disk: a path read from the program's own files (a journal) is written to only then.
bool WFolderachZapisu(const QString& sciezka, const QString& folderDanych);
