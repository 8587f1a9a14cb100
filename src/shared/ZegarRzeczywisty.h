#pragma once

#include "shared/Zegar.h"

// The machine's clock. Setting it goes through clock_settime, which needs the right to set the
// system time; without it the call fails and nothing changes.
class ZegarRzeczywisty : public Zegar {
  public:
    QDate dzis() const override;
    QDateTime teraz() const override;
    bool ustawDate(QDate data) override;
    bool ustawCzas(QTime czas) override;
    Czasomierz* nowyCzasomierz(QObject* rodzic) override;
};
