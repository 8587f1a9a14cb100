#pragma once

#include "shared/ZapisSekwencyjny.h"

#include <QString>
#include <optional>

// Kolmar's contractor file, <Kolmar data folder>/<company folder>/kontrah/kontrah.dta. It has the layout
// of our own register, 29 items a record; this program only reads it.
inline constexpr int ElementowKontrahentaKolmar = 29;

// The file's path, Kolmar's folders matched whatever their letter case. std::nullopt when the Kolmar
// folder or the company's folder is not set, or the company's folder is not a plain folder name.
std::optional<QString> SciezkaKontrahentowKolmar(const QString& kolmarDane, const QString& folderFirmy);

// Every complete record; a missing file is 53, a record cut at the end 62 with the complete ones kept.
OdczytRekordow CzytajKontrahentowKolmar(const QString& sciezka);
