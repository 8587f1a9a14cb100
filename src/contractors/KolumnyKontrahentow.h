#pragma once

#include "contractors/PlikKontrahentow.h"

#include <array>

// The contractor list's 27 columns: the field each shows and its width in twips. The header is the
// field's name; fields 13 and 20 have no column.
struct KolumnaKontrahentow {
    PoleK pole;
    int szerokosc;
};

inline constexpr std::array<KolumnaKontrahentow, 27> KolumnyKontrahentow{{
    {PoleK::NrKol, 600},        {PoleK::Nazwa, 4000}, {PoleK::Imie, 2500},   {PoleK::Konto, 3000},
    {PoleK::Skrot, 1500},       {PoleK::Kod, 600},    {PoleK::Poczta, 1000}, {PoleK::Miejscowosc, 1500},
    {PoleK::Gmina, 1500},       {PoleK::Ulica, 1500}, {PoleK::NrDomu, 600},  {PoleK::NrLokalu, 600},
    {PoleK::Telefon, 1000},     {PoleK::Nip, 1200},   {PoleK::Svat, 600},    {PoleK::KodIden, 1000},
    {PoleK::Platnosc, 1200},    {PoleK::Bank, 1200},  {PoleK::Mail, 800},    {PoleK::WWW, 1200},
    {PoleK::OstKwota, 1000},    {PoleK::Regon, 800},  {PoleK::Waluta, 1200}, {PoleK::Powiat, 1000},
    {PoleK::Wojewodztwo, 1200}, {PoleK::Uwagi, 1200}, {PoleK::Tytul, 4000},
}};
inline constexpr int KolumnaNazwy = 1;
inline constexpr int KolumnaKonta = 3;
inline constexpr int KolumnaSkrotu = 4;

// A field as a cell shows it: a tab or a line break inside it is a blank, never a column shift.
QString TekstKomorki(QString tekst);
QString TekstKomorki(const Rekord& rekord, int kolumna);

// The record behind row `wiersz` of the list: the first numbered `wiersz` (by value) whose name, as the list
// shows it, is `nazwa`; -1 when the register holds none.
qsizetype RekordWiersza(const QList<Rekord>& rekordy, int wiersz, const QString& nazwa);
