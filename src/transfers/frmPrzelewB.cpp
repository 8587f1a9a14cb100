#include "transfers/frmPrzelewB.h"

frmPrzelewB::frmPrzelewB(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmPrzelewB"));
    setWindowTitle(QStringLiteral("Przelew"));
    resize(640, 480);
}
