/*
 * Moves a shown package to the bank. eksportuj asks for confirmation and takes the operation lock,
 * then checks in order the package and firm name, an existing bank file, a closed status, the
 * transfer kind, every row, the package file on disk, a kind mismatch the user may accept and the
 * invoices to mark. It then builds the bank lines and history records and hands one PlanOperacji
 * to WykonajOperacje. The plan appends to the history, replaces the package with closed records,
 * marks the invoices and creates the bank file last. A failure is mapped from the index of the
 * failing change to a step number, and SciezkaPlikuBanku names the bank file.
 */
#include "transfers/EksportPaczki.h"

#include "kolmar/OznaczenieFaktury.h"
#include "kolmar/PlikFakturyZakupu.h"
#include "kolmar/ZnacznikPlatnosci.h"
#include "shared/BladPliku.h"
#include "shared/DokonczenieOperacji.h"
#include "shared/OperacjaNaPlikach.h"
#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"
#include "shared/TekstPliku.h"
#include "transfers/FolderDoECorponet.h"
#include "transfers/PlikHistorii.h"
#include "transfers/PlikPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"
#include "transfers/StatusPaczki.h"

#include <QFileInfo>

namespace {
// Steps named in the failure messages.
constexpr int KrokFolderu = 6;
// Each constant is the step shown for a failure in one of the planned changes, or in the folder or
// the package read.
constexpr int KrokPlikuBanku = 9;
constexpr int KrokHistorii = 10;
constexpr int KrokPaczki = 12;
constexpr int KrokFaktur = 13;

const QString TytulNumeracji = QStringLiteral("Sprawdź numeracje paczek");
const QString TytulOdmowy = QStringLiteral("Paczka nie została przeniesiona");

// Refusals default to the title saying the package was not moved.
Komunikat krytyczny(const QString& tresc, const QString& tytul = TytulOdmowy) {
    return {tresc, Ikona::Krytyczna, Przyciski::OK, tytul};
}

// Only OK continues; any other answer ends the export before the lock is taken.
Komunikat pytanieWstepne(int numer) {
    return {
        QStringLiteral("Czy napewno chcesz przenieść płatność z tych faktur do przelewu ?"),
        Ikona::Informacja, Przyciski::OKAnuluj,
        QStringLiteral(" Faktury z przelewów z Paczki nr %1 oznaczone zostaną jako zapłacone !").arg(numer)};
}

Komunikat pustaPaczka() {
    return krytyczny(QStringLiteral("Paczka nie zawiera przelewów"),
                     QStringLiteral("Zastanów się co chcesz zrobić !!"));
}

Komunikat zamknietaPaczka(const QString& plikBanku) {
    return krytyczny(QStringLiteral("Paczka ") + plikBanku +
                         QStringLiteral(" już została zmknięta i przeniesiona do Ecoponet ") + plikBanku +
                         QStringLiteral(" już istnieje w w Ecorponet "),
                     TytulNumeracji);
}

Komunikat plikBankuIstnieje(const QString& plikBanku) {
    return krytyczny(QStringLiteral(" Ten numer paczki ") + plikBanku +
                         QStringLiteral(" już istnieje w systemie "),
                     TytulNumeracji);
}

Komunikat zlySkrotFirmy(const QString& skrot) {
    return krytyczny(OdmowaSkrotuFirmy(skrot), QStringLiteral("Błędny skrót firmy"));
}

// Names a row by its number counted from 1 and its trimmed first name.
QString ktoraPozycja(int wiersz, const TekstyRekorduPaczki& przelew) {
    return QStringLiteral("Przelew nr %1 (%2)").arg(QString::number(wiersz), przelew[PaczkaNazwa1].trimmed());
}

// "03", "3" and " 3 " name package 3; anything but digits names none.
bool tejPaczki(const QString& tekst, int numer) {
    // At most two characters, all digits: "003" and "" name no package.
    const QString t = tekst.trimmed();
    if (t.isEmpty() || t.size() > 2) return false;
    for (QChar z : t)
        if (z < QLatin1Char('0') || z > QLatin1Char('9')) return false;
    return t.toInt() == numer;
}

// A row pays an invoice only when its invoice field is a valid invoice file name.
bool placiFakture(const TekstyRekorduPaczki& przelew) {
    return PoprawnaNazwaFakturyZakupu(przelew[PaczkaNrKolFakt]);
}

// No marker is returned when the paid amount cannot be exported. Otherwise the marker joins the
// package number, the amount and today's date.
std::optional<QString> znacznik(const DaneEksportu& d, const TekstyRekorduPaczki& przelew) {
    const std::optional<qint64> grosze = GroszeDoEksportu(przelew[PaczkaSplacono]);
    if (!grosze) return std::nullopt;
    return ZlozZnacznikPlatnosci(d.paczka->nr.numer, *grosze, d.dzis);
}

// Everything the bank, the history and the invoices will get, checked in memory.
std::optional<Komunikat> sprawdzPrzelewy(const DaneEksportu& d) {
    // Package-wide rules are checked first; after them, the first row that fails is the one
    // reported.
    if (const std::optional<BladEksportu> b = SprawdzPaczkeDoEksportu(d.przelewy, d.nadawca))
        return krytyczny(b->komunikat);
    for (qsizetype i = 0; i < d.przelewy.size(); ++i) {
        const TekstyRekorduPaczki& p = d.przelewy[i];
        const int wiersz = int(i + 1);
        if (!tejPaczki(p[PaczkaNrPaczki], d.paczka->nr.numer)) {
            return krytyczny(QStringLiteral("%1: należy do paczki nr \"%2\", a pokazana jest paczka nr %3.")
                                 .arg(ktoraPozycja(wiersz, p), p[PaczkaNrPaczki], d.paczka->numerNN()));
        }
        // Only rows that pay an invoice need a marker that can be built.
        if (placiFakture(p) && !znacznik(d, p)) {
            return krytyczny(
                QStringLiteral("%1: kwota do zapłaty \"%2\" nie mieści się w znaczniku zapłaty faktury %3.")
                    .arg(ktoraPozycja(wiersz, p), p[PaczkaSplacono], p[PaczkaNrKolFakt]));
        }
    }
    return std::nullopt;
}

// A package of supplier transfers must not go out as ZUS because a button was left selected.
bool zgodaNaRodzaj(const DaneEksportu& d) {
    // A row agrees with the selected kind only when both its trimmed order type and its document
    // type match.
    const QString kod = KodTransakcji(d.rodzaj);
    const QString klasyfikacja = KlasyfikacjaPrzelewu(d.rodzaj);
    qsizetype pierwszy = -1;
    int innych = 0;
    for (qsizetype i = 0; i < d.przelewy.size(); ++i) {
        const TekstyRekorduPaczki& p = d.przelewy[i];
        if (p[PaczkaTypZlec].trimmed() == kod && p[PaczkaTypDok].trimmed() == klasyfikacja) continue;
        if (pierwszy < 0) pierwszy = i;
        ++innych;
    }
    // When every row agrees, no question is asked.
    if (innych == 0) return true;
    const TekstyRekorduPaczki& p = d.przelewy[pierwszy];
    const QString rodzaj = QString::fromUtf8(OpisRodzajuPrzelewu(d.rodzaj).podpis);
    QString tresc =
        QStringLiteral("Wybrany rodzaj przelewu \"%1\" ma kod %2 i klasyfikację %3.\n%4 zapisano z "
                       "kodem \"%5\" i klasyfikacją \"%6\".")
            .arg(rodzaj, kod, klasyfikacja, ktoraPozycja(int(pierwszy + 1), p), p[PaczkaTypZlec].trimmed(),
                 p[PaczkaTypDok].trimmed());
    // The count is added only when more than one row disagrees; the first of them is always named.
    if (innych > 1) tresc += QStringLiteral("\nPrzelewów zapisanych z innym rodzajem: %1.").arg(innych);
    tresc += QStringLiteral("\nCzy wysłać wszystkie przelewy paczki jako \"%1\" ?").arg(rodzaj);
    // Only the answer Tak lets the export continue.
    return MsgBox({tresc, Ikona::Pytanie, Przyciski::TakNie, QStringLiteral("Rodzaj przelewu"), 2}) ==
           Odpowiedz::Tak;
}

// The package's own file, read before anything is written: it must hold the rows shown, still open.
std::optional<Komunikat> czytajPaczke(const DaneEksportu& d, const QString& plikBanku, OdczytRekordow& odczyt,
                                      QByteArray& bajty) {
    try {
        // The bytes read here are kept, because the plan's replacement of the package is built
        // from them.
        bajty = CzytajPlik(d.paczka->sciezka);
        odczyt = RozbierzPaczke(bajty);
    } catch (const BladPliku& b) {
        // A missing file or folder gets its own message instead of a step number.
        if (b.numer() == NrBledu::BrakPliku || b.numer() == NrBledu::BrakSciezki)
            return KomunikatBrakuPaczki();
        return KomunikatBleduPaczki(b, KrokPaczki);
    }
    if (odczyt.blad != 0) return KomunikatBleduPaczki(BladOdczytu(odczyt, d.paczka->sciezka), KrokPaczki);
    // A package closed on disk is refused even when the grid still shows it open.
    if (StanPaczki(odczyt.rekordy) == StatusPaczki::Zamknieta) return zamknietaPaczka(plikBanku);
    // A count that differs from the grid means the shown rows are stale.
    if (odczyt.rekordy.size() != d.przelewy.size()) {
        return krytyczny(
            QStringLiteral("Plik paczki %1 ma przelewów: %2, a pokazano: %3 - pokaż paczkę ponownie !")
                .arg(d.paczka->sciezka, QString::number(odczyt.rekordy.size()),
                     QString::number(d.przelewy.size())));
    }
    return std::nullopt;
}

// A row's invoice that cannot be marked: its row counted from 1, the invoice name and the reason.
struct Nieoznaczona {
    int wiersz = 0;
    QString nazwa;
    QString powod;
};

// Each line is prefixed with a newline, and mid(1) drops the first one.
QString opisNieoznaczonych(const QList<Nieoznaczona>& faktury, const DaneEksportu& d) {
    QString opis;
    for (const Nieoznaczona& f : faktury) {
        opis += QLatin1Char('\n') + ktoraPozycja(f.wiersz, d.przelewy[f.wiersz - 1]) + QStringLiteral(": ") +
                JednaLinia(f.nazwa) + QStringLiteral(" - ") + f.powod;
    }
    return opis.mid(1);
}

// Money leaves only for invoices that will be marked: every row that names an invoice must name one that
// reads whole, lies in the company's Kolmar folder and can be written; otherwise the export is refused. An
// invoice paid by several rows is marked once, with the marker of the last of them.
std::optional<Komunikat> fakturyDoOznaczenia(const DaneEksportu& d, QList<ZmianaOperacji>& zmiany) {
    QList<Nieoznaczona> zle;
    bool bezKolmaru = false;
    QStringList sciezki, znaczniki;
    for (qsizetype i = 0; i < d.przelewy.size(); ++i) {
        const TekstyRekorduPaczki& p = d.przelewy[i];
        const QString& nazwa = p[PaczkaNrKolFakt];
        // Both lists take one entry per row, left empty when the row marks nothing, so an index in
        // them is a row index for FakturyWierszy.
        sciezki.append(QString());
        znaczniki.append(QString());
        if (nazwa.trimmed().isEmpty()) continue;
        const int wiersz = int(i + 1);
        if (!placiFakture(p)) {
            zle.append({wiersz, nazwa, QStringLiteral("to nie jest nazwa pliku faktury")});
            continue;
        }
        // A missing Kolmar folder is only flagged here; its message is returned after the loop and
        // takes precedence over per-row faults.
        if (d.sciezkaKolmarDane.trimmed().isEmpty() || !PoprawnySkrotFirmy(d.folderFirmyKolmar)) {
            bezKolmaru = true;
            continue;
        }
        const std::optional<QString> sciezka =
            SciezkaFakturyZakupu(d.sciezkaKolmarDane, d.folderFirmyKolmar, nazwa);
        if (!sciezka) {
            zle.append({wiersz, nazwa, QStringLiteral("brak pliku faktury")});
            continue;
        }
        sciezki.last() = *sciezka;
        // The dereference holds because sprawdzPrzelewy has already refused every invoice row
        // whose marker cannot be built.
        znaczniki.last() = *znacznik(d, p);
    }
    if (bezKolmaru) {
        return krytyczny(
            QStringLiteral("Przelewy tej paczki płacą faktury Kolmaru, a program nie wie jeszcze, w "
                           "którym folderze są faktury firmy %1.\nOtwórz okno \"Moja Firma\" (a "
                           "gdy firma nie ma w nim ścieżki do Kolmaru, wpisz ją), potem przenieś "
                           "paczkę ponownie.")
                .arg(d.skrotFirmy));
    }
    for (const FakturaWierszy& f : FakturyWierszy(sciezki, znaczniki)) {
        try {
            zmiany.append(ZmianaOznaczeniaFaktury(f.sciezka, f.znacznik));
        } catch (const BladPliku& b) {
            // Every row paying an invoice that fails is listed, converted from its 0-based index.
            for (int w : f.wiersze)
                zle.append({w + 1, d.przelewy[w][PaczkaNrKolFakt],
                            OpisNieoznaczonejFaktury(b, QStringLiteral("brak pliku faktury"))});
        }
    }
    if (zle.isEmpty()) return std::nullopt;
    // Invoice failures are appended after the per-row faults, so the list is sorted to read in row
    // order.
    std::sort(zle.begin(), zle.end(),
              [](const Nieoznaczona& a, const Nieoznaczona& b) { return a.wiersz < b.wiersz; });
    return krytyczny(
        QStringLiteral("Przelewy płacą faktury, których nie można oznaczyć jako zapłaconych:\n") +
        opisNieoznaczonych(zle, d) +
        QStringLiteral("\nPopraw te faktury w Kolmarze albo usuń ich przelewy z paczki, potem "
                       "przenieś paczkę ponownie."));
}

Komunikat sukces(const DaneEksportu& d) {
    return {QStringLiteral("Paczka została przeniesiona"), Ikona::Wykrzyknik, Przyciski::OK,
            QStringLiteral("Wpisanie paczki do ECorponet na dzien ") +
                d.dzis.toString(QStringLiteral("dd-MM-yyyy"))};
}
} // namespace

