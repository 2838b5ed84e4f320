#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

#include "Partie.h"

class CycleVie;
class Horloge;
class Reglages;

// The game's files: the saved games the player writes and reads, the automatic save written as
// the game is played, and the records file beside it. Each error the player must know of is a
// dialog; the automatic save fails silently and is tried again.
class Sauvegardes : public QObject {
    Q_OBJECT

  public:
    // The game, the settings, the clock and the life cycle outlive the saves.
    Sauvegardes(Partie& partie, Reglages& reglages, Horloge& horloge, const CycleVie& vie);

    // The automatic save in the preferences folder; empty when there is no folder.
    static QString CheminSauveAuto();
    // The game has changed: the automatic save is due (only once active: the window has a
    // host).
    void ArmeSauveAuto();
    void DefinitActif(bool actif) { Actif = actif; }
    // Where the local date comes from, which a daily défi brought back is compared to (the
    // system's calendar unless told).
    void DefinitJour(std::function<QDate()> aujourdhui) { Aujourdhui = std::move(aujourdhui); }
    // Closing: the automatic save written now, with what the records file keeps of it.
    void SauveEnFermant();
    // Help was used: the first time, the automatic save and its facts are written at once, so
    // that no crash can take the help away from the game.
    void NoteAide();

    // The current game written to a file, with its error dialog.
    bool SauverPartie(const QString& chemin);
    // A game read from a file, with its error dialog; a failed read leaves the game as it was.
    // Otherwise ch is what the load changed. debut: who handed the file over.
    bool ChargerPartie(const QString& chemin, DebutPartie debut, ChangementPartie& ch);

    // Reads the records file at the opening; a broken one is set aside with a message.
    void ChargeStats();
    // Writes the records file; false when it could not.
    bool SauveStats();
    // What a change of the game adds to the records (a défi's win to the défi records), written
    // at once; what the file keeps of the automatic save's game waits for that save.
    void NoteRecords(const ChangementPartie& ch);

  private slots:
    void TimerSauveAuto_Action();

  private:
    friend struct AccesSauvegardes; // tests that check when the automatic save is due

    // Writes the automatic save when the game differs from the one last written there, without
    // a word; false when it could not (or SauvPart is off). UI thread, no worker running.
    bool EcritSauveAuto();
    // The saved-game text of the game as it is now (a défi's with its 16th line).
    std::string TexteDeLaPartie() const;
    // Puts in the records file what it keeps of the game just written to the automatic save,
    // texte, with its fingerprint.
    void NoteFaitsSauveAuto(const std::string& texte);

    Partie& PartieCour;
    const JeuRegles& Jeu() const { return PartieCour.Jeu(); }
    Reglages& R;
    Horloge& Horl;
    const CycleVie& Vie;
    bool Actif = false;
    // Write the automatic save a few seconds after the last change, and never later than 30 s
    // after the first change not saved yet, however steady the play.
    QTimer TimerSauveAuto;
    QTimer TimerSauveAutoMax;
    // The text last written to the automatic save (UI thread).
    std::string DerniereSauveAuto;
    std::function<QDate()> Aujourdhui = [] { return QDate::currentDate(); };
};
