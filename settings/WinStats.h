#pragma once

#include <QDialog>

class QGridLayout;
class QLabel;
class QPushButton;
class Reglages;

// The records of the four games, one column each, in a modal dialog created anew each time it
// is shown. Its reset asks first, then writes the records file at once. While it is up it
// holds the menus.
class WinStats : public QDialog {
  public:
    explicit WinStats(Reglages& reglages, QWidget* parent = nullptr);

    // Creates the window, shows it modally and returns once it is closed.
    static void Affiche(Reglages& reglages, QWidget* parent);

    // A best time as the line under the board shows it ("2:31", "1:02:03"); a dash for none.
    static QString TexteTemps(int64_t ms);
    // The figure shown at row ligne (0..4) for game mode (0..3).
    QString Figure(int ligne, int mode) const;
    // Asks, then empties the records and writes the file; true when they were emptied.
    bool RemetAZero();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // Every text again, in the current language, and the figures as they stand.
    void Retraduit();

    Reglages& R;
    QLabel* Entetes[4] = {};
    QLabel* Libelles[5] = {};
    QLabel* Valeurs[5][4] = {};
    QPushButton* BoutonRaz = nullptr;
    QPushButton* BoutonFermer = nullptr;
};
