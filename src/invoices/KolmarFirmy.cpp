#include "invoices/KolmarFirmy.h"

#include "kolmar/NumeracjaFakturZakupu.h"
#include "shared/BladPliku.h"
#include "shared/Sciezki.h"
#include "shared/modZmiene.h"

std::optional<KolmarFirmy> KolmarFirmy::Utworz(const QString& sciezkaKolmarDane, const QString& folderFirmy) {
    if (sciezkaKolmarDane.trimmed().isEmpty() || !PoprawnySkrotFirmy(folderFirmy)) return std::nullopt;
    return KolmarFirmy(sciezkaKolmarDane, folderFirmy);
}

std::optional<KolmarFirmy> KolmarFirmy::ZeStanu() {
    return Utworz(Zm().SciezkaKolmarDane, Zm().FolderFirmyKolmar);
}

const QString& KolmarFirmy::folderFaktur() const {
    if (folderFaktur_.isEmpty())
        folderFaktur_ = ZnajdzBezWielkosciLiter(dane_, {firma_, QStringLiteral("Faktury")});
    return folderFaktur_;
}

std::optional<QString> KolmarFirmy::faktura(const QString& nazwa) const {
    if (!PoprawnaNazwaFakturyZakupu(nazwa)) return std::nullopt;
    return ZnajdzBezWielkosciLiter(folderFaktur(), {nazwa});
}

PlikFakturyZakupu KolmarFirmy::czytajFakture(const QString& nazwa) const {
    PlikFakturyZakupu plik;
    if (!PoprawnaNazwaFakturyZakupu(nazwa)) {
        plik.blad = NrBledu::BrakPliku;
        return plik;
    }
    // The name as Kolmar writes it opens the file; the folder is searched only when it is not there.
    plik = CzytajFaktureZakupu(Sciezka(folderFaktur(), nazwa));
    if (plik.blad != NrBledu::BrakPliku) return plik;
    const QString inna = *faktura(nazwa);
    return inna == plik.sciezka ? plik : CzytajFaktureZakupu(inna);
}

QString KolmarFirmy::numeracja(int rok) const {
    return *SciezkaNumeracjiFakturZakupu(dane_, firma_, rok);
}

Komunikat KomunikatBrakuDostepuDoKolmar() {
    return {QStringLiteral("Brak ustalonego dostepu do Kolmar"), Ikona::Krytyczna, Przyciski::OK,
            QStringLiteral("Wprowadź sciezke w Moja Firma")};
}
