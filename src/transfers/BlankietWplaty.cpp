#include "transfers/BlankietWplaty.h"

#include "shared/Drukarka.h"
#include "shared/Kwota.h"
#include "shared/KwotaSlownie.h"
#include "shared/TekstPliku.h"

namespace {
constexpr const char* PodpisyMalych[WierszyBanknotow] = {"    1zł * ", "    2zł * ", "    5zł * ",
                                                         "   10zł * "};
constexpr const char* PodpisyDuzych[WierszyBanknotow] = {" ||    20zł * ", " ||    50zł * ", " ||   100zł * ",
                                                         " ||   200zł * "};
const QString Naglowek = QStringLiteral(" ") + QString(57, QLatin1Char('-')) + QStringLiteral("+----") +
                         QStringLiteral(" Specyfikacja banknotów ") + QString(20, QLatin1Char('-'));
const QString Separator = QStringLiteral(" ") + QString(73, QLatin1Char('='));
constexpr int WciecieKrzyzaGora = 15;
constexpr int WciecieKrzyzaDol = 18;

QString WierszBanknotow(const DanePrzelewuDoDruku& d, int k) {
    const size_t mala = size_t(k), duza = size_t(k + WierszyBanknotow);
    return Szerokosc(QString::fromUtf8(PodpisyMalych[k]) + DoPrawej(d.sztuki[mala], SzerokoscSztuk) +
                         QLatin1Char('=') + DoPrawej(d.wartosci[mala], SzerokoscWartosciMalej) +
                         QString::fromUtf8(PodpisyDuzych[k]) + DoPrawej(d.sztuki[duza], SzerokoscSztuk) +
                         QLatin1Char('*') + DoPrawej(d.wartosci[duza], SzerokoscWartosciDuzej),
                     50);
}
} // namespace

std::pair<QString, QString> PodzielSlownie(const QString& slownie) {
    if (slownie.size() <= SzerokoscSlownie) return {slownie, QString()};
    qsizetype koniec = slownie.lastIndexOf(QLatin1Char(' '), SzerokoscSlownie);
    if (koniec <= 0) koniec = SzerokoscSlownie;
    return {Szerokosc(slownie.left(koniec), SzerokoscSlownie), slownie.mid(koniec).trimmed()};
}

QString DoPrawej(const QString& tekst, int szerokosc) {
    return (QString(szerokosc, QLatin1Char(' ')) + tekst).right(szerokosc);
}

PolaWplaty PolaBlankietuWplaty(const DanePrzelewuDoDruku& d, const DaneWlasne& w, qint64 grosze) {
    PolaWplaty p;
    p.nazwa = LiniaNazwy(d.nazwa1, d.nazwa2);
    p.adres = LiniaAdresu(d.kod, d.miejscowosc, d.ulica, d.numerDomu, 3);
    p.konto = Szerokosc(d.konto, 52);
    p.kwota = PoleKwoty(d.kwota);
    p.slownie = KwotaSlownie(GroszeNaTekst(grosze));
    p.wlasna1 = Szerokosc(WielkieLitery1250(w.nazwa1), 52);
    p.wlasna2 = Szerokosc(WielkieLitery1250(w.nazwa2), 52);
    p.adresWlasny = LiniaAdresu(w.kod, w.miejscowosc, w.ulica, w.numerDomu, 1);
    p.tytul = Szerokosc(WielkieLitery1250(d.tytul), 70);
    for (int k = 0; k < WierszyBanknotow; ++k)
        p.banknoty[size_t(k)] = WierszBanknotow(d, k);
    p.razem = QStringLiteral("Razem :     szt= ") + d.razemSztuk + QStringLiteral("     Ogólem = ") +
              d.razemKwota + QStringLiteral(" złotych");
    return p;
}

void DrukujStroneWplaty(Drukarka& drukarka, const PolaWplaty& p, const UstawieniaDruku& u) {
    WierszeBlankietu w(drukarka);
    Drukarka& d = drukarka;
    const bool igla = u.igla(), laser = u.laser(), gruby = u.gruby;
    const auto [slownie, dalej] = PodzielSlownie(p.slownie);

    // The upper part: the slip twice side by side.
    const WierszeBeneficjenta beneficjent{p.nazwa, p.adres, p.konto, KrzyzIKwota(p.kwota, WciecieKrzyzaGora)};
    BeneficjentNaGorze(w, beneficjent, beneficjent, u);
    w.pusty(6);
    // The left copy of the words fills 94 columns, so the right one stands on the following line. Words
    // past the field go on to the field's next line: the left copy's beside the right copy, the right
    // copy's in the 3-point row below, which with the 10-point row after it has room for them.
    d.setFontSize(8);
    d.Tekst(slownie);
    if (!dalej.isEmpty()) {
        d.KoniecLinii();
        d.Tekst(dalej);
    }
    d.Tab(WierszeBlankietu::KolumnaPrawej);
    d.Tekst(slownie);
    d.KoniecLinii();
    d.Tab(WierszeBlankietu::KolumnaPrawej);
    d.Tekst(dalej);
    w.pusty(3);
    w.pusty(10);
    w.wiersz(p.wlasna1, p.wlasna1);
    w.pusty(9);
    w.wiersz(p.wlasna2, p.wlasna2);
    w.pusty(igla ? 6 : 9);
    w.wiersz(p.adresWlasny, p.adresWlasny);
    w.pusty(igla || gruby ? 9 : 12);
    w.wiersz(p.tytul, p.tytul);
    w.pusty(12, 4);
    w.lewa(Naglowek);
    w.pusty(12);

    // The lower part: the slip once more, the banknote list beside it.
    if (gruby)
        w.pusty(7, 2);
    else
        w.pusty(12);
    BeneficjentNaDole(w, {p.nazwa, p.adres, p.konto, KrzyzIKwota(p.kwota, WciecieKrzyzaDol)}, p.banknoty, u);
    w.pusty(4, 2);
    d.setFontSize(8);
    d.Tekst(slownie);
    d.Spc(58);
    d.Tekst(Separator);
    d.KoniecLinii();
    w.lewa(dalej, 8); // the words' second line, where the page has an empty row anyway
    w.pusty(8);
    w.wiersz(p.wlasna1, p.razem);
    w.pusty(laser ? 8 : 10);
    w.lewaIOdstep(p.wlasna2, 5);
    w.pusty(laser ? 8 : 10);
    w.lewaIOdstep(p.adresWlasny, 4);
    w.pusty(laser || gruby ? 8 : 10);
    w.lewaIOdstep(p.tytul, 3);
}
