#pragma once

#include "contractors/PlikKontrahentow.h"

// The contractor list's operations on the whole register. Each reads the register anew, so nothing
// another window wrote since the list was loaded is lost, refuses a register cut short or shifted
// (BladPliku, CalyRejestr) and writes the new register in one step.

// By name ascending as the list's table sorts: a name that is a number first, as a number; the others in
// Polish order regardless of case; equal names keep their order.
void SortujPoNazwie(QList<Rekord>& rekordy);
// Of neighbours equal in name, account and short name (three fields, each compared whole) the later one
// goes, and the first is compared again with its new neighbour, so a run collapses to one. Returns how
// many went.
int UsunSasiednieDuplikaty(QList<Rekord>& rekordy);

// "&Sortowanie": sorted by name and numbered 1 to n.
void SortujKontrahentow(const QString& sciezka);
// "&Usuń": removes the one record numbered `wiersz` whose name, as the list shows it, is `nazwa`; the
// others keep every field and are numbered 1 to n - 1. false when there is no such record: nothing is
// written.
bool UsunKontrahenta(const QString& sciezka, int wiersz, const QString& nazwa);
// "Usuń podwójne wpisy": neighbours removed as above, then sorted and numbered as by the sort. Returns how
// many went.
int UsunPodwojneWpisy(const QString& sciezka);
