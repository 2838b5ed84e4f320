#pragma once

#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "CoupSuivant.h"
#include "DessinPlateau.h"
#include "EtiquetteDroite.h"
#include "Horloge.h"
#include "Partie.h"
#include "Plateau.h"
#include "ServiceTravaux.h"

class CanevasPlateau;
class HoteFenetre;
class MenusJeu;
class QLabel;
class Reglages;
class RoueProgres;

// The play window: the board canvas with its pictures, the labels under it and the timers.
//
// The window owns the only live board, and only the UI thread touches it. Its workers (the
// level-3 hint analysis, the next-move query, the search) belong to the worker service, which
// hands back by signals what a run came to (the colour of each judged cell, the next move, the
// search's snapshots and its board at the end) and drops what a run no longer present says.
// The window asks the service and reacts to its signals. The board is painted on the UI
// thread, from the live board or the search's latest snapshot, the colours judged so far and
// the one geometry. During a search clicks and keys but Escape are refused, and the commands
// that change the board are disabled.
class WinMain : public QMainWindow {
    Q_OBJECT

  public:
    // horloge: the clocks (nullptr: the program's own).
    explicit WinMain(Reglages& reglages, Horloge* horloge = nullptr, QWidget* parent = nullptr);
    ~WinMain() override;

    // The live board, read-only: it changes only through the game. UI thread; no worker ever
    // touches it.
    const Plateau& Jeu() const { return P; }
    // The game played on it: every change, its facts and the changed flag. UI thread.
    Partie& PartieCourante() { return PartieCour; }
    // The menu bar whose check marks and enabled states the window keeps (nullptr: none).
    void DefinitMenus(MenusJeu* menus);

    // The application's side of the life cycle (nullptr: the window opens on a fresh game with
    // the settings as they are, and closes at once when idle).
    void DefinitHote(HoteFenetre* hote);
    // Test seam: the screen size the opening checks (an invalid size: the primary screen's).
    void DefinitTailleEcran(QSize taille);

    // Opening: screen check, preferences folder and file, the automatic save or a fresh
    // Cavalier 6 x 6 game; shows the window and arms TimerFinWMOpen.
    void Event_Opening();
    // Closing request; true keeps the window open. appQuitting: the whole program is quitting.
    bool Event_CancelClosing(bool appQuitting);
    // The end of closing, once no worker holds it: the automatic save, the unsaved-game question
    // (never while the session ends), the preferences; then quitting is confirmed. False when
    // the player chose to keep the game open. Needs a host.
    bool ConclutFermeture();

    // Saved games: the current game written to / read from a file, with their error dialogs.
    // A failed read leaves the game as it was. Neither redraws. debut: who handed the file over.
    bool SauverPartie(const QString& chemin);
    bool ChargerPartie(const QString& chemin, DebutPartie debut = DebutPartie::Fichier);
    // The automatic save in the preferences folder; empty when there is no folder.
    static QString CheminSauveAuto();
    // A close request is waiting for a stopped worker's end to be tidied up.
    bool FermetureDemandee() const { return FermetureEnAttente; }

    // --- Board canvas --------------------------------------------------------------------
    bool CanvasBid_MouseDown(int x, int y, bool contextuel);
    void CanvasBid_MouseUp(int x, int y);
    void CanvasBid_Paint(QPainter& g);
    // Where the board lies on the canvas now (UI thread). Every mark is placed from it.
    const GeometriePlateau& Geometrie() const { return PlanCourant.Geo; }
    // Lays the controls out for a content area of that size; the canvas takes what grows.
    void PlaceControles(QSize contenu);
    // Ctrl++ / Ctrl+- : the board a step larger or smaller; 0: back to the window's first size.
    void Zoom(int sens);

    // --- Keyboard cursor (UI thread) ------------------------------------------------------
    bool CurseurVisible() const { return CurVisible; }
    int CurseurL() const { return CurL; }
    int CurseurC() const { return CurC; }
    // The line under the board: moves played, the outcome, or the progress of a search.
    QLabel* StTextEtat = nullptr;

    // --- Play ---------------------------------------------------------------------------
    // Takes back the last number.
    void Revenir();
    // The path replay (Space on a full board): the number shown as current (-1: no replay) and
    // its cell. The replay only shows: the board keeps its own current cell.
    int16_t AffEnCours = -1;
    int16_t RejeuL = Plateau::PasDeCase, RejeuC = Plateau::PasDeCase;
    // The last press on the board was a contextual click: the magic key when it is Control,
    // until its release (read by a searching worker).
    std::atomic<bool> DrapClicDroit{false};
    // The magic key is held now. Any thread.
    bool TouchMagic_P();
    // The window's key handler; always handled.
    bool Event_KeyDown(int touche, const QString& texte);

