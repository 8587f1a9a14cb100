#include "invoices/KolmarFirmy.h"

#include "kolmar/NumeracjaFakturZakupu.h"
#include "shared/Sciezki.h"
#include "shared/modZmiene.h"

std::optional<KolmarFirmy> KolmarFirmy::Utworz(const QString& sciezkaKolmarDane, const QString& folderFirmy) {
    if (sciezkaKolmarDane.trimmed().isEmpty() || !PoprawnySkrotFirmy(folderFirmy)) return std::nullopt;
    return KolmarFirmy(sciezkaKolmarDane, folderFirmy);
}

std::optional<KolmarFirmy> KolmarFirmy::ZeStanu() {
    return Utworz(Zm().SciezkaKolmarDane, Zm().FolderFirmyKolmar);
}

std::optional<QString> KolmarFirmy::faktura(const QString& nazwa) const {
    if (!PoprawnaNazwaFakturyZakupu(nazwa)) return std::nullopt;
    if (folderFaktur_.isEmpty())
        folderFaktur_ = ZnajdzBezWielkosciLiter(dane_, {firma_, QStringLiteral("Faktury")});
    return ZnajdzBezWielkosciLiter(folderFaktur_, {nazwa});
}

QString KolmarFirmy::numeracja(int rok) const {
    return *SciezkaNumeracjiFakturZakupu(dane_, firma_, rok);
}

Komunikat KomunikatBrakuDostepuDoKolmar() {
    return {QStringLiteral("Brak ustalonego dostepu do Kolmar"), Ikona::Krytyczna, Przyciski::OK,
            QStringLiteral("Wprowadź sciezke w Moja Firma")};
}
