// The transfer window's print button.

#include "transfers/frmPrzelewB.h"

#include "shared/platforma/PoleTekstowe.h"
#include "transfers/DrukBlankietu.h"

#include <QLabel>

// The slip of the kind selected now, from the boxes as they stand.
void frmPrzelewB::cmdDRUKUJ_Click() {
    DanePrzelewuDoDruku d;
    d.skrot = txtSkrotK->text();
    d.nazwa1 = txtNazwa1K->text();
    d.nazwa2 = txtNazwa2K->text();
    d.kod = txtKODK->text();
    d.miejscowosc = txtAdresK->text();
    d.ulica = txtUlicaK->text();
    d.numerDomu = txtNumerDomuK->text();
    d.konto = txtKontoK->text();
    d.kwota = txtKwotaK->text();
    d.brutto = txtKwotaBrutto->text();
    d.tytul = txtTytulem1->text();
    d.symbol = txtSymbol->text();
    d.rok = txtRok->text();
    d.okres = txtOkres->text();
    d.nrOkresu = txtNrOkresu->text();
    for (size_t i = 0; i < txtBanknoty_.size(); ++i) {
        d.sztuki[i] = txtBanknoty_[i]->text();
        d.wartosci[i] = lbKwotyBanknotow_[i]->text();
    }
    d.razemSztuk = lbRazemSzt->text();
    d.razemKwota = lbRazemKwotaWplaty->text();
    DrukujBlankiet(d, WybranyRodzaj());
}
