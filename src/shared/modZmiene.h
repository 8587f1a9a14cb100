#pragma once

#include <QString>

// The process-wide values through which the windows hand data to one another.
// One thread, no locking: a value read is the last one written. Text and variant values are QString (the
// variants only ever held text), integer is qint16.
struct StanWspolny {
    // Settings: the items of instalka.dat (RekordInstalki), plus the password typed at login.
    QString Haslo;
    QString HasloWpisane;
    QString SciezkaDanych; // no trailing separator; "" means the folder the program started in
    QString RodzajDrukarki;
    QString DrukGruby;
    QString TrybDruku;
    QString UstawienieDruku;
    QString TekstSeryjny;

    // The current own company (items of RekordMojejFirmy) and what is derived from it.
    QString PlikMojaFirma;
    QString NrFirmy;
    QString SkrotFirmy;
    QString NazwaFirmy1;
    QString NazwaFirmy2;
    QString MiejscowoscFirmy;
    QString UlicaFirmy;
    QString NumerDomuFirmy;
    QString KontoFirmy1;
    QString KontoFirmy2;
    QString KontoFirmy3;
    QString KontoFirmy4;
    QString TypIdentyfikatora;
    QString NipPesel;
    QString SciezkaKolmarZPliku;
    QString FolderEksportu;
    qint16 WybraneKonto = 0;
    QString KontoFirmy;
    QString NadawcaOpis;
    QString SciezkaKolmar;
    QString SciezkaKolmarDane;
    QString FolderFirmyKolmar;

    // Dates: today cut by position ("dd-MM-yyyy"), today as yyyymmdd, the working date.
    QString DataDzis;
    QString DataRMD;
    QString DataPrzelewu;

    // The current work of the transfer window and the payments window.
    QString SciezkaPaczki;
    qint16 NrPaczki = 0;
    QString PlikNumeracji;
    qint16 RodzajPrzelewu = 0;
    QString KwotaTekst;
    QString PodatekRok;
    QString PodatekOkres;
    QString PodatekNrOkresu;
    QString PodatekSymbol;
    qint16 TrybKarty = 0; // 4 opens the card for a new contractor, anything else for editing
    qint16 WybranyWiersz = 0;
    QString WybranaFakturaZakupu;

    // The contractor record in transit (the items of RekordKontrahenta that travel).
    QString KontrNr;
    QString KontrNazwa1;
    QString KontrNazwa2;
    QString KontrMiejscowosc;
    QString KontrUlica;
    QString KontrKod;
    QString KontrNumerDomu;
    QString KontrKonto;
    QString KontrSkrot;
    QString KontrKodIden;
    QString KontrBank;
    QString KontrKwota;
    QString KontrTytul;

    // Contractor selection.
    QString SciezkaKontrahentow;
    QString KontrWybrany;
    QString WybranySkrot;
    QString WybranaNazwa;

    // The history record chosen for deletion, counted from 1; 0 is none. Not 16 bits: a history file
    // outgrows them.
    int WierszHistorii = 0;

    // Results of the last postal-code look-up (MiejscowoscZKodu).
    QString Poczta;
    QString Miejscowosc;
    QString Gmina;
    QString Wojewodztwo;
    QString Powiat;

    bool operator==(const StanWspolny&) const = default;
};

StanWspolny& Zm();

// Back to the start values: every text empty, every number 0.
void ZerujStan();
