#pragma once

#include <cstdint>

// What the preferences window reaches of the rest of the program: the main window's search and
// board drawing, the Preferences item's check mark and the quit sequence. The application
// implements it; tests use a stand-in.
class HotePrefs {
  public:
    virtual ~HotePrefs() = default;
    virtual bool RechEnCours() const = 0;
    // Asks the running search to stop; its end comes later, as any search's does (nothing waits
    // for it).
    virtual void ArreteRecherche() = 0;
    // Redraws the board shown with its hints at niveau (a search's snapshot while one runs).
    virtual void RedessinePlateau(int16_t niveau) = 0;
    virtual void CocheApplePrefs(bool coche) = 0;
    // Start-up has finished and closing has not begun: a change of a control is the player's.
    virtual bool AinitProg() const = 0;
    // The close request under way comes from the whole application quitting.
    virtual bool AppliQuitte() const = 0;
    // Quitting has been confirmed by the main window's closing sequence.
    virtual bool DrapOkQuit() const = 0;
    // Hands a quit request over to the main window's closing sequence (the application's
    // TimerQuit).
    virtual void ArmeTimerQuit() = 0;
};
