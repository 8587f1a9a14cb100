#pragma once

#include "contractors/PlikKontrahentow.h"

// The one-time conversion of a register in the old 19-item layout, and the merge of Kolmar's contractors.
// Both take only contractors whose account text has 26 to 32 characters.

inline constexpr int ElementowStaregoKontrahenta = 19;
// The converted register waits under this name until the user puts it in place of the old one.
inline const QString NazwaPlikuKonwersji = QStringLiteral("kontrah1.dta");
// The old register is kept under this name (or with a number after it, when taken) once replaced.
inline const QString NazwaKopiiStaregoRejestru = QStringLiteral("kontrahStary");

enum class UkladRejestru { Biezacy, Stary, Nieznany };

// Record numbers stand at items 1, 30, 59, ... in the current layout and at items 1, 20, 39, ... in the
// old one, every record whole once the file's tail is cut (the register's own check, OdetnijPrzesuniete);
// an empty register is current. A register that reads both ways counts as current, so a current register
// is never converted; one that reads neither way is one the register's reading refuses.
UkladRejestru RozpoznajUklad(const QByteArray& dane);

bool KontoDoPrzeniesienia(const QString& konto);

struct PominietyKontrahent {
    QString skrot;
    QString nazwa;
    QString konto;
};

struct WynikPrzeniesienia {
    QList<Rekord> rekordy; // numbered on from the first number given
    QList<PominietyKontrahent> pominiete;
};

// Old records into current ones, numbered 1, 2, ...
WynikPrzeniesienia KonwertujStareRekordy(const QList<Rekord>& stare);
// Kolmar's records to append, numbered from `od`; their own numbers are not kept.
WynikPrzeniesienia KontrahenciKolmarDoDopisania(const QList<Rekord>& kolmar, int od);

// The message that names the contractors a conversion leaves out; "" when it leaves out none.
QString OpisPominietych(const QList<PominietyKontrahent>& pominiete);

// The first free name for the copy of the old register, in the data folder.
QString SciezkaKopiiStaregoRejestru(const QString& folder);
