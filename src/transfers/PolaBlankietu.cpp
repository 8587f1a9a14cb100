/*
 * Builds the fixed-width texts of a transfer or deposit slip and prints its rows through a
 * Drukarka. The free functions pad, cut and upper-case the boxes' texts, and WierszeBlankietu puts
 * a left and a right copy on each line. The two Beneficjent functions lay out the four beneficiary
 * rows between blank lines sized by the printer kind and bold print. Each print step sets its font
 * size first, so a line end takes the size that step asked for.
 */
#include "transfers/PolaBlankietu.h"

#include "shared/Drukarka.h"
#include "shared/TekstPliku.h"

// leftJustified with truncation both pads and cuts: "AB" at width 5 gives "AB   ", and "ABCDEFG"
// gives "ABCDE".
QString Szerokosc(const QString& tekst, int szerokosc) {
    return tekst.leftJustified(szerokosc, QLatin1Char(' '), true);
}

QString LiniaNazwy(const QString& nazwa1, const QString& nazwa2) {
    return Szerokosc(WielkieLitery1250(nazwa1 + QLatin1Char(' ') + nazwa2), 50);
}

QString LiniaAdresu(const QString& kod, const QString& miejscowosc, const QString& ulica,
                    const QString& numerDomu, int odstep) {
    const QString blanki(odstep, QLatin1Char(' '));
    return Szerokosc(kod + blanki + WielkieLitery1250(miejscowosc) + blanki + WielkieLitery1250(ulica) +
                         blanki + numerDomu,
                     50);
}

QString PoleKwoty(const QString& kwota) {
    // Stars are appended before the cut, so the field is always 15 characters: "1234,56" becomes
    // "*1234,56*******", and an amount longer than 14 characters loses its tail.
    return QLatin1Char('*') + (kwota + QString(SzerokoscKwoty, QLatin1Char('*'))).left(SzerokoscKwoty);
}

QString KrzyzIKwota(const QString& poleKwoty, int wciecie) {
    return QString(wciecie, QLatin1Char(' ')) + QLatin1Char('X') + QString(13, QLatin1Char(' ')) + poleKwoty;
}

// Each empty line ends at `rozmiar`, so the count and the size together set the vertical gap.
void WierszeBlankietu::pusty(double rozmiar, int ile) {
    d_.setFontSize(rozmiar);
    for (int i = 0; i < ile; ++i)
        d_.KoniecLinii();
}

void WierszeBlankietu::wiersz(const QString& lewa, const QString& prawa, double rozmiar) {
    d_.setFontSize(rozmiar);
    d_.Tekst(lewa);
    d_.Tab(KolumnaPrawej);
    d_.Tekst(prawa);
    d_.KoniecLinii();
}

void WierszeBlankietu::lewa(const QString& tekst, double rozmiar) {
    d_.setFontSize(rozmiar);
    d_.Tekst(tekst);
    d_.KoniecLinii();
}

void WierszeBlankietu::lewaIOdstep(const QString& tekst, int blankow) {
    d_.setFontSize(RozmiarTekstu);
    d_.Tekst(tekst);
    d_.Tab(KolumnaPrawej);
    d_.Spc(blankow);
    d_.KoniecLinii();
}

void BeneficjentNaGorze(WierszeBlankietu& w, const WierszeBeneficjenta& lewe,
                        const WierszeBeneficjenta& prawe, const UstawieniaDruku& u) {
    w.pusty(4);
    w.wiersz(lewe[0], prawe[0]);
    w.pusty(10);
    w.wiersz(lewe[1], prawe[1]);
    w.pusty(9);
    w.wiersz(lewe[2], prawe[2]);
    // Needle printers and bold print get a smaller gap before the cross and amount row, 7 instead
    // of 11.
    w.pusty(u.igla() || u.gruby ? 7 : 11);
    w.wiersz(lewe[3], prawe[3]);
    w.pusty(u.gruby ? 6 : 7);
}

void BeneficjentNaDole(WierszeBlankietu& w, const WierszeBeneficjenta& lewe, const WierszeBeneficjenta& prawe,
                       const UstawieniaDruku& u) {
    // Only printers other than needle open the lower part with a blank line at size 8.
    if (!u.igla()) w.pusty(8);
    w.wiersz(lewe[0], prawe[0]);
    w.pusty(11);
    w.wiersz(lewe[1], prawe[1]);
    w.pusty(u.igla() ? 10 : 11);
    w.wiersz(lewe[2], prawe[2]);
    w.pusty(u.gruby ? 6 : 10);
    w.wiersz(lewe[3], prawe[3]);
}
