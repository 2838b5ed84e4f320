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
#include "Fncts.h"
#include "Indices.h"
#include "Localisation.h"
#include "MenusJeu.h"
#include "MyDialogBox.h"
#include "Reglages.h"
#include "RoueProgres.h"
#include "Sons.h"
#include "Texte.h"

namespace {

constexpr int LargeurContenu = 371;
constexpr int HauteurContenu = 410;
constexpr int CoteCanvas = 331;
// While a search runs the modifier keys are also read from the system this often, so that a
// key pressed or released outside the window is seen by the search.
constexpr int PeriodeModifsMs = 50;
constexpr int PeriodeReportMs = 200;

const std::string ErreurAuteurs = "Error ! Please contact the authors.\n";

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string Nb(int64_t n) {
    return Texte::Canonique(n);
}

int DivBas(int a, int b) {
    return static_cast<int>(std::floor(static_cast<double>(a) / b));
}

// A label in the system font at a pixel size (the layout was drawn where a point is a pixel).
QLabel* Etiquette(QWidget* parent, const QRect& cadre, int taillePx, Qt::Alignment alignement) {
    auto* etiquette = new QLabel(parent);
    etiquette->setGeometry(cadre);
    QFont police = QApplication::font();
    police.setPixelSize(taillePx);
    etiquette->setFont(police);
    QPalette palette = etiquette->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    etiquette->setPalette(palette);
    etiquette->setAlignment(alignement);
    etiquette->setTextInteractionFlags(Qt::NoTextInteraction);
    etiquette->setFocusPolicy(Qt::NoFocus);
    return etiquette;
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

    StaticTextNbSol =
        Etiquette(contenu, QRect(314, 380, 37, 15), 9, Qt::AlignRight | Qt::AlignVCenter);
    StaticTextTpsRech =
        Etiquette(contenu, QRect(286, 391, 65, 15), 9, Qt::AlignRight | Qt::AlignVCenter);
    StaticTextTpsRech->hide();

    LabBlockUI = new QLabel(QStringLiteral("UI"), contenu);
    LabBlockUI->setGeometry(0, 0, 16, 16);
    LabBlockUI->setAlignment(Qt::AlignCenter);
    {
        QPalette palette = LabBlockUI->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(0xFF0000));
        LabBlockUI->setPalette(palette);
    }
    LabBlockUI->hide();

    UnCoup(TimerFinAffCarre, this, 1, &WinMain::TimerFinAffCarre_Action);
    UnCoup(TimerDebug, this, 1, &WinMain::TimerDebug_Action);
    TimerVerMaJ.setSingleShot(true);
    TimerVerMaJ.setInterval(1);
    TimerQuit.setSingleShot(true);
    TimerQuit.setInterval(10);
    connect(&TimerQuit, &QTimer::timeout, this, &QWidget::close);
    UnCoup(TimerFinWMOpen, this, 50, &WinMain::TimerFinWMOpen_Action);
    UnCoup(TimerStTxtTpsRech, this, 1000, &WinMain::TimerStTxtTpsRech_Action);
    UnCoup(TimerFinAutoCherch, this, 1, &WinMain::TimerFinAutoCherch_Action);
    UnCoup(TimerRafraichCarre, this, 1, &WinMain::TimerRafraichCarre_Action);
    UnCoup(TimerStTextNbSol, this, 1, &WinMain::TimerStTextNbSol_Action);

