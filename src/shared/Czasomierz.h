#pragma once

#include <QObject>

// A window's timer: Timer fires every Interval milliseconds while Enabled. An interval of 0
// never fires. Made by the clock (Zegar::nowyCzasomierz), so tests drive it by hand.
class Czasomierz : public QObject {
    Q_OBJECT
  public:
    explicit Czasomierz(QObject* rodzic = nullptr) : QObject(rodzic) {}

    int Interval() const { return interwal_; }
    void setInterval(int milisekundy);
    bool Enabled() const { return wlaczony_; }
    void setEnabled(bool wlaczony);
    bool tyka() const { return wlaczony_ && interwal_ > 0; }

  signals:
    void Timer();

  protected:
    // Setting either property starts the count afresh.
    virtual void zmienionyStan() {}

  private:
    int interwal_ = 0;
    bool wlaczony_ = true;
};
