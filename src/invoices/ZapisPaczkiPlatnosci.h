#pragma once

#include "shared/Komunikaty.h"
#include "transfers/RekordPaczki.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// "Zapisz Paczkę": the transfers chosen in the payments window become a new package of today's month,
// open, under the next number; the numbering table records it only once the whole file is in place.
class ZapisPaczkiPlatnosci {
  public:
    ZapisPaczkiPlatnosci(QString folderDanych, QDate dzis) : folder_(std::move(folderDanych)), dzis_(dzis) {}

    // Before the question: the number and the file, or why there is none to save.
    struct Przygotowanie {
        std::optional<Komunikat> odmowa;
        int numer = 0;
        QString sciezka;
    };
    Przygotowanie przygotuj(qsizetype przelewow) const;

    // After a Yes: the package written under a temporary name and given its own in one step, never in
    // place of a file of that name, then the numbering table's line. On any failure nothing stays behind
    // (the package file is taken back when the table cannot follow) and the failure is returned.
    std::optional<Komunikat> zapisz(const Przygotowanie& p, const QList<TekstyRekorduPaczki>& przelewy) const;

    // The records as the package file holds them: item 20 the package's number, item 21 the position,
    // the state open and the ordinary transfer's codes.
    static QList<RekordPaczki> Rekordy(const QList<TekstyRekorduPaczki>& przelewy, int numer);

  private:
    QString folder_;
    QDate dzis_;
};

inline const QString PytanieOZapisPaczki =
    QStringLiteral("Czy zapisać wybrane przelewy do dzisiejszej paczki ? ");
inline const QString TytulZapisuPaczki = QStringLiteral("Zapis paczki");
inline const QString PaczkaZapisana = QStringLiteral(" Paczka zapisana !");
// The refusal of a save or a move with no transfer chosen.
inline const QString PaczkaBezPrzelewow = QStringLiteral("Paczka nie zawiera przelewów");
