#pragma once

#include <QString>

// Path of a file under tests/fixtures.
QString Fixture(const QString& nazwa);
