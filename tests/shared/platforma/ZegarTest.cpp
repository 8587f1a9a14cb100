#include "shared/ZegarRzeczywisty.h"
#include "shared/ZegarStaly.h"
#include "support/WypisQt.h"

#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
TEST(Zegar, DomyslnieRzeczywisty) {
    EXPECT_NE(dynamic_cast<ZegarRzeczywisty*>(&ZegarSystemowy()), nullptr);
    EXPECT_EQ(DataDzisTekst(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
}

TEST(Zegar, StalyInstalowanyNaCzasZycia) {
    {
        ZegarStaly zegar(QDateTime(QDate(2024, 3, 5), QTime(8, 30)));
        EXPECT_EQ(&ZegarSystemowy(), &zegar);
        EXPECT_EQ(ZegarSystemowy().dzis(), QDate(2024, 3, 5));
        EXPECT_EQ(ZegarSystemowy().teraz().time(), QTime(8, 30));
    }
    EXPECT_NE(dynamic_cast<ZegarRzeczywisty*>(&ZegarSystemowy()), nullptr);
}

// The windows cut today's date by position: the text must not follow the machine's locale.
TEST(Zegar, DataDzisTekstNiezaleznieOdUstawienRegionalnych) {
    ZegarStaly zegar(QDateTime(QDate(2024, 3, 5), QTime(8, 30)));
    const QLocale byl;
    for (const QLocale& l : {QLocale(QLocale::Polish), QLocale(QLocale::English, QLocale::UnitedStates),
                             QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        QLocale::setDefault(l);
        EXPECT_EQ(DataDzisTekst(), QStringLiteral("05-03-2024")) << l.name().toStdString();
    }
    QLocale::setDefault(byl);
}

TEST(ZegarStaly, ZapisujeProsbyOUstawienie) {
    ZegarStaly zegar(QDateTime(QDate(2024, 3, 5), QTime(8, 30)));
    EXPECT_TRUE(zegar.ustawDate(QDate(2024, 4, 1)));
    EXPECT_TRUE(zegar.ustawCzas(QTime(12, 15, 30)));
    EXPECT_EQ(zegar.teraz(), QDateTime(QDate(2024, 4, 1), QTime(12, 15, 30)));
    EXPECT_FALSE(zegar.ustawDate(QDate()));

    zegar.setOdmowa(true);
    EXPECT_FALSE(zegar.ustawCzas(QTime(9, 0)));
    EXPECT_EQ(zegar.teraz().time(), QTime(12, 15, 30));
    EXPECT_EQ(zegar.zadaneDaty(), (QList<QDate>{QDate(2024, 4, 1), QDate()}));
    EXPECT_EQ(zegar.zadaneCzasy(), (QList<QTime>{QTime(12, 15, 30), QTime(9, 0)}));
}

TEST(ZegarStaly, TyknijOdpalaWlaczoneCzasomierze) {
    ZegarStaly zegar;
    QObject okno;
    Czasomierz* zegarek = ZegarSystemowy().nowyCzasomierz(&okno);
    Czasomierz* wylaczony = ZegarSystemowy().nowyCzasomierz(&okno);
    Czasomierz* bezInterwalu = ZegarSystemowy().nowyCzasomierz(&okno);
    zegarek->setInterval(1000);
    wylaczony->setInterval(1000);
    wylaczony->setEnabled(false);
    QSignalSpy s1(zegarek, &Czasomierz::Timer), s2(wylaczony, &Czasomierz::Timer),
        s3(bezInterwalu, &Czasomierz::Timer);

    zegar.tyknij();
    zegar.tyknij();
    EXPECT_EQ(s1.count(), 2);
    EXPECT_EQ(s2.count(), 0);
    EXPECT_EQ(s3.count(), 0);

    delete zegarek; // a window unloaded between ticks
    zegar.tyknij();
    EXPECT_EQ(s2.count(), 0);
}

TEST(ZegarRzeczywisty, CzasomierzOdpalaZQTimer) {
    ZegarRzeczywisty zegar;
    QObject okno;
    Czasomierz* c = zegar.nowyCzasomierz(&okno);
    QSignalSpy tykniecia(c, &Czasomierz::Timer);
    c->setInterval(5);
    EXPECT_TRUE(tykniecia.wait(5000));
    c->setEnabled(false);
    const auto ile = tykniecia.count();
    EXPECT_FALSE(tykniecia.wait(50));
    EXPECT_EQ(tykniecia.count(), ile);
}

// Takes away this thread's right to set the clock for the scope, as for an ordinary user.
class BezPrawaDoZegara {
  public:
    BezPrawaDoZegara() {
        if (syscall(SYS_capget, &naglowek_, bylo_) != 0) return;
        __user_cap_data_struct bez[2] = {bylo_[0], bylo_[1]};
        bez[CAP_SYS_TIME / 32].effective &= ~(1u << (CAP_SYS_TIME % 32));
        odebrane_ = syscall(SYS_capset, &naglowek_, bez) == 0;
    }
    ~BezPrawaDoZegara() {
        if (odebrane_) syscall(SYS_capset, &naglowek_, bylo_);
    }
    bool odebrane() const { return odebrane_; }

  private:
    __user_cap_header_struct naglowek_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct bylo_[2]{};
    bool odebrane_ = false;
};

TEST(ZegarRzeczywisty, BezPrawaUstawienieZwracaFalse) {
    ZegarRzeczywisty zegar;
    EXPECT_FALSE(zegar.ustawDate(QDate()));
    EXPECT_FALSE(zegar.ustawCzas(QTime(25, 0)));

    BezPrawaDoZegara bez;
    if (!bez.odebrane()) GTEST_SKIP() << "cannot drop CAP_SYS_TIME here";
    // Setting the clock to what it already shows: harmless should the right remain after all.
    EXPECT_FALSE(zegar.ustawCzas(QTime::currentTime()));
    EXPECT_FALSE(zegar.ustawDate(QDate::currentDate()));
}
} // namespace
