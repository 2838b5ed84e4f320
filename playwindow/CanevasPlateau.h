#pragma once

#include <QWidget>

class VuePlateau;

// The board canvas CanvasBid: paints by copying the board view's picture and hands its mouse
// presses and releases to the view.
class CanevasPlateau : public QWidget {
    Q_OBJECT
  public:
    CanevasPlateau(VuePlateau& vue, QWidget* parent);

    // Paint events so far (tests and benchmarks wait on them).
    uint64_t NbPeints() const { return Peints; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    VuePlateau& Vue;
    uint64_t Peints = 0;
};
