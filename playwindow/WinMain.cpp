#include "WinMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "AutoCherche.h"
#include "CanevasPlateau.h"
#include "EtiquetteDroite.h"
#include "Fncts.h"
#include "HoteFenetre.h"
#include "Indices.h"
#include "Localisation.h"
#include "MenusJeu.h"
#include "Modes.h"
#include "MyDialogBox.h"
#include "Reglages.h"
#include "RoueProgres.h"
#include "Sons.h"
#include "Texte.h"
#include "WinMainOutils.h"

using namespace WinMainOutils;

namespace {

constexpr int LargeurContenu = 371;
constexpr int HauteurContenu = 410;
// While a search runs the modifier keys are also read from the system this often, so that a
// key pressed or released outside the window is seen by the search.
constexpr int PeriodeModifsMs = 50;
// A game saved as it is played, without writing at every click, nor waiting longer than that
// for a pause.
constexpr int PeriodeSauveAutoMs = 3000;
constexpr int DelaiMaxSauveAutoMs = 30000;

// A label in the system font at a pixel size (the layout was drawn where a point is a pixel).
template <class Label> Label* Habille(Label* etiquette, int taillePx, Qt::Alignment alignement) {
    QFont police = QApplication::font();
    police.setPixelSize(taillePx);
    etiquette->setFont(police);
    etiquette->setAlignment(alignement);
    etiquette->setTextInteractionFlags(Qt::NoTextInteraction);
    etiquette->setFocusPolicy(Qt::NoFocus);
    return etiquette;
}

QLabel* Etiquette(QWidget* parent, const QRect& cadre, int taillePx, Qt::Alignment alignement) {
    auto* etiquette = new QLabel(parent);
    etiquette->setGeometry(cadre);
    return Habille(etiquette, taillePx, alignement);
}

void UnCoup(QTimer& minuterie, QObject* cible, int periodeMs, void (WinMain::*action)()) {
    minuterie.setSingleShot(true);
    minuterie.setInterval(periodeMs);
    QObject::connect(&minuterie, &QTimer::timeout, static_cast<WinMain*>(cible), action);
}

// The window's content: it lays its controls out at every size.
class ContenuJeu : public QWidget {
  public:
    ContenuJeu(WinMain& fenetre) : QWidget(&fenetre), Fenetre(fenetre) {}

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        Fenetre.PlaceControles(size());
    }

  private:
    WinMain& Fenetre;
};

QString LibelleMode(int16_t mode) {
    switch (mode) {
    case 0:
        return Localisation::Menu_OptionsJeuEtoile10();
    case 1:
        return Localisation::Menu_OptionsJeuEtoile6();
    case 2:
        return Localisation::Menu_OptionsJeuCavalier10();
    default:
        return Localisation::Menu_OptionsJeuCavalier6();
    }
}

} // namespace

