// "Dodaj kontrahentow z Kolmar": a register still in the old layout is converted first (the old one kept
// beside it), then Kolmar's contractors with a usable account are appended after the register's own.

#include "contractors/KomunikatyKontrahentow.h"
#include "contractors/KonwersjaKontrahentow.h"
#include "contractors/frmKontrahenci.h"
#include "kolmar/PlikKontrahentowKolmar.h"
#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/PlikDanych.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/Sciezki.h"
#include "shared/modZmiene.h"

#include <QFile>

namespace {
const QString TytulKonwersji = QStringLiteral(" Transformacja do nowego formatu");
const QString TytulScalenia = QStringLiteral(" Dodanie rekordów kontrahentow z Kolmar");

// A register read both ways or neither way is not converted: a current register must never be misread.
QByteArray RejestrDoRozpoznania(const QString& sciezka) {
    try {
        return CzytajPlik(sciezka);
    } catch (const BladPliku& b) {
        if (b.numer() == NrBledu::BrakPliku) return {}; // no register yet: the merge makes one
        throw;
    }
}
} // namespace

void frmKontrahenci::cmdPobierzKontrahentow_Click() {
    // 1.
    if (MsgBox(QStringLiteral("Czy chcesz pobrać kontrahentów z Kolmar ? "), Ikona::Krytyczna,
               Przyciski::TakNie, QStringLiteral(" Tylko z aktualnym nr konta")) != Odpowiedz::Tak)
        return;
    QString pytanie;
    try {
        const QString& rejestr = Zm().SciezkaKontrahentow;
        const QByteArray dane = RejestrDoRozpoznania(rejestr);
        switch (RozpoznajUklad(dane)) {
        case UkladRejestru::Nieznany:
            // Neither layout: the register's own reading stops in it. The damage is named where it stops (a
            // cut record, a shifted one), for the file wants mending there, not converting.
            throw BladOdczytu(RozbierzKontrahentow(dane), rejestr);
        case UkladRejestru::Stary:
            // 2-3.
            if (!konwertujStaryRejestr()) return;
            pytanie = QStringLiteral("Zbiór zamieniony , Czy chcesz go połaczyć ze zbiorem z Kolmar?  ");
            break;
        case UkladRejestru::Biezacy:
            pytanie = QStringLiteral("Zbiór jest już w nowym formacie. Czy chcesz go połaczyć ze zbiorem z "
                                     "Kolmar?  ");
            break;
        }
    } catch (const BladPliku& b) {
        ZglosBladRejestru(b, 2);
        return;
    }
    // 4-7.
    const bool scalic =
        MsgBox(pytanie, Ikona::Informacja, Przyciski::TakNie, TytulScalenia) == Odpowiedz::Tak;
    const bool scalone = scalic && dopiszZKolmar();
    wczytaj(false);
    if (scalone) MsgBox(QStringLiteral("Zrobione ! :) Posortuj !"), Ikona::Wykrzyknik);
}

// Phase A. The converted register waits in kontrah1.dta until the user agrees; the old one is then kept
// under a name of its own. false ends the whole operation.
bool frmKontrahenci::konwertujStaryRejestr() {
    const StanWspolny& z = Zm();
    const QString nowy = Sciezka(z.SciezkaDanych, NazwaPlikuKonwersji);
    const OdczytRekordow stare =
        RozbierzRekordy(CzytajPlik(z.SciezkaKontrahentow), ElementowStaregoKontrahenta);
    const WynikPrzeniesienia wynik = KonwertujStareRekordy(stare.rekordy);
    ZapiszNowyRejestr(nowy, wynik.rekordy);

    const QString pominiete = OpisPominietych(wynik.pominiete);
    if (!pominiete.isEmpty()) MsgBox(pominiete, Ikona::Informacja, Przyciski::OK, TytulKonwersji);
    if (MsgBox(QStringLiteral("Zbiór nowy został utworzony, czy chcesz go zamienić za stary ?  "),
               Ikona::Informacja, Przyciski::TakNie, TytulKonwersji) != Odpowiedz::Tak)
        return false;

    if (!QFile::copy(z.SciezkaKontrahentow, SciezkaKopiiStaregoRejestru(z.SciezkaDanych)))
        throw BladPliku(NrBledu::BladDostepu, z.SciezkaKontrahentow);
    ZapiszBezpiecznie(z.SciezkaKontrahentow, CzytajPlik(nowy));
    // The converted copy has done its work and the register is replaced: one that will not go is no failure
    // of the conversion, and the next one writes it again.
    try {
        UsunPlik(nowy);
    } catch (const BladPliku&) {
    }
    return true;
}

// Phase B. Kolmar's file is found under the current company's Kolmar folder; its records are numbered on
// after the register's own and appended whole. A Kolmar file that does not read whole refuses the merge
// before anything is appended: the contractors before its damage, appended now, would come again as doubles
// once the file is mended and merged. false when nothing was appended.
bool frmKontrahenci::dopiszZKolmar() {
    const StanWspolny& z = Zm();
    const std::optional<QString> sciezka =
        SciezkaKontrahentowKolmar(z.SciezkaKolmarDane, z.FolderFirmyKolmar);
    if (!sciezka) {
        MsgBox(QStringLiteral("Brak ustalonego dostepu do Kolmar"), Ikona::Krytyczna, Przyciski::OK,
               QStringLiteral("Wprowadź sciezke w Moja Firma"));
        return false;
    }
    const OdczytRekordow kolmar = CzytajKontrahentowKolmar(*sciezka);
    if (kolmar.blad == NrBledu::BrakPliku || kolmar.blad == NrBledu::BrakSciezki) {
        KomunikatBledu(NrBledu::BrakPliku);
        return false;
    }
    if (kolmar.blad != 0) {
        const BladPliku b = BladOdczytu(kolmar, *sciezka);
        MsgBox(OpisBleduPliku(b).value_or(BladWLinii(b.numer(), 5)) +
                   QStringLiteral("\nNie dopisano żadnego kontrahenta z Kolmar."),
               Ikona::Krytyczna);
        return false;
    }
    try {
        DopiszKontrahentow(z.SciezkaKontrahentow, [&](int obecnych) {
            return KontrahenciKolmarDoDopisania(kolmar.rekordy, obecnych + 1).rekordy;
        });
    } catch (const BladPliku& b) {
        ZglosBladRejestru(b, 5);
        return false;
    }
    return true;
}
