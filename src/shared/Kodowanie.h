#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Data files are shared with programs that write windows-1250; inside the program all text is QString.
QString Dekoduj1250(QByteArrayView bajty);
QByteArray Koduj1250(const QString& tekst);
// Appends the encoded text to `cel` without a buffer of its own.
void DopiszKodowane1250(QByteArray& cel, QStringView tekst);
// The bytes without the white space at either end, as QString::trimmed() cuts their text.
QByteArrayView Przytnij1250(QByteArrayView bajty);
