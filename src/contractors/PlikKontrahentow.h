#pragma once

#include <QString>

// The contractor register in the data folder.
inline const QString NazwaPlikuKontrahentow = QStringLiteral("kontrah.dta");
