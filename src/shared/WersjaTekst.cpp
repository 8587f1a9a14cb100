#include "shared/WersjaTekst.h"

#include "WersjaProgramu.h"

QString WersjaTekst() {
    return QStringLiteral("%1.%2.%3")
        .arg(WersjaProgramu::Major)
        .arg(WersjaProgramu::Minor)
        .arg(WersjaProgramu::Revision);
}
