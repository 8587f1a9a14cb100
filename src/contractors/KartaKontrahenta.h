#pragma once

#include "contractors/PlikKontrahentow.h"

// What the contractor card writes. The card's values are a Kontrahent holding the fields its boxes edit.

// TrybKarty, set by whoever opens the card: a new contractor, or the list's current row to edit (any
// other value edits too).
inline constexpr qint16 TrybKartyNowy = 4;
inline constexpr qint16 TrybKartyEdycja = 0;

inline constexpr int DlugoscDomyslnegoSkrotu = 10;
inline const QString WalutaDomyslna = QStringLiteral("PLN");

// Double quotes as two apostrophes; a name of at least two characters starts with a capital, where
// windows-1250 has one.
QString NazwaZWielkiejLitery(const QString& nazwa);
// The short name of a new contractor saved without one: its name upper-cased, filled with blanks or cut
// to ten characters.
QString DomyslnySkrot(const QString& nazwa);

// The card's values as a save writes them: every box's text as a quoted item holds it (TekstDoCytatu), both
// names capitalised, the short name upper-cased (for a new contractor the default when empty), the post
// office as the town when no town is given.
Kontrahent WartosciDoZapisu(Kontrahent karta, bool nowy);

// A new contractor at the end of the register, numbered the count of records plus one, its number quoted,
// "0" as its last amount and nothing as bank, VAT, title or payment. Returns the record written.
Rekord DopiszNowegoKontrahenta(const QString& sciezka, const Kontrahent& wartosci);
// The loaded contractor rewritten with the card's fields; number, payment, bank, last VAT, amount and title
// stay as read. std::nullopt when the register no longer holds the contractor as loaded: nothing written.
std::optional<Rekord> ZapiszZmianyKontrahenta(const QString& sciezka, const Kontrahent& zaladowany,
                                              const Kontrahent& wartosci);

// The contractor in transit (KontrNr ... KontrTytul of the shared state) from the record the card holds.
void UstawKontrahentaWDrodze(const Kontrahent& k);
