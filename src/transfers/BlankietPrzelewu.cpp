#include "transfers/BlankietPrzelewu.h"

#include "shared/Procedury.h"
#include "shared/TekstPliku.h"

namespace {
constexpr int WciecieKrzyza = 15;

// Rows 17 and 19 of each slip: the own address and the title, or their tax-office counterparts.
void WierszeKoncowe(WierszeBlankietu& w, const PolaPrzelewu& p, bool gorny, double odstep) {
    if (p.skarbowy)
        w.wiersz(WierszIdentyfikatora(p, 3, 6),
                 gorny ? WierszIdentyfikatora(p, 2, 7) : WierszIdentyfikatora(p, 3, 6));
    else
        w.wiersz(p.adresWlasny, p.adresWlasny);
    w.pusty(p.skarbowy ? 12 : odstep);
    if (p.skarbowy)
        w.wiersz(WierszSymbolu(p), WierszSymbolu(p));
    else
        w.wiersz(p.tytul, p.tytul);
}
} // namespace

PolaPrzelewu PolaBlankietuPrzelewu(const DanePrzelewuDoDruku& d, const NadawcaPrzelewu& n, bool skarbowy) {
    const DaneWlasne& w = n.dane;
    PolaPrzelewu p;
    p.skarbowy = skarbowy;
    p.nazwa = LiniaNazwy(d.nazwa1, d.nazwa2);
    p.adres = LiniaAdresu(d.kod, d.miejscowosc, d.ulica, d.numerDomu, 3);
    p.konto = Szerokosc(d.konto, 52);
    p.kwota = PoleKwoty(d.brutto);
    p.kontoWlasne = Szerokosc(n.konto, 52);
    p.adresWlasny = LiniaAdresu(w.kod, w.miejscowosc, w.ulica, w.numerDomu, 1);
    p.wlasna1 =
        Szerokosc(WielkieLitery1250(skarbowy ? w.nazwa1 + QLatin1Char(' ') + w.nazwa2 : w.nazwa1), 52);
    p.wlasna2 = Szerokosc(skarbowy ? p.adresWlasny : WielkieLitery1250(w.nazwa2), 52);
    p.tytul = Szerokosc(WielkieLitery1250(d.tytul), 52);
    p.identyfikator = Szerokosc(Rozstrzel(Szerokosc(n.nipPesel, 14)), 27);
    p.typIdentyfikatora = n.typIdentyfikatora;
    p.rok = Rozstrzel(WielkieLitery1250(d.rok));
    p.okres = WielkieLitery1250(d.okres);
    p.nrOkresu = Rozstrzel(d.nrOkresu);
    p.symbol = Szerokosc(WielkieLitery1250(d.symbol), 6);
    return p;
}

QString WierszIdentyfikatora(const PolaPrzelewu& p, int odstep1, int odstep2) {
    return p.identyfikator + QString(odstep1, QLatin1Char(' ')) + p.typIdentyfikatora +
           QString(odstep2, QLatin1Char(' ')) + p.rok + QLatin1Char(' ') + p.okres + QLatin1Char(' ') +
           p.nrOkresu;
}

QString WierszSymbolu(const PolaPrzelewu& p) {
    return p.symbol + QStringLiteral("  ") + p.tytul;
}

void DrukujStronePrzelewu(Drukarka& drukarka, const PolaPrzelewu& p, const UstawieniaDruku& u) {
    WierszeBlankietu w(drukarka);
    const bool igla = u.igla(), laser = u.laser(), gruby = u.gruby;
    const WierszeBeneficjenta beneficjent{p.nazwa, p.adres, p.konto, KrzyzIKwota(p.kwota, WciecieKrzyza)};

    // The upper slip.
    BeneficjentNaGorze(w, beneficjent, beneficjent, u);
    w.pusty(5);
    w.wiersz(p.kontoWlasne, p.kontoWlasne);
    w.pusty(10);
    w.wiersz(p.wlasna1, p.wlasna1);
    w.pusty(9);
    w.wiersz(p.wlasna2, p.wlasna2);
    w.pusty(igla ? 6 : 9);
    WierszeKoncowe(w, p, true, igla || gruby ? 9 : 12);
    w.pusty(10, 6);

    // The lower slip.
    if (gruby)
        w.pusty(7, 2);
    else
        w.pusty(10);
    BeneficjentNaDole(w, beneficjent, beneficjent, u);
    w.pusty(4);
    w.pusty(5);
    w.wiersz(p.kontoWlasne, p.kontoWlasne);
    w.pusty(laser || igla ? 8 : 12);
    w.wiersz(p.wlasna1, p.wlasna1);
    w.pusty(laser ? 8 : 10);
    w.wiersz(p.wlasna2, p.wlasna2);
    w.pusty(laser ? 8 : 10);
    WierszeKoncowe(w, p, false, laser || gruby ? 8 : 10);
}
