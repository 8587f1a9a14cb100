#pragma once

#include "shared/Komunikaty.h"
#include "transfers/PokazanaPaczka.h"

#include <QList>
#include <QString>

class ZapisyPaczek;

// Tidying up packages: an open package deleted, one transfer taken out of the open package shown, a
// file sent to the bank deleted. The questions are the window's to ask before; these only refuse or do.
class UsuwaniePaczek {
  public:
    explicit UsuwaniePaczek(ZapisyPaczek& zapisy) : zapisy_(zapisy) {}

    static Komunikat PytanieOPaczke();
    static Komunikat PytanieOPlikEksportu();
    static Komunikat BrakWskazanejPaczki(); // no row of the month's list is current
    static Komunikat BrakWskazanegoPliku(); // no file of the bank folder is chosen

    struct Wynik {
        bool usunieto = false;
        QList<Komunikat> komunikaty;
    };
    // The package of a list row, by the path in its "Nazwa Paczki" cell; refused when its file is
    // missing, does not read whole, or its own records say it went to the bank. The numbering table stays
    // as it is.
    Wynik usunPaczke(const QString& folderDanych, const QString& sciezkaZListy);
    // A file of the bank folder, by its name; the package it came from stays.
    Wynik usunPlikEksportu(const QString& folderDanych, const QString& nazwa);

    struct WynikRekordu : Wynik {
        qint64 splacono = 0;        // grosze, "Spłacono" over the transfers left
        bool pokazPonownie = false; // the grid no longer matches the file: show it from the file
    };
    // Transfer `wiersz` (from 1) of the package shown. The package and the month's count in the
    // numbering table change both or neither.
    WynikRekordu usunRekord(const QString& folderDanych, const PokazanaPaczka* paczka, int wiersz,
                            const QString& dataDzis);

  private:
    ZapisyPaczek& zapisy_;
};
