#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>

// Where the program stands in its life, from the first window's opening to the end of the event
// loop.
enum class PhaseProgramme : uint8_t {
    Ouverture,  // the main window opens; the menus are held until its after-opening step
    Jeu,        // start-up has finished (AinitProg): the player plays
    Fermeture,  // closing has been confirmed (DrapOkQuit): TimerQuit lets the windows go
    FinSession, // the session ends: the closing runs by itself, asking nothing
};

// The program's life cycle, owned by the application: its phase, AinitProg, the quit flags, the
// session's end and TimerQuit, which runs the second pass of a confirmed close. The windows are
// handed it (or reach it through their hosts) and ask it; nothing else keeps any of it. The
// phase is derived from the flags at each call, so that it cannot disagree with them. UI thread.
class CycleVie {
  public:
    // actionQuit: what TimerQuit does (the quit once confirmed, else the main window's close).
    explicit CycleVie(std::function<void()> actionQuit = {});
    CycleVie(const CycleVie&) = delete;
    CycleVie& operator=(const CycleVie&) = delete;

    PhaseProgramme Phase() const;

    // Start-up has finished (the main window's after-opening step) and closing has not begun;
    // the preferences are written at closing only once it was reached.
    bool AinitProg() const { return Init; }
    void DefinitAinitProg(bool init) { Init = init; }
    // Quitting has been confirmed by the main window's closing sequence.
    bool DrapOkQuit() const { return OkQuit; }
    void DefinitDrapOkQuit(bool ok) { OkQuit = ok; }
    // The whole application is quitting: a close request under way comes from it.
    bool AppliQuitte() const { return QuitteEnCours; }
    void DefinitAppliQuitte(bool quitte) { QuitteEnCours = quitte; }
    // A close request stopped a search: the closing sequence runs again once its end has
    // brought its board back.
    bool FermetureEnAttente() const { return Attente; }
    void DefinitFermetureEnAttente(bool attente) { Attente = attente; }
    // The session ends (a signal, a logout): nobody is there to answer a question, and the
    // closing runs asking nothing. It never ends the other way.
    bool DrapFinSession() const { return FinSession; }
    void DebuteFinSession() { FinSession = true; }

    // TimerQuit (10 ms, one shot): the next pass of the closing, or the quit once confirmed.
    void ArmeTimerQuit() { TimerQuit.start(); }

  private:
    friend struct AccesCycleVie; // tests that check TimerQuit's period and stop it

    QTimer TimerQuit;
    bool Init = false;
    bool OkQuit = false;
    bool QuitteEnCours = false;
    bool Attente = false;
    bool FinSession = false;
};
