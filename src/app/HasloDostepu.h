#pragma once

#include <QString>

// The access password is kept only as a libsodium hash (salt and hash in one text); "" means no password.
// A value written by an older version holds the password itself: it still matches once, and the caller
// replaces it with its hash right after that.

QString ZahaszujHaslo(const QString& haslo); // "" for an empty password
bool HasloPasuje(const QString& wpisane, const QString& zapisane);
bool HasloJawne(const QString& zapisane); // a plain password from an older file
