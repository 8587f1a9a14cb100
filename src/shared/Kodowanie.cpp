#include "shared/Kodowanie.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString Dekoduj1250(const QByteArray& bajty)
{
    QStringDecoder dekoder("windows-1250");
    return dekoder.decode(bajty);
}

QByteArray Koduj1250(const QString& tekst)
{
    QStringEncoder koder("windows-1250");
    return koder.encode(tekst);
}
