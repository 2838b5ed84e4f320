#pragma once

#include <QWidget>
#include <functional>

class QPainter;

// A plain canvas: a transparent, focus-less surface whose paint is given by its owner. The
// preview squares, the icon and the badge are such canvases.
class CanevasSimple : public QWidget {
  public:
    CanevasSimple(QWidget* parent, const QRect& cadre, std::function<void(QPainter&)> dessine);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<void(QPainter&)> Dessine;
};
