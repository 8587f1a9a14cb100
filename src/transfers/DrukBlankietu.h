#pragma once

#include "shared/Komunikaty.h"
#include "transfers/PolaBlankietu.h"
#include "transfers/RodzajePrzelewow.h"

#include <QString>
#include <optional>

// The print button of the transfer window: the slip of the kind selected now, on the installed printer,
// then its print entry in the current company's history file. Every check that can refuse a slip is made
// before the printer is touched; the entry is written only after the page has been sent.

enum class Blankiet { Przelew, Skarbowy, Wplata };
// A cash deposit prints the deposit slip, a tax-office transfer the tax layout, every other kind the
// ordinary layout.
Blankiet BlankietRodzaju(RodzajPrzelewu rodzaj);

// The message refusing a typed amount on a slip, or std::nullopt when it can be printed: a text that is not
// a plain number (an unfinished sum), more than two decimals, 0 or below, or wider than the amount field.
// The figures printed must be the amount paid, whole.
std::optional<Komunikat> OdmowaKwoty(const QString& kwota);
// The deposit's own refusals beyond the amount's: a million złoty or more (the words have no millions), a
// banknote count or value wider than its column, and an amount that differs from the banknote total once
// any count is given.
std::optional<Komunikat> OdmowaWplaty(const DanePrzelewuDoDruku& dane);

// The print button. True when the page was sent and its entry written; every refusal and failure has
// been shown to the user.
bool DrukujBlankiet(const DanePrzelewuDoDruku& dane, RodzajPrzelewu rodzaj);
// The deposit slip alone, without the check of the firm's short name.
bool DrukujWplate(const DanePrzelewuDoDruku& dane);
