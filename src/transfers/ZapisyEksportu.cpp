#include "transfers/ZapisyEksportu.h"

#include "transfers/DokonczenieOperacji.h"

void ZapisyEksportu::zapiszPlikBanku(const KrokOperacji& krok) {
    WykonajKrok(krok);
}

qint64 ZapisyEksportu::dopiszHistorie(const KrokOperacji& krok) {
    WykonajKrok(krok);
    return krok.dlugosc < 0 ? -1 : krok.od;
}

void ZapisyEksportu::oznaczFakture(const KrokOperacji& krok) {
    WykonajKrok(krok);
}

void ZapisyEksportu::cofnijPlikBanku(const KrokOperacji& krok) {
    CofnijNowyPlik(krok);
}

namespace {
ZapisyEksportu PlikiSame;
ZapisyEksportu* Biezace = &PlikiSame;
} // namespace

ZapisyEksportu& BiezaceZapisyEksportu() {
    return *Biezace;
}

ZapisyEksportu* UstawZapisyEksportu(ZapisyEksportu* zapisy) {
    ZapisyEksportu* poprzednie = Biezace == &PlikiSame ? nullptr : Biezace;
    Biezace = zapisy ? zapisy : &PlikiSame;
    return poprzednie;
}