    // --- Redo and the next move (WinMainCoups.cpp) ----------------------------------------
    // Puts back the next number taken back, as a click on its cell would.
    void Refaire();
    // Something taken back can be put back now; false while a worker runs.
    bool PeutRefaire() const;
    // A number can be taken back now.
    bool PeutRevenir() const { return !RechercheActive() && P.Nombre() >= 1; }
    // Looks on a worker for one move after which the puzzle can be completed, then marks its
    // cell or says why there is none. Never plays it.
    void OptionsCoupSuivant();
    // The marked cell of the last answer (-20: none); cleared by any change of the board.
    int16_t MarqueL = Plateau::PasDeCase, MarqueC = Plateau::PasDeCase;
    QLabel* StTextCoupSuivant = nullptr;

    // --- Workers -------------------------------------------------------------------------
    // start: asks any hint analysis or next-move query to stop and drops what it would still
    // say (the board is about to change, or has), then shows the hints at niveau (levels 1 and
    // 2 at once; level 3 as its worker judges each candidate). Otherwise only the stop (niveau
    // unused, -2 by convention).
    void L_ThreadAffCarre(int16_t niveau, bool start);
    // start: the search worker on a copy of the board; otherwise asks it to stop (its end,
    // delivered once it has finished, brings its board back).
    void L_ThreadAutoCherch(bool start);
    // The drawing's settings have changed: the board shown is drawn again at once (a search's
    // snapshot included), and the hints judged anew only at a new help level (an analysis under
    // way goes on, and so does a next-move query: the board has not changed).
    void MajAffichage(int16_t niveau);
    // A hint analysis or next-move query of the present board runs.
    bool AffichageActif() const { return Travaux->IndicesActifs() || Travaux->CoupSuivantActif(); }
    // A search runs, or has been asked to stop and its end has not been delivered yet.
    bool RechercheActive() const { return Travaux->RechercheActive(); }
    // Workers started and not joined yet, those whose answers will be dropped included.
    size_t NbFilsVivants() const { return Travaux->NbFilsVivants(); }

    // --- Time played (WinMainEtat.cpp) -----------------------------------------------------
    // Milliseconds played on this game, counted only while the window is active and the game
    // is in progress (a number placed, the board not full, no search running). UI thread.
    int64_t TempsJeuMs() const;

    // --- Records (WinMainRecords.cpp) -------------------------------------------------------
    // This game has been helped: hints shown, a next move asked, a search run.
    bool PartieAidee() const { return PartieCour.PartieAidee(); }

    // --- Commands of the menu bar --------------------------------------------------------------
    // A new game, or one in another mode, once the player has been asked about the game in
    // progress (never without a host).
    void FichierNouvellePartie();
    void JeuNbCases(int16_t mode);
    void EditRevenir();
    void OptionsAuto();
    void OptionsDefMagic();

    // --- Controls and timers -----------------------------------------------------------------
    CanevasPlateau* CanvasBid = nullptr;
    QLabel* StTextNotes = nullptr;
    EtiquetteDroite* StaticTextNbSol = nullptr;
    QLabel* StaticTextTpsRech = nullptr;
    RoueProgres* ProgWheelThr = nullptr;

    QTimer TimerQuit;
    QTimer TimerFinWMOpen;
    QTimer TimerStTxtTpsRech;
    QTimer TimerStTextNbSol;
    // Write the automatic save a few seconds after the last change, and never later than 30 s
    // after the first change not saved yet, however steady the play.
    QTimer TimerSauveAuto;
    QTimer TimerSauveAutoMax;

    // --- Signs over the board (WinMainFils.cpp) --------------------------------------------
    // The cell of a refused click, marked for a moment beside its sound (-20: none).
    int16_t RefusL = Plateau::PasDeCase, RefusC = Plateau::PasDeCase;
    QTimer TimerRefus;
    // A win's flash over the board, paced on Horl by TimerEclat; none when the desktop's
    // animations are off.
    bool EclatEnCours() const { return DebutEclatUs >= 0; }
    QTimer TimerEclat;

