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
#include "FenetresFncts.h"
#include "Fncts.h"
#include "Indices.h"
#include "Localisation.h"
#include "MenusJeu.h"
#include "MyDialogBox.h"
#include "Reglages.h"
#include "RoueProgres.h"
#include "Sons.h"
#include "Texte.h"
#include "WinMainOutils.h"

namespace {

constexpr int LargeurContenu = 371;
constexpr int HauteurContenu = 410;
// While a search runs the modifier keys are also read from the system this often, so that a
// key pressed or released outside the window is seen by the search.
constexpr int PeriodeModifsMs = 50;
// A game saved as it is played, without writing at every click.
constexpr int PeriodeSauveAutoMs = 3000;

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
      Horl(horloge != nullptr ? horloge : HorlogeParDefaut.get()), EntAff(*this, FilAff, false),
      EntRech(*this, FilRech, true) {
    setWindowTitle(QStringLiteral("Tessorine"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    auto* contenu = new QWidget(this);
    contenu->setFixedSize(LargeurContenu, HauteurContenu);
    setCentralWidget(contenu);
    // The window keeps the size of its content, plus the menu bar where the platform puts it
    // inside the window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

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

    LabBlockUI = Fncts::CreeLabBlockUI(*contenu);

    UnCoup(TimerFinAffCarre, this, 1, &WinMain::TimerFinAffCarre_Action);
    UnCoup(TimerDebug, this, 1, &WinMain::TimerDebug_Action);
    TimerQuit.setSingleShot(true);
    TimerQuit.setInterval(10);
    connect(&TimerQuit, &QTimer::timeout, this, &WinMain::TimerQuit_Action);
    UnCoup(TimerFinWMOpen, this, 50, &WinMain::TimerFinWMOpen_Action);
    UnCoup(TimerStTxtTpsRech, this, 1000, &WinMain::TimerStTxtTpsRech_Action);
    UnCoup(TimerFinAutoCherch, this, 1, &WinMain::TimerFinAutoCherch_Action);
    UnCoup(TimerRafraichCarre, this, 1, &WinMain::TimerRafraichCarre_Action);
    UnCoup(TimerStTextNbSol, this, 1, &WinMain::TimerStTextNbSol_Action);
    UnCoup(TimerSauveAuto, this, PeriodeSauveAutoMs, &WinMain::TimerSauveAuto_Action);

    TimerModifs.setInterval(PeriodeModifsMs);
    connect(&TimerModifs, &QTimer::timeout, this,
            [this] { MajModificateurs(QGuiApplication::queryKeyboardModifiers()); });
    qApp->installEventFilter(this);
    PrepareCoupSuivant();

    setFocusPolicy(Qt::StrongFocus);
}

WinMain::~WinMain() {
    qApp->removeEventFilter(this);
    P.ThrAffParam.store(-1);
    FilAff.Reveille();
    P.RechEnCours.store(false);
    FilRech.Reveille();
    FilAff.AttendFin(EcranTamp, [] {});
    FilRech.AttendFin(EcranTamp, [] {});
}

void WinMain::DefinitMenus(MenusJeu* menus) {
    Menus = menus;
}

// --- Board reset ---------------------------------------------------------------------------

void WinMain::InitCarre(bool complet) {
    // The board is reset only while no worker owns it.
    if (RechercheActive()) return;
    L_ThreadAffCarre(-2, false);
    if (complet) {
        {
            std::lock_guard<std::mutex> verrou(MTextes);
            TextTimerNbSol.clear();
        }
        TimerStTextNbSol.start();
        StaticTextNbSol->setToolTip(Localisation::Txt_Attente());
    }
    P.InitCarre(complet);
}

// --- Mode change (window side) -------------------------------------------------------------

void WinMain::CocheModeJeu(int16_t mode) {
    if (Menus != nullptr) Menus->CocheModeJeu(mode);
}

void WinMain::TitreModeJeu(int16_t mode) {
    setWindowTitle(LibelleMode(mode));
}

void WinMain::TailleCanvas(int& largeur, int& hauteur) {
    largeur = CanvasBid->width();
    hauteur = CanvasBid->height();
}

void WinMain::ComposeFond() {
    Fond = DessinPlateau::NouvelleImage(CanvasBid->width(), CanvasBid->height(), RatioPixels());
    Dessin.ComposeFond(Fond, P.MaxLC);
}

qreal WinMain::RatioPixels() const {
    return CanvasBid->devicePixelRatioF();
}

// --- Commands ------------------------------------------------------------------------------

void WinMain::EnableMenuBoutons() {
    if (Menus != nullptr) Menus->EnableMenuBoutons();
}

void WinMain::FichierNouvellePartie() {
    if (!Fncts::DrapMenu) return;
    InitCarre(true);
    Sons::PlayT(Sons::Beep3(), true);
    P.CptNbreDir();
    L_ThreadAffCarre(R.Aide.load(), true);
}

void WinMain::JeuNbCases(int16_t mode) {
    if (!Fncts::DrapMenu || mode < 0 || mode > 3) return;
    L_ThreadAffCarre(-2, false);
    P.ChgtModeJeu(mode, this);
    InitCarre(true);
    P.CptNbreDir();
    L_ThreadAffCarre(R.Aide.load(), true);
}

void WinMain::EditRevenir() {
    if (!Fncts::DrapMenu) return;
    Revenir();
}

void WinMain::OptionsAuto() {
    if (Fncts::DrapDiagBox) return;
    if (RechCochee) {
        L_ThreadAutoCherch(false);
        return;
    }
    L_ThreadAffCarre(-2, false);
    if (P.AffEnCours >= 0) P.AffEnCours = -1;
    L_ThreadAutoCherch(true);
}

void WinMain::OptionsDefMagic() {
    if (!Fncts::DrapMenu) return;
    TouchMagic_C();
}
