#pragma once

#include <QByteArray>
#include <QString>

// Whole files as bytes, for tests that compare what the program wrote with a fixture.
QByteArray BajtyPliku(const QString& sciezka);                   // "<brak>" when the file cannot be read
void ZapiszPlik(const QString& sciezka, const QByteArray& dane); // fails the test when it cannot write
