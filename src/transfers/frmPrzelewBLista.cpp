// The transfer window's load, the month's package list and the buttons that lead out of the window.

#include "transfers/frmPrzelewB.h"

#include "contractors/PlikKontrahentow.h"
#include "invoices/frmPlatnosciZ.h"
#include "shared/BladPliku.h"
#include "shared/DataDzis.h"
#include "shared/Komunikaty.h"
#include "shared/Kwota.h"
#include "shared/PlikDanych.h"
#include "shared/PlikInstalki.h"
#include "shared/PlikMojejFirmy.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/RodzajeDrukarek.h"
#include "shared/Sciezki.h"
#include "shared/ZapisSekwencyjny.h"
#include "shared/Zegar.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/Program.h"
#include "shared/platforma/Siatka.h"
#include "transfers/FolderDoECorponet.h"
#include "transfers/ListaPaczek.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/SciezkaPlikuPaczki.h"
#include "transfers/ZaladowanieOknaPrzelewow.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace {
constexpr quint32 Czerwony = 255;
constexpr quint32 Zielony = 65280;
constexpr int WidocznychPaczek = 7;

void UstawKolorTekstu(QLabel* etykieta, quint32 kolorBGR) {
    QPalette p = etykieta->palette();
    p.setColor(QPalette::WindowText, KolorZBGR(kolorBGR));
    etykieta->setPalette(p);
}

// A package file cut short is listed with its complete records; the user hears of it once per list, by the
// damaged line where it has one rather than by the step.
void zglosUszkodzonePaczki(const ListaPaczek& lista, int krok) {
    for (const PaczkaNaLiscie& p : lista.paczki) {
        if (p.blad == 0) continue;
        MsgBox(TrescBledu(BladPliku(p.blad, p.sciezka, OpisUszkodzonychPaczek(lista), p.liniaBledu), krok),
               Ikona::Wykrzyknik);
        return;
    }
}

// The rows go in at once, so that each column is fitted to its texts once rather than at every row.
void pokazListe(Siatka* siatka, const ListaPaczek& lista, bool przebudowa) {
    QList<QStringList> wiersze;
    wiersze.reserve(lista.paczki.size());
    for (const PaczkaNaLiscie& p : lista.paczki)
        wiersze.append(KomorkiListyPaczek(p, siatka->Rows() + int(wiersze.size()), przebudowa));
    siatka->DodajWiersze(wiersze);
}
} // namespace

// Load: the month of today, the current company's labels, the print settings and the month's packages.
// The work is ZaladowanieOknaPrzelewow's; the window shows what it found, step by step, and ends where it
// ended. Nothing here is repairable: the load ends quietly and keeps what it has filled, and tells of a
// damaged numbering table or package file.
void frmPrzelewB::Form_Load() {
    using Koniec = ZaladowanieOknaPrzelewow::Koniec;
    const ZaladowanieOknaPrzelewow w = ZaladowanieOknaPrzelewow::Wykonaj();

    // 1-3.
    txtMiesiac->setText(w.dzis.toString(QStringLiteral("MM")));
    txtROKA->setText(w.dzis.toString(QStringLiteral("yyyy")));
    setWindowTitle(w.tytul);
    if (w.koniec == Koniec::BladFirm) return;

    // 4-10.
    Label38->setText(w.nip);
    Label39->setText(w.konto1);
    Label40->setText(w.konto2);
    LbMikroPodatkowy->setText(w.konto4);
    Label41->setText(w.nrFirmy);
    Label43->setText(w.folderDoECorponet);
    Label13->setText(w.folderPaczek);
    lbSciezkadoKolmar->setText(w.sciezkaKolmar);
    lbdata->setText(w.dataPrzelewu);
    txtVat->setText(QString());
    if (w.koniec == Koniec::BrakUstawien) return;

    // 11-16.
    (w.gruby ? optdruk2 : optdruk1)->setChecked(true);
    if (w.koniec == Koniec::PusteUstawienia) {
        MsgBox(QStringLiteral("Zle wybrana ściezka do przelewów "), Ikona::Krytyczna, Przyciski::OK,
               QStringLiteral("Ustaw drukarke i druk !"));
        return;
    }
    Frame3->setTitle(QStringLiteral("Drukarka-") + w.nazwaDrukarki);

    // 17.
    Frame1->hide();

    // 18. A damaged table would list other months' packages; the user must know why the list is empty.
    if (w.koniec == Koniec::BladNumeracji) {
        if (w.blad == NrBledu::KoniecPliku)
            MsgBox(OpisUszkodzonejNumeracji(w.plikNumeracji) +
                       QStringLiteral("\nLista paczek miesiąca nie zostanie pokazana."),
                   Ikona::Krytyczna, Przyciski::OK, TytulUszkodzonejNumeracji);
        return;
    }
    MSFlexGrid2->WyczyscDoNaglowka();
    pokazListe(MSFlexGrid2, w.lista, false);
    zglosUszkodzonePaczki(w.lista, 18);

    // 19-21. Totals and the state of the month's last package. The contents frame keeps naming no package:
    // its grid shows none until one is chosen.
    Label35->setText(QString::number(w.lista.przelewowMiesiaca));
    pokazStatus(w.lista.statusOstatniej);
    Label32->setText(KwotaNajkrotsza(w.lista.bruttoMiesiaca));
    Label34->setText(txtMiesiac->text());
    if (w.koniec == Koniec::BladFolderu) return;

    // 22.
    if (w.utworzonoFolderDoECorponet)
        MsgBox(QStringLiteral("Załozono katalog DoECorponet"), Ikona::Informacja, Przyciski::OK,
               QStringLiteral("Utworzenie Katalogu DoEcorponet"));
    pokazPlikiWyslane();

    // 23. The last packages in sight.
    przewinListe(int(w.lista.paczki.size()));
}

