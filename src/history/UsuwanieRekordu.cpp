#include "history/UsuwanieRekordu.h"

#include "history/ZapisHistorii.h"
#include "shared/BladPliku.h"
#include "transfers/PlikHistorii.h"

WynikUsuniecia UsunRekordHistorii(const QString& sciezka, int numer, const QByteArray& surowe) {
    WynikUsuniecia wynik;
    PlikHistorii historia = CzytajHistorie(sciezka);
    if (historia.blad != 0) {
        wynik.blad = historia.blad;
        wynik.liniaBledu = historia.liniaBledu;
        return wynik;
    }
    int rekord = 0;
    qsizetype i = 0;
    for (; i < historia.wpisy.size(); ++i)
        if (historia.wpisy[i].rodzaj == RodzajWpisuHistorii::Rekord && ++rekord == numer) break;
    if (numer < 1 || i == historia.wpisy.size()) {
        wynik.blad = NrBledu::NieprawidlowyArgument;
        return wynik;
    }
    // The file may have been changed by hand since it was listed; a record is deleted only as listed.
    if (historia.wpisy[i].surowe != surowe) {
        wynik.inny = true;
        return wynik;
    }
    historia.wpisy.removeAt(i);
    try {
        ZapiszHistorie(sciezka, ZlozHistorie(historia.wpisy));
    } catch (const BladPliku& b) {
        wynik.blad = b.numer();
    }
    return wynik;
}
