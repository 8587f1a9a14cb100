#pragma once

#include <QPlainTextEdit>

// The many-line text box, with the same Change, KeyDown and KeyPress as PoleTekstowe. Enter
// types a line break unless a handler consumes it.
class PoleTekstoweWielowierszowe : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit PoleTekstoweWielowierszowe(QWidget* rodzic = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString& tekst) { setPlainText(tekst); }

    // Limits typing and pasting only: a longer text set from code is kept whole.
    void setMaxLengthWpisywania(int znakow) { limit_ = std::max(znakow, 0); }
    int maxLengthWpisywania() const { return limit_; }

    void PrzejdzDalej() { focusNextChild(); }

  signals:
    void Change();
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);

  protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void insertFromMimeData(const QMimeData* zrodlo) override;

  private:
    qsizetype miejsce() const;

    int limit_ = 0;
    bool wChange_ = false;
};
