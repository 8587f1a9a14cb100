#include "invoices/frmPlatnosciZ.h"

#include "invoices/ZapisPaczkiPlatnosci.h"
#include "shared/Komunikaty.h"
#include "shared/modZmiene.h"
#include "transfers/SciezkaPlikuPaczki.h"
#include "transfers/frmPrzelewB.h"

#include <QGroupBox>

// "Zapisz Paczkę": the chosen transfers as a new package of the month, then the transfer window afresh.

void frmPlatnosciZ::cmdZapiszPaczke_Click() {
    const ZapisPaczkiPlatnosci zapis(Zm().SciezkaDanych, dzis_);
    // 1-3.
    const ZapisPaczkiPlatnosci::Przygotowanie p = zapis.przygotuj(wybor_.przelewow());
    if (p.odmowa) {
        MsgBox(*p.odmowa);
        return;
    }
    // 4.
    if (MsgBox(PytanieOZapisPaczki, Ikona::Pytanie, Przyciski::TakNie, TytulZapisuPaczki) != Odpowiedz::Tak)
        return;
    // 5-7. A failure leaves the rows here, to be saved again.
    framePrzelewyDoPaczki->setTitle(QStringLiteral("Przelewy do paczki nr ") + NumerPaczkiNN(p.numer));
    QList<TekstyRekorduPaczki> przelewy;
    for (const PrzelewZFaktury& przelew : wybor_.przelewy())
        przelewy.append(przelew.teksty);
    if (const std::optional<Komunikat> blad = zapis.zapisz(p, przelewy)) {
        framePrzelewyDoPaczki->setTitle(QStringLiteral("Przelewy do paczki"));
        MsgBox(*blad);
        return;
    }
    // 8, 9. The transfer window loads afresh, so that it lists the new package.
    MsgBox(PaczkaZapisana, Ikona::Informacja);
    RejestrOkien::Zwolnij<frmPrzelewB>();
    RejestrOkien::Pokaz<frmPrzelewB>();
    Zwolnij();
}
