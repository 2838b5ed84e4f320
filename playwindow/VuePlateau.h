#pragma once

#include <QImage>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "CoupSuivant.h"
#include "DessinPlateau.h"
#include "FilTravail.h"
#include "Partie.h"

class CanevasPlateau;
class Horloge;
class QLabel;
class QPainter;
class Reglages;
class ServiceTravaux;
class ToucheMagique;

// The board as the player sees it: the canvas CanvasBid, painted on the UI thread from the live
// game's position (or a search's latest snapshot) and the view's own state: the hint fills, the
// keyboard cursor, the replay's step, the next move's mark, a refused click's mark and a win's
// flash. It asks the position what each cell holds and what its hints are, whatever the kind of
// game, and draws a given as given; it never changes the game: a click released on a cell goes
// to the handler set by QuandClic.
class VuePlateau : public QObject {
    Q_OBJECT

  public:
    // A click released on the cell pressed (L, C) (valide), or elsewhere; magic: the magic key
    // was held.
    using GestionClic = std::function<void(int16_t L, int16_t C, bool valide, bool magic)>;

    // The canvas is made in contenu. The game, the settings, the clock, the worker service and
    // the magic key outlive the view.
    VuePlateau(const Partie& partie, Reglages& reglages, Horloge& horloge, ServiceTravaux& travaux,
               ToucheMagique& magique, QWidget* contenu);

    // The canvas, for the window's layout and focus.
    CanevasPlateau* Canevas() const { return CanvasBid; }
    void QuandClic(GestionClic gestion) { SurClic = std::move(gestion); }

    // --- The canvas ---------------------------------------------------------------------
    bool CanvasBid_MouseDown(int x, int y, bool contextuel);
    void CanvasBid_MouseUp(int x, int y);
    void CanvasBid_Paint(QPainter& g);
    // Where the board lies on the canvas now (UI thread). Every mark is placed from it.
    const GeometriePlateau& Geometrie() const { return PlanCourant.Geo; }
    // The canvas grown by (dw, dh) from its first size.
    void Place(int dw, int dh);
    // Ctrl++ / Ctrl+- : the board a step larger or smaller; 0: back to the window's first size.
    void Zoom(int sens);
    // The opening: the bare background until the first display.
    void Ouverture();
    // The board's size or its mode has changed: its background with the grid, drawn again.
    void ComposeFond();
    // The board has changed: drawn again at the next paint.
    void Redessine();
    // A pause: the board drawn without its numbers, hints and marks (its grid alone), or whole
    // again.
    void CachePlateau(bool cache);
    bool PlateauCache() const { return Cache; }
    // The picture the canvas shows (UI thread), drawn first if the board has changed since.
    const QImage& CanvTamp();
    // Changes of what the board shows so far (a paint draws the latest).
    uint64_t NbImages() const { return Images; }
    // The accessible name again, in the current language; the next-move answer goes.
    void Retraduit();

    // --- Hints ---------------------------------------------------------------------------
    // The hints of the live board at niveau: levels 1 and 2 at once, level 3 the possible moves
    // until its worker judges them. True when some cell is a candidate.
    bool AfficheIndices(int16_t niveau);
    // A level-3 judgement of cell (L, C).
    void CouleurJugee(int16_t L, int16_t C, uint32_t couleur);
    // The drawing's settings have changed: true when the hints must be shown afresh (the first
    // display, or another level); otherwise drawn again at once, a search's snapshot included.
    bool MajAffichage(int16_t niveau);
    // Hints are shown at level 2 or more, and every candidate is orange: moves are left, none
    // leads to the end.
    bool SansIssue() const;
    // A search shows its snapshots from now on, until OublieInstant.
    void DebutRecherche();
    void MontreInstant(InstantPlateau instant);
    void OublieInstant() { InstantRech = {}; }

    // --- Keyboard cursor (UI thread) ------------------------------------------------------
    bool CurseurVisible() const { return CurVisible; }
    int CurseurL() const { return CurL; }
    int CurseurC() const { return CurC; }
    void MontreCurseur();
    void CacheCurseur();
    // Arrow keys move the keyboard cursor; true when the key was one of them.
    bool DeplaceCurseur(int touche);
    // What the board tells a screen reader about the cursor cell, given to the canvas.
    void DecritCurseur();

    // --- A défi played freely (UI thread) -------------------------------------------------
    // The number selected to extend from, as the game holds it (Partie::Choisit), drawn by its
    // corner brackets (PasDeCase: none). MajSelection after a change of it.
    void MajSelection();
    int16_t SelectionL() const;
    int16_t SelectionC() const;
    // The digits typed for the cursor's cell (empty: none), and whether they will toggle a
    // pencil mark: shown on the cursor's cell.
    void MontreSaisie(const QString& chiffres, bool notes);
    // The cell a hint points at, framed until the board changes (EffaceMarqueCoup).
    void MontreIndice(int16_t L, int16_t C);

    // --- Path replay ---------------------------------------------------------------------
    // The replay of a full board (Space): its numbers laid down one by one on an empty board,
    // PeriodeRejeuMs apart, until the board is whole again, where it ends. Space pauses it and
    // plays it on; an arrow key, playing or paused, steps it by one number (Right and Down
    // forwards, Left and Up back) and leaves it paused; Escape, a click, a take-back and
    // whatever shows the board afresh end it. It only shows: the game does not change.
    // The numbers shown so far (0 to NbCases; -1: no replay).
    int16_t AffEnCours() const { return Rejoue; }
    bool RejeuEnCours() const { return Rejoue >= 0; }
    bool RejeuEnPause() const { return RejeuEnCours() && !RejeuJoue; }
    // The time between two numbers: about 8 a second on the 6 x 6 board, 20 on the 10 x 10.
    static int PeriodeRejeuMs(int16_t nbCases);
    // Space on a full board: starts the replay from the empty board, or pauses it, or plays it
    // on. True when what the board or its line shows has changed.
    bool BasculeRejeu();
    // One number more (one less when arriere), the replay then paused; true when one was under
    // way. FinRejeu ends it, the board whole again.
    bool PasRejeu(bool arriere);
    bool FinRejeu();

