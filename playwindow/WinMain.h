#pragma once

#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "CoupSuivant.h"
#include "DessinPlateau.h"
#include "EntourageFenetre.h"
#include "EtiquetteDroite.h"
#include "FilTravail.h"
#include "Horloge.h"
#include "Plateau.h"
#include "RelaisInterface.h"
#include "VueModeJeu.h"

class CanevasPlateau;
class HoteFenetre;
class MenusJeu;
class QLabel;
class Reglages;
class RoueProgres;

// The play window: the board canvas with its pictures, the labels under it, the timers and the
// two workers (the display thread, which redraws the board with its hints, and the search).
//
// The window owns the board. While a worker runs the board is the worker's: the UI thread only
// paints the last finished frame, and it stops and joins the display thread before any click or
// key changes the board; during a search it refuses clicks and keys but Escape, and the menu
// flag keeps the commands that change the board disabled.
class WinMain : public QMainWindow, private VueModeJeu {
    Q_OBJECT
    friend class EntourageFenetre;

  public:
    // horloge: the clocks (nullptr: the program's own).
    explicit WinMain(Reglages& reglages, Horloge* horloge = nullptr, QWidget* parent = nullptr);
    ~WinMain() override;

    // The board. UI thread, while no worker runs.
    Plateau& Jeu() { return P; }
    Reglages& Reg() { return R; }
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
    // The window has become active: the busy overlay's hook.
    void Event_Activated();
    // True on a first start (no preferences file), once opened.
    bool ThrPd1 = false;

    // Saved games: the current game written to / read from a file, with their error dialogs.
    // A failed read leaves a fresh Étoile 10 x 10 game. Neither recounts nor redraws.
    bool SauverPartie(const QString& chemin);
    bool ChargerPartie(const QString& chemin);
    // The automatic save in the preferences folder; empty when there is no folder.
    static QString CheminSauveAuto();
    // A close request is waiting for a stopped worker's end to be tidied up.
    bool FermetureDemandee() const { return FermetureEnAttente; }
    // Writes the automatic save when the game differs from the one last written there, without
    // a word; false when it could not (or SauvPart is off). UI thread, no worker running.
    bool EcritSauveAuto();

    // --- Board canvas --------------------------------------------------------------------
    bool CanvasBid_MouseDown(int x, int y, bool contextuel);
    void CanvasBid_MouseUp(int x, int y);
    void CanvasBid_Paint(QPainter& g);
    // Shows the frame a worker has handed over and lets it go on.
    void CanvCarrRefresh();
    // Where the board lies on the canvas now (UI thread). Every mark is placed from it.
    const GeometriePlateau& Geometrie() const { return PlanCourant.Geo; }
    // The canvas or its pixel ratio has changed: a new background, and a frame asked for.
    void MajGeometrie();
    // Lays the controls out for a content area of that size; the canvas takes what grows.
    void PlaceControles(QSize contenu);
    // Ctrl++ / Ctrl+- : the board a step larger or smaller; 0: back to the window's first size.
    void Zoom(int sens);

    // --- Keyboard cursor (UI thread) ------------------------------------------------------
    bool CurseurVisible() const { return CurVisible; }
    int CurseurL() const { return CurL; }
    int CurseurC() const { return CurC; }
    // What the board tells a screen reader about the cursor cell.
    QString DescriptionCurseur() const;
    // The line under the board: moves played, the outcome, or the progress of a search.
    QLabel* StTextEtat = nullptr;

    // --- Play ---------------------------------------------------------------------------
    // Takes back the last number.
    void Revenir();
    // The magic key is held now. Any thread.
    bool TouchMagic_P();
    // A shortcut has fired a command: its modifiers do not count as the magic key until they
    // have been released once (a Ctrl+F search is no magic search). A command chosen with the
    // mouse hides nothing.
    void NeutraliseModificateurs(Qt::KeyboardModifiers raccourci);
    // Escape during a search: the stop's sound, the search stopped and joined, then what is left
    // of the sound waited for.
    void ArretRechercheEchap();
    // Lets the player choose the magic key.
    void TouchMagic_C();
    // The window's key handler; always handled.
    bool Event_KeyDown(int touche, const QString& texte);

    // --- Redo and the next move (WinMainCoups.cpp) ----------------------------------------
    // Puts back the next number taken back, as a click on its cell would.
    void Refaire();
    // Something taken back can be put back now; false while a worker owns the board.
    bool PeutRefaire() const;
    // Looks on the display thread for one move after which the puzzle can be completed, then
    // marks its cell or says why there is none. Never plays it.
    void OptionsCoupSuivant();
    // The marked cell of the last answer (-20: none); cleared by any change of the board.
    int16_t MarqueL = Plateau::PasDeCase, MarqueC = Plateau::PasDeCase;
    QLabel* StTextCoupSuivant = nullptr;
    QTimer TimerFinCoupSuivant;
    QTimer TimerAnnonceCoup;

