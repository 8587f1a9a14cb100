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

// A package file cut short is listed with its complete records; the user hears of it once per list.
void zglosUszkodzonePaczki(const ListaPaczek& lista, int krok) {
    for (const PaczkaNaLiscie& p : lista.paczki) {
        if (p.blad == 0) continue;
        MsgBox(TrescBledu(BladPliku(p.blad, p.sciezka, OpisUszkodzonychPaczek(lista)), krok),
               Ikona::Wykrzyknik);
        return;
    }
}
} // namespace

// Load: the month of today, the current company's labels, the print settings and the month's packages.
void frmPrzelewB::Form_Load() {
    StanWspolny& z = Zm();
    try {
        // 1-3. The listed month is the month of today; the caption names the current company.
        z.TrybKarty = 0;
        const QDate dzis = DataDzis();
        txtMiesiac->setText(dzis.toString(QStringLiteral("MM")));
        txtROKA->setText(dzis.toString(QStringLiteral("yyyy")));
        setWindowTitle(QStringLiteral("Przelew z ") + z.SkrotFirmy + QStringLiteral(" Nr konta ") +
                       z.KontoFirmy + QStringLiteral(" Data przelewu ") + z.DataDzis);

        // 4-5. The company's own record, as the file has it now.
        pokazFirme();

        // 6-10.
        z.DataRMD = dzis.toString(QStringLiteral("yyyyMMdd"));
        Label43->setText(FolderDoECorponet(z.SciezkaDanych));
        Label13->setText(FolderPaczek(z.SciezkaDanych));
        lbSciezkadoKolmar->setText(z.SciezkaKolmar);
        lbdata->setText(z.DataPrzelewu);
        txtVat->setText(QString());

        // 11-16. Print settings; without the print weight and setting no package list is shown.
        if (!czytajInstalke()) throw BladPliku(NrBledu::BrakPliku, NazwaPlikuInstalki);
        z.RodzajDrukarki = LiteraDrukarki(z.RodzajDrukarki);
        const bool gruby = z.TrybDruku == QLatin1String("2");
        (gruby ? optdruk2 : optdruk1)->setChecked(true);
        z.DrukGruby = gruby ? QStringLiteral("G") : QString();
        z.SciezkaKontrahentow = Sciezka(z.SciezkaDanych, NazwaPlikuKontrahentow);
        const QString drukarka = NazwaDrukarki(z.RodzajDrukarki);
        if (z.TrybDruku.isEmpty() || z.UstawienieDruku.isEmpty()) {
            MsgBox(QStringLiteral("Zle wybrana ściezka do przelewów "), Ikona::Krytyczna, Przyciski::OK,
                   QStringLiteral("Ustaw drukarke i druk !"));
            return;
        }
        Frame3->setTitle(QStringLiteral("Drukarka-") + drukarka);

        // 17. An ordinary transfer to start with.
        z.RodzajPrzelewu = KodRodzaju::Zwykly;
        Frame1->hide();

        // 18. The month's packages; a missing numbering table is created.
        const int rok = txtROKA->text().toInt();
        const int miesiac = txtMiesiac->text().toInt();
        const ListaPaczek lista = CzytajListePaczek(z.SciezkaDanych, rok, miesiac, true);
        // A damaged table would list other months' packages; the user must know why the list is empty.
        if (lista.blad == NrBledu::KoniecPliku) {
            MsgBox(OpisUszkodzonejNumeracji(SciezkaNumeracji(z.SciezkaDanych, rok)) +
                       QStringLiteral("\nLista paczek miesiąca nie zostanie pokazana."),
                   Ikona::Krytyczna, Przyciski::OK, TytulUszkodzonejNumeracji);
        }
        if (lista.blad != 0) throw BladPliku(lista.blad, SciezkaNumeracji(z.SciezkaDanych, rok));
        MSFlexGrid2->WyczyscDoNaglowka();
        for (const PaczkaNaLiscie& p : lista.paczki)
            MSFlexGrid2->AddItem(KomorkiListyPaczek(p, MSFlexGrid2->Rows(), false).join(QLatin1Char('\t')));
        if (!lista.paczki.isEmpty()) z.SciezkaPaczki = lista.paczki.last().sciezka;
        zglosUszkodzonePaczki(lista, 18);

        // 19-21. Totals and the state of the month's last package.
        Label35->setText(QString::number(lista.przelewowMiesiaca));
        pokazStatus(lista.statusOstatniej);
        if (lista.statusOstatniej != StatusPaczki::Zamknieta)
            Frame2->setTitle(QStringLiteral("Zawartość paczki nr ") + z.SciezkaPaczki +
                             QStringLiteral("     Status Paczki = ") +
                             (lista.statusOstatniej ? TekstStatusu(*lista.statusOstatniej) : QString()));
        Label32->setText(KwotaNajkrotsza(lista.bruttoMiesiaca));
        Label34->setText(txtMiesiac->text());

        // 22. The files sent to the bank; the folder is made on the first opening.
        if (UtworzFolderDoECorponet(z.SciezkaDanych)) {
            MsgBox(QStringLiteral("Załozono katalog DoECorponet"), Ikona::Informacja, Przyciski::OK,
                   QStringLiteral("Utworzenie Katalogu DoEcorponet"));
            Label43->setText(FolderDoECorponet(z.SciezkaDanych));
        }
        pokazPlikiWyslane();

        // 23. The last packages in sight.
        przewinListe(int(lista.paczki.size()));
    } catch (const BladPliku&) {
        // Nothing repairable: the load ends quietly and keeps what it has filled.
    }
}

// The labels describe the current company. Its record is read again, as the own-company window may
// have changed it; the file's other records never replace the current company.
void frmPrzelewB::pokazFirme() {
    StanWspolny& z = Zm();
    z.PlikMojaFirma = Sciezka(z.SciezkaDanych, NazwaPlikuMojejFirmy);
    const OdczytFirm odczyt = CzytajFirmy(z.PlikMojaFirma);
    if (odczyt.blad != 0) throw BladPliku(odczyt.blad, z.PlikMojaFirma);
    QString nip = z.NipPesel, konto1 = z.KontoFirmy1, konto2 = z.KontoFirmy2, konto4 = z.KontoFirmy4;
    const qsizetype biezaca = ZnajdzFirmePoNumerze(odczyt.firmy, z.NrFirmy);
    if (biezaca >= 0) {
        const RekordMojejFirmy& f = odczyt.firmy[biezaca];
        nip = f[FirmaNipPesel];
        konto1 = f[FirmaKonto1];
        konto2 = f[FirmaKonto2];
        konto4 = f[FirmaKonto4];
    }
    Label38->setText(nip);
    Label39->setText(konto1);
    Label40->setText(konto2);
    LbMikroPodatkowy->setText(konto4);
    Label41->setText(z.NrFirmy);
}

// instalka.dat of the data folder into the seven settings; false when it cannot be read.
bool frmPrzelewB::czytajInstalke() {
    const OdczytInstalki odczyt = CzytajInstalke(Sciezka(Zm().SciezkaDanych, NazwaPlikuInstalki));
    if (odczyt.stan != StanInstalki::Odczytany) return false;
    UstawInstalke(odczyt.rekord);
    return true;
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
    for (const PaczkaNaLiscie& p : lista.paczki)
        MSFlexGrid2->AddItem(KomorkiListyPaczek(p, MSFlexGrid2->Rows(), true).join(QLatin1Char('\t')));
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
