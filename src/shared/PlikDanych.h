#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

// Whole-file reads, atomic rewrites and appends. Failures throw BladPliku with the number the windows test:
// 53 file not found, 76 path not found, 75 no access.

QByteArray CzytajPlik(const QString& sciezka);

// Writes the complete new file beside the old one and puts it in place in one step; on any failure the old
// file stays exactly as it was.
void ZapiszBezpiecznie(const QString& sciezka, const QByteArray& dane);
// The same, with the content streamed by `pisz`; returning false abandons the rewrite (error 75).
void ZapiszBezpiecznie(const QString& sciezka, const std::function<bool(QIODevice&)>& pisz);

// Appends at the end of the file, creating it when missing; never leaves half of `dane` behind.
void DopiszDoPliku(const QString& sciezka, const QByteArray& dane);

// The error number for a file that cannot be opened: 76 when its folder is missing, 53 when it is, 75 else.
int NumerBleduOtwarcia(const QString& sciezka);
