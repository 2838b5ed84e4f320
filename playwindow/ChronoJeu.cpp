/*
 * Feeds the game's play-time count with whether the board is visible and unpaused, and runs a
 * one-second refresh timer while the game says it is counting. Window events and pause changes
 * both go through Maj, which works from the current state.
 */
#include "ChronoJeu.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "Horloge.h"
#include "Partie.h"

ChronoJeu::ChronoJeu(Partie& partie, Horloge& horloge, QWidget* fenetre, std::function<void()> tic)
    : PartieCour(partie), Horl(horloge), Fenetre(fenetre), Tic(std::move(tic)) {
    TimerTempsJeu.setInterval(1000);
    connect(&TimerTempsJeu, &QTimer::timeout, this, [this] { Tic(); });
    Fenetre->installEventFilter(this);
}

int64_t ChronoJeu::MsMaintenant() const {
    return static_cast<int64_t>(Horl.Microsecondes() / 1000);
}

bool ChronoJeu::PlateauVisible() const {
    // Before the native window is known, or once QPointer has cleared it, only the widget's state
    // counts.
    return Fenetre->isVisible() && !Fenetre->isMinimized() &&
           (Surface == nullptr || Surface->isExposed());
}

void ChronoJeu::Maj() {
    PartieCour.MajCompte(!Pause && PlateauVisible(), MsMaintenant());
    // Starting an active QTimer restarts its interval, so repeated events would keep postponing
    // the refresh.
    if (PartieCour.CompteEnCours() == TimerTempsJeu.isActive()) return;
    if (PartieCour.CompteEnCours())
        TimerTempsJeu.start();
    else
        TimerTempsJeu.stop();
}

void ChronoJeu::DefinitPause(bool pause) {
    Pause = pause;
    Maj();
}

bool ChronoJeu::eventFilter(QObject* objet, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
        // The native window exists from the first showing on; an unmapped one (another
        // workspace, some desktops' minimising) is no longer exposed.
        if (Surface == nullptr && objet == Fenetre && Fenetre->windowHandle() != nullptr) {
            Surface = Fenetre->windowHandle();
            // Expose events go to the QWindow, not the widget, hence this second filter.
            Surface->installEventFilter(this);
        }
        Maj();
        break;
    default:
        break;
    }
    // The base returns false, so the event still reaches its target.
    return QObject::eventFilter(objet, event);
}
