#pragma once

#include <QTimer>
#include <cstdint>

// Where the program stands in its life, from the first window's opening to the end of the event
// loop.
enum class PhaseProgramme : uint8_t {
    Ouverture,  // the main window opens; the menus are held until its after-opening step
    Jeu,        // start-up has finished (AinitProg): the player plays
    Fermeture,  // closing has been confirmed (DrapOkQuit): TimerQuit lets the windows go
    FinSession, // the session ends: the closing runs by itself, asking nothing
};

// The program's life cycle, owned by the application: its phase, the quit flags and TimerQuit,
// which runs the second pass of a confirmed close. The main window and the preferences window
// reach it through their hosts. The phase is derived from the flags at each call, so that it
// cannot disagree with them.
class CycleVie {
  public:
    CycleVie();

    PhaseProgramme Phase() const;

    // Quitting has been confirmed by the main window's closing sequence.
    bool DrapOkQuit() const { return OkQuit; }
    void DefinitDrapOkQuit(bool ok) { OkQuit = ok; }
    // The whole application is quitting: a close request under way comes from it.
    bool AppliQuitte() const { return QuitteEnCours; }
    void DefinitAppliQuitte(bool quitte) { QuitteEnCours = quitte; }

    // 10 ms, one shot: quits the application once quitting is confirmed, otherwise closes the
    // main window (its closing sequence then runs in a pass of its own). Its action is the
    // owner's.
    QTimer TimerQuit;

  private:
    bool OkQuit = false;
    bool QuitteEnCours = false;
};
