#include "invoices/frmPlatnosciZ.h"

frmPlatnosciZ::frmPlatnosciZ(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmPlatnosciZ"));
    setWindowTitle(QStringLiteral("Płatności własne z faktur zakupu"));
    resize(800, 560);
}
