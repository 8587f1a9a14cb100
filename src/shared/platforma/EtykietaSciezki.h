#pragma once

#include <QGroupBox>
#include <QLabel>

// A path is longer than the room it gets, and its end (the file name) is what the user reads: these
// widgets cut a path on the left ("…/Paczki/Paczka202612_01.dta") instead of widening the window, and show
// the whole of it in a tooltip. text() and title() keep the whole text.

// Cuts `tekst` to `szerokosc` pixels: runs of three or more blanks shrink to two, then the longest word
// holding a '/' or '\' loses its beginning down to its file name, then the text its end.
QString SciezkaWSzerokosci(const QString& tekst, const QFontMetrics& miara, int szerokosc);

class EtykietaSciezki : public QLabel {
    Q_OBJECT
  public:
    explicit EtykietaSciezki(QWidget* rodzic = nullptr);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    bool event(QEvent* zdarzenie) override;
};

class RamkaZeSciezka : public QGroupBox {
    Q_OBJECT
  public:
    explicit RamkaZeSciezka(const QString& tytul, QWidget* rodzic = nullptr);
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    bool event(QEvent* zdarzenie) override;
};
