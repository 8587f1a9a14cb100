#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct PlanDopisania;

// An append to the history file reads only the file's last bytes, so that it costs the same whatever the
// years of history before them.
//
// A line of 27 items or a date line opens an entry wherever no print entry begun above reaches it: where
// none of the four lines before it is a date line (a record line among them closes what came before it).
// From such a line on, the history reader reads the tail exactly as it reads that part of the whole file.

// How many of the file's last bytes an append reads first.
inline constexpr qint64 PierwszyOgonHistorii = 4096;

// Where an append starts, told from the file's bytes from `od` to its end: after the last whole entry, as
// KoniecHistorii finds it in the whole file (counted from the file's start). std::nullopt when the bytes
// hold no line that certainly opens an entry, or when the reader stops inside them: more of the file must
// be read, and the whole file (`od` 0) gets KoniecHistorii's answer, or its error with the line.
// Damage above the first line that certainly opens an entry (a line of neither kind, a print entry cut short
// by the next entry) is not seen, where the whole file would be refused (13).
std::optional<qsizetype> KoniecHistoriiWOgonie(const QByteArray& ogon, qint64 od, const QString& sciezka);

// Entries already composed appended after the history file's last whole entry (DopiszZaOgonem), the file
// made when missing; returns where they start, for a take-back (-1: the append made the file).
qint64 DopiszDoHistorii(const QString& sciezka, const QByteArray& wpisy,
                        qint64 pierwszyOgon = PierwszyOgonHistorii);
// The append DopiszDoHistorii would make now, checked the same way, for an operation's journal: nothing is
// written (throw BladPliku as it would).
PlanDopisania PlanDopisaniaHistorii(const QString& sciezka, const QByteArray& wpisy,
                                    qint64 pierwszyOgon = PierwszyOgonHistorii);
