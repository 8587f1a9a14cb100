#pragma once

#include <QDate>
#include <QString>

// The package that the payments window's next save makes, from the numbering table of today's month: 1 in
// a month without packages, else the month's last package + 1. A package already started is never
// continued, and no number outside 01..99 is ever given (a package "00" would read as none).
struct NumerNowejPaczki {
    int numer = 0;   // 1..99; 0 when there is none
    int przelew = 0; // the transfer number shown beside it: 1, or the month's transfer count
    int blad = 0;    // why there is none: the table's error (53, 76, 62), or 13 when its line gives no number
    QString opis;    // what the user is told of a table that is damaged or gives no number
    bool przyjety() const { return numer > 0; }
};

// `utworzNumeracje`: the save makes a missing table ("c"); the choice only reads, and a missing table is a
// month without packages to it.
NumerNowejPaczki UstalNumerNowejPaczki(const QString& folderDanych, const QDate& dzis, bool utworzNumeracje);
