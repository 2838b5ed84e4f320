#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "Commande.h"
#include "FilTravail.h"
#include "Partie.h"

class CycleVie;
class LigneEtat;
class QWidget;
class ServiceTravaux;

// The défis' side of the play window: a new défi at a level, the day's, a code typed in or
// pasted, the code copied, back to the givens. A défi is drawn (or a code's défi proved) on the
// worker service; it reaches the game only once its uniqueness is proved, and only after the
// unsaved-game question. A code whose défi has several solutions is played, marked as such, and
// never counts.
class PilotageDefi : public QObject {
    Q_OBJECT

  public:
    // What the window does for the défis.
    struct Liens {
        // The unsaved-game question before the game is replaced; true: the game stays.
        std::function<bool()> GardePartie;
        // A change of the game to show (the hints afresh, the line, the saves).
        std::function<void(const ChangementPartie&)> Applique;
        // The service's runs have changed: the wheel and the menus follow.
        std::function<void()> Occupation;
        // The line under the board from the game again (nothing of it changed).
        std::function<void()> Rafraichit;
        // Words over the board for a moment.
        std::function<void(const QString&)> Annonce;
    };

    PilotageDefi(Partie& partie, ServiceTravaux& travaux, LigneEtat& ligne, const CycleVie& vie,
                 QWidget* fenetre, Liens liens);

    // One of the défi commands of the menu bar (the others are ignored).
    void Execute(Commande commande);
    // Escape while a défi is drawn or proved: asked to stop. False when none was under way.
    bool Arrete();

    // Where the local date of the daily défi comes from (the system's calendar unless told).
    void DefinitJour(std::function<QDate()> aujourdhui) { Aujourdhui = std::move(aujourdhui); }
    // What asks the player for a code to open (nothing: the question was cancelled); a box over
    // the window unless told.
    void DefinitDemandeCode(std::function<std::optional<QString>()> demande) {
        DemandeCode = std::move(demande);
    }
    // What asks the player for the past day to play (nothing: the window was closed); the
    // past days' window unless told.
    void DefinitChoixJour(std::function<std::optional<QDate>()> choix) {
        ChoisitJour = std::move(choix);
    }

  private:
    void Demande(const DemandeDefi& demande, InfosDefi infos);
    // The daily défi of jour, drawn on a worker: today's, or a past day's played today.
    void DemandeJour(QDate jour, QDate aujourdhui);
    void Repondu(const ReponseDefi& r);
    // A code typed in or pasted: read, then proved on a worker.
    void OuvreCode(const QString& texte);
    void Recommence();
    void CopieCode();
    void Message(const QString& texte, const QString& detail = QString());

    Partie& PartieCour;
    ServiceTravaux& Travaux;
    LigneEtat& Ligne;
    const CycleVie& Vie;
    QWidget* Fenetre;
    Liens L;
    // What the défi on its way will be known as.
    InfosDefi InfosAttendues;
    std::function<QDate()> Aujourdhui = [] { return QDate::currentDate(); };
    std::function<std::optional<QString>()> DemandeCode;
    std::function<std::optional<QDate>()> ChoisitJour;
};
