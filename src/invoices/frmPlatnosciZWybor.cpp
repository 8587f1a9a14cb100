#include "invoices/frmPlatnosciZ.h"

#include "shared/Komunikaty.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/Siatka.h"
#include "shared/platforma/SiatkaWirtualna.h"

// Choosing what to pay: a click on an invoice's gross amount adds its transfer, "Usuń Przelew" takes the
// highlighted one back.

void frmPlatnosciZ::MSFlexGrid11_Click() {
    // 1. Any click names the row's contractor for the contractor filter.
    const int wiersz = MSFlexGrid11->Row();
    if (wiersz < 1 || wiersz >= MSFlexGrid11->Rows()) return;
    txtSlowo->setText(MSFlexGrid11->TextMatrix(wiersz, FakturaSkrot));
    // 2. Only the gross amount pays.
    if (MSFlexGrid11->Col() != FakturaKwotaB) return;
    // 3-7, 10, 11.
    const WyborPlatnosci::Oferta oferta =
        wybor_.przygotuj(wiersz - 1, KolmarFirmy::ZeStanu(), Zm().SciezkaDanych, dzis_);
    if (oferta.odmowa) {
        MsgBox(*oferta.odmowa);
        return;
    }
    const std::optional<QString> odpowiedz = InputBox(PytanieOKwote, TytulPytaniaOKwote, oferta.kwota);
    // 8, 9.
    const WyborPlatnosci::Wybor wybor = wybor_.przyjmij(wiersz - 1, odpowiedz, oferta, dzis_);
    for (const Komunikat& k : wybor.komunikaty)
        MsgBox(k);
    if (!wybor.dodano) return;
    // 12-14.
    pokazWierszFaktury(wiersz);
    pokazPrzelewy();
    MSFlexGrid1->setRow(MSFlexGrid1->Rows() - 1);
    pokazSumy();
}

void frmPlatnosciZ::cmdUsunPlatnosc_Click() {
    const int wiersz = MSFlexGrid1->Row();
    if (wiersz < 1) return;
    const QString plik = wybor_.danePrzelewu(wiersz - 1).plik;
    if (!wybor_.usun(wiersz - 1)) return;
    pokazPrzelewy();
    pokazWierszFaktury(wierszFakturyPliku(plik));
    pokazSumy();
}
