#include "history/frmHistoria.h"

#include "history/UsuwanieRekordu.h"
#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/Kwota.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/modZmiene.h"
#include "shared/platforma/SiatkaWirtualna.h"

// "&Usuń rekord": the selected record out of the history file, then out of the list.

namespace {
constexpr int KrokZapisuHistorii = 4;
const QString TytulBledu = QStringLiteral("Błąd");
const QString ZeStarszego = QStringLiteral(" Ze starszego pliku historii nie usuwa się rekordów !");
const QString InnyRekord =
    QStringLiteral("Plik historii zmienił się od wyświetlenia listy - rekord nie został usunięty.\n"
                   "Wyświetl listę ponownie i wybierz rekord jeszcze raz.");
} // namespace

void frmHistoria::cmdUsun_Click() {
    // 1. Only the history file's own records are deleted.
    if (pokazany_ == PlikListy::Starszy) {
        MsgBox(ZeStarszego, Ikona::Krytyczna, Przyciski::OK, TytulBledu);
        return;
    }
    // 2. The selected row names the record by its number in the file, also in a filtered view.
    const int r = MSFlexGrid1->Row();
    Zm().WierszHistorii = r >= 1 ? MSFlexGrid1->TextMatrix(r, KolumnaNumeru).toInt() : 0;
    if (Zm().WierszHistorii < 1) {
        KomunikatBledu(NrBledu::NieprawidlowyArgument);
        return;
    }
    const std::optional<SciezkiHistorii> sciezki = SciezkiFirmy();
    if (!sciezki) return;
    // 3. and 4. The file first: the row goes only once the record has left it.
    const int numer = Zm().WierszHistorii;
    const QString sciezka = sciezki->biezacy();
    const WynikUsuniecia wynik = UsunRekordHistorii(sciezka, numer, lista_.surowe(r - 1));
    if (wynik.inny) {
        MsgBox(InnyRekord, Ikona::Krytyczna, Przyciski::OK, TytulBledu);
        return;
    }
    if (wynik.blad == NrBledu::NieprawidlowyArgument) {
        KomunikatBledu(wynik.blad);
        return;
    }
    if (wynik.blad != 0) {
        ZglosBladPliku(sciezka, wynik.blad, wynik.liniaBledu, KrokZapisuHistorii);
        return;
    }
    // 5. The rows below take the numbers their records now have, and the selection stays in its place.
    suma_ = DodajGrosze(suma_, -lista_.kwota(r - 1));
    lista_.wiersze.removeAt(r - 1);
    for (qsizetype w = r - 1; w < lista_.wiersze.size(); ++w)
        --lista_.wiersze[w].numer;
    PokazWiersze();
    PokazSume();
    MSFlexGrid1->setRow(r);
    Zm().WierszHistorii = MSFlexGrid1->Row() >= 1 ? MSFlexGrid1->TextMatrix(r, KolumnaNumeru).toInt() : 0;
}
