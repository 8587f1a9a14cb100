#include "history/frmHistoria.h"

#include "shared/DataDzis.h"
#include "shared/platforma/PoleTekstowe.h"

// "&Wyświetl wybrane": the list rebuilt with the records that pass the filter of the boxes.

void frmHistoria::cmdWybrane_Click() {
    // 1. A bound that is no date leaves the list as it is.
    const std::optional<FiltrHistorii> filtr = FiltrZOkna();
    if (!filtr) return;
    // 2.
    const std::optional<SciezkiHistorii> sciezki = SciezkiFirmy();
    if (!sciezki) return;
    const PlikListy plik = PlikListyNaDzien(DataDzis());
    const QString sciezka = plik == PlikListy::Biezacy ? sciezki->biezacy() : sciezki->starszy();
    // 3. to 5. Records keep their numbers in the file; this view leaves the history file's rows uncoloured.
    PokazListe(sciezka, CzytajListeHistorii(sciezka, plik, &*filtr), plik == PlikListy::Starszy);
}
