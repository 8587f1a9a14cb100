#pragma once

#include <QString>
#include <QStringView>

// Texts on their way into a data file, which holds windows-1250 and one item per quoted text.

// True when every character has a place in windows-1250; a file never gets "?" instead of a character.
bool Zapisywalny1250(QStringView tekst);
// Upper case character by character, so a text keeps its length; a letter whose capital windows-1250 lacks
// (µ) stays as it is. Every text upper-cased for a box or a file goes through here: QString::toUpper would
// turn "µ" into a Greek capital that the file's writer then refuses.
QString WielkieLitery1250(const QString& tekst);
// A line break inside an item would end the record for every reader of the file: each becomes a blank.
QString JednaLinia(QString tekst);
// A typed text for a quoted item: each double quote as two apostrophes, each line break as a blank. Done
// before a text is filled or cut to a width, so the width holds in the file.
QString TekstDoCytatu(const QString& tekst);
// The bank's import format reads "|" in a name or an address as a line break of that field.
QString BezKreski(QString tekst);