    // The picture the canvas shows (UI thread), drawn first if the board has changed since.
    const QImage& CanvTamp();
    // Changes of what the board shows so far (a paint draws the latest).
    uint64_t NbImages() const { return Images; }

    // Figures for the benchmarks: time spent drawing the board, pictures drawn, and the longest
    // level-3 trial.
    struct Mesures {
        int64_t NsDessin = 0;
        int64_t NbDessins = 0;
        int64_t UsEssaiMax = 0;
    };
    Mesures LitMesures() const;
    void RemetMesures();

  private slots:
    void TimerFinWMOpen_Action();
    void TimerQuit_Action();
    void TimerStTxtTpsRech_Action();
    void TimerStTextNbSol_Action();
    void TimerSauveAuto_Action();
    void TimerEtatRech_Action();
    void TimerTempsJeu_Action();
    void TimerRefus_Action();
    void TimerEclat_Action();

  protected:
    // WindowActivate / WindowDeactivate: the time played runs or stops.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;
    // A new language (QEvent::LanguageChange): Retraduit.
    void changeEvent(QEvent* event) override;

  private:
    // --- Reached only from the window's own files ----------------------------------------
    // True on a first start (no preferences file), once opened.
    bool ThrPd1 = false;
    // Writes the automatic save when the game differs from the one last written there, without
    // a word; false when it could not (or SauvPart is off). UI thread, no worker running.
    bool EcritSauveAuto();
    // What the board tells a screen reader about the cursor cell.
    QString DescriptionCurseur() const;
    // A shortcut has fired a command: its modifiers do not count as the magic key until they
    // have been released once (a Ctrl+F search is no magic search). A command chosen with the
    // mouse hides nothing.
    void NeutraliseModificateurs(Qt::KeyboardModifiers raccourci);
    // Escape during a search: the stop's sound, and the search asked to stop.
    void ArretRechercheEchap();
    // Lets the player choose the magic key.
    void TouchMagic_C();
    QTimer TimerAnnonceCoup;
    // Refreshes the time on the line under the board, once a second while it counts.
    QTimer TimerTempsJeu;
    // Reads the records file at the opening; a broken one is set aside with a message.
    void ChargeStats();
    // Writes the records file (with what it keeps of the game last written to the automatic
    // save); false when it could not.
    bool SauveStats();

    // The title, the notes, the line under the board and the names a screen reader says, set
    // again in the current language.
    void Retraduit();
    // A fresh empty board in mode (-1: the current one), with the window's part of it (the
    // count's label and tooltip).
    void NouveauPlateau(int16_t mode);
    // The unsaved-game question before the game is replaced; true: the game stays (the player
    // kept it, or the menus are held once the question is over).
    bool GardePartieEnCours();
    // The window's side of a mode change.
    void CocheModeJeu(int16_t mode);
    void TitreModeJeu(int16_t mode);
    void ComposeFond();
    // What follows on the window from a change of the game: the mode's title, check mark and
    // background, the marks and words of the last board dropped, the records file, the time
    // count and the automatic save.
    void AppliqueChangement(const ChangementPartie& ch);
    // The clock the game's time is counted on.
    int64_t MsMaintenant() const;

