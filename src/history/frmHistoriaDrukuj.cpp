#include "history/frmHistoria.h"

#include "history/ZestawienieHistorii.h"
#include "shared/DataDzis.h"
#include "shared/Drukarka.h"
#include "shared/Komunikaty.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"

// "&Drukuj": the printed list of the print entries that pass the filter.

namespace {
const QString TytulBledu = QStringLiteral("Przekaż autorowi Programu !");
} // namespace

void frmHistoria::cmdDrukujH_Click() {
    // 1. A bound that is no date prints nothing.
    const std::optional<FiltrHistorii> filtr = FiltrZOkna();
    if (!filtr) return;
    const std::optional<SciezkiHistorii> sciezki = SciezkiFirmy();
    if (!sciezki) return;
    // 2. to 4. The whole list is laid out from the file before the printer gets a line of it.
    const ZestawienieHistorii zestawienie = PrzygotujZestawienie(
        sciezki->biezacy(), *filtr, {TxtSkrot->text(), txtOddata->text(), txtDoData->text()}, DataDzis());
    if (zestawienie.liniaBledu > 0) {
        ZglosBladPliku(sciezki->biezacy(), zestawienie.blad, zestawienie.liniaBledu, zestawienie.krok);
        return;
    }
    if (zestawienie.blad != 0) {
        MsgBox(TrescBleduZestawienia(zestawienie.blad, zestawienie.krok), Ikona::Informacja, Przyciski::OK,
               TytulBledu);
        return;
    }
    // 5. A printer that fails has the document aborted. A PDF written for want of a printer is announced
    // by the printer itself.
    if (!DrukujZestawienie(Printer(), zestawienie.linie, Zm().DrukGruby == QLatin1String("G")))
        MsgBox(TrescBleduZestawienia(BladDrukarki, KrokDruku), Ikona::Informacja, Przyciski::OK, TytulBledu);
}
