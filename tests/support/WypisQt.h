#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

// GoogleTest shows Qt texts in failure messages as text rather than as bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << '"' << b.toStdString() << "\" (hex " << b.toHex(' ').toStdString() << ')';
}

inline void PrintTo(const QStringList& lista, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < lista.size(); ++i) {
        if (i) *os << ", ";
        PrintTo(lista[i], os);
    }
    *os << '}';
}
