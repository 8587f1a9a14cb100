#pragma once

#include "support/WypisQt.h"

#include <QByteArray>
#include <QString>
#include <ostream>

// Path of a file under tests/fixtures.
QString Fixture(const QString& nazwa);