void frmPrzelewB::pokazStatus(std::optional<StatusPaczki> status) {
    const bool zamknieta = status == StatusPaczki::Zamknieta;
    Label31->setText(TekstStatusu(zamknieta ? StatusPaczki::Zamknieta : StatusPaczki::Otwarta));
    UstawKolorTekstu(Label31, zamknieta ? Czerwony : Zielony);
}

void frmPrzelewB::pokazPlikiWyslane() {
    folderListyPlikow_ = FolderDoECorponet(Zm().SciezkaDanych);
    FileList1->clear();
    FileList1->addItems(QDir(folderListyPlikow_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

// With more packages than the list shows, the last one is scrolled to the top.
void frmPrzelewB::przewinListe(int paczek) {
    const int wiersz = paczek > WidocznychPaczek ? paczek : 0;
    if (wiersz > 0) MSFlexGrid2->setTopRow(wiersz);
    // A list already on screen has scrolled now; one not yet shown waits for its first show.
    gornyWierszListy_ = isVisible() ? 0 : wiersz;
}

// A grid that has never been shown cannot scroll yet: the load's scrolling is made good at the first
// show, and only then, so the user's own scrolling outlives minimising and restoring the window.
void frmPrzelewB::showEvent(QShowEvent* zdarzenie) {
    OknoBazowe::showEvent(zdarzenie);
    if (gornyWierszListy_ > 0) MSFlexGrid2->setTopRow(gornyWierszListy_);
    gornyWierszListy_ = 0;
}

// The month's list again, after a package has changed. A missing numbering table is not created here.
void frmPrzelewB::OdswiezListePaczek() {
    StanWspolny& z = Zm();
    // 1.
    MSFlexGrid2->WyczyscDoNaglowka();
    MSFlexGrid2->setCols(int(KolumnyListyPaczek.size()));
    // 2-3.
    const ListaPaczek lista =
        CzytajListePaczek(z.SciezkaDanych, txtROKA->text().toInt(), txtMiesiac->text().toInt(), false);
    if (lista.blad != 0) return;
    pokazListe(MSFlexGrid2, lista, true);
    if (!lista.paczki.isEmpty()) z.SciezkaPaczki = lista.paczki.last().sciezka;
    zglosUszkodzonePaczki(lista, 3);
    // 4. The count, the month and the state's colour follow the list too, so no label describes an older
    // list.
    Label32->setText(KwotaNajkrotsza(lista.bruttoMiesiaca));
    Label34->setText(txtMiesiac->text());
    Label35->setText(QString::number(lista.przelewowMiesiaca));
    pokazStatus(lista.statusOstatniej);
    // 5.
    przewinListe(int(lista.paczki.size()));
}

RodzajPrzelewu frmPrzelewB::WybranyRodzaj() const {
    for (size_t i = 0; i < opRodzaj_.size(); ++i)
        if (opRodzaj_[i]->isChecked()) return RodzajePrzelewow[i].rodzaj;
    return RodzajPrzelewu::Przelew;
}

void frmPrzelewB::wyjscie_Click() {
    Zwolnij();
    PowrotDoOknaGlownego();
}

void frmPrzelewB::cmdPlatnosci_Click() {
    RejestrOkien::Pokaz<frmPlatnosciZ>();
}
