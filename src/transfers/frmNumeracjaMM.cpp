#include "transfers/frmNumeracjaMM.h"

frmNumeracjaMM::frmNumeracjaMM(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmNumeracjaMM"));
    setWindowTitle(QStringLiteral("Numeracja Paczek i Przelewów"));
    resize(640, 480);
}
