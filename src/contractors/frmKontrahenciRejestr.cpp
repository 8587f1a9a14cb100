// The contractor list's maintenance of the whole register: delete, sort and duplicate removal. Each works
// on the register's records as the file holds them, and rewrites it in one step.

#include "contractors/KolumnyKontrahentow.h"
#include "contractors/KomunikatyKontrahentow.h"
#include "contractors/RejestrKontrahentow.h"
#include "contractors/frmKontrahenci.h"
#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/modZmiene.h"
#include "shared/platforma/SiatkaWirtualna.h"

namespace {
const QString TytulSortowania = QStringLiteral("Sortowanie");
} // namespace

void frmKontrahenci::cmdUsun_Click() {
    // 1. Without a contractor row nothing is deleted or written.
    WybranyKontrahent = biezacyWiersz();
    if (WybranyKontrahent == 0) {
        MsgBox(QStringLiteral("Nie wybrałeś kontrahenta do usunięcia"), Ikona::Wykrzyknik);
        return;
    }
    // 2.
    if (MsgBox(QStringLiteral("Czy chcesz usunąć wskazanego kontrahenta?"), Ikona::Informacja,
               Przyciski::TakNie, QStringLiteral("Usuwanie rekordu kontrahenta")) != Odpowiedz::Tak)
        return;
    // 3. Exactly the record of the row: its number and its name as shown.
    try {
        if (!UsunKontrahenta(Zm().SciezkaKontrahentow, WybranyKontrahent,
                             MSFlexGrid4->TextMatrix(WybranyKontrahent, KolumnaNazwy))) {
            MsgBox(KontrahentZmienionyWZbiorze, Ikona::Wykrzyknik);
            wczytaj(false);
            return;
        }
    } catch (const BladPliku& b) {
        ZglosBladRejestru(b, 3);
        return;
    }
    // 4-5.
    MsgBox(QStringLiteral("Rekord usuniety !"), Ikona::Wykrzyknik);
    wczytaj(false);
}

void frmKontrahenci::CmdSortowanie_Click() {
    // 1.
    if (MsgBox(QStringLiteral("Sortowanie wg. Nazwy(Nazwiska) =Tak, Nie=Rezygnacja "), Ikona::Pytanie,
               Przyciski::TakNie, TytulSortowania) != Odpowiedz::Tak)
        return;
    // 2-3.
    try {
        SortujKontrahentow(Zm().SciezkaKontrahentow);
    } catch (const BladPliku& b) {
        ZglosBladRejestru(b, 3);
        return;
    }
    // 4.
    MsgBox(QStringLiteral("Zbior posortowany i zapisany! "), Ikona::Wykrzyknik, Przyciski::OK,
           TytulSortowania);
    // 5. Off the screen, loaded again from the sorted register for the next opening.
    Zwolnij();
    zaladujNiewidoczne();
}

void frmKontrahenci::cmdUsunPodwojne_Click() {
    // 1. Only neighbours are compared: the register should be sorted first.
    if (MsgBox(QStringLiteral("Czy posortowałeś zbiór klienci =Tak, Nie=Posortuj "), Ikona::Pytanie,
               Przyciski::TakNie, QStringLiteral("Usuwanie podwójnych wpisów")) != Odpowiedz::Tak)
        return;
    // 2-4.
    try {
        UsunPodwojneWpisy(Zm().SciezkaKontrahentow);
    } catch (const BladPliku& b) {
        ZglosBladRejestru(b, 4);
        return;
    }
    // 5. The table shows the register as it now is, numbers included.
    MsgBox(QStringLiteral("Podwójne wpisy Usuniete !"), Ikona::Wykrzyknik);
    wczytaj(false);
}
