#pragma once

#include <QLabel>

// A one-line label that keeps its right edge and widens to the left as far as its text needs,
// never narrower than it was made: a count always shows whole, right-aligned.
class EtiquetteDroite : public QLabel {
  public:
    EtiquetteDroite(QWidget* parent, const QRect& cadre);

    // Sets the text and refits the label. Hides QLabel::setText: call it through this type.
    void setText(const QString& texte);
    // Refits the label to its text and font (after a change of font).
    void Ajuste();
    // Moves the label: cadre's right edge is kept from now on.
    void Place(const QRect& cadre);

  private:
    int Droite;
    int LargeurMin;
};