WinMain::WinMain(Reglages& reglages, Horloge* horloge, QWidget* parent)
    : QMainWindow(parent), R(reglages),
      HorlogeParDefaut(horloge != nullptr ? nullptr : std::make_unique<Horloge>()),
      Horl(horloge != nullptr ? horloge : HorlogeParDefaut.get()) {
    BrancheTravaux();
    BrancheSignes();
    setWindowTitle(QStringLiteral("Tessorine"));
    // The game adds its wins to the records as they count.
    PartieCour.SuitRecords(R.Stats.Jeux);
    // The hints' shapes follow the preference as it changes; beside the counts, in a corner.
    Dessin.SuitFormes(&R.AffFormes, &R.AffNbDir);
    // The board grows with the window; its first size is the one it was designed at.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    auto* contenu = new ContenuJeu(*this);
    contenu->setMinimumSize(LargeurContenu, HauteurContenu);
    contenu->resize(LargeurContenu, HauteurContenu);
    setCentralWidget(contenu);

    // In tab order.
    ProgWheelThr = new RoueProgres(contenu);
    ProgWheelThr->setGeometry(335, 364, 16, 16);
    ProgWheelThr->hide();

    StTextNotes = Etiquette(contenu, QRect(20, 366, 288, 30), 10, Qt::AlignLeft | Qt::AlignTop);
    StTextNotes->setWordWrap(true);
    StTextNotes->setText(Localisation::StTextNotes_a());
    StTextNotes->setToolTip(Localisation::StTextNotes_a_HT());

    CanvasBid = new CanevasPlateau(*this, contenu);
    CanvasBid->setGeometry(20, 14, CoteCanvas, CoteCanvas);

    // The count grows to the left: "1 205 015" and longer counts show whole.
    StaticTextNbSol = Habille(new EtiquetteDroite(contenu, QRect(314, 380, 37, 15)), 9,
                              Qt::AlignRight | Qt::AlignVCenter);
    StaticTextTpsRech =
        Etiquette(contenu, QRect(286, 391, 65, 15), 9, Qt::AlignRight | Qt::AlignVCenter);
    StaticTextTpsRech->hide();
    // Between the board and the notes, where the layout left a gap.
    StTextEtat = Etiquette(contenu, QRect(20, 347, 331, 17), TaillePoliceEtat,
                           Qt::AlignLeft | Qt::AlignVCenter);
    // The line's own words are its accessible name, so that a screen reader hears them change;
    // what the line is goes in its description.
    StTextEtat->setAccessibleDescription(Localisation::Acc_Etat());
    StTextNotes->setAccessibleName(Localisation::Acc_Notes());
    StaticTextNbSol->setAccessibleName(Localisation::Acc_NbSol());
    StaticTextTpsRech->setAccessibleName(Localisation::Acc_TpsRech());
    CanvasBid->setAccessibleName(Localisation::Acc_Plateau());

    TimerQuit.setSingleShot(true);
    TimerQuit.setInterval(10);
    connect(&TimerQuit, &QTimer::timeout, this, &WinMain::TimerQuit_Action);
    UnCoup(TimerFinWMOpen, this, 50, &WinMain::TimerFinWMOpen_Action);
    UnCoup(TimerStTxtTpsRech, this, 1000, &WinMain::TimerStTxtTpsRech_Action);
    UnCoup(TimerStTextNbSol, this, 1, &WinMain::TimerStTextNbSol_Action);
    UnCoup(TimerSauveAuto, this, PeriodeSauveAutoMs, &WinMain::TimerSauveAuto_Action);
    UnCoup(TimerSauveAutoMax, this, DelaiMaxSauveAutoMs, &WinMain::TimerSauveAuto_Action);

    TimerEtatRech.setInterval(250);
    TimerTempsJeu.setInterval(1000);
    connect(&TimerTempsJeu, &QTimer::timeout, this, &WinMain::TimerTempsJeu_Action);
    connect(&TimerEtatRech, &QTimer::timeout, this, &WinMain::TimerEtatRech_Action);
    AjouteRaccourcisZoom();

    TimerModifs.setInterval(PeriodeModifsMs);
    connect(&TimerModifs, &QTimer::timeout, this,
            [this] { MajModificateurs(QGuiApplication::queryKeyboardModifiers()); });
    qApp->installEventFilter(this);
    PrepareCoupSuivant();

    setFocusPolicy(Qt::StrongFocus);
    // The menus are held until the opening has ended, while a worker of the window runs, and
    // once closing has begun.
    Fncts::AjouteOccupation(
        this, [this] { return !Fncts::AinitProg || AffichageActif() || RechercheActive(); });
}

WinMain::~WinMain() {
    qApp->removeEventFilter(this);
    Fncts::RetireOccupation(this);
    // Whatever still runs is stopped and waited for here: its answers go with the window.
    Travaux.reset();
}

void WinMain::DefinitMenus(MenusJeu* menus) {
    Menus = menus;
}

// --- Board reset ---------------------------------------------------------------------------

void WinMain::NouveauPlateau(int16_t mode) {
    // Never under a search: its end brings its own board back.
    if (RechercheActive()) return;
    L_ThreadAffCarre(-2, false);
    TextTimerNbSol.clear();
    TimerStTextNbSol.start();
    StaticTextNbSol->setToolTip(Localisation::Txt_Attente());
    AppliqueChangement(mode < 0 ? PartieCour.Nouvelle() : PartieCour.ChangeMode(mode));
}

