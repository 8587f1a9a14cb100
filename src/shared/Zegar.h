#pragma once

#include "shared/Czasomierz.h"

#include <QDateTime>
#include <QString>

// Today, now, setting the system clock, and the windows' timers. The real clock is installed
// from the start; tests install a fixed one (ZegarStaly).
class Zegar {
  public:
    virtual ~Zegar() = default;
    virtual QDate dzis() const = 0;
    virtual QDateTime teraz() const = 0;
    // false when the date or time is invalid or the program has no right to set the clock.
    virtual bool ustawDate(QDate data) = 0;
    virtual bool ustawCzas(QTime czas) = 0;
    // Owned by rodzic, like any child object.
    virtual Czasomierz* nowyCzasomierz(QObject* rodzic) = 0;
};

// Installs the process-wide clock, nullptr for the real one; returns the one installed before.
Zegar* UstawZegar(Zegar* zegar);
Zegar& ZegarSystemowy();

// Today as "dd-MM-yyyy", whatever the machine's locale.
QString DataDzisTekst();
