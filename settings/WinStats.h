#pragma once

#include <QDate>
#include <QDialog>

class QGridLayout;
class QLabel;
class QPushButton;
class Reglages;

// The records of the four games, one column each, in a modal dialog created anew each time it
// is shown: the games' own rows, then the défis' and the daily défi's. Its reset asks first,
// then writes the records file at once. While it is up it holds the menus.
class WinStats : public QDialog {
  public:
    // aujourdhui: the local date the daily défi's run and time are shown for.
    explicit WinStats(Reglages& reglages, QWidget* parent = nullptr,
                      QDate aujourdhui = QDate::currentDate());

    // The rows: the games' (Commencees to SansAide), the défis' (wins and best time at each
    // level) and the daily défi's.
    enum Ligne : int {
        Commencees,
        Gagnees,
        PlusHaut,
        MeilleurTemps,
        SansAide,
        DefisFaciles,
        TempsFacile,
        DefisMoyens,
        TempsMoyen,
        DefisDifficiles,
        TempsDifficile,
        JoursGagnes,
        SerieEnCours,
        PlusLongueSerie,
        TempsDuJour,
        NbLignes
    };

    // Creates the window, shows it modally and returns once it is closed.
    static void Affiche(Reglages& reglages, QWidget* parent);

    // A best time as the line under the board shows it ("2:31", "1:02:03"); a dash for none.
    static QString TexteTemps(int64_t ms);
    // The figure shown at row ligne (0..NbLignes - 1) for game mode (0..3).
    QString Figure(int ligne, int mode) const;
    // Asks, then empties the records and writes the file; true when they were emptied.
    bool RemetAZero();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // Every text again, in the current language, and the figures as they stand.
    void Retraduit();

    Reglages& R;
    const QDate Aujourdhui;
    QLabel* Entetes[4] = {};
    // The headings of the défis' rows and of the daily défi's, across the columns.
    QLabel* Sections[2] = {};
    QLabel* Libelles[NbLignes] = {};
    QLabel* Valeurs[NbLignes][4] = {};
    QPushButton* BoutonRaz = nullptr;
    QPushButton* BoutonFermer = nullptr;
};
