#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>

#include "ChronoJeu.h"
#include "Commande.h"
#include "CoupSuivant.h"
#include "GestesDefi.h"
#include "Horloge.h"
#include "LigneEtat.h"
#include "Partie.h"
#include "PilotageDefi.h"
#include "Sauvegardes.h"
#include "ServiceTravaux.h"
#include "ToucheMagique.h"
#include "VuePlateau.h"

class CycleVie;
class HoteFenetre;
class MenusJeu;
class Reglages;

// The play window: it owns the game (Partie), the worker service, the board view, the words
// around the board and the saves, and joins them up. Every change of the game goes through
// Partie, and the window derives what shows (title, check marks, enabled commands, the line under
// the board) from the change it reports; it asks the worker service for runs and reacts to what
// the service says of them. During a search clicks and keys but Escape are refused, and the
// commands that change the board are disabled.
class WinMain : public QMainWindow {
    Q_OBJECT

  public:
    // vie: the program's life cycle, which outlives the window; horloge: the clocks (nullptr:
    // the program's own).
    WinMain(Reglages& reglages, CycleVie& vie, Horloge* horloge = nullptr,
            QWidget* parent = nullptr);
    ~WinMain() override;

    // The game played, its position, its facts and the changed flag (read-only: it changes only
    // through the window's commands); the parts of the window. UI thread.
    const Partie& PartieCourante() const { return PartieCour; }
    VuePlateau& Vue() { return *VueJeu; }
    LigneEtat& Ligne() { return *LigneJeu; }
    ServiceTravaux& Travaux() { return *Service; }
    Sauvegardes& Sauvegarde() { return *Sauve; }
    ToucheMagique& Magique() { return *Magie; }
    ChronoJeu& Chrono() { return *ChronoTemps; }

    // The menu bar whose check marks and enabled states the window keeps (nullptr: none).
    void DefinitMenus(MenusJeu* menus);
    // The application's side of the life cycle (nullptr: the window opens on a fresh game with
    // the settings as they are, and closes at once when idle).
    void DefinitHote(HoteFenetre* hote);
    // Test seam: the screen size the opening checks (an invalid size: the primary screen's).
    void DefinitTailleEcran(QSize taille);
    // The local date for the daily défi and the automatic save alike (the system's unless told).
    void DefinitJour(const std::function<QDate()>& aujourdhui);

    // Opening: screen check, preferences folder and file, the automatic save or a fresh
    // Cavalier 6 x 6 game; shows the window and arms TimerFinWMOpen.
    void Event_Opening();
    // Closing request; true keeps the window open. appQuitting: the whole program is quitting.
    bool Event_CancelClosing(bool appQuitting);
    // The end of closing, once no worker holds it: the automatic save, the unsaved-game question
    // (never while the session ends), the preferences; then quitting is confirmed. False when
    // the player chose to keep the game open. Needs a host.
    bool ConclutFermeture();
    // A saved game read from a file, with its error dialog; a failed read leaves the game as it
    // was. Does not redraw. debut: who handed the file over.
    bool ChargerPartie(const QString& chemin, DebutPartie debut = DebutPartie::Fichier);

    // A command of the menu bar. A new game, or one in another mode, comes once the player has
    // been asked about the game in progress (never without a host).
    void Execute(Commande commande);
    // A number can be taken back now; something taken back can be put back now (not while a
    // worker runs).
    bool PeutRevenir() const { return !Service->RechercheActive() && PartieCour.PeutRetirer(); }
    bool PeutRefaire() const;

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
    // The window's key handler; always handled.
    bool Event_KeyDown(int touche, const QString& texte);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A new language (QEvent::LanguageChange): Retraduit.
    void changeEvent(QEvent* event) override;

  private:
    friend struct AccesFenetre; // tests that read the window's timers
    friend class GestesDefi;    // the board's gestures, shown as the window shows a click

