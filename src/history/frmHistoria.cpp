#include "history/frmHistoria.h"

frmHistoria::frmHistoria(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmHistoria"));
    setWindowTitle(QStringLiteral("Historia"));
    resize(640, 480);
}
