#include "CycleVie.h"

#include "Fncts.h"

CycleVie::CycleVie() {
    TimerQuit.setSingleShot(true);
    TimerQuit.setInterval(10);
}

PhaseProgramme CycleVie::Phase() const {
    if (Fncts::DrapFinSession) return PhaseProgramme::FinSession;
    if (OkQuit) return PhaseProgramme::Fermeture;
    return Fncts::AinitProg ? PhaseProgramme::Jeu : PhaseProgramme::Ouverture;
}
