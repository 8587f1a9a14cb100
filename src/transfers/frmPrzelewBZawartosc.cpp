// The transfer window's package contents: a package shown from the month's list or from a file sent to
// the bank, a cell of it edited, the grid cleared.

#include "transfers/frmPrzelewB.h"

#include "shared/Komunikaty.h"
#include "shared/Kwota.h"
#include "shared/modZmiene.h"
#include "shared/platforma/SiatkaWirtualna.h"
#include "transfers/EdycjaKomorkiPaczki.h"
#include "transfers/RekordPaczki.h"
#include "transfers/ZapisyPaczek.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
void Pokaz(const std::optional<Komunikat>& k) {
    if (k) MsgBox(*k);
}

// Names, titles and addresses may be long and are cut; every other column shows its header and its
// contents whole: accounts, amounts, dates, marks and states.
bool TekstSwobodny(int kolumna) {
    const int pole = KolumnySiatkiPaczki[size_t(kolumna)].pole;
    for (PolePaczki swobodne :
         {PaczkaNazwa1, PaczkaNazwa2, PaczkaTytulem, PaczkaUlica, PaczkaAdres, PaczkaBank})
        if (pole == swobodne) return true;
    return false;
}

QStringList Wiersz(const SiatkaWirtualna* siatka, int wiersz) {
    QStringList komorki;
    for (int c = 0; c < siatka->Cols(); ++c)
        komorki.append(siatka->TextMatrix(wiersz, c));
    return komorki;
}
} // namespace

// The grid, the frame, the total and the state show `widok`, and it becomes the package shown.
void frmPrzelewB::pokazZawartosc(const WidokPaczki& widok) {
    zawartosc_ = widok.wiersze;
    // Cell by cell from the rows: a tab inside a stored name stays in its cell.
    MSFlexGrid1->UstawWiersze(int(zawartosc_.size()), [this](int wiersz, int kolumna) {
        return zawartosc_.tekst(wiersz - 1, kolumna);
    });
    MSFlexGrid1->setColBackColor(KolumnaPolaPaczki(PaczkaSplacono), widok.kolorSplacono);
    MSFlexGrid1->setRow(MSFlexGrid1->Rows() - 1);
    dopasujKolumnyZawartosci();
    pokazana_ = widok.paczka;
    if (pokazana_) {
        Frame2->setTitle(widok.tytulRamki());
        Label3->setText(widok.razem());
        pokazStatus(pokazana_->status);
        // Once a closed package has been seen the button stays off while the window is open.
        if (pokazana_->status == StatusPaczki::Zamknieta)
            findChild<QPushButton*>(QStringLiteral("cmdCloseBOX"))->setEnabled(false);
    } else {
        Frame2->setTitle(TytulRamkiBezPaczki());
        Label3->clear();
    }
    Pokaz(widok.komunikat);
}

// A click on the month's list shows that package and makes it the current one.
void frmPrzelewB::MSFlexGrid2_Click() {
    const int wiersz = MSFlexGrid2->MouseRow();
    if (wiersz < 1) return;
    const WidokPaczki widok = WidokZListy(Zm().SciezkaDanych, MSFlexGrid2->TextMatrix(wiersz, 1));
    Zm().NrPaczki = qint16(widok.numer);
    pokazZawartosc(widok);
}

void frmPrzelewB::FileList1_Click() {
    Zm().TrybKarty = 1;
    OtworzPaczkeZEksportu();
}

// The package a file sent to the bank came from; the current package stays as it was.
void frmPrzelewB::OtworzPaczkeZEksportu() {
    const QListWidgetItem* plik = FileList1->currentItem();
    if (!plik) return;
    pokazZawartosc(WidokZEksportu(Zm().SciezkaDanych, plik->text()));
}

// A click on a cell of an open package: the item asked for and stored at once.
void frmPrzelewB::MSFlexGrid1_Click() {
    const int wiersz = MSFlexGrid1->MouseRow();
    const int kolumna = MSFlexGrid1->MouseCol();
    if (wiersz < 1 || kolumna < 0) return;
    const EdycjaKomorkiPaczki::Poczatek poczatek =
        EdycjaKomorkiPaczki::zacznij(Pokazana(), wiersz, kolumna, MSFlexGrid1->TextMatrix(wiersz, kolumna));
    if (poczatek.odmowa) {
        Pokaz(poczatek.odmowa);
        return;
    }
    switch (poczatek.rodzaj) {
    case EdycjaKomorkiPaczki::Rodzaj::Nic:
        return;
    case EdycjaKomorkiPaczki::Rodzaj::ZaznaczNumer:
        MSFlexGrid1->setCellBackColor(wiersz, 0, KoloryZawartosci::ZaznaczonyNumer);
        MSFlexGrid1->setCellForeColor(wiersz, 0, KoloryZawartosci::Tekst);
        return;
    case EdycjaKomorkiPaczki::Rodzaj::Pytanie:
        break;
    }
    const PokazanaPaczka paczka = *pokazana_;
    const std::optional<QString> odpowiedz =
        InputBox(poczatek.pytanie.tresc, poczatek.pytanie.tytul, poczatek.pytanie.domyslne);
    EdycjaKomorkiPaczki edycja(BiezaceZapisyPaczek());
    const EdycjaKomorkiPaczki::Wynik wynik =
        edycja.zapisz(paczka, wiersz, kolumna, Wiersz(MSFlexGrid1, wiersz), odpowiedz);
    if (wynik.zapisano) {
        zawartosc_.zamien(wiersz - 1, wynik.wiersz);
        MSFlexGrid1->ZmienionyWiersz(wiersz);
        dopasujKolumnyZawartosci();
        Label3->setText(GroszeNaTekst(wynik.splacono));
        Zm().SciezkaPaczki = paczka.sciezka;
    }
    Pokaz(wynik.komunikat);
    if (wynik.pokazPonownie) pokazZawartosc(CzytajWidokPaczki(paczka.sciezka, paczka.nr, paczka.zEksportu));
}

// The designed widths, widened where a header would not fit at the font in use, or a figure shown: the
// longest text of such a column is found from the rows' lengths and measured alone.
void frmPrzelewB::dopasujKolumnyZawartosci() {
    static const QList<int> liczbowe = [] {
        QList<int> k;
        for (int c = 0; c < KolumnSiatkiPaczki; ++c)
            if (!TekstSwobodny(c)) k.append(c);
        return k;
    }();
    const QStringList najdluzsze = zawartosc_.najdluzsze(liczbowe);
    for (int c = 0; c < KolumnSiatkiPaczki; ++c) {
        const qsizetype i = liczbowe.indexOf(c);
        MSFlexGrid1->setColWidth(c, KolumnySiatkiPaczki[size_t(c)].szerokosc,
                                 i < 0 ? QString() : najdluzsze[i]);
        const int naglowek = MSFlexGrid1->horizontalHeader()->sectionSizeHint(c);
        if (MSFlexGrid1->columnWidth(c) < naglowek) MSFlexGrid1->setColumnWidth(c, naglowek);
    }
}

void frmPrzelewB::CmdWyczyscM1_Click() {
    wyczyscZawartosc();
}

// Nothing is shown any more: the grid keeps its header, the frame names no package and no total is left.
void frmPrzelewB::wyczyscZawartosc() {
    MSFlexGrid1->WyczyscDoNaglowka();
    zawartosc_ = {};
    MSFlexGrid1->setCols(KolumnSiatkiPaczki);
    dopasujKolumnyZawartosci();
    Frame2->setTitle(TytulRamkiBezPaczki());
    Label3->clear();
    pokazana_.reset();
}
