#pragma once

#include <QString>

// The program's version as "major.minor.revision".
QString WersjaTekst();