    // --- Workers -------------------------------------------------------------------------
    // start: cancel any running display, wait for its end, start a display at niveau.
    // Otherwise only cancel and wait (niveau unused, -2 by convention).
    void L_ThreadAffCarre(int16_t niveau, bool start);
    // start: the search worker; otherwise stop it and wait for its end.
    void L_ThreadAutoCherch(bool start);
    // A worker has been started and not joined yet.
    bool AffichageActif() const { return FilAff.Actif(); }
    bool RechercheActive() const { return P.RechEnCours.load() || FilRech.Actif(); }
    // "Recherche…" carries its check mark.
    bool RechercheCochee() const { return RechCochee; }

    // Full reset of the board with the window's part of it (label, tooltip).
    void InitCarre(bool complet);

    // --- Commands (until the application object carries them) -------------------------------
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
    QLabel* LabBlockUI = nullptr;
    RoueProgres* ProgWheelThr = nullptr;

    QTimer TimerFinAffCarre;
    QTimer TimerDebug;
    QTimer TimerQuit;
    QTimer TimerFinWMOpen;
    QTimer TimerStTxtTpsRech;
    QTimer TimerFinAutoCherch;
    QTimer TimerRafraichCarre;
    QTimer TimerStTextNbSol;
    // Writes the automatic save a few seconds after the last change, once nothing runs.
    QTimer TimerSauveAuto;

    // The picture the canvas shows (UI thread).
    const QImage& CanvTamp() const { return EcranTamp; }
    // Frames shown so far (taken from a worker).
    uint64_t NbImages() const { return Images; }

    // Figures for the benchmarks: time the workers spent drawing frames (hint trials excluded),
    // frames drawn, and the longest level-3 trial.
    struct Mesures {
        int64_t NsDessin = 0;
        int64_t NbDessins = 0;
        int64_t UsEssaiMax = 0;
    };
    Mesures LitMesures() const;
    void RemetMesures();

  public slots:
    void TimerFinAffCarre_Action();
    void TimerDebug_Action();
    void TimerFinWMOpen_Action();
    void TimerQuit_Action();
    void TimerStTxtTpsRech_Action();
    void TimerFinAutoCherch_Action();
    void TimerRafraichCarre_Action();
    void TimerStTextNbSol_Action();
    void TimerFinCoupSuivant_Action();
    void TimerSauveAuto_Action();
    void TimerEtatRech_Action();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    // VueModeJeu
    void CocheModeJeu(int16_t mode) override;
    void TitreModeJeu(int16_t mode) override;
    void TailleCanvas(int& largeur, int& hauteur) override;
    void ComposeFond() override;

    void ThreadAffCarre_Run();
    void ThreadCoupSuivant_Run(uint32_t no);
    void PrepareCoupSuivant();
    void AnnonceCoupSuivant(const QString& texte);
    // Drops the mark and any answer still on its way: the board is about to change.
    void EffaceMarqueCoup();
    // The mark over the frame on screen, in the cells' geometry.
    void DessineMarqueCoup(QPainter& g);
    void ThreadAutoCherch_Run();
    // Whole-board redraw into the worker's picture at help level niveau, then the hand-over:
    // with attendre, the worker waits until the UI thread has taken the frame (or a stop).
    void RafraichiCarre(int16_t niveau, EntourageFenetre& e, bool attendre = true);
    // Worker side: asks the UI thread to arm minuterie, through the one channel from the
    // workers to the UI thread.
    void DemandeMinuterie(QTimer& minuterie);
    // Waits for the end of a worker, showing its frames meanwhile.
    void AttendFinFil(FilTravail& fil);
    // A search that has ended by itself may still be finishing its last frame: wait for it.
    void JointRechercheFinie();
    // Texts from the workers, then the timer that shows them.
    void PublieTexteNbSol(const std::string& texte, bool fin);
    // Puts the last count published on the label.
    void MontreTexteNbSol();
    void AlerteDepuisFil(const std::string& texte);
    // Asks what to do with a suspended full search; true when the player chose to abandon it
    // (then abandoned) or none is pending.
    bool AbandonRechercheGlobale();
    // One step of the path replay.
    void PasRejeu(bool arriere);
    // Plays cell (L, C) as a click released on it does, magic or not; the display thread
    // has been stopped and the board is the UI thread's.
    void JoueCase(int16_t L, int16_t C, bool magic);
    // Arrow keys move the keyboard cursor; true when the key was one of them.
    bool DeplaceCurseur(int touche);
    // Enter: the cell under the cursor played as a click; the cursor shown first when hidden.
    void JoueCurseur(bool magic);
    void CacheCurseur();
    void MontreCurseur();
    // The line under the board from the board (UI thread, no worker on it).
    void MajEtat();
    // The search's progress on the line under the board, from what the worker published.
    void MontreProgresRecherche();
    // Worker side: the starting cell and the highest number of the search now.
    void PublieProgres(int16_t caseDepart, int16_t record);
    void AjouteRaccourcisZoom();
    void DessCellEcran(int16_t L, int16_t C, QRgb fond);
    void EnableMenuBoutons();
    // A worker runs or an operation holds the menus.
    bool Occupee() const;
    // A close request stopped a worker: the closing sequence runs again once its end is tidied.
    void ReprendFermeture();
    void ArmeSauveAuto();
    void MajModificateurs(int modifs);
    qreal RatioPixels() const;
    // The plan matches the canvas's size and pixel ratio now.
    bool PlanAJour() const;
    void PrepareCalques();