    // --- Workers (WinMainFils.cpp) ----------------------------------------------------------
    // What the window does with what the worker service says.
    void BrancheTravaux();
    void FinAffichage();
    void FinCoupSuivant(const CoupSuivant& r);
    void FinRecherche(const std::shared_ptr<const Plateau>& plateau, bool interrompue,
                      const QString& texteDuree);
    void MontreInstant(InstantPlateau instant);
    // The hints at niveau, as L_ThreadAffCarre shows them, leaving a next-move query be.
    void AfficheIndices(int16_t niveau);
    // What follows from the workers that run: the wheel, the menus, a parked close.
    void MajOccupation();
    // The hints of the live board at level niveau (1 or 2), or of a search's snapshot.
    void CalculeCouleurs(const Plateau& p, int16_t niveau, uint32_t* couleurs);
    void PrepareCoupSuivant();
    void AnnonceCoupSuivant(const QString& texte);
    // Drops the mark and any answer still on its way.
    void EffaceMarqueCoup();
    // The board is about to change: the mark goes, and so does what the last search's end said.
    void PlateauChange();
    // The mark over the board, in the cells' geometry.
    void DessineMarqueCoup(QPainter& g);
    // The board has changed: drawn again at the next paint.
    void Redessine();
    // The timers of the signs over the board.
    void BrancheSignes();
    // A click refused on (L, C): its sound and its mark.
    void RefuseClic(int16_t L, int16_t C);
    // The win's flash starts, unless the desktop's animations are off.
    void LanceEclat();
    double DebutEclatUs = -1;
    // Draws the board shown now into EcranTamp.
    void RendEcran();
    // Puts the last count published on the label.
    void MontreTexteNbSol();
    // Asks what to do with a suspended full search; true when the player chose to abandon it
    // (then abandoned) or none is pending.
    bool AbandonRechercheGlobale();
    // One step of the path replay; FinRejeu ends it.
    void PasRejeu(bool arriere);
    void FinRejeu();
    // "Recherche…" during a replay is refused with a word on the line; true when refused.
    bool RefuseRechercheEnRelecture();
    // Plays cell (L, C) as a click released on it does, magic or not; the hint worker has been
    // abandoned and the board is the UI thread's.
    void JoueCase(int16_t L, int16_t C, bool magic);
    // Arrow keys move the keyboard cursor; true when the key was one of them.
    bool DeplaceCurseur(int touche);
    // Enter: the cell under the cursor played as a click; the cursor shown first when hidden.
    void JoueCurseur(bool magic);
    void CacheCurseur();
    void MontreCurseur();
    // The line under the board from the board (UI thread, no worker on it).
    void MajEtat();
    // Starts or stops the count of the time played from the window's state now.
    void MajCompteTemps();
    // The search's progress on the line under the board, from what the worker published.
    void MontreProgresRecherche();
    void AjouteRaccourcisZoom();
    void EnableMenuBoutons();
    // A worker runs or an operation holds the menus.
    bool Occupee() const;
    // A close request stopped a worker: the closing sequence runs again once its end is tidied.
    void ReprendFermeture();
    void ArmeSauveAuto();
    // Puts in the records file what it keeps of the game just written to the automatic save.
    void NoteFaitsSauveAuto();
    void MajModificateurs(int modifs);
    qreal RatioPixels() const;
    // The plan matches the canvas's size and pixel ratio now.
    bool PlanAJour() const;

    Reglages& R;
    std::unique_ptr<Horloge> HorlogeParDefaut;
    Horloge* Horl;
    MenusJeu* Menus = nullptr;
    HoteFenetre* Hote = nullptr;
    QSize TailleEcranImposee;
    Partie PartieCour;
    // Its board, under the name every drawing and worker hand-over uses; read-only here.
    const Plateau& P = PartieCour.Regles();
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
    QTimer TimerEtatRech;
    int CurL = 0, CurC = 0;
    bool CurVisible = false;
    // The search's progress as the worker service last told it, for the line under the board.
    int16_t ProgCaseDepart = 0, ProgRecord = 0;
    bool RechGlobale = false;
    // The line under the board, its font fitted to the width it has.
    // pourLecteur: what a screen reader is given instead, when the line holds ticking figures.
    void MontreEtat(const QString& texte, const QString& pourLecteur = QString());
    static constexpr int TaillePoliceEtat = 10;
    // Hints are shown at level 2 or more, and every candidate is orange: moves are left, none
    // leads to the end.
    bool SansIssue() const;
    uint64_t Images = 0;

    friend class CanevasPlateau;

    // Under the last press on the canvas; meaningful while PressionValide.
    int16_t ClicL = -20, ClicC = -20;
    bool PressionValide = false;
    bool FermetureEnAttente = false;
    // The text last written to the automatic save (UI thread).
    std::string DerniereSauveAuto;
    double MicSecTpsRech = 0;
    bool Active = false;
    // The live modifier keys (Qt::KeyboardModifiers), kept by the UI thread for the workers.
    std::atomic<int> ThrModifs{0};
    // Modifiers held since a command's shortcut, not yet released.
    std::atomic<int> ThrModifsNeutres{0};
    QTimer TimerModifs;

    // The solution count for its label, and a count from the search waiting for its turn.
    std::string TextTimerNbSol;
    bool NbSolAttendu = false;
    // The count label follows the search at the screen's pace (microseconds on Horl).
    double MicNbSolMontre = -1e300;
    int64_t NsPeriodeEcran = 16'666'667;

    int64_t NsDessin = 0;
    int64_t NbDessins = 0;

    // The workers; made after everything they read (the settings, the clock, the magic key's
    // state), and stopped and joined first thing when the window goes.
    std::unique_ptr<ServiceTravaux> Travaux;
};
