/*
 * Draws a ring of spokes and, while shown, moves the darkest one on by a step at each tick of a
 * timer that showEvent starts and hideEvent stops.
 */
#include "RoueProgres.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr int NbRayons = 12;
// 12 steps of 80 ms make one turn in 960 ms.
constexpr int PeriodeMs = 80;
} // namespace

RoueProgres::RoueProgres(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Tour.setInterval(PeriodeMs);
    connect(&Tour, &QTimer::timeout, this, [this] {
        Pas = (Pas + 1) % NbRayons;
        update();
    });
}

void RoueProgres::showEvent(QShowEvent* event) {
    Tour.start();
    QWidget::showEvent(event);
}

void RoueProgres::hideEvent(QHideEvent* event) {
    Tour.stop();
    QWidget::hideEvent(event);
}

void RoueProgres::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double rayon = std::min(width(), height()) / 2.0;
    QPen plume(palette().color(QPalette::WindowText));
    plume.setWidthF(std::max(1.5, rayon / 4));
    plume.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < NbRayons; ++i) {
        // The spoke at the current step is the darkest; the ones behind it fade out.
        const int age = (Pas - i + NbRayons) % NbRayons;
        QColor c = plume.color();
        // Age 0 gives opacity 1.0 and age 11 gives 1.0 - 0.8 = 0.2, so no spoke vanishes.
        c.setAlphaF(1.0 - 0.8 * age / (NbRayons - 1));
        plume.setColor(c);
        g.setPen(plume);
        const double a = 2 * M_PI * i / NbRayons;
        // Spoke 0 points up and the next ones go clockwise, since y grows downwards.
        const QPointF dir(std::sin(a), -std::cos(a));
        g.drawLine(centre + dir * rayon * 0.45, centre + dir * rayon * 0.85);
    }
}