    void TimerFinWMOpen_Action();
    // Lays the controls out for a content area of that size; the canvas takes what grows.
    void PlaceControles(QSize contenu);
    // The title, the notes, the line under the board and the names a screen reader says, set
    // again in the current language.
    void Retraduit();
    // A fresh empty board in mode (none: the current one), with the count's label.
    void NouveauPlateau(std::optional<ModeDeJeu> mode);
    // The unsaved-game question before the game is replaced; true: the game stays (the player
    // kept it, or the menus are held once the question is over).
    bool GardePartieEnCours();
    // What follows on the window from a change of the game: the mode's title, check mark and
    // background, the marks and words of the last board dropped, the records file, the time
    // count and the automatic save.
    void AppliqueChangement(const ChangementPartie& ch);
    void TitreModeJeu(ModeDeJeu mode);
    int64_t MsMaintenant() const { return ChronoTemps->MsMaintenant(); }
    // The position, read-only here: it changes only through the game.
    const JeuRegles& Jeu() const { return PartieCour.Jeu(); }
    // The line under the board from the board (UI thread, no worker on it).
    void MajEtat();
    // "Pause" on or off: the time stands and the board is hidden, or both come back.
    void Pause(bool pause);

    // --- Workers (WinMainFils.cpp) ----------------------------------------------------------
    // What the window does with what the worker service says.
    void BrancheTravaux();
    void FinAffichage();
    void FinCoupSuivant(const CoupSuivant& r);
    // A search's end: its change shown, the hints, the menus.
    void FinRecherche(const std::shared_ptr<const JeuRegles>& jeu, bool interrompue,
                      const QString& texteDuree);
    // The hints at niveau, as L_ThreadAffCarre shows them, leaving a next-move query be.
    void AfficheIndices(int16_t niveau);
    // What follows from the workers that run: the wheel, the menus, a parked close.
    void MajOccupation();
    void OptionsAuto();
    void OptionsCoupSuivant();
    // Asks what to do with a suspended full search; true when the player chose to abandon it
    // (then abandoned) or none is pending.
    bool AbandonRechercheGlobale();
    // Escape during a search: the stop's sound, and the search asked to stop.
    void ArretRechercheEchap();

    // --- Play (WinMainJeu.cpp) --------------------------------------------------------------
    // A click released on the board (the view's SurClic).
    void ClicCase(int16_t L, int16_t C, bool valide, bool magic);
    // Plays cell (L, C) as a click released on it does, magic or not; the hint worker has been
    // abandoned and the board is the UI thread's.
    void JoueCase(int16_t L, int16_t C, bool magic);
    void AnnonceCoup(const ChangementPartie& ch, bool magic);
    // Takes back the last number.
    void Revenir();
    // Puts back the next number taken back, as a click on its cell would.
    void Refaire();

    // --- Life cycle (WinMainCycle.cpp) ------------------------------------------------------
    void EnableMenuBoutons();
    // A worker runs or an operation holds the menus.
    bool Occupee() const;
    // A close request stopped a worker: the closing sequence runs again once its end is tidied.
    void ReprendFermeture();

    Reglages& R;
    CycleVie& Vie;
    std::unique_ptr<Horloge> HorlogeParDefaut;
    Horloge* Horl;
    MenusJeu* Menus = nullptr;
    HoteFenetre* Hote = nullptr;
    QSize TailleEcranImposee;
    Partie PartieCour;
    // The magic key and the workers are made before the view that reads them, and the workers
    // stopped and joined first thing when the window goes.
    std::unique_ptr<ToucheMagique> Magie;
    std::unique_ptr<ServiceTravaux> Service;
    std::unique_ptr<LigneEtat> LigneJeu;
    std::unique_ptr<VuePlateau> VueJeu;
    std::unique_ptr<Sauvegardes> Sauve;
    PilotageDefi* Defis = nullptr;
    // Gone before the game whose time it counts, while the window can still send it events.
    std::unique_ptr<ChronoJeu> ChronoTemps;
    GestesDefi* Gestes = nullptr;
    QTimer TimerFinWMOpen;
    // True on a first start (no preferences file), once opened.
    bool ThrPd1 = false;
};