    // The colours the board is drawn in (the settings' palette).
    Palette PaletteCourante() const { return Dessin.PaletteCourante(); }

    // --- Signs over the board --------------------------------------------------------------
    // The last "Coup suivant" answer: its cell marked, and its words.
    void AnnonceCoupSuivant(const CoupSuivant& r);
    // Words over the board for a moment (the next move's answer, a défi's code copied), said to
    // a screen reader too.
    void AnnonceTexte(const QString& texte);
    // Drops the mark and the words.
    void EffaceMarqueCoup();
    // The next move's mark and its words alone go (a hint's frame stays).
    void OublieCoupSuivant();
    // A click refused on (L, C): its sound and its mark for a moment.
    void RefuseClic(int16_t L, int16_t C);
    // A win's flash over the board, paced on the clock by TimerEclat; none when the desktop's
    // animations are off.
    bool EclatEnCours() const { return DebutEclatUs >= 0; }
    void LanceEclat();

    // Figures for the benchmarks: time spent drawing the board, pictures drawn, and the longest
    // level-3 trial.
    struct Mesures {
        int64_t NsDessin = 0;
        int64_t NbDessins = 0;
        int64_t UsEssaiMax = 0;
    };
    Mesures LitMesures() const;
    void RemetMesures();

  signals:
    // The replay has laid a number down by itself, or ended: the line under the board follows.
    void RejeuAvance();

  private slots:
    void TimerRefus_Action();
    void TimerEclat_Action();
    void TimerRejeu_Action();

  private:
    friend struct AccesVue; // tests that look at the marks and timers

    QString DescriptionCurseur() const;
    // The replay shows the numbers 1 to n (n from 0 to NbCases; NbCases ends it).
    void MontreRejeu(int16_t n);
    // The number on (L, C) of the position shown was placed by a search.
    bool ParRecherche(const JeuRegles& b, int16_t L, int16_t C) const;
    // The hint fills of p at niveau, as the position gives them (levels 1 and 2: no trial).
    static void CalculeCouleurs(const JeuRegles& p, int16_t niveau, uint32_t* couleurs);
    // The position shown now: a search's latest snapshot while it runs, the live game's else.
    const JeuRegles& Montre() const;
    const JeuRegles& Jeu() const { return PartieSuivie.Jeu(); }
    // Draws the board shown now into EcranTamp.
    void RendEcran();
    qreal RatioPixels() const;
    // The plan matches the canvas's size and pixel ratio now.
    bool PlanAJour() const;

    const Partie& PartieSuivie;
    CanevasPlateau* CanvasBid = nullptr;
    GestionClic SurClic;
    // The numbers the replay shows (-1: none), the cell of the last of them (PasDeCase before
    // the 1) and the timer that lays the next one down.
    int16_t Rejoue = -1;
    int16_t RejeuL = Plateau::PasDeCase, RejeuC = Plateau::PasDeCase;
    QTimer TimerRejeu;
    bool RejeuJoue = false;
    // The marked cell of the last "Coup suivant" answer (-20: none), and the answer's words.
    int16_t MarqueL = Plateau::PasDeCase, MarqueC = Plateau::PasDeCase;
    QLabel* StTextCoupSuivant = nullptr;
    // The cell of a refused click, marked for a moment beside its sound (-20: none).
    int16_t RefusL = Plateau::PasDeCase, RefusC = Plateau::PasDeCase;
    QTimer TimerRefus;
    QTimer TimerEclat;
    Reglages& R;
    Horloge& Horl;
    ServiceTravaux& Travaux;
    ToucheMagique& Magique;
    DessinPlateau Dessin;
    // What the board is drawn from: where it lies and its background with the grid.
    struct PlanDessin {
        GeometriePlateau Geo;
        QImage Fond;
    };
    PlanDessin PlanCourant;
    // The picture of the board the canvas shows, drawn again only when EcranSale.
    QImage EcranTamp;
    bool EcranSale = true;
    // The cell pictures, drawn once for every paint.
    DessinPlateau::Calques Calques;
    // The help level of the hints shown, and the hint fill of each cell of the live board (0:
    // none).
    int16_t NiveauAffiche = 1;
    uint32_t Couleurs[100] = {};
    // A search's latest snapshot and its hint fills: what the board shows while it runs.
    InstantPlateau InstantRech;
    uint32_t CouleursInstant[100] = {};
    // The first display has been asked for: before it the canvas shows the bare background.
    bool PremierDessin = false;
    bool Cache = false;
    int CurL = 0, CurC = 0;
    bool CurVisible = false;
    // The words over the board are the next move's answer.
    bool MotsDuCoup = false;
    // A défi's marks: the digits typed (for pencil marks or not), the hint's cell.
    QString Saisie;
    bool SaisieNotes = false;
    int16_t IndiceL = Plateau::PasDeCase, IndiceC = Plateau::PasDeCase;
    // Under the last press on the canvas; meaningful while PressionValide.
    int16_t ClicL = -20, ClicC = -20;
    bool PressionValide = false;
    QTimer TimerAnnonceCoup;
    double DebutEclatUs = -1;
    uint64_t Images = 0;
    int64_t NsDessin = 0;
    int64_t NbDessins = 0;
};
