#pragma once

#include <cstdint>

// What the main window's life cycle asks of the application: the preferences, the questions
// and windows around start-up and closing, and the quit. The application implements it; without
// one (the window's own tests) the window opens on a fresh game and closes at once. Where the
// program stands in its life (AinitProg, the quit flags, TimerQuit) is the life cycle's, which the
// window is handed.
class HoteFenetre {
  public:
    virtual ~HoteFenetre() = default;

    // Opening: quitting not confirmed, the date of this start taken.
    virtual void DebutOuverture() = 0;
    // Finds or creates the preferences folder; false when there is none.
    virtual bool DefDossAppDataPref() = 0;
    // Reads the preferences and places the windows; true on a first start.
    virtual bool PrefsCharger() = 0;
    // After opening: the about window (premier: first start) or the donation prompt.
    virtual void MontreApropos(bool donation) = 0;
    // After opening: the daily update check, or the reporting mode.
    virtual void VerifMaJAuDemarrage() = 0;
    // After opening: the document handed over during start-up.
    virtual void OuvreDocumentEnAttente() = 0;

    // Closing. True when the caller must abandon (the unsaved-game question).
    virtual bool DiagSiPartEnCours(bool demander) = 0;
    virtual void PrefsSauver() = 0;
    // Quits the application (it asks every window to close, quitting).
    virtual void Quitte() = 0;
};
