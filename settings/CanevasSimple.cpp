/*
 * Paints by handing a fresh painter to the function given at construction.
 */
#include "CanevasSimple.h"

#include <QPainter>

CanevasSimple::CanevasSimple(QWidget* parent, const QRect& cadre,
                             std::function<void(QPainter&)> dessine)
    : QWidget(parent), Dessine(std::move(dessine)) {
    setGeometry(cadre);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void CanevasSimple::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // An empty std::function would throw when called, so nothing is drawn then.
    if (Dessine) Dessine(p);
}
