// The transfer window's deletions: an open package, one transfer of the package shown, a file sent to
// the bank.

#include "transfers/frmPrzelewB.h"

#include "shared/Komunikaty.h"
#include "shared/Kwota.h"
#include "shared/modZmiene.h"
#include "shared/platforma/Siatka.h"
#include "shared/platforma/SiatkaWirtualna.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/UsuwaniePaczek.h"
#include "transfers/ZapisyPaczek.h"

#include <QLabel>
#include <QListWidget>

namespace {
void Pokaz(const QList<Komunikat>& komunikaty) {
    for (const Komunikat& k : komunikaty)
        MsgBox(k);
}
} // namespace

void frmPrzelewB::CmdUsunpaczke_Click() {
    const int wiersz = MSFlexGrid2->Row();
    if (wiersz < 1) {
        MsgBox(UsuwaniePaczek::BrakWskazanejPaczki());
        return;
    }
    if (MsgBox(UsuwaniePaczek::PytanieOPaczke()) != Odpowiedz::OK) return;
    UsuwaniePaczek usuwanie(BiezaceZapisyPaczek());
    const UsuwaniePaczek::Wynik wynik =
        usuwanie.usunPaczke(Zm().SciezkaDanych, MSFlexGrid2->TextMatrix(wiersz, 1));
    if (wynik.usunieto) MSFlexGrid2->RemoveItem(wiersz);
    Pokaz(wynik.komunikaty);
    if (!wynik.usunieto) return;
    wyczyscZawartosc();
}

void frmPrzelewB::cmdUsunRekord_Click() {
    StanWspolny& z = Zm();
    const int wiersz = MSFlexGrid1->Row();
    if (pokazana_) z.PlikNumeracji = SciezkaNumeracji(z.SciezkaDanych, pokazana_->nr.rok);
    UsuwaniePaczek usuwanie(BiezaceZapisyPaczek());
    const UsuwaniePaczek::WynikRekordu wynik =
        usuwanie.usunRekord(z.SciezkaDanych, Pokazana(), wiersz, z.DataDzis);
    if (wynik.usunieto) {
        // The rows keep their old numbers until the package is shown again.
        zawartosc_.usun(wiersz - 1);
        MSFlexGrid1->UsunWiersz(wiersz);
        Label3->setText(GroszeNaTekst(wynik.splacono));
    }
    Pokaz(wynik.komunikaty);
    if (wynik.pokazPonownie && pokazana_) {
        const PokazanaPaczka paczka = *pokazana_;
        pokazZawartosc(CzytajWidokPaczki(paczka.sciezka, paczka.nr, paczka.zEksportu));
    }
    if (wynik.usunieto) OdswiezListePaczek();
}

void frmPrzelewB::CmdUsunWskazanPaczke_Click() {
    const QListWidgetItem* plik = FileList1->currentItem();
    if (!plik) {
        MsgBox(UsuwaniePaczek::BrakWskazanegoPliku());
        return;
    }
    if (MsgBox(UsuwaniePaczek::PytanieOPlikEksportu()) != Odpowiedz::OK) return;
    UsuwaniePaczek usuwanie(BiezaceZapisyPaczek());
    const UsuwaniePaczek::Wynik wynik = usuwanie.usunPlikEksportu(Zm().SciezkaDanych, plik->text());
    pokazPlikiWyslane();
    if (wynik.usunieto) wyczyscZawartosc();
    Pokaz(wynik.komunikaty);
}
