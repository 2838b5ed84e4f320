/*
 * Sets up the one-shot quit timer and derives the phase from the flags: session end outranks
 * confirmed quit, which outranks start-up.
 */
#include "CycleVie.h"

CycleVie::CycleVie(std::function<void()> actionQuit) {
    TimerQuit.setSingleShot(true);
    TimerQuit.setInterval(10);
    if (actionQuit) QObject::connect(&TimerQuit, &QTimer::timeout, std::move(actionQuit));
}

PhaseProgramme CycleVie::Phase() const {
    if (FinSession) return PhaseProgramme::FinSession;
    if (OkQuit) return PhaseProgramme::Fermeture;
    return Init ? PhaseProgramme::Jeu : PhaseProgramme::Ouverture;
}
