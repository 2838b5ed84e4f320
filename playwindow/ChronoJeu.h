#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>

class Horloge;
class Partie;
class QWidget;
class QWindow;

// The time played, as far as the window is concerned: it runs while the board can be seen (the
// window shown, neither minimised nor unmapped by the desktop) and the player has not paused;
// the game decides the rest (Partie::EnJeu: a game in play, no end reached, no search). Another
// window in front, the help beside the board, leaves it running: the board is still readable.
// While the time runs, the line under the board is refreshed once a second.
class ChronoJeu : public QObject {
    Q_OBJECT

  public:
    // fenetre: the window that shows the board, whose showing and hiding are followed (it
    // outlives the count); tic: refreshes the line under the board.
    ChronoJeu(Partie& partie, Horloge& horloge, QWidget* fenetre, std::function<void()> tic);

    // The milliseconds of the monotonic clock the game's time is counted on.
    int64_t MsMaintenant() const;
    // The time runs or stops from the window's state and the game's, as they are now.
    void Maj();
    // "Pause": the time stands, and the board is hidden, until the pause is lifted.
    bool EnPause() const { return Pause; }
    void DefinitPause(bool pause);
    // The board can be seen now.
    bool PlateauVisible() const;

  protected:
    // The window shown, hidden, minimised or given back, and its surface mapped or not.
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    Partie& PartieCour;
    Horloge& Horl;
    QWidget* Fenetre;
    // The native window of Fenetre, once it has one: its exposure is followed too.
    QPointer<QWindow> Surface;
    std::function<void()> Tic;
    QTimer TimerTempsJeu;
    bool Pause = false;
};
