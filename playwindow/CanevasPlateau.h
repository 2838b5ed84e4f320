#pragma once

#include <QWidget>

class WinMain;

// The board canvas CanvasBid: paints by copying the window's screen picture and hands its mouse
// presses and releases to the window.
class CanevasPlateau : public QWidget {
    Q_OBJECT
  public:
    CanevasPlateau(WinMain& fenetre, QWidget* parent);

    // Paint events so far (tests and benchmarks wait on them).
    uint64_t NbPeints() const { return Peints; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    WinMain& Fenetre;
    uint64_t Peints = 0;
};
