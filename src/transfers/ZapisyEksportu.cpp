#include "transfers/ZapisyEksportu.h"

#include "kolmar/OznaczenieFaktury.h"
#include "shared/NowyPlik.h"
#include "transfers/FolderDoECorponet.h"
#include "transfers/PlikHistorii.h"

void ZapisyEksportu::zapiszPlikBanku(const QString& sciezka, const QByteArray& dane) {
    ZapiszNowyPlik(sciezka, dane, SciezkaTymczasowaPlikuBanku(sciezka));
}

qint64 ZapisyEksportu::dopiszHistorie(const QString& sciezka, const QList<RekordPaczki>& rekordy) {
    return DopiszRekordyHistorii(sciezka, rekordy);
}

void ZapisyEksportu::oznaczFakture(const QString& sciezka, const QString& znacznik) {
    OznaczFakture(sciezka, znacznik);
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
