#pragma once

#include "shared/DaneWlasneDoDruku.h"
#include "transfers/PolaBlankietu.h"

#include <array>
#include <utility>

class Drukarka;

// The cash-deposit slip: one landscape page with the slip twice side by side, the amount also in words,
// then the slip once more beside the banknote list counted in the transfer window.

struct PolaWplaty {
    QString nazwa;                   // 50
    QString adres;                   // 50
    QString konto;                   // 52
    QString kwota;                   // the amount field, 15
    QString slownie;                 // the amount in words, 94 characters and more where the words need them
    QString wlasna1;                 // 52
    QString wlasna2;                 // 52
    QString adresWlasny;             // 50
    QString tytul;                   // 70
    std::array<QString, 4> banknoty; // 50 each
    QString razem;
};

inline constexpr int SzerokoscSlownie = 94;
// The width of a count and of the values of the small and the large denominations in the banknote list.
inline constexpr int SzerokoscSztuk = 4;
inline constexpr int SzerokoscWartosciMalej = 5;
inline constexpr int SzerokoscWartosciDuzej = 6;
// Row k pairs Nominaly[k] with Nominaly[k + 4].
inline constexpr int WierszyBanknotow = 4;

// `grosze` is the amount the words give: the amount box read as a number.
PolaWplaty PolaBlankietuWplaty(const DanePrzelewuDoDruku& dane, const DaneWlasne& wlasne, qint64 grosze);
// The words as the field's two lines: words past its width are not cut but go on to its next line,
// broken at a blank, so no grosz is lost. The second is empty when the words fit.
std::pair<QString, QString> PodzielSlownie(const QString& slownie);
// A text right-aligned in `szerokosc`: blanks in front, and only its last characters when it is longer.
QString DoPrawej(const QString& tekst, int szerokosc);

// The rows of the page, from the top; the caller has set the printer up and ends the document.
void DrukujStroneWplaty(Drukarka& drukarka, const PolaWplaty& p, const UstawieniaDruku& u);
