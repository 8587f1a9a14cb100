#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

// Path of a file under tests/fixtures.
QString Fixture(const QString& nazwa);

// Readable failure output for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << '"' << b.toStdString() << "\" (hex " << b.toHex(' ').toStdString() << ')';
}
