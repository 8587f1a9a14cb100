#pragma once

#include "invoices/KolmarFirmy.h"
#include "invoices/StanFaktury.h"
#include "shared/LiniePliku.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <optional>

// The purchase invoices the payments window lists: the opening's month and the four listings its buttons
// build from Kolmar's files, the narrowing to one contractor, the sort, and the five totals.

// `SumyListyFaktur`: the totals of the listed invoices and how each listing writes them in its labels.
struct SumyListyFaktur {
    enum Pole { Netto, Vat, Brutto, Splacono, DoSplaty };
    qint64 netto = 0, vat = 0, brutto = 0, splacono = 0, doSplaty = 0;
    int faktur = 0;              // invoices added to them
    bool pusteBezFaktur = false; // with none, every label but the VAT's is left empty
    QString tekst(Pole pole) const;
};

struct ZapytanieListy {
    RodzajListy rodzaj = RodzajListy::Otwarcie;
    int rok = 0;
    int miesiac = 0;    // the month listed, or the first month of "Wszystkie" and "Tylko niespłacone"
    QDate dzis;         // for the overdue marks
    QDate dzienRoboczy; // "NaDziś": the working date
};

struct ListaFaktur {
    RodzajListy rodzaj = RodzajListy::Otwarcie;
    QList<WierszFaktury> wiersze; // numbered from 1 in column 0
    SumyListyFaktur sumy;
    // Invoices left out because their header names another file: the user is told once.
    QStringList pominiete;
    // The file the listing stopped at (the numbering table, a damaged or unreadable invoice); the rows read
    // before it stay.
    std::optional<UszkodzonaLinia> przerwanie;
};

// The months of the year from Kolmar's numbering table (a missing table is made first) and every invoice
// they count, in order; a missing invoice file is a row saying so and the listing goes on.
ListaFaktur CzytajListeFaktur(const KolmarFirmy& kolmar, const ZapytanieListy& zapytanie);

// What the window says of the listing's stop and of the invoices left out; empty when there is nothing.
QString OpisPrzerwaniaListy(const ListaFaktur& lista);
QString OpisPominietychFaktur(const ListaFaktur& lista);

// "Tylko wybrany kontrahent": keeps the rows whose name holds the word in any case, numbers them from 1 and
// sums what they show. An empty word changes nothing and gives the message to show.
inline const QString BrakSlowa = QStringLiteral(" Nie wybrałeś słowa do wyszukania !?");
bool ZawezDoKontrahenta(ListaFaktur& lista, const QString& slowo);

// Rows in ascending order of one column's text, each row whole; equal texts keep their order.
void SortujListeFaktur(ListaFaktur& lista, int kolumna);
