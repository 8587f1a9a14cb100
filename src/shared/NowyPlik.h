#pragma once

#include "shared/PlikDanych.h"

#include <QByteArray>
#include <QString>

// A file that must never take the place of another of its name, such as a bank file that may already have
// been handed to the bank: it is written whole under a temporary name beside it and then given its name in
// one step that fails when a file already holds that name.

// Throws BladPliku: 58 when the name is taken (the file there stays as it was), otherwise the numbers of
// ZapiszBezpiecznie. No temporary file is left behind either way.
void ZapiszNowyPlik(const QString& sciezka, const QByteArray& dane);
// The same through a temporary of the caller's choice on the same disk, for a folder where another program
// would take a file of any name that appeared in it.
void ZapiszNowyPlik(const QString& sciezka, const QByteArray& dane, const QString& tymczasowa);

// Where ZapiszNowyPlik writes first: the name with ".tmp" behind, so that nothing reading the folder's
// finished files takes it for one.
QString SciezkaTymczasowaNowegoPliku(const QString& sciezka);
