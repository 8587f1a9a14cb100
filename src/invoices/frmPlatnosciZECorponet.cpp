#include "invoices/frmPlatnosciZ.h"

#include "invoices/PrzeniesienieDoECorponet.h"
#include "shared/Komunikaty.h"
#include "shared/modZmiene.h"

// "Przenieś paczkę do Ecorponet": the chosen transfers straight to the bank folder, without a package.

void frmPlatnosciZ::cmdDoPrzelewu_Click() {
    if (MsgBox(PytanieOPrzeniesienie()) != Odpowiedz::OK) return;
    const StanWspolny& z = Zm();
    const WynikPrzeniesieniaDoECorponet wynik = PrzeniesDoECorponet({z.SciezkaDanych,
                                                                     z.SkrotFirmy,
                                                                     {z.KontoFirmy, z.NadawcaOpis},
                                                                     KolmarFirmy::ZeStanu(),
                                                                     dzis_,
                                                                     wybor_.przelewy()});
    for (const Komunikat& k : wynik.komunikaty)
        MsgBox(k);
    if (!wynik.wyslano) return;
    // The transfers are in the bank folder: the grid keeps none to send twice, and the invoices are listed
    // again with their markers.
    wybor_.wyczyscPrzelewy();
    pokazPrzelewy();
    if (zapytanie_)
        listuj(*zapytanie_);
    else
        pokazFaktury();
}
