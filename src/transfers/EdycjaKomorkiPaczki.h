#pragma once

#include "shared/Komunikaty.h"
#include "transfers/PokazanaPaczka.h"

#include <QStringList>
#include <optional>

class ZapisyPaczek;

// A click on a cell of the contents grid: one item of one transfer of the open package shown changed
// and the package file rewritten. Only the names, the account, the net amount, the VAT and the title
// are edited; the other columns neither ask nor change anything.
class EdycjaKomorkiPaczki {
  public:
    explicit EdycjaKomorkiPaczki(ZapisyPaczek& zapisy) : zapisy_(zapisy) {}

    enum class Rodzaj { Nic, ZaznaczNumer, Pytanie };
    struct Poczatek {
        Rodzaj rodzaj = Rodzaj::Nic;
        std::optional<Komunikat> odmowa; // a closed package, or none shown
        Zapytanie pytanie;               // for Rodzaj::Pytanie
    };
    // What the click on row `wiersz` (from 1) and `kolumna` does, before anything is asked or written.
    static Poczatek zacznij(const PokazanaPaczka* paczka, int wiersz, int kolumna,
                            const QString& tekstKomorki);

    struct Wynik {
        bool zapisano = false;
        QStringList wiersz;                 // the row as it now reads, when stored
        qint64 splacono = 0;                // grosze, "Spłacono" over the package, when stored
        std::optional<Komunikat> komunikat; // the success, a refusal or the failure
        bool pokazPonownie = false;         // the grid no longer matches the file: show it from the file
    };
    // `odpowiedz` is the input box's answer, std::nullopt for Cancel; `wierszSiatki` the row's cells.
    Wynik zapisz(const PokazanaPaczka& paczka, int wiersz, int kolumna, const QStringList& wierszSiatki,
                 const std::optional<QString>& odpowiedz);

  private:
    ZapisyPaczek& zapisy_;
};

// "8,5" or "8.5" or "23%" as hundredths of a per cent; an empty answer is no VAT. std::nullopt for
// anything that is not a rate of 0 or more.
std::optional<qint64> StawkaVat(const QString& odpowiedz);
// net × rate rounded to the grosz, half away from zero; std::nullopt past the largest amount.
std::optional<qint64> KwotaVat(qint64 netto, qint64 stawkaSetnych);
