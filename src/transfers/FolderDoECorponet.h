#pragma once

#include <QString>

// The folder the bank's e-banking program imports from: "DoECorponet" in the data folder. The export
// always writes there; the own company's item 16 (`FolderEksportu`) is only stored and edited.
inline const QString NazwaFolderuDoECorponet = QStringLiteral("DoECorponet");

QString FolderDoECorponet(const QString& sciezkaDanych);
// Throws BladPliku 75, naming the folder, when DoECorponet is a symbolic link that leads out of the data
// folder (and Kolmar's), whatever disk it leads to: a bank file renamed into it would land where the user
// never looks. A missing folder, an ordinary one or a link inside the data folder passes.
void SprawdzFolderDoECorponet(const QString& sciezkaDanych);
// Makes the folder when it is missing; true when it was made now. Throws BladPliku, with its message, when
// it cannot be made.
bool UtworzFolderDoECorponet(const QString& sciezkaDanych);

// Where a file bound for DoECorponet is written whole before it is given its name there: beside the folder,
// in the data folder, since the bank's program may take any file that appears inside it. Where DoECorponet
// lies on another disk, inside it as "~<name>.tmp", a name the bank's program does not import.
QString SciezkaTymczasowaPlikuBanku(const QString& plikBanku);
inline const QString PrzedrostekTymczasowegoPlikuBanku = QStringLiteral("~");
