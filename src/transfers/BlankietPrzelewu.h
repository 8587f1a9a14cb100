#pragma once

#include "shared/DaneWlasneDoDruku.h"
#include "transfers/PolaBlankietu.h"

class Drukarka;

// The transfer slip: one landscape page of four copies, two side by side in an upper and a lower slip. The
// tax-office layout puts both own names on the first own line, the own address on the second, and the
// identifier row and the form symbol where the ordinary layout prints the own address and the title.

struct PolaPrzelewu {
    bool skarbowy = false;
    QString nazwa;         // 50
    QString adres;         // 50
    QString konto;         // 52
    QString kwota;         // the amount field, 15
    QString kontoWlasne;   // 52
    QString wlasna1;       // 52
    QString wlasna2;       // 52
    QString adresWlasny;   // 50
    QString tytul;         // 52
    QString identyfikator; // 14 characters spaced out, 27
    QString typIdentyfikatora;
    QString rok;
    QString okres;
    QString nrOkresu;
    QString symbol; // 6
};

struct NadawcaPrzelewu {
    DaneWlasne dane;
    QString konto;             // KontoFirmy
    QString nipPesel;          // NipPesel
    QString typIdentyfikatora; // TypIdentyfikatora
};

// The amount printed is the gross, the amount the transfer pays.
PolaPrzelewu PolaBlankietuPrzelewu(const DanePrzelewuDoDruku& dane, const NadawcaPrzelewu& nadawca,
                                   bool skarbowy);
// The tax layout's identifier row: identifier, `odstep1` blanks, its type, `odstep2` blanks, then year,
// period type and period number one blank apart.
QString WierszIdentyfikatora(const PolaPrzelewu& p, int odstep1, int odstep2);
// Form symbol, two blanks and the title: 60 characters.
QString WierszSymbolu(const PolaPrzelewu& p);

// The rows of the page, from the top; the caller has set the printer up and ends the document.
void DrukujStronePrzelewu(Drukarka& drukarka, const PolaPrzelewu& p, const UstawieniaDruku& u);
