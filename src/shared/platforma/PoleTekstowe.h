#pragma once

#include <QLineEdit>

// A one-line text box as the windows expect it: Change runs at once on every change of the
// text, also one made from code; KeyDown runs before KeyPress, both with the code by reference
// (0 cancels the key, a changed KeyAscii types that character instead; Enter arrives as 13).
class PoleTekstowe : public QLineEdit {
    Q_OBJECT
  public:
    explicit PoleTekstowe(QWidget* rodzic = nullptr);

    // Limits typing and pasting only: a longer text set from code is kept whole.
    void setMaxLengthWpisywania(int znakow) { limit_ = std::max(znakow, 0); } // 0: no limit
    int maxLengthWpisywania() const { return limit_; }

    // For an Enter handler that has consumed the key: on to the next control, as Tab would.
    void PrzejdzDalej() { focusNextChild(); }

  signals:
    void Change(); // not raised again while a handler is running, so it may set the text itself
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);

  protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;

  private:
    qsizetype miejsce() const;
    void wklejZLimitem();

    int limit_ = 0;
    bool wChange_ = false;
};
