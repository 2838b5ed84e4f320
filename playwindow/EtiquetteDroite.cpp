/*
 * Refits the label whenever its text or place changes, growing leftward from the edge held in
 * Droite.
 */
#include "EtiquetteDroite.h"

#include <algorithm>

EtiquetteDroite::EtiquetteDroite(QWidget* parent, const QRect& cadre)
    : QLabel(parent), Droite(cadre.x() + cadre.width()), LargeurMin(cadre.width()) {
    setGeometry(cadre);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setWordWrap(false);
}

void EtiquetteDroite::setText(const QString& texte) {
    QLabel::setText(texte);
    Ajuste();
}

void EtiquetteDroite::Place(const QRect& cadre) {
    Droite = cadre.x() + cadre.width();
    // Set before Ajuste, which reads y() and height() back; LargeurMin keeps the constructor's
    // width.
    setGeometry(cadre);
    Ajuste();
}

void EtiquetteDroite::Ajuste() {
    // The label's own margins and indent come on top of the text's advance.
    const int largeur = std::max(LargeurMin, fontMetrics().horizontalAdvance(text()) +
                                                 2 * margin() + 2 * frameWidth() + 2);
    // With Droite at 351, a width of 50 puts x at 301.
    setGeometry(Droite - largeur, y(), largeur, height());
}
