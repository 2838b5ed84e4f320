#pragma once

#include <QDateTime>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "Commande.h"
#include "CycleVie.h"
#include "HoteFenetre.h"
#include "HotePrefs.h"
#include "MenusJeu.h"
#include "Reglages.h"

class Menubar1;
class QAction;
class QTimer;
class QWidget;
class WinMain;
class ControlesPrefs;
class VerifMaJ;
class WinAide;
class WinPrefs;

// The running program: it owns the settings and the run-time flags, binds every command of the
// menu bar (carrying out its own: files, windows, update check, quit), and is the application
// side of the main window's life cycle. Windows forward their events to it and draw.
class App : public QObject, public MenusJeu, public HoteFenetre, public HotePrefs {
    Q_OBJECT
  public:
    App();
    ~App() override;

    // Start-up: the menu bar, its commands bound, the main window opened. ecran: a screen
    // size for the opening's check (tests); invalid: the primary screen's.
    void Demarre(QSize ecran = QSize());
    // Test seam: the local date the game sees from its next start on (the system's calendar
    // unless told).
    void DefinitJour(std::function<QDate()> aujourdhui) { Aujourdhui = std::move(aujourdhui); }

    // --- Settings and run-time flags --------------------------------------------------------
    Reglages R;
    QDateTime DateDuJour;
    // The game has changes not saved yet (the game object's flag).
    bool ModifPartie() const;

    // Offers to save the current game; true when the caller must abandon what it was doing.
    bool DiagSiPartEnCours(bool demander) override;
    // Refreshes the menu bar's enabled states at once.
    void EnableMenuBoutons() override;
    // Opens a document handed over by the system (or the pending one when empty).
    void EvOpDoc(const QString& document = QString());

    // The session ends or a signal asks the program to end: the closing sequence runs, asking
    // nothing, once any box or window that holds the program has been closed as Escape would.
    // Whatever holds it, the program ends within a few seconds, its game and preferences written.
    void FinDeSession();
    // The event loop is ending without the closing sequence (the system quit us): what closing
    // writes is written now.
    void FermetureImmediate();

    // Test seam: stands for the about window (donation: the donation prompt's form).
    std::function<void(bool donation)> DoublureApropos;

    WinMain& Fenetre() { return *FenetreJeu; }
    CycleVie& Cycle() { return Vie; }

    WinPrefs& Prefs() { return *PrefsFenetre; }
    Menubar1& Menus() { return *Barre; }
    // The help window once "Aide Tessorine" has been chosen (nullptr before).
    WinAide* Aide() { return AideFenetre.get(); }

    // --- MenusJeu ------------------------------------------------------------------------
    void CocheModeJeu(ModeDeJeu mode) override;
    void CocheRecherche(bool coche) override;
    // The game mode whose item carries the mark: it must follow the board's.
    std::optional<ModeDeJeu> ModeCoche() const;

    // --- HoteFenetre ---------------------------------------------------------------------
    void DebutOuverture() override;
    bool DefDossAppDataPref() override;
    bool PrefsCharger() override;
    void MontreApropos(bool donation) override;
    void VerifMaJAuDemarrage() override;
    void OuvreDocumentEnAttente() override;
    void PrefsSauver() override;
    void Quitte() override;

    // --- HotePrefs -----------------------------------------------------------------------
    bool RechEnCours() const override;
    void ArreteRecherche() override;
    void RedessinePlateau(int16_t niveau) override;
    void CocheApplePrefs(bool coche) override;
    bool AinitProg() const override { return Vie.AinitProg(); }
    bool AppliQuitte() const override { return Vie.AppliQuitte(); }
    bool DrapOkQuit() const override { return Vie.DrapOkQuit(); }
    void ArmeTimerQuit() override { Vie.ArmeTimerQuit(); }

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    std::function<QDate()> Aujourdhui;
    // Binds every command of the menu bar to its handler: the window's to the window.
    void LieCommandes();
    void FichierChargerPartie();
    void ApplePrefs();
    void AideAide();
    // The menu enabling, from DrapMenu() and DrapDiagBox().
    void ActiveItems();
    // The save flow; true when saved.
    bool FluxSauvegarde();
    // After a load, successful or not: redraw (and the sound of a success).
    void ApresChargement(bool reussi, const QString& fichier);
    void RedessineAide();
    // One step of the end of the session, until quitting is confirmed.
    void TimerFinSession_Action();
    // The second pass of a close: the quit once confirmed, else the window's closing sequence.
    void TimerQuit_Action();

    // Before the windows, which are handed it, and after them when they go.
    CycleVie Vie{[this] { TimerQuit_Action(); }};
    std::unique_ptr<WinMain> FenetreJeu;
    Menubar1* Barre = nullptr;
    std::unique_ptr<WinPrefs> PrefsFenetre;
    // Created on first use, then only shown and hidden.
    std::unique_ptr<WinAide> AideFenetre;
    // The update connection and its timer; its dialogs stand over the main window.
    std::unique_ptr<VerifMaJ> URLCnctVerMaJ;
    QString DocumentEnAttente;
    QTimer* TimerFinSession = nullptr;
    // From the first request to end the session to the end that no longer waits for anything.
    static constexpr int DelaiFinSessionMs = 3000;
    QTimer* TimerFinSessionLimite = nullptr;
};