// The name is the short name, a four-digit year, a two-digit month (3 becomes "03"), an
// underscore, the number from NumerPaczkiNN and ".TXT". It is looked up without regard to letter
// case in the ECorponet folder.
std::optional<QString> SciezkaPlikuBanku(const QString& folderDanych, const QString& skrotFirmy,
                                         const NumerPaczki& nr) {
    if (!PoprawnySkrotFirmy(skrotFirmy)) return std::nullopt;
    const QString nazwa = skrotFirmy +
                          QStringLiteral("%1%2_")
                              .arg(nr.rok, 4, 10, QLatin1Char('0'))
                              .arg(nr.miesiac, 2, 10, QLatin1Char('0')) +
                          NumerPaczkiNN(nr.numer) + QStringLiteral(".TXT");
    return ZnajdzBezWielkosciLiter(FolderDoECorponet(folderDanych), {nazwa});
}

EksportPaczki::Wynik EksportPaczki::eksportuj(const DaneEksportu& d) {
    Wynik w;
    // Shows the refusal and returns the result still marked as not sent.
    const auto odmowa = [&w](const Komunikat& k) {
        MsgBox(k);
        return w;
    };
    // 1. Cancel ends it before any file is touched.
    if (MsgBox(pytanieWstepne(d.paczka ? d.paczka->nr.numer : d.nrPaczki)) != Odpowiedz::OK) return w;
    // An export a crash interrupted is finished first: it may be this very package's.
    const std::optional<BlokadaOperacji> blokada = ZacznijOperacje(d.folderDanych);
    if (!blokada) return w;
    // 2.
    if (!d.paczka || d.przelewy.isEmpty()) return odmowa(pustaPaczka());
    const std::optional<QString> plikBanku = SciezkaPlikuBanku(d.folderDanych, d.skrotFirmy, d.paczka->nr);
    const std::optional<QString> plikHistorii = SciezkaPlikuHistorii(d.folderDanych, d.skrotFirmy);
    if (!plikBanku || !plikHistorii) return odmowa(zlySkrotFirmy(d.skrotFirmy));
    // 3-4. The bank file first: a second press on the package just sent names the file it already made.
    if (QFileInfo::exists(*plikBanku)) return odmowa(plikBankuIstnieje(*plikBanku));
    // The package counts as closed when either the shown status or the first row's status text
    // says so.
    if (d.paczka->status == StatusPaczki::Zamknieta ||
        d.przelewy.first()[PaczkaStatus].trimmed() == TekstStatusu(StatusPaczki::Zamknieta))
        return odmowa(zamknietaPaczka(*plikBanku));
    // 5. A cash deposit is printed, never sent.
    if (!RodzajDoPaczki(d.rodzaj)) return w;

    // Every row, and the package file behind them, before anything is written.
    if (const std::optional<Komunikat> k = sprawdzPrzelewy(d)) return odmowa(*k);
    OdczytRekordow paczka;
    QByteArray bajtyPaczki;
    if (const std::optional<Komunikat> k = czytajPaczke(d, *plikBanku, paczka, bajtyPaczki))
        return odmowa(*k);
    // A declined kind ends the export with no further message.
    if (!zgodaNaRodzaj(d)) return w;

    QList<ZmianaOperacji> faktury;
    if (const std::optional<Komunikat> k = fakturyDoOznaczenia(d, faktury)) return odmowa(*k);

    // 6.
    try {
        // The folder is created and then checked, so a folder that exists but cannot be used also
        // stops the export here.
        UtworzFolderDoECorponet(d.folderDanych);
        SprawdzFolderDoECorponet(d.folderDanych);
    } catch (const BladPliku& b) {
        return odmowa(KomunikatBleduPaczki(b, KrokFolderu));
    }
    // 7-9.
    QByteArray linie;
    QList<RekordPaczki> historia;
    historia.reserve(d.przelewy.size());
    // One bank line and one history record per row, with history records numbered from 1.
    for (qsizetype i = 0; i < d.przelewy.size(); ++i) {
        linie += LiniaEksportu(d.przelewy[i], d.rodzaj, d.nadawca, d.dzis);
        historia.append(RekordHistorii(d.przelewy[i], int(i + 1)));
    }

    // Every change is planned before the first is made: the history's whole walk refuses a history that
    // cannot take the records. The bank sees its file last, once the history, the package and the invoices
    // are written: money never leaves with a change undone, and nothing the bank may have taken is ever
    // taken back.
    PlanOperacji plan;
    plan.nazwa = QStringLiteral("przeniesienie paczki nr %1 do ECorponet (plik %2)")
                     .arg(d.paczka->numerNN(), QFileInfo(*plikBanku).fileName());
    plan.folderDanych = d.folderDanych;
    // Kolmar folders are added to the plan only when invoices are changed.
    if (!faktury.isEmpty()) {
        plan.folderKolmar = d.sciezkaKolmarDane;
        plan.folderFirmyKolmar = d.folderFirmyKolmar;
    }
    // 10.
    try {
        // The history plan is computed now, so a history that cannot take the records stops the
        // export before any change is made.
        plan.zmiany.append(ZmianaDopisania(
            *plikHistorii, PlanDopisaniaHistorii(*plikHistorii, ZlozRekordyHistorii(historia))));
    } catch (const BladPliku& b) {
        if (const std::optional<QString> uszkodzona = OdmowaUszkodzonejHistorii(b))
            return odmowa(krytyczny(*uszkodzona));
        return odmowa(KomunikatBleduPaczki(b, KrokHistorii));
    }
    // 12-13.
    plan.zmiany.append(
        ZmianaZastapienia(d.paczka->sciezka, bajtyPaczki, ZlozPaczke(RekordyZamkniete(paczka.rekordy))));
    plan.zmiany.append(faktury);
    // The bank file is created last, written through its temporary path.
    plan.zmiany.append(ZatwierdzenieNowegoPliku(*plikBanku, linie, SciezkaTymczasowaPlikuBanku(*plikBanku)));

    const WynikOperacji wynik = WykonajOperacje(plan);
    if (wynik.stan != WynikOperacji::Stan::Wykonana) {
        const int ostatnia = int(plan.zmiany.size() - 1);
        // Change 0 is the history, 1 the package, the ones in between the invoices and the last
        // the bank file. With no invoices the last index is 2; with three invoices the changes run
        // 0 to 5, and a failure at 3 reports KrokFaktur.
        const int krok = wynik.zmiana == 0                             ? KrokHistorii
                         : wynik.zmiana == 1                           ? KrokPaczki
                         : wynik.zmiana > 1 && wynik.zmiana < ostatnia ? KrokFaktur
                                                                       : KrokPlikuBanku;
        // A bank file that appeared after the early check gets the same message as that check.
        Komunikat k = wynik.blad->numer() == NrBledu::PlikJuzIstnieje && wynik.zmiana == ostatnia
                          ? plikBankuIstnieje(*plikBanku)
                          : KomunikatBleduPaczki(*wynik.blad, krok);
        // The outcome of the operation is added to the message, together with the note that
        // nothing reached the bank.
        DopiszDoOdmowy(k, wynik, QStringLiteral("Paczki nie przeniesiono: nic nie trafiło do banku."));
        return odmowa(k);
    }
    // Marked as sent only after every planned change has been made.
    w.wyslana = true;
    w.plikBanku = *plikBanku;
    // 14-15.
    w.komunikat = sukces(d);
    return w;
}