    TimerModifs.setInterval(PeriodeModifsMs);
    connect(&TimerModifs, &QTimer::timeout, this,
            [this] { MajModificateurs(QGuiApplication::queryKeyboardModifiers()); });
    qApp->installEventFilter(this);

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

// --- Opening -----------------------------------------------------------------------------

void WinMain::Event_Opening() {
    const qreal dpr = RatioPixels();
    EcranTamp = DessinPlateau::NouvelleImage(CoteCanvas, CoteCanvas, dpr);
    Dessin.DessineDecor(EcranTamp);
    Fond = DessinPlateau::NouvelleImage(CoteCanvas, CoteCanvas, dpr);

    ClicL = ClicC = Plateau::PasDeCase;
    P.ClicL = P.ClicC = Plateau::PasDeCase;
    P.RechEnCours.store(false);
    P.ThrAffParam.store(-1);
    P.ThrAutRecNbre = -1;
    P.AffEnCours = -1;

    show();
    setFocus();
    P.ChgtModeJeu(3, this);
    InitCarre(true);
    P.CptNbreDir();
    TimerFinWMOpen.start();
}

void WinMain::TimerFinWMOpen_Action() {
    Fncts::DrapMenu = true;
    EnableMenuBoutons();
    Fncts::AinitProg = true;
    L_ThreadAffCarre(R.Aide.load(), true);
}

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

// --- Drawing -------------------------------------------------------------------------------

void WinMain::CanvasBid_Paint(QPainter& g) {
    if (EcranTamp.isNull()) return;
    g.drawImage(QPointF(0, 0), EcranTamp);
}

void WinMain::CanvCarrRefresh() {
    // The search first, as it would be resumed first.
    bool pris = FilRech.PrendImage(EcranTamp);
    pris = FilAff.PrendImage(EcranTamp) || pris;
    if (pris) ++Images;
    CanvasBid->update();
}

void WinMain::TimerRafraichCarre_Action() {
    CanvCarrRefresh();
}

void WinMain::ArmeTimerRafraichCarre() {
    TimerRafraichCarre.start();
}

void WinMain::RafraichiCarre(int16_t niveau, EntourageFenetre& e) {
    using Horloge_ = std::chrono::steady_clock;
    const auto debut = Horloge_::now();
    int64_t nsEssais = 0;

    QImage& image = e.Tampon;
    if (image.size() != Fond.size() || image.devicePixelRatio() != Fond.devicePixelRatio()) {
        image = QImage(Fond.size(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(Fond.devicePixelRatio());
    }
    {
        QPainter g(&image);
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawImage(QPointF(0, 0), Fond);
        g.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Every cell comes from the pictures of CalquesFils, which carry their own font.
        const int16_t lh = P.LHcase;
        const uint8_t transp = R.Transp.load();
        const bool nbDir = R.AffNbDir.load();
        const QRgb texteVide = qRgb(240, transp / 2, 140);
        const auto compte = [&](int i, int j) {
            return nbDir ? QString::number(P.CNbDir(i, j)) : QString();
        };
        for (int16_t i = 0; i <= P.MaxLC; ++i) {
            for (int16_t j = 0; j <= P.MaxLC; ++j) {
                const int16_t v = P.Carre(i, j);
                if (i == P.CL && j == P.CC) {
                    Dessin.DessCell(g, i, j, QString::number(v), P.CoulCase, CoulTexteNombre, lh,
                                    transp, &CalquesFils);
                } else if (niveau >= 1 && Indices::EstCandidate(P, i, j)) {
                    const auto t = Horloge_::now();
                    const QRgb fond = Indices::CouleurIndice(P, e, i, j, niveau);
                    const int64_t ns =
                        std::chrono::duration_cast<std::chrono::nanoseconds>(Horloge_::now() - t)
                            .count();
                    nsEssais += ns;
                    if (niveau >= 3) {
                        int64_t max = UsEssaiMax.load();
                        while (ns / 1000 > max &&
                               !UsEssaiMax.compare_exchange_weak(max, ns / 1000)) {
                        }
                    }
                    Dessin.DessCell(g, i, j, compte(i, j), fond, texteVide, lh, transp,
                                    &CalquesFils);
                } else if (v != 0) {
                    Dessin.DessCell(g, i, j, QString::number(v), CoulNombre, CoulTexteNombre, lh,
                                    transp, &CalquesFils);
                } else {
                    Dessin.DessCell(g, i, j, compte(i, j), CoulSansFond, texteVide, lh, transp,
                                    &CalquesFils);
                }
            }
        }
    }
    const int64_t ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Horloge_::now() - debut).count();
    NsDessin += ns - nsEssais;
    ++NbDessins;

    e.Fil.RemetImage(
        image,
        [this] { QMetaObject::invokeMethod(this, "ArmeTimerRafraichCarre", Qt::QueuedConnection); },
        [&e] { return e.Arret(); });
}

void WinMain::PrepareCalques() {
    Dessin.PrepareCalques(CalquesFils, P.LHcase, Fond.devicePixelRatio(), R.Transp.load(),
                          P.NbCases);
}

void WinMain::DessCellEcran(int16_t L, int16_t C, QRgb fond) {
    if (L < 0 || L > P.MaxLC || C < 0 || C > P.MaxLC || EcranTamp.isNull()) return;
    QPainter g(&EcranTamp);
    g.setFont(DessinPlateau::Police(P.LHcase));
    Dessin.DessCell(g, L, C, QString::number(P.Carre(L, C)), fond, CoulTexteNombre, P.LHcase,
                    R.Transp.load());
    g.end();
    CanvasBid->update();
}

WinMain::Mesures WinMain::LitMesures() const {
    return Mesures{NsDessin.load(), NbDessins.load(), UsEssaiMax.load()};
}

void WinMain::RemetMesures() {
    NsDessin.store(0);
    NbDessins.store(0);
    UsEssaiMax.store(0);
}

// --- Display thread ------------------------------------------------------------------------

void WinMain::AttendFinFil(FilTravail& fil) {
    fil.AttendFin(EcranTamp, [this] {
        ++Images;
        CanvasBid->update();
    });
}

void WinMain::L_ThreadAffCarre(int16_t niveau, bool start) {
    if (P.ThrAffParam.load() >= 0) {
        P.ThrAffParam.store(-1);
        FilAff.Reveille();
    }
    if (!start) {
        AttendFinFil(FilAff);
        return;
    }
    Fncts::DrapMenu = false;
    EnableMenuBoutons();
    AttendFinFil(FilAff);
    // Two workers never share the board; the search's callers stop it first.
    if (RechercheActive()) return;
    if (Fond.devicePixelRatio() != RatioPixels()) ComposeFond();
    PrepareCalques();
    P.ThrAffParam.store(niveau);
    ProgWheelThr->show();
    FilAff.Lance([this] { ThreadAffCarre_Run(); });
}

void WinMain::ThreadAffCarre_Run() {
    if (P.ThrAffParam.load() > 1) RafraichiCarre(1, EntAff);
    RafraichiCarre(P.ThrAffParam.load(), EntAff);
    if (P.ThrAffParam.load() >= 0) P.ThrAffParam.store(-1);
    QMetaObject::invokeMethod(this, "ArmeTimerFinAffCarre", Qt::QueuedConnection);
}

void WinMain::ArmeTimerFinAffCarre() {
    TimerFinAffCarre.start();
}

void WinMain::TimerFinAffCarre_Action() {
    if (Fncts::DrapDiagBox) {
        TimerFinAffCarre.setInterval(PeriodeReportMs);
        TimerFinAffCarre.start();
        return;
    }
    if (TimerFinAffCarre.interval() != 1) TimerFinAffCarre.setInterval(1);
    if (FilAff.Actif()) {
        // A newer display runs: its own end will come here again.
        if (!FilAff.Fini()) return;
        AttendFinFil(FilAff);
    }
    // A search started meanwhile holds the menus and the wheel until its own end.
    if (RechercheActive()) return;
    ProgWheelThr->hide();
    Fncts::DrapMenu = true;
    EnableMenuBoutons();
}

// --- Search ------------------------------------------------------------------------------

void WinMain::L_ThreadAutoCherch(bool start) {
    if (P.RechEnCours.load()) {
        P.RechEnCours.store(false);
        FilRech.Reveille();
    }
    if (!start) {
        AttendFinFil(FilRech);
        const double ms = (Horl->Microsecondes() - MicSecTpsRech) / 1000.0;
        StaticTextTpsRech->setText(Q(Texte::Groupe(std::llround(ms))) + QStringLiteral(" ms"));
        StaticTextTpsRech->show();
        TimerStTxtTpsRech.start();
        return;
    }
    RechCochee = true;
    if (Menus != nullptr) Menus->CocheRecherche(true);
    Fncts::DrapMenu = false;
    EnableMenuBoutons();
    StTextNotes->setText(Localisation::StTextNotes_b());
    StTextNotes->setToolTip(QString());
    AttendFinFil(FilRech);
    AttendFinFil(FilAff);
    P.ModifPartie = true;
    if (Fond.devicePixelRatio() != RatioPixels()) ComposeFond();
    PrepareCalques();
    P.RechEnCours.store(true);
    StaticTextNbSol->setToolTip(Localisation::Txt_Attente());
    ProgWheelThr->show();
    MicSecTpsRech = Horl->Microsecondes();
    MajModificateurs(QGuiApplication::queryKeyboardModifiers());
    TimerModifs.start();
    FilRech.Lance([this] { ThreadAutoCherch_Run(); });
}

void WinMain::ThreadAutoCherch_Run() {
    AutoCherche::Execute(P, EntRech);
}

void WinMain::JointRechercheFinie() {
    if (!P.RechEnCours.load() && FilRech.Actif()) AttendFinFil(FilRech);
}

void WinMain::PublieTexteNbSol(const std::string& texte, bool fin) {
    {
        std::lock_guard<std::mutex> verrou(MTextes);
        (fin ? TextTimerDuree : TextTimerNbSol) = texte;
    }
    QMetaObject::invokeMethod(this, fin ? "ArmeTimerFinAutoCherch" : "ArmeTimerStTextNbSol",
                              Qt::QueuedConnection);
}

void WinMain::ArmeTimerStTextNbSol() {
    TimerStTextNbSol.start();
}

void WinMain::ArmeTimerFinAutoCherch() {
    TimerFinAutoCherch.start();
}

void WinMain::TimerStTextNbSol_Action() {
    std::lock_guard<std::mutex> verrou(MTextes);
    StaticTextNbSol->setText(Q(TextTimerNbSol));
}

void WinMain::TimerStTxtTpsRech_Action() {
    StaticTextTpsRech->hide();
}

void WinMain::TimerFinAutoCherch_Action() {
    if (Fncts::DrapDiagBox) {
        TimerFinAutoCherch.setInterval(PeriodeReportMs);
        TimerFinAutoCherch.start();
        return;
    }
    if (TimerFinAutoCherch.interval() != 1) TimerFinAutoCherch.setInterval(1);
    // The worker armed this timer as its last act; wait for it to be gone before touching the
    // board.
    AttendFinFil(FilRech);
    if (!FilAff.Actif()) ProgWheelThr->hide();
    {
        std::lock_guard<std::mutex> verrou(MTextes);
        StaticTextNbSol->setToolTip(Q(TextTimerDuree));
    }
    StTextNotes->setText(Localisation::StTextNotes_a());
    StTextNotes->setToolTip(Localisation::StTextNotes_a_HT());
    P.ThrAutRecNbre = -1;
    TimerModifs.stop();
    // A display started meanwhile keeps the menus until its own end.
    if (!FilAff.Actif()) {
        Fncts::DrapMenu = true;
        EnableMenuBoutons();
    }
    RechCochee = false;
    if (Menus != nullptr) Menus->CocheRecherche(false);
}

// --- Developer alerts from the workers ----------------------------------------------------

void WinMain::AlerteDepuisFil(const std::string& texte) {
    // One alert waits at a time: a fault met at every step of a walk must not flood the queue.
    if (AlertePendante.exchange(true)) return;
    {
        std::lock_guard<std::mutex> verrou(MTextes);
        TextDebug = texte;
    }
    QMetaObject::invokeMethod(this, "ArmeTimerDebug", Qt::QueuedConnection);
}

void WinMain::ArmeTimerDebug() {
    TimerDebug.start();
}

void WinMain::TimerDebug_Action() {
    std::string texte;
    {
        std::lock_guard<std::mutex> verrou(MTextes);
        texte = TextDebug;
    }
    AlertePendante.store(false);
    Fncts::AlerteDev(Q(texte));
}

// --- Magic key -----------------------------------------------------------------------------

void WinMain::MajModificateurs(int modifs) {
    ThrModifs.store(modifs, std::memory_order_relaxed);
}

bool WinMain::eventFilter(QObject* objet, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // For a modifier key itself, the event's modifiers already tell the state after it.
        MajModificateurs(static_cast<QKeyEvent*>(event)->modifiers());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        MajModificateurs(static_cast<QMouseEvent*>(event)->modifiers());
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(objet, event);
}

bool WinMain::TouchMagic_P() {
    const int modifs = ThrModifs.load(std::memory_order_relaxed);
    switch (R.N_Magic.load(std::memory_order_relaxed)) {
    case 0:
        return (modifs & Qt::ShiftModifier) != 0;
    case 1:
        return (modifs & Qt::ControlModifier) != 0 ||
               P.DrapClicDroit.load(std::memory_order_relaxed);
    case 2:
        return (modifs & Qt::AltModifier) != 0;
    default:
        AlerteDepuisFil(ErreurAuteurs + "TouchMagic, should be Shift or Alt (Option) or Control !");
        return false;
    }
}

void WinMain::TouchMagic_C() {
    const int16_t lu = R.N_Magic.load();
    // An out-of-range key from a damaged file is offered as Shift first.
    const int m = lu >= 0 && lu <= 2 ? lu : 0;
    QString libelles[3];
    libelles[(3 - m) % 3] = Localisation::Btn_TouchMaj();
    libelles[(4 - m) % 3] = Localisation::Btn_TouchCtrl();
    libelles[(5 - m) % 3] = Localisation::Btn_TouchAlt();
    const int16_t b = MyDialogBox(Localisation::Txt_SelectTouchMagic(), QString(), libelles[0],
                                  libelles[1], libelles[2], 0, this);
    if (b >= 1 && b <= 3) R.N_Magic.store(static_cast<int16_t>((m + b - 1) % 3));
}

// --- Clicks --------------------------------------------------------------------------------

bool WinMain::CanvasBid_MouseDown(int x, int y, bool contextuel) {
    PressionValide = false;
    // The mode's geometry only changes while no worker runs.
    const int16_t lh = P.LHcase;
    if (lh <= 0) return true;
    const int l = DivBas(y, lh), c = DivBas(x, lh);
    // The canvas is one pixel wider than its cells: its last row and column are no cell.
    if (l < 0 || c < 0 || l > P.MaxLC || c > P.MaxLC) return true;
    ClicL = static_cast<int16_t>(l);
    ClicC = static_cast<int16_t>(c);
    PressionValide = true;
    P.DrapClicDroit.store(contextuel);
    return true;
}

void WinMain::CanvasBid_MouseUp(int x, int y) {
    if (!PressionValide) return;
    PressionValide = false;
    const int16_t lh = P.LHcase;
    const int l = DivBas(y, lh), c = DivBas(x, lh);
    const bool dansCanvas = x >= 0 && y >= 0 && x < CanvasBid->width() && y < CanvasBid->height();
    if (dansCanvas && (l > P.MaxLC || c > P.MaxLC)) return;

    JointRechercheFinie();
    if (P.RechEnCours.load()) {
        P.DrapClicDroit.store(false);
        Sons::PlayT(Sons::Bop(), false);
        const int16_t t = P.ThrAffParam.load();
        if (t != -1) {
            Fncts::AlerteDev(Q(ErreurAuteurs + "ThrAffParam = " + Nb(t) + " and should be -1 !"));
        }
        return;
    }
    const bool magic = TouchMagic_P();
    P.DrapClicDroit.store(false);
    L_ThreadAffCarre(-2, false);
    // From here on the board is the UI thread's.
    if (!AbandonRechercheGlobale()) return;
    if (l != ClicL || c != ClicC || ClicL > P.MaxLC || ClicC > P.MaxLC) {
        Sons::PlayT(Sons::Bop(), false);
        return;
    }
    P.ClicL = ClicL;
    P.ClicC = ClicC;
    const int16_t v = P.Carre(ClicL, ClicC);
    if (magic && v >= 1) {
        if (v < P.Nombre) {
            P.RevientA(ClicL, ClicC);
            Sons::PlayT(Sons::Zoum(), false);
            L_ThreadAffCarre(R.Aide.load(), true);
        } else {
            L_ThreadAffCarre(3, true);
        }
        return;
    }
    switch (P.PoseNombre(ClicL, ClicC)) {
    case IssueCoup::Refuse:
        Sons::PlayT(Sons::Bop(), false);
        return;
    case IssueCoup::Continue:
        Sons::PlayT(Sons::SonCarte2(), false);
        break;
    case IssueCoup::Gagne:
        Sons::PlayT(Sons::Carillon(), false);
        break;
    case IssueCoup::Bloque:
        Sons::PlayT(Sons::Bris_de_verre(), false);
        break;
    }
    L_ThreadAffCarre(magic ? 3 : R.Aide.load(), true);
}

bool WinMain::AbandonRechercheGlobale() {
    if (P.CaseDepart >= Plateau::PasDeRecherche) return true;
    Fncts::BeepNbT(1);
    const int16_t r =
        MyDialogBox(Localisation::Txt_RechEnCours(), QString(), Localisation::Btn_NePasArreter(),
                    Localisation::Btn_Arreter(), QString(), 0, this);
    if (r != 2) return false;
    P.CaseDepart = Plateau::PasDeRecherche;
    P.NbSol = 0;
    StaticTextNbSol->setText(QString());
    StaticTextNbSol->setToolTip(Localisation::Txt_Attente());
    return true;
}

void WinMain::Revenir() {
    // Its callers never take back under a search; the keys have stopped the display already.
    if (RechercheActive()) return;
    L_ThreadAffCarre(-2, false);
    if (P.Nombre < 1) {
        Sons::PlayT(Sons::Bop(), false);
        return;
    }
    if (!AbandonRechercheGlobale()) return;
    const auto surPlateau = [this] {
        return P.CL >= 0 && P.CL <= P.MaxLC && P.CC >= 0 && P.CC <= P.MaxLC;
    };
    if (P.AffEnCours >= 0) {
        P.AffEnCours = -1;
        if (!P.TrouveNbre(P.NbCases) || !surPlateau()) {
            Fncts::AlerteDev(Q(ErreurAuteurs + "EditRevenir, where is " + Nb(P.NbCases) + " ?"));
        }
    }
    if (!surPlateau() || P.Carre(P.CL, P.CC) != P.Nombre) {
        Fncts::AlerteDev(Q(ErreurAuteurs + "EditRevenir, where is " + Nb(P.Nombre) + " ?"));
        // The board is inconsistent already: take back only a last number that can be found.
        P.TrouveNbre(P.Nombre);
        if (!surPlateau()) return;
    }
    P.RetireDernier();
    Sons::PlayT(Sons::Zoum(), false);
    L_ThreadAffCarre(R.Aide.load(), true);
}

// --- Keys ----------------------------------------------------------------------------------

void WinMain::keyPressEvent(QKeyEvent* event) {
    Event_KeyDown(event->key(), event->text());
    event->accept();
}

bool WinMain::Event_KeyDown(int touche, const QString& texte) {
    JointRechercheFinie();
    if (P.RechEnCours.load()) {
        const int16_t t = P.ThrAffParam.load();
        if (t != -1) {
            Fncts::AlerteDev(Q(ErreurAuteurs + "ThrAffParam = " + Nb(t) + " and should be -1 !"));
        }
        if (touche == Qt::Key_Escape) {
            // The sound of the stop overlaps the wait for the worker; what is left of it is then
            // waited for, so that the next sound does not cut it.
            const auto debut = std::chrono::steady_clock::now();
            const int duree = Sons::LanceT(Sons::Zoum());
            L_ThreadAutoCherch(false);
            const auto ecoule = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - debut);
            if (duree > ecoule.count()) Sons::Attend(duree - static_cast<int>(ecoule.count()));
        }
        return true;
    }
    const bool magic = TouchMagic_P();
    const bool inactif = P.ThrAffParam.load() == -1;
    L_ThreadAffCarre(-2, false);
    if (touche == Qt::Key_Backspace || touche == Qt::Key_Delete) {
        Revenir();
    } else if (touche == Qt::Key_Space) {
        if (P.Nombre == P.NbCases) PasRejeu(magic);
    } else if (touche == Qt::Key_Less || touche == Qt::Key_Greater ||
               texte == QStringLiteral("<") || texte == QStringLiteral(">")) {
        if (inactif) L_ThreadAffCarre(3, true);
    }
    return true;
}

void WinMain::PasRejeu(bool arriere) {
    const auto surPlateau = [this] {
        return P.CL >= 0 && P.CL <= P.MaxLC && P.CC >= 0 && P.CC <= P.MaxLC;
    };
    const auto alerte = [](int16_t n) {
        Fncts::AlerteDev(Q(ErreurAuteurs + "KeyDown, where is " + Nb(n) + " ?"));
    };
    if (P.AffEnCours == -1) {
        P.AffEnCours = P.NbCases;
        if (!surPlateau() || P.Carre(P.CL, P.CC) != P.NbCases) {
            alerte(P.NbCases);
            // Walking from a wrong cell would leave the board: start again from the last number.
            P.TrouveNbre(P.NbCases);
            if (!surPlateau()) {
                P.AffEnCours = -1;
                return;
            }
        }
    }
    DessCellEcran(P.CL, P.CC, CoulNombre);
    bool cherche = false;
    if (arriere) {
        --P.AffEnCours;
        if (P.AffEnCours == 0) {
            P.AffEnCours = P.NbCases;
            cherche = true;
        } else {
            const int16_t d = P.DirNbre(P.AffEnCours);
            P.CL = static_cast<int16_t>(P.CL - P.DL(d));
            P.CC = static_cast<int16_t>(P.CC - P.DC(d));
        }
    } else {
        const int16_t d = P.DirNbre(P.AffEnCours);
        ++P.AffEnCours;
        if (P.AffEnCours == P.NbCases + 1) {
            P.AffEnCours = 1;
            cherche = true;
        } else {
            P.CL = static_cast<int16_t>(P.CL + P.DL(d));
            P.CC = static_cast<int16_t>(P.CC + P.DC(d));
        }
    }
    if (cherche) {
        P.TrouveNbre(P.AffEnCours);
        if (!surPlateau()) alerte(P.AffEnCours);
    }
    P.CoulCase = P.AffEnCours == P.NbCases ? CoulGagne : CoulEnCours;
    DessCellEcran(P.CL, P.CC, P.CoulCase);
}

// --- Closing -------------------------------------------------------------------------------

void WinMain::closeEvent(QCloseEvent* event) {
    if (RechercheActive() || FilAff.Actif() || P.ThrAffParam.load() >= 0 || !Fncts::DrapMenu) {
        Fncts::BeepNbT(1);
        event->ignore();
        return;
    }
    event->accept();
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
