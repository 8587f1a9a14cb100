// "Do Paczki": the transfer on the screen stored in the month's package.

#include "transfers/frmPrzelewB.h"

#include "shared/DataDzis.h"
#include "shared/Komunikaty.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"
#include "transfers/DodawanieDoPaczki.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/ZapisyPaczek.h"

void frmPrzelewB::cmdDoPaczki_Click() {
    StanWspolny& z = Zm();
    DodawanieDoPaczki::Dane d;
    d.folderDanych = z.SciezkaDanych;
    d.dzis = DataDzis();
    d.dataDzis = z.DataDzis;
    d.rodzaj = WybranyRodzaj();
    PrzelewReczny& p = d.przelew;
    p.nazwa1 = txtNazwa1K->text();
    p.nazwa2 = txtNazwa2K->text();
    p.konto = txtKontoK->text();
    p.kwotaNetto = txtKwotaK->text();
    p.vat = txtVat->text();
    p.kwotaBrutto = txtKwotaBrutto->text();
    p.tytul = txtTytulem1->text();
    p.ulica = txtUlicaK->text();
    p.numerDomu = txtNumerDomuK->text();
    p.adres = txtAdresK->text();
    p.kod = txtKODK->text();
    p.skrot = txtSkrotK->text();
    p.bank = txtBankK->text();
    p.nip = txtNIPK->text();
    p.kodIden = txtKodIden->text();
    z.PlikNumeracji = SciezkaNumeracji(d.folderDanych, d.dzis.year());

    DodawanieDoPaczki dodawanie;
    const DodawanieDoPaczki::Wynik wynik = dodawanie.dodaj(d);
    for (const Komunikat& k : wynik.komunikaty)
        MsgBox(k);
    if (!wynik.zapisano) return;
    // The package the transfer went to is the one shown and the current one.
    z.NrPaczki = qint16(wynik.widok->numer);
    z.SciezkaPaczki = wynik.widok->paczka ? wynik.widok->paczka->sciezka : QString();
    pokazZawartosc(*wynik.widok);
    if (wynik.potwierdzenie) MsgBox(*wynik.potwierdzenie);
    OdswiezListePaczek();
}
