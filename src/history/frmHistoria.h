#pragma once

#include "shared/platforma/RejestrOkien.h"

// Opened from the main window's menu; its controls and operations are added as they are built.
class frmHistoria : public OknoBazowe {
    Q_OBJECT
  public:
    explicit frmHistoria(QWidget* rodzic = nullptr);
};
