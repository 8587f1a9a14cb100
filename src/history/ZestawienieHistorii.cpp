/*
 * Lays out the printed list of sent transfers as text lines, then prints them in a separate step.
 * ZlozZestawienie first turns a read failure into an error number and step. Otherwise it walks the
 * print entries that pass the filter, sums their amounts and widens the amount column to the
 * longest amount or total. Only then does it draw the rules, heading, numbered entry lines, total
 * and signature line. PrzygotujZestawienie reads the file and lays the list out in one call;
 * DrukujZestawienie sets the font and orientation and writes one printed line per string.
 */
#include "history/ZestawienieHistorii.h"

#include "shared/BladPliku.h"
#include "shared/Drukarka.h"
#include "shared/Kwota.h"
#include "shared/KwotaGrupowana.h"

#include <algorithm>

namespace {
constexpr int SzerokoscKwoty = 14; // the frame's amount column; a longer amount widens it
constexpr int SzerokoscNumeru = 4; // a longer number is printed whole and shifts its line
constexpr int SzerokoscSkrotu = 8;
constexpr int SzerokoscKonta = 27;
constexpr int SzerokoscTytulu = 70; // wider than the frame's title column, as the list has always been

QString Kreski(int ile) {
    return QString(ile, QLatin1Char('-'));
}

QString DoPrawej(const QString& tekst, int szerokosc) {
    return tekst.rightJustified(szerokosc, QLatin1Char(' '));
}

// The third argument truncates: a longer short name, account or title is cut to szerokosc, while
// DoPrawej only pads, so a number or amount is never cut.
QString DoLewej(const QString& tekst, int szerokosc) {
    return tekst.leftJustified(szerokosc, QLatin1Char(' '), true);
}

// The short name appears unless it is "Wszystkie", and the range appears whenever either bound was
// typed, so with only od typed the heading ends in " do " with nothing after it; with both empty
// it ends in " razem".
QString Naglowek(const TekstyFiltru& t) {
    QString linia = QStringLiteral(" Zestawienie wysłanych przelewów ");
    if (t.skrot != QLatin1String("Wszystkie"))
        linia += QStringLiteral(" dla ") + t.skrot + QStringLiteral("  ");
    if (!t.od.isEmpty() || !t.doDaty.isEmpty())
        linia += QStringLiteral(" od ") + t.od + QStringLiteral(" do ") + t.doDaty;
    else
        linia += QStringLiteral(" razem");
    return linia;
}

// wpis points into the PlikHistorii's entries, so that file must stay alive and unchanged until
// the lines are built.
struct Pozycja {
    const Rekord* wpis;
    QString kwota;
};
} // namespace

