// The settings and own-company files: whatever they hold, a record that reads whole is written back and
// reads again as the same record.
#include "Wspolne.h"
#include "shared/PlikInstalki.h"
#include "shared/PlikMojejFirmy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray bajty = Bajty(dane, rozmiar);

    const QString instalka = ZapiszRoboczy(QStringLiteral("instalka.dat"), bajty);
    const OdczytInstalki ustawienia = CzytajInstalke(instalka);
    if (ustawienia.stan == StanInstalki::Odczytany) {
        ZapiszInstalke(instalka, ustawienia.rekord);
        const OdczytInstalki znowu = CzytajInstalke(instalka);
        WYMAGAJ(znowu.stan == StanInstalki::Odczytany);
        WYMAGAJ(znowu.rekord.Haslo == JakZapisany(ustawienia.rekord.Haslo));
        WYMAGAJ(znowu.rekord.SciezkaDanych == JakZapisany(ustawienia.rekord.SciezkaDanych));
        WYMAGAJ(znowu.rekord.TekstSeryjny == JakZapisany(ustawienia.rekord.TekstSeryjny));
    }

    const QString mojaFirma = ZapiszRoboczy(QStringLiteral("MojaFirma.txt"), bajty);
    const OdczytFirm firmy = CzytajFirmy(mojaFirma);
    if (!firmy.firmy.isEmpty()) {
        ZapiszFirmy(mojaFirma, firmy.firmy);
        const OdczytFirm znowu = CzytajFirmy(mojaFirma);
        WYMAGAJ(znowu.blad == 0);
        WYMAGAJ(znowu.firmy.size() == firmy.firmy.size());
        for (qsizetype f = 0; f < firmy.firmy.size(); ++f)
            for (int i = 0; i < ElementowFirmy; ++i)
                WYMAGAJ(znowu.firmy[f][i] == JakZapisany(firmy.firmy[f][i]));
    }
    return 0;
}
