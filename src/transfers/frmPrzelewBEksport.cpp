// "Paczka &Do Ecorponet": the package shown in the contents grid handed to the bank.

#include "transfers/frmPrzelewB.h"

#include "shared/DataDzis.h"
#include "shared/Komunikaty.h"
#include "shared/modZmiene.h"
#include "shared/platforma/Siatka.h"
#include "shared/platforma/SiatkaWirtualna.h"
#include "transfers/EksportPaczki.h"
#include "transfers/StatusPaczki.h"

#include <QGroupBox>

void frmPrzelewB::cmdDoEcorponet_Click() {
    StanWspolny& z = Zm();
    DaneEksportu d;
    d.folderDanych = z.SciezkaDanych;
    d.skrotFirmy = z.SkrotFirmy;
    d.nadawca = {z.KontoFirmy, z.NadawcaOpis};
    d.sciezkaKolmarDane = z.SciezkaKolmarDane;
    d.folderFirmyKolmar = z.FolderFirmyKolmar;
    d.dzis = DataDzis();
    d.nrPaczki = z.NrPaczki;
    d.paczka = Pokazana();
    d.rodzaj = WybranyRodzaj();
    // The rows as shown, edits included, whatever cell was clicked last.
    for (int w = 1; w < MSFlexGrid1->Rows(); ++w) {
        QStringList komorki;
        for (int c = 0; c < KolumnSiatkiPaczki; ++c)
            komorki.append(MSFlexGrid1->TextMatrix(w, c));
        d.przelewy.append(TekstyZWierszaSiatki(komorki));
    }

    EksportPaczki eksport;
    const EksportPaczki::Wynik wynik = eksport.eksportuj(d);
    if (!wynik.wyslana) return;

    // The grid keeps its rows until the package is shown again; the package is closed from now on.
    pokazana_->status = StatusPaczki::Zamknieta;
    OdswiezListePaczek();
    z.SciezkaPaczki = pokazana_->sciezka;
    z.TrybKarty = 1;
    pokazStatus(StatusPaczki::Zamknieta);
    Frame2->setTitle(TytulRamkiZawartosci(pokazana_->sciezka, TekstStatusu(StatusPaczki::Zamknieta)));
    pokazPlikiWyslane();
    if (wynik.komunikat) MsgBox(*wynik.komunikat);
}
