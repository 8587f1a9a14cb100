#pragma once

#include <QString>
#include <optional>

// Enter in the VAT box: the gross amount as net plus the VAT amount, exact to the grosz. With no VAT the
// net text comes back exactly as typed (100,50 stays 100,50). std::nullopt when either text is not an
// amount (empty, "23%", "zw", "np"): the boxes then stay as they are.
std::optional<QString> KwotaBrutto(const QString& netto, const QString& vat);
