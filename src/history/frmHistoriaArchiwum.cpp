#include "history/frmHistoria.h"

#include "history/ArchiwumRoku.h"
#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/platforma/PoleTekstowe.h"

// "&Archiwizacja  wybranego roku" and "Podglad arch. Roku": the year's print entries moved into its archive,
// and an archive shown line by line.

namespace {
constexpr int KrokOdczytuArchiwum = 3;
const QString NieWykonana = QStringLiteral("Archiwizacja roku %1 nie została wykonana.\n%2\n"
                                           "Plik historii i archiwum roku pozostały bez zmian.");
const QString Pozostawiona = QStringLiteral("Archiwizacja roku %1 nie została wykonana.\n%2\n%3");

QString TytulArchiwizacji(const QString& rok) {
    return QStringLiteral(" Archiwizacja Roku ") + rok;
}

// The archive of the year typed; a year that cannot name it is refused.
std::optional<QString> ArchiwumWpisanegoRoku(const SciezkiHistorii& sciezki, const QString& rok) {
    std::optional<QString> archiwum = sciezki.archiwum(rok);
    if (!archiwum)
        MsgBox(QStringLiteral(" Źle wpisany rok !"), Ikona::Krytyczna, Przyciski::OK,
               QStringLiteral("Błąd !"));
    return archiwum;
}
} // namespace

void frmHistoria::cmdArchiwizacjaRoku_Click() {
    // 1.
    const QString rok = txtROKA->text();
    const std::optional<SciezkiHistorii> sciezki = SciezkiFirmy();
    if (!sciezki) return;
    const std::optional<QString> archiwum = ArchiwumWpisanegoRoku(*sciezki, rok);
    if (!archiwum) return;
    // 2. Anything but OK changes nothing.
    if (MsgBox(QStringLiteral("Czy chcesz archiwizować wybrany rok - z usunieciem z aktualnych wpisów ?"),
               Ikona::Pytanie, Przyciski::OKAnuluj, QStringLiteral("Pytanie")) != Odpowiedz::OK)
        return;
    // 3. to 5. The history list is left as it is: its records stay in the file.
    const QString historia = sciezki->biezacy();
    const WynikArchiwizacji wynik = ArchiwizujRok(historia, *archiwum, rok);
    if (wynik.bezBlokady) return;
    if (wynik.blad == NrBledu::BrakPliku || wynik.blad == NrBledu::BrakSciezki || wynik.liniaBledu > 0) {
        ZglosBladPliku(wynik.plikBledu.isEmpty() ? historia : wynik.plikBledu, wynik.blad, wynik.liniaBledu,
                       KrokOdczytuArchiwum);
        return;
    }
    if (wynik.blad != 0) {
        const QString opis =
            wynik.opisBledu.isEmpty() ? QStringLiteral("Błąd nr %1.").arg(wynik.blad) : wynik.opisBledu;
        MsgBox(!wynik.pozostawiona.isEmpty() ? Pozostawiona.arg(rok, opis, wynik.pozostawiona)
                                             : NieWykonana.arg(rok, opis),
               Ikona::Krytyczna, Przyciski::OK, TytulArchiwizacji(rok));
        return;
    }
    // 6. The archive list shows what is left in the history file.
    MsgBox(QStringLiteral(" Wykonane "), Ikona::Informacja, Przyciski::OK, TytulArchiwizacji(rok));
    PokazArchiwum(LiniePodgladu(wynik.pozostale));
}

void frmHistoria::cmdPodgladRoku_Click() {
    // 1. A wrong year leaves the list as it is.
    const QString rok = txtROKA->text();
    const std::optional<SciezkiHistorii> sciezki = SciezkiFirmy();
    if (!sciezki) return;
    const std::optional<QString> archiwum = ArchiwumWpisanegoRoku(*sciezki, rok);
    if (!archiwum) return;
    // 2. to 4.
    const PodgladArchiwum podglad = CzytajPodgladArchiwum(*archiwum);
    PokazArchiwum(podglad.linie);
    if (podglad.blad != 0) ZglosBladPliku(*archiwum, podglad.blad, podglad.liniaBledu, KrokOdczytuArchiwum);
}
