#pragma once

#include <QString>
#include <QStringList>

// Paths of data files. The data folder may be empty: then files live in the folder the program started in.
QString Sciezka(const QString& folder, const QStringList& czesci);
inline QString Sciezka(const QString& folder, const QString& nazwa) {
    return Sciezka(folder, QStringList{nazwa});
}

// Names that become part of a path are checked before use; a name that fails is refused, never used.
bool PoprawnySkrotFirmy(const QString& skrot);
bool PoprawnaNazwaFakturyZakupu(const QString& nazwa); // "Fz", nine digits, ".dat"
bool PoprawnyRok(const QString& rok);                  // four digits

// Kolmar's folders and files may come from a Windows share in any letter case: `czesci` are matched
// case-insensitively one level at a time below `folder`; a part not found keeps the spelling given.
QString ZnajdzBezWielkosciLiter(const QString& folder, const QStringList& czesci);
