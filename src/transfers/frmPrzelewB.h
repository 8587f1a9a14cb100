#pragma once

#include "shared/platforma/RejestrOkien.h"

// Opened from the main window's menu; its controls and operations are added as they are built.
class frmPrzelewB : public OknoBazowe {
    Q_OBJECT
  public:
    explicit frmPrzelewB(QWidget* rodzic = nullptr);
};
