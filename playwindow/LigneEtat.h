#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

#include "Defi.h"
#include "EtiquetteDroite.h"

class Horloge;
class Partie;
class JeuRegles;
struct DescriptionJeu;
enum class RaisonNonCompte : uint8_t;
class QLabel;
class QScreen;
class QWidget;
class RoueProgres;

// The words around the board: the line under it (the moves played, the outcome, the time, or how
// far a search has come), the notes, the solution count with the search's time, and the wheel
// that turns while a worker runs. It shows the game it is given; it changes nothing of it.
class LigneEtat : public QObject {
    Q_OBJECT

  public:
    // The labels are made in contenu, in tab order; the board canvas goes between the notes and
    // the count (RangeCanevas). nomToucheMagique: the magic key's name, as the question that
    // chooses it names it (none: Ctrl).
    LigneEtat(const Partie& partie, Horloge& horloge, QWidget* contenu,
              std::function<QString()> nomToucheMagique = {});

    // The board's canvas takes its place in tab order, between the notes and the count.
    void RangeCanevas(QWidget* canevas);
    // The wheel turns while a worker runs.
    void MontreRoue(bool visible);
    // The labels moved by (dw, dh) from their first place, as the content area has grown.
    void Place(int dw, int dh);
    // The line's text, its font fitted to the width it has. pourLecteur: what a screen reader is
    // given instead, when the line holds ticking figures.
    void MontreEtat(const QString& texte, const QString& pourLecteur = QString());
    // The line from the game (no search running): affEnCours the replay's step (-1: none),
    // sansIssue every candidate judged a dead end, enPause the board hidden by a pause.
    void MajEtat(int16_t affEnCours, bool sansIssue, bool enPause = false);
    // Why a win does not count, in words (empty when it counts).
    static QString RaisonMots(RaisonNonCompte raison);
    // A défi level's name, as the menu and the line say it.
    static QString NomNiveau(NiveauDefi niveau);
    // The line's words texte with what the game is before them (nothing for the plain game).
    static QString NommeJeu(const DescriptionJeu& jeu, const QString& texte);
    // Milliseconds played on this game, counted only while the board can be seen, not paused,
    // and the game in play (Partie::EnJeu). UI thread.
    int64_t TempsJeuMs() const;
    // The texts set again in the current language, and the notes with the magic key now
    // chosen; recherche: a search runs.
    void Retraduit(bool recherche);

    // --- The count and the search's progress ----------------------------------------------
    // A fresh board: no count, until the next one.
    void NouveauCompte();
    // The suspended count was abandoned.
    void EffaceCompte();
    // A board just loaded: the count of its suspended search, if any.
    void CompteCharge();
    // A search starts on the board; ecran paces the count it publishes.
    void DebutRecherche(const QScreen* ecran);
    // What the search publishes: a count, and where it stands.
    void NbSol(const QString& texte);
    void Progres(int16_t caseDepart, int16_t record);
    // A stop was asked for: how long the search ran, for a second.
    void MontreTempsArret();
    // The search's end: the last count published, and how long it took.
    void FinRecherche(const QString& texteDuree);
    // The last search started as the full count (from the empty board, or a suspended one).
    // The screen's refresh period (ns) at the start of the last search.
    int64_t PeriodeEcran() const { return NsPeriodeEcran; }

  private slots:
    void TimerStTxtTpsRech_Action();
    void TimerStTextNbSol_Action();

  private:
    friend struct AccesLigne; // tests that read the labels and their timers

    // A défi's board full of numbers, not won: some are in conflict, and marked.
    bool PleinEnConflit() const;
    void MontreProgresRecherche();
    void MontreTexteNbSol();
    // The notes under the board, and what their tooltip adds: during a search or not.
    void MontreNotes(bool recherche);

    const Partie& PartieCour;
    const JeuRegles& Jeu() const;
    Horloge& Horl;
    const std::function<QString()> NomToucheMagique;
    // The line under the board: moves played, the outcome, or the progress of a search.
    QLabel* StTextEtat = nullptr;
    QLabel* StTextNotes = nullptr;
    EtiquetteDroite* StaticTextNbSol = nullptr;
    QLabel* StaticTextTpsRech = nullptr;
    RoueProgres* ProgWheelThr = nullptr;
    QTimer TimerStTxtTpsRech;
    QTimer TimerStTextNbSol;
    QTimer TimerEtatRech;
    static constexpr int TaillePoliceEtat = 10;
    // The search's progress as the worker service last told it.
    int16_t ProgCaseDepart = 0, ProgRecord = 0;
    double MicSecTpsRech = 0;
    // The solution count for its label, and a count from the search waiting for its turn.
    std::string TextTimerNbSol;
    bool NbSolAttendu = false;
    // The count label follows the search at the screen's pace (microseconds on Horl).
    double MicNbSolMontre = -1e300;
    int64_t NsPeriodeEcran = 16'666'667;
};