ZestawienieHistorii ZlozZestawienie(const PlikHistorii& plik, const FiltrHistorii& filtr,
                                    const TekstyFiltru& teksty, QDate dzis) {
    ZestawienieHistorii z;
    if (plik.blad != 0) {
        // A damaged entry is found while reading; anything else kept the file from being read at all.
        const bool uszkodzony = plik.blad == NrBledu::KoniecPliku || plik.blad == NrBledu::NiezgodnyTyp;
        z.blad = plik.blad;
        z.krok = uszkodzony ? KrokOdczytu : KrokOtwarcia;
        z.liniaBledu = plik.liniaBledu;
        return z;
    }

    QList<Pozycja> pozycje;
    qint64 suma = 0;
    int szerokosc = SzerokoscKwoty;
    for (const WpisHistorii& w : plik.wpisy) {
        if (w.rodzaj != RodzajWpisuHistorii::Wydruk) continue;
        // The short name is cut or padded to 8 characters before filtering, so the filter sees it
        // as the printed column shows it.
        const QString skrot = DoLewej(w.elementy[WydrukSkrot].tekst(), SzerokoscSkrotu);
        if (!filtr.przepuszcza(skrot, FiltrHistorii::KluczWpisu(w.elementy))) continue;
        // The reading stopped at any entry whose amount cannot be counted, so each one here counts.
        const QString kwota = w.elementy[WydrukKwota].tekst();
        suma = DodajGrosze(suma, w.kwota.value_or(0));
        pozycje.append({&w.elementy, KwotaGrupowana(kwota)});
        // The column starts at 14 and only grows: one 17-character amount makes every amount cell,
        // rule and the total 17 wide.
        szerokosc = std::max(szerokosc, int(pozycje.last().kwota.size()));
    }
    const QString razem = KwotaGrupowana(suma);
    szerokosc = std::max(szerokosc, int(razem.size()));

    // The amount column is as wide as its widest amount, so no digit is ever cut.
    const QString konto = Kreski(SzerokoscKonta) + QLatin1Char('!') + Kreski(31) + QLatin1Char('!');
    // r1 rules off the Lp., Data and skrót cells separately; r2 runs one dash line over them,
    // matching the single " Razem" cell.
    const QString r1 =
        QStringLiteral("!----!----------!--------!") + Kreski(szerokosc) + QLatin1Char('!') + konto;
    const QString r2 =
        QStringLiteral("!------------------------!") + Kreski(szerokosc) + QLatin1Char('!') + konto;
    const QString kolumny = QStringLiteral("!Lp. !Data      ! skrót  !") +
                            DoLewej(QStringLiteral("  Kwota"), szerokosc) +
                            QStringLiteral("!   Numer konta bankowego   ! Tytuł przelewu                !");

    // Opening block: blank line, heading, blank line, rule, column names, rule.
    z.linie = {QString(), Naglowek(teksty), QString(), r1, kolumny, r1};
    int lp = 0;
    const QChar k = QLatin1Char('!');
    for (const Pozycja& p : pozycje) {
        const Rekord& e = *p.wpis;
        // Lp. counts only the entries listed, from 1, right-aligned in 4 characters, so entry 7
        // starts "!   7!"; the date is printed as stored, uncut.
        z.linie.append(k + DoPrawej(QString::number(++lp), SzerokoscNumeru) + k + e[WydrukData].tekst() + k +
                       DoLewej(e[WydrukSkrot].tekst(), SzerokoscSkrotu) + k + DoPrawej(p.kwota, szerokosc) +
                       k + DoLewej(e[WydrukKonto].tekst(), SzerokoscKonta) + k +
                       DoLewej(e[WydrukTytul].tekst(), SzerokoscTytulu) + k);
        z.linie.append(r1);
    }
    // The last entry's own rule plus this one give a double rule above the total.
    z.linie.append(r1);
    z.linie.append(QStringLiteral("! Razem                  !") + DoPrawej(razem, szerokosc) +
                   QLatin1Char('|'));
    z.linie.append(r2);
    z.linie.append(QString());
    z.linie.append(QString());
    // The day is printed with commas between day, month and year.
    z.linie.append(QStringLiteral(" Sporządził : ......................   Data ") +
                   dzis.toString(QStringLiteral("dd,MM,yyyy")));
    return z;
}

ZestawienieHistorii PrzygotujZestawienie(const QString& sciezka, const FiltrHistorii& filtr,
                                         const TekstyFiltru& teksty, QDate dzis) {
    // The file read here is a temporary that lives until this call returns, which is as long as
    // the Pozycja pointers inside ZlozZestawienie need it.
    return ZlozZestawienie(CzytajHistorie(sciezka), filtr, teksty, dzis);
}

bool DrukujZestawienie(Drukarka& drukarka, const QStringList& linie, bool pogrubienie) {
    // Every font setting is made before the first line, so the whole list comes out in one style.
    drukarka.setOrientation(Orientacja::Pozioma);
    drukarka.setFontName(QStringLiteral("Courier"));
    drukarka.setFontSize(9);
    drukarka.setFontBold(pogrubienie);
    drukarka.setFontItalic(false);
    for (const QString& linia : linie) {
        drukarka.Tekst(linia);
        drukarka.KoniecLinii();
    }
    return drukarka.KoniecDokumentu();
}

QString TrescBleduZestawienia(int blad, int krok) {
    return QStringLiteral("Wystapil bład nr") + QString::number(blad) + QStringLiteral("w linii ") +
           QString::number(krok);
}
