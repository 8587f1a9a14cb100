#pragma once

#include "shared/platforma/RejestrOkien.h"

class QFrame;
class QLabel;

// The about window: the program's name and version. Any key or a click in it closes it.
class frmSplash : public OknoBazowe {
    Q_OBJECT
  public:
    explicit frmSplash(QWidget* rodzic = nullptr);
    void Form_Load() override;

  protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

  private:
    QFrame* fmokno1 = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblVersion = nullptr;
};
