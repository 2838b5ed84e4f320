#include "CanevasPlateau.h"

#include <QMouseEvent>
#include <QPainter>

#include "VuePlateau.h"

CanevasPlateau::CanevasPlateau(VuePlateau& vue, QWidget* parent) : QWidget(parent), Vue(vue) {
    // The board is played from the keyboard too; its focus shows as the cursor.
    setFocusPolicy(Qt::StrongFocus);
    // A right click is a click on the board (the magic key, when it is Control), not a menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Every paint covers the whole canvas with the screen picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanevasPlateau::paintEvent(QPaintEvent*) {
    ++Peints;
    QPainter g(this);
    Vue.CanvasBid_Paint(g);
}

void CanevasPlateau::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Reached with Tab: the cursor shows where the keys will act.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        Vue.MontreCurseur();
}

void CanevasPlateau::mousePressEvent(QMouseEvent* event) {
    // One press and one release per click, whatever other buttons do meanwhile.
    if (event->buttons() != event->button()) return;
    const QPointF p = event->position();
    Vue.CanvasBid_MouseDown(static_cast<int>(std::floor(p.x())),
                            static_cast<int>(std::floor(p.y())),
                            event->button() == Qt::RightButton);
}

void CanevasPlateau::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return;
    const QPointF p = event->position();
    Vue.CanvasBid_MouseUp(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}