void WinMain::AppliqueChangement(const ChangementPartie& ch) {
    if (!ch.PlateauChange && !ch.Mode) return;
    PlateauChange();
    if (ch.Mode) {
        CocheModeJeu(P.ModeJeu());
        TitreModeJeu(P.ModeJeu());
        ComposeFond();
    }
    // The figures are written as they change; what the file keeps of the automatic save's game
    // waits for that save.
    if (ch.Records.Change) SauveStats();
    MajCompteTemps();
    ArmeSauveAuto();
}

// --- Mode change (window side) -------------------------------------------------------------

void WinMain::CocheModeJeu(int16_t mode) {
    if (Menus != nullptr) Menus->CocheModeJeu(mode);
}

void WinMain::TitreModeJeu(int16_t mode) {
    setWindowTitle(LibelleMode(mode));
}

void WinMain::ComposeFond() {
    PlanDessin plan;
    plan.Geo = GeometriePlateau::Calcule(CanvasBid->size(), RatioPixels(), P.MaxLC() + 1);
    plan.Fond =
        DessinPlateau::NouvelleImage(CanvasBid->width(), CanvasBid->height(), RatioPixels());
    Dessin.ComposeFond(plan.Fond, plan.Geo);
    PlanCourant = std::move(plan);
    EcranSale = true;
}

void WinMain::PlaceControles(QSize contenu) {
    if (StTextEtat == nullptr) return;
    // The original anchors: the canvas keeps all four edges, the counts and the wheel the
    // bottom right, the notes the bottom left.
    const int dw = std::max(0, contenu.width() - LargeurContenu);
    const int dh = std::max(0, contenu.height() - HauteurContenu);
    CanvasBid->setGeometry(20, 14, CoteCanvas + dw, CoteCanvas + dh);
    ProgWheelThr->move(335 + dw, 364 + dh);
    StTextEtat->setGeometry(20, 347 + dh, CoteCanvas + dw, 17);
    MontreEtat(StTextEtat->text(), StTextEtat->accessibleName());
    StTextNotes->setGeometry(20, 366 + dh, 288 + dw, 30);
    StaticTextNbSol->Place(QRect(314 + dw, 380 + dh, 37, 15));
    StaticTextTpsRech->move(286 + dw, 391 + dh);
    if (P.MaxLC() > 0) Redessine();
}

qreal WinMain::RatioPixels() const {
    return CanvasBid->devicePixelRatioF();
}

// --- Commands ------------------------------------------------------------------------------

void WinMain::EnableMenuBoutons() {
    if (Menus != nullptr) Menus->EnableMenuBoutons();
}

bool WinMain::GardePartieEnCours() {
    if (Hote != nullptr && Hote->DiagSiPartEnCours(PartieCour.Modifiee() && R.DiagAlert))
        return true;
    // The question, and the save it may lead to, ran their own loops: the game may be held now.
    return !Fncts::DrapMenu();
}

void WinMain::FichierNouvellePartie() {
    if (!Fncts::DrapMenu() || GardePartieEnCours()) return;
    NouveauPlateau(-1);
    Sons::PlayT(Sons::Beep3(), false);
    L_ThreadAffCarre(R.Aide.load(), true);
}

void WinMain::JeuNbCases(int16_t mode) {
    if (!Fncts::DrapMenu() || !Modes::Valide(mode) || GardePartieEnCours()) return;
    NouveauPlateau(mode);
    L_ThreadAffCarre(R.Aide.load(), true);
}

void WinMain::EditRevenir() {
    if (!Fncts::DrapMenu()) return;
    Revenir();
}

void WinMain::OptionsAuto() {
    if (Fncts::DrapDiagBox()) return;
    if (RechercheActive()) {
        L_ThreadAutoCherch(false);
        return;
    }
    if (RefuseRechercheEnRelecture()) return;
    L_ThreadAffCarre(-2, false);
    L_ThreadAutoCherch(true);
}

void WinMain::OptionsDefMagic() {
    if (!Fncts::DrapMenu()) return;
    TouchMagic_C();
}
