#pragma once

#include "shared/Zegar.h"

#include <QList>
#include <QPointer>

// A clock for tests: the time stands still until the test moves it, timers fire only on
// tyknij(), and requests to set the system clock are recorded instead of made. Installed as the
// process-wide clock for its lifetime.
class ZegarStaly : public Zegar {
  public:
    explicit ZegarStaly(QDateTime teraz = QDateTime(QDate(2024, 1, 15), QTime(10, 0)));
    ~ZegarStaly() override;
    ZegarStaly(const ZegarStaly&) = delete;
    ZegarStaly& operator=(const ZegarStaly&) = delete;

    void ustawTeraz(const QDateTime& teraz) { teraz_ = teraz; }
    // As a program without the right to set the system clock.
    void setOdmowa(bool odmowa) { odmowa_ = odmowa; }
    const QList<QDate>& zadaneDaty() const { return zadaneDaty_; }
    const QList<QTime>& zadaneCzasy() const { return zadaneCzasy_; }

    // Fires every timer of this clock that is enabled and has an interval.
    void tyknij();

    QDate dzis() const override { return teraz_.date(); }
    QDateTime teraz() const override { return teraz_; }
    bool ustawDate(QDate data) override;
    bool ustawCzas(QTime czas) override;
    Czasomierz* nowyCzasomierz(QObject* rodzic) override;

  private:
    QDateTime teraz_;
    bool odmowa_ = false;
    QList<QDate> zadaneDaty_;
    QList<QTime> zadaneCzasy_;
    QList<QPointer<Czasomierz>> czasomierze_;
    Zegar* poprzedni_;
};
