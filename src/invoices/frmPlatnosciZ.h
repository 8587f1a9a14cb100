#pragma once

#include "shared/platforma/RejestrOkien.h"

// The payments of the firm's own purchase invoices; opened from the transfer window.
class frmPlatnosciZ : public OknoBazowe {
    Q_OBJECT
  public:
    explicit frmPlatnosciZ(QWidget* rodzic = nullptr);
};
