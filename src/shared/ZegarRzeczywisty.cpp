/*
 * Backs the clock with the machine's time, Qt timers and clock_settime.
 */
#include "shared/ZegarRzeczywisty.h"

#include <QTimer>
#include <time.h>

namespace {
class CzasomierzQt : public Czasomierz {
  public:
    explicit CzasomierzQt(QObject* rodzic) : Czasomierz(rodzic), timer_(this) {
        // Forwards each QTimer timeout as the Czasomierz's Timer signal.
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { emit Timer(); });
    }

  protected:
    // QTimer::start also restarts a running timer, so a new Interval takes effect at once.
    void zmienionyStan() override {
        if (tyka())
            timer_.start(Interval());
        else
            timer_.stop();
    }

  private:
    QTimer timer_;
};

bool UstawZegarSystemu(const QDateTime& chwila) {
    if (!chwila.isValid()) return false;
    const qint64 ms = chwila.toMSecsSinceEpoch();
    // Splits milliseconds into whole seconds and nanoseconds: 1500 ms gives 1 s and 500 000 000
    // ns.
    const timespec t{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    return clock_settime(CLOCK_REALTIME, &t) == 0;
}
} // namespace

QDate ZegarRzeczywisty::dzis() const {
    return QDate::currentDate();
}

QDateTime ZegarRzeczywisty::teraz() const {
    return QDateTime::currentDateTime();
}

bool ZegarRzeczywisty::ustawDate(QDate data) {
    // Keeps the present time of day so only the date moves.
    return data.isValid() && UstawZegarSystemu(QDateTime(data, QTime::currentTime()));
}

bool ZegarRzeczywisty::ustawCzas(QTime czas) {
    return czas.isValid() && UstawZegarSystemu(QDateTime(QDate::currentDate(), czas));
}

Czasomierz* ZegarRzeczywisty::nowyCzasomierz(QObject* rodzic) {
    return new CzasomierzQt(rodzic);
}
