#pragma once

#include "shared/Sciezki.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/RejestrOkien.h"
#include "support/DaneTestowe.h"
#include "support/PlikiTestowe.h"
#include "support/SkryptOkien.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

// A window test over a data folder of its own: the shared state starts empty with that folder, message
// and input boxes are scripted (`okna`), and every window is gone at the end.
template <class Okno> class TestOkna : public ::testing::Test {
  protected:
    QTemporaryDir katalog;
    SkryptOkien okna;

    void SetUp() override {
        ZerujStan();
        Zm().SciezkaDanych = katalog.path();
    }
    void TearDown() override {
        RejestrOkien::ZwolnijWszystkie();
        ZerujStan();
    }

    // A file of the data folder, by its path inside it.
    QString tu(const QString& nazwa) const { return Sciezka(katalog.path(), nazwa); }
    void zapisz(const QString& nazwa, const QByteArray& bajty) const {
        QDir().mkpath(QFileInfo(tu(nazwa)).path());
        ZapiszPlik(tu(nazwa), bajty);
    }
    void kopiuj(const QString& fixture, const QString& nazwa) const {
        zapisz(nazwa, BajtyPliku(Fixture(fixture)));
    }
    // A file of the data folder by its path inside it, or any file by its whole path.
    QByteArray bajty(const QString& nazwa) const {
        return BajtyPliku(QFileInfo(nazwa).isAbsolute() ? nazwa : tu(nazwa));
    }

    Okno& okno() { return RejestrOkien::Okno<Okno>(); }
    Okno& pokaz() { return RejestrOkien::Pokaz<Okno>(); }
    // A control by its objectName; a missing one ends the test.
    template <class T> T& kontrolka(const QString& nazwa) {
        T* k = okno().template findChild<T*>(nazwa);
        if (!k) throw std::runtime_error("brak kontrolki " + nazwa.toStdString());
        return *k;
    }
    PoleTekstowe& pole(const QString& nazwa) { return kontrolka<PoleTekstowe>(nazwa); }
    void kliknij(const QString& nazwa) { kontrolka<QAbstractButton>(nazwa).click(); }
    // The window shown, the names of the controls Tab visits from the one it gives the focus to, until
    // the focus comes back round to that one.
    QStringList kolejnoscTab() {
        Okno& w = pokaz();
        if (!QTest::qWaitForWindowActive(&w)) return {QStringLiteral("okno nieaktywne")};
        QStringList nazwy;
        QWidget* pierwsza = QApplication::focusWidget();
        for (QWidget* k = pierwsza; k && nazwy.size() < 200;) {
            nazwy << k->objectName();
            QTest::keyClick(k, Qt::Key_Tab);
            k = QApplication::focusWidget();
            if (k == pierwsza) break;
        }
        return nazwy;
    }
};
