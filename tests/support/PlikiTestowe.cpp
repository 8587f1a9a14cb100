#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include "shared/BladPliku.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

QByteArray BajtyPliku(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
}

void ZapiszPlik(const QString& sciezka, const QByteArray& dane) {
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sciezka.toStdString();
    ASSERT_EQ(f.write(dane), dane.size()) << sciezka.toStdString();
}

QString Fixture(const QString& nazwa) {
    return QStringLiteral(TRAMEL_FIXTURES "/") + nazwa;
}

int NumerBleduPliku(const std::function<void()>& operacja) {
    try {
        operacja();
    } catch (const BladPliku& b) {
        return b.numer();
    }
    return 0;
}

QString TekstPelnegoDysku(const QString& sciezka) {
    return QStringLiteral("Na dysku z plikiem %1 zabrakło miejsca - zwolnij na nim miejsce i spróbuj ponownie.")
        .arg(QDir::toNativeSeparators(sciezka));
}

QString TekstBrakuDostepu(const QString& sciezka) {
    return QStringLiteral("Program nie ma dostępu do pliku %1: plik albo jego folder jest tylko do odczytu, brak do "
                          "nich prawa albo plik jest otwarty w innym programie - sprawdź to i spróbuj ponownie.")
        .arg(QDir::toNativeSeparators(sciezka));
}

QString TekstBrakuPliku(const QString& sciezka) {
    return QStringLiteral("Brak pliku %1 - sprawdź, czy nie został przeniesiony albo usunięty.")
        .arg(QDir::toNativeSeparators(sciezka));
}
