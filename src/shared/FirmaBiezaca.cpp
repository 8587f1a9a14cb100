#include "shared/FirmaBiezaca.h"

#include "shared/modZmiene.h"

#include <algorithm>

void UstawFirmeBiezaca(const RekordMojejFirmy& f, unsigned pola) {
    StanWspolny& z = Zm();
    const auto bierze = [pola](unsigned pole) { return (pola & pole) != 0; };
    if (bierze(PolaFirmy::Numer)) z.NrFirmy = f[FirmaNr];
    if (bierze(PolaFirmy::Skrot)) z.SkrotFirmy = f[FirmaSkrot].toUpper();
    if (bierze(PolaFirmy::Nazwy)) {
        z.NazwaFirmy1 = f[FirmaNazwa1];
        z.NazwaFirmy2 = f[FirmaNazwa2];
    }
    if (bierze(PolaFirmy::Adres)) {
        z.MiejscowoscFirmy = f[FirmaAdres];
        z.UlicaFirmy = f[FirmaUlica];
        z.NumerDomuFirmy = f[FirmaNumerDomu];
    }
    if (bierze(PolaFirmy::Konta)) {
        z.KontoFirmy1 = f[FirmaKonto1];
        z.KontoFirmy2 = f[FirmaKonto2];
        z.KontoFirmy3 = f[FirmaKonto3];
        z.KontoFirmy4 = f[FirmaKonto4];
    }
    if (bierze(PolaFirmy::KontoPierwsze)) z.KontoFirmy = f[FirmaKonto1];
    if (bierze(PolaFirmy::KontoWybrane))
        z.KontoFirmy = f[FirmaKonto1 + std::clamp<int>(z.WybraneKonto, 0, 2)];
    if (bierze(PolaFirmy::Identyfikator)) {
        z.TypIdentyfikatora = f[FirmaTypIdent];
        z.NipPesel = f[FirmaNipPesel];
    }
    if (bierze(PolaFirmy::KolmarZPliku)) z.SciezkaKolmarZPliku = f[FirmaSciezkaKolmar];
    if (bierze(PolaFirmy::KolmarBiezacy)) {
        z.SciezkaKolmar = f[FirmaSciezkaKolmar];
        z.SciezkaKolmarDane = z.SciezkaKolmar;
        z.FolderFirmyKolmar = f[FirmaSkrot].toUpper();
    }
    if (bierze(PolaFirmy::FolderEksportu)) z.FolderEksportu = f[FirmaSciezkaEcorponet];
    if (bierze(PolaFirmy::Nadawca))
        z.NadawcaOpis = OpisNadawcy(f[FirmaNazwa1], f[FirmaNazwa2], f[FirmaKod], f[FirmaAdres], f[FirmaUlica],
                                    f[FirmaNumerDomu]);
}
