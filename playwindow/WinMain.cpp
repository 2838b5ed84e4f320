#include "WinMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "CanevasPlateau.h"
#include "CycleVie.h"
#include "EtiquetteDroite.h"
#include "Fncts.h"
#include "HoteFenetre.h"
#include "Localisation.h"
#include "MenusJeu.h"
#include "Reglages.h"
#include "Sons.h"

namespace {

constexpr int LargeurContenu = 371;
constexpr int HauteurContenu = 410;

// The window's content: it lays its controls out at every size.
class ContenuJeu : public QWidget {
  public:
    ContenuJeu(QWidget* fenetre, std::function<void(QSize)> place)
        : QWidget(fenetre), Place(std::move(place)) {}

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        Place(size());
    }

  private:
    std::function<void(QSize)> Place;
};

} // namespace

WinMain::WinMain(Reglages& reglages, CycleVie& vie, Horloge* horloge, QWidget* parent)
    : QMainWindow(parent), R(reglages), Vie(vie),
      HorlogeParDefaut(horloge != nullptr ? nullptr : std::make_unique<Horloge>()),
      Horl(horloge != nullptr ? horloge : HorlogeParDefaut.get()) {
    setWindowTitle(QStringLiteral("Tessorine"));
    // The game adds its wins to the records as they count.
    PartieCour.SuitRecords(R.Stats.Jeux, R.Stats.Defis);
    // The board grows with the window; its first size is the one it was designed at.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    auto* contenu = new ContenuJeu(this, [this](QSize taille) { PlaceControles(taille); });
    contenu->setMinimumSize(LargeurContenu, HauteurContenu);
    contenu->resize(LargeurContenu, HauteurContenu);
    setCentralWidget(contenu);

    Magie = std::make_unique<ToucheMagique>(R, *this, [this] {
        if (Service->RechercheActive())
            ArretRechercheEchap();
        else
            Defis->Arrete();
    });
    BrancheTravaux();
    LigneJeu = std::make_unique<LigneEtat>(PartieCour, *Horl, contenu,
                                           [this] { return Magie->NomTouche(); });
    VueJeu = std::make_unique<VuePlateau>(PartieCour, R, *Horl, *Service, *Magie, contenu);
    LigneJeu->RangeCanevas(VueJeu->Canevas());
    VueJeu->QuandClic(
        [this](int16_t L, int16_t C, bool valide, bool magic) { ClicCase(L, C, valide, magic); });
    connect(VueJeu.get(), &VuePlateau::RejeuAvance, this, &WinMain::MajEtat);
    Sauve = std::make_unique<Sauvegardes>(PartieCour, R, *Horl, Vie);
    ChronoTemps = std::make_unique<ChronoJeu>(PartieCour, *Horl, this, [this] { MajEtat(); });
    // The défis' side: a child of the window, which tests find by its type.
    Defis = new PilotageDefi(PartieCour, *Service, *LigneJeu, Vie, this,
                             {[this] { return GardePartieEnCours(); },
                              [this](const ChangementPartie& ch) {
                                  L_ThreadAffCarre(-2, false);
                                  AppliqueChangement(ch);
                                  L_ThreadAffCarre(R.Aide.load(), true);
                              },
                              [this] { MajOccupation(); }, [this] { MajEtat(); },
                              [this](const QString& t) { VueJeu->AnnonceTexte(t); }});
    Gestes = new GestesDefi(*this);

    TimerFinWMOpen.setSingleShot(true);
    TimerFinWMOpen.setInterval(50);
    connect(&TimerFinWMOpen, &QTimer::timeout, this, &WinMain::TimerFinWMOpen_Action);

    setFocusPolicy(Qt::StrongFocus);
    // The menus are held until the opening has ended, while a worker of the window runs, and
    // once closing has begun.
    Fncts::AjouteOccupation(this, [this] {
        return !Vie.AinitProg() || Service->AffichageActif() || Service->RechercheActive();
    });
}

WinMain::~WinMain() {
    Fncts::RetireOccupation(this);
    // Whatever still runs is stopped and waited for here: its answers go with the window.
    Service.reset();
}

void WinMain::DefinitMenus(MenusJeu* menus) {
    Menus = menus;
}

void WinMain::PlaceControles(QSize contenu) {
    if (LigneJeu == nullptr || VueJeu == nullptr) return;
    // The original anchors: the canvas keeps all four edges, the labels their corners.
    const int dw = std::max(0, contenu.width() - LargeurContenu);
    const int dh = std::max(0, contenu.height() - HauteurContenu);
    VueJeu->Place(dw, dh);
    LigneJeu->Place(dw, dh);
    if (Jeu().MaxLC() > 0) VueJeu->Redessine();
}

// --- Changes of the game -------------------------------------------------------------------

void WinMain::NouveauPlateau(std::optional<ModeDeJeu> mode) {
    // Never under a search: its end brings its own board back.
    if (Service->RechercheActive()) return;
    L_ThreadAffCarre(-2, false);
    LigneJeu->NouveauCompte();
    AppliqueChangement(mode ? PartieCour.ChangeMode(*mode) : PartieCour.Nouvelle());
}

