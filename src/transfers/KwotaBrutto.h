#pragma once

#include <QString>
#include <optional>

// Enter in the VAT box: the gross amount as net plus the VAT amount, exact to the grosz. With no VAT the
// net text comes back exactly as typed (100,50 stays 100,50). std::nullopt when either text is not an
// amount (empty, "23%", "zw", "np"): the boxes then stay as they are.
std::optional<QString> KwotaBrutto(const QString& netto, const QString& vat);
// The net, the VAT or the gross has more digits before the comma than an amount may have: KwotaBrutto gives
// nothing, and the window shows the amount message.
bool BruttoZaDlugie(const QString& netto, const QString& vat);