    Reglages& R;
    std::unique_ptr<Horloge> HorlogeParDefaut;
    Horloge* Horl;
    MenusJeu* Menus = nullptr;
    HoteFenetre* Hote = nullptr;
    QSize TailleEcranImposee;
    Plateau P;
    DessinPlateau Dessin;
    // What a frame is drawn from: where the board lies and its background with the grid. The UI
    // thread replaces it whole (never changes a picture in place) under MPlan; a worker copies it
    // at the start of each frame when its version has moved on, so that a resize during a
    // drawing only ever changes the next frame.
    struct PlanDessin {
        GeometriePlateau Geo;
        QImage Fond;
        uint64_t Version = 0;
    };
    std::mutex MPlan;
    PlanDessin PlanCourant;
    QImage EcranTamp;
    // The help level of the last display started, asked again when the board changes size.
    int16_t NiveauAffiche = 1;
    // The first frame has been asked for: before it the canvas shows the bare background.
    bool PremierDessin = false;
    QTimer TimerRedim;
    QTimer TimerEtatRech;
    // The board's cells as the UI thread last owned them: what the cursor describes.
    int16_t CopieCarre[100] = {};
    int CurL = 0, CurC = 0;
    bool CurVisible = false;
    // Published by the search worker for the line under the board.
    int16_t ProgCaseDepart = 0, ProgRecord = 0;
    std::atomic<bool> ProgPendant{false};
    bool RechGlobale = false;
    // The cell pictures of the worker that runs (never two at a time); prepared by the UI thread
    // before it starts one.
    DessinPlateau::Calques CalquesFils;
    uint64_t Images = 0;

    FilTravail FilAff;
    FilTravail FilRech;
    EntourageFenetre EntAff;
    EntourageFenetre EntRech;
    friend class CanevasPlateau;

    // Under the last press on the canvas; meaningful while PressionValide.
    int16_t ClicL = -20, ClicC = -20;
    bool PressionValide = false;
    bool RechCochee = false;
    bool FermetureEnAttente = false;
    // The text last written to the automatic save (UI thread).
    std::string DerniereSauveAuto;
    double MicSecTpsRech = 0;
    // The live modifier keys (Qt::KeyboardModifiers), kept by the UI thread for the workers.
    std::atomic<int> ThrModifs{0};
    // Modifiers held since a command's shortcut, not yet released.
    std::atomic<int> ThrModifsNeutres{0};
    QTimer TimerModifs;

    // Texts handed over by the workers.
    std::mutex MTextes;
    std::string TextTimerNbSol; // the solution count for its label
    std::string TextTimerDuree; // the elapsed time of the search that has ended
    // Developer alerts from the workers waiting for their box (each text once), and whether
    // TimerDebug has been asked for.
    std::deque<std::string> TextDebug;
    bool AlertePendante = false;
    // TimerDebug's box is up (UI thread): the alerts that arrive meanwhile wait for it to close.
    bool AlerteEnCours = false;
    // A count waits for TimerStTextNbSol: the search does not ask again meanwhile.
    std::atomic<bool> NbSolPendant{false};
    // The count label follows the search at the screen's pace.
    std::chrono::steady_clock::time_point NbSolMontre{};
    // One refresh of the screen, in ns; set before the search worker starts.
    int64_t NsPeriodeEcran = 16'666'667;

    // The next-move answer handed over by the display thread (under MTextes), and the number of
    // the board it answers for: EffaceMarqueCoup counts the boards on the UI thread.
    CoupSuivant ReponseCoup;
    uint32_t ReponseCoupNo = 0;
    bool ReponseCoupValide = false;
    uint32_t NoCoupSuivant = 0;

    // Requests of the workers still on their way when the window goes away are dropped.
    RelaisInterface::Garde GardeRelais{this};

    std::atomic<int64_t> NsDessin{0};
    std::atomic<int64_t> NbDessins{0};
    std::atomic<int64_t> UsEssaiMax{0};
};