void WinMain::AppliqueChangement(const ChangementPartie& ch) {
    if (!ch.PlateauChange && !ch.Mode) return;
    // A défi on its way no longer fits the board the player has changed.
    Service->AbandonneDefi();
    // What the last board said (the next move's mark and words) goes with its change.
    VueJeu->EffaceMarqueCoup();
    if (ch.Mode) {
        if (Menus != nullptr) Menus->CocheModeJeu(Jeu().ModeJeu());
        TitreModeJeu(Jeu().ModeJeu());
        VueJeu->ComposeFond();
    }
    Sauve->NoteRecords(ch);
    // A pause never hides a board other than the one it was asked on.
    if (ChronoTemps->EnPause() && ch.PlateauChange) Pause(false);
    MajEtat();
    Sauve->ArmeSauveAuto();
    // What can be taken back or put back, and a défi's own commands, follow the game.
    EnableMenuBoutons();
}

void WinMain::TitreModeJeu(ModeDeJeu mode) {
    const QString libelles[] = {
        Localisation::Menu_OptionsJeuEtoile10(), Localisation::Menu_OptionsJeuEtoile6(),
        Localisation::Menu_OptionsJeuCavalier10(), Localisation::Menu_OptionsJeuCavalier6()};
    setWindowTitle(libelles[Modes::Indice(mode)]);
}

// --- The line under the board and the time played ------------------------------------------

void WinMain::MajEtat() {
    // A search writes its own progress on the line; the time has stopped for it anyway.
    if (Service->RechercheActive()) return ChronoTemps->Maj();
    // Every move left shown to lead nowhere is an end: the time stands from then on.
    if (VueJeu->SansIssue()) PartieCour.NoteSansIssue(MsMaintenant());
    ChronoTemps->Maj();
    if (VueJeu->CurseurVisible()) VueJeu->DecritCurseur();
    LigneJeu->MajEtat(VueJeu->AffEnCours(), PartieCour.SansIssue(), ChronoTemps->EnPause());
}

void WinMain::Pause(bool pause) {
    // A search's board is the search's: it stops first.
    if (pause && Service->RechercheActive()) return;
    ChronoTemps->DefinitPause(pause);
    VueJeu->CachePlateau(pause);
    MajEtat();
    EnableMenuBoutons();
}

void WinMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retraduit();
    QMainWindow::changeEvent(event);
}

void WinMain::Retraduit() {
    // The window in another language without a restart: every text it set is set again. Until
    // a mode is chosen the title is the program's name, the same in every language.
    if (Jeu().NbCases() > 0) TitreModeJeu(Jeu().ModeJeu());
    VueJeu->Retraduit();
    LigneJeu->Retraduit(Service->RechercheActive());
    if (!Service->RechercheActive() && Jeu().NbCases() > 0) MajEtat();
}

// --- Commands ------------------------------------------------------------------------------

void WinMain::EnableMenuBoutons() {
    if (Menus != nullptr) Menus->EnableMenuBoutons();
}

bool WinMain::GardePartieEnCours() {
    if (Hote != nullptr && Hote->DiagSiPartEnCours(PartieCour.AGarder() && R.DiagAlert))
        return true;
    // The question, and the save it may lead to, ran their own loops: the game may be held now.
    return !Fncts::DrapMenu();
}

void WinMain::Execute(Commande commande) {
    // On the board, "Coller" opens the défi code the clipboard holds.
    if ((commande >= Commande::DefiFacile && commande <= Commande::DefiOuvrirCode) ||
        commande == Commande::EditPaste)
        return Defis->Execute(commande);
    // While paused, the game's own commands only lift the pause: nothing changes it unseen.
    const bool duJeu = commande == Commande::EditRevenir || commande == Commande::EditRefaire ||
                       commande == Commande::OptionsAuto ||
                       commande == Commande::OptionsCoupSuivant;
    if (commande == Commande::OptionsPause || (duJeu && ChronoTemps->EnPause()))
        return Pause(!ChronoTemps->EnPause());
    if (Gestes->Execute(commande)) return;
    switch (commande) {
    case Commande::OptionsAuto:
        OptionsAuto();
        return;
    case Commande::EditRefaire:
        Refaire();
        return;
    case Commande::OptionsCoupSuivant:
        OptionsCoupSuivant();
        return;
    default:
        break;
    }
    if (!Fncts::DrapMenu()) return;
    if (commande == Commande::EditRevenir) {
        Revenir();
    } else if (commande == Commande::OptionsDefMagic) {
        Magie->TouchMagic_C();
        LigneJeu->Retraduit(false);
    } else if (!GardePartieEnCours()) {
        // A new game, or a fresh board in one of the four modes.
        const bool nouvelle = commande == Commande::FichierNouvellePartie;
        NouveauPlateau(nouvelle ? std::nullopt : ModeDeCommande(commande));
        if (nouvelle) Sons::PlayT(Sons::Beep3(), false);
        L_ThreadAffCarre(R.Aide.load(), true);
    }
}
