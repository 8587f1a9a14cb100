#include "transfers/ZapisyEksportu.h"

#include "kolmar/PlikFakturyZakupu.h"
#include "shared/NowyPlik.h"
#include "transfers/PlikHistorii.h"

void ZapisyEksportu::zapiszPlikBanku(const QString& sciezka, const QByteArray& dane) {
    ZapiszNowyPlik(sciezka, dane);
}

void ZapisyEksportu::dopiszHistorie(const QString& sciezka, const QList<RekordPaczki>& rekordy) {
    DopiszRekordyHistorii(sciezka, rekordy);
}

void ZapisyEksportu::oznaczFakture(const QString& sciezka, const QString& znacznik) {
    ZapiszZnacznikPlatnosci(sciezka, znacznik);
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
