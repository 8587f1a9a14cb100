/*
 * Finds Kolmar's contractor file inside the given Kolmar data folder and reads it as records of 29
 * items each.
 */
#include "kolmar/PlikKontrahentowKolmar.h"

#include "shared/Sciezki.h"

std::optional<QString> SciezkaKontrahentowKolmar(const QString& kolmarDane, const QString& folderFirmy) {
    if (kolmarDane.trimmed().isEmpty() || !PoprawnySkrotFirmy(folderFirmy)) return std::nullopt;
    // The company's folder, then kontrah, then kontrah.dta are each matched whatever their letter
    // case.
    return ZnajdzBezWielkosciLiter(kolmarDane,
                                   {folderFirmy, QStringLiteral("kontrah"), QStringLiteral("kontrah.dta")});
}

OdczytRekordow CzytajKontrahentowKolmar(const QString& sciezka) {
    return CzytajRekordy(sciezka, ElementowKontrahentaKolmar);
}
