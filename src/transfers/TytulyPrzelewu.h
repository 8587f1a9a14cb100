#pragma once

#include <QString>

// The structured titles the bank reads from a transfer's title field. Every text goes in exactly as
// typed: the bank, not this program, judges the fields.

// "VAT7 za M03- 2024": the tax boxes in words.
QString OpisOkresu(const QString& symbol, const QString& okres, const QString& nrOkresu, const QString& rok);

// The tax-office title: "/TI/N1234563218/OKR/24M03/SFP/VAT7|/TXT/VAT7 za M03- 2024". The payer is always
// identified by NIP ("N"); "|" breaks the bank's title field into its lines.
QString TytulSkarbowy(const QString& nipPesel, const QString& rok, const QString& okres,
                      const QString& nrOkresu, const QString& symbol);

// The split-payment title: "/VAT/23/IDC/1234563218/INV/FV 7/2024/TXT/ za - 20".
QString TytulPodzielonejPlatnosci(const QString& vat, const QString& nipKontrahenta,
                                  const QString& numerFaktury, const QString& opisOkresu);
