#include "WinMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QThread>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "AutoCherche.h"
#include "CanevasPlateau.h"
#include "EtiquetteDroite.h"
#include "Fncts.h"
#include "Indices.h"
#include "Localisation.h"
#include "MenusJeu.h"
#include "Reglages.h"
#include "RelaisInterface.h"
#include "RoueProgres.h"
#include "Texte.h"
#include "WinMainOutils.h"

// The two workers of the window and their hand-over: the frames they draw, the texts and timers
// that carry their results to the UI thread, and their developer alerts. Every request of a
// worker reaches the UI thread through RelaisInterface, which arms there the timer that each
// request names.

namespace {
// A timer whose action must wait for a dialog to close tries again this often.
constexpr int PeriodeReportMs = 200;

int64_t NsMaintenant() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

void WinMain::DemandeMinuterie(QTimer& minuterie) {
    QTimer* m = &minuterie;
    RelaisInterface::Envoie(this, [m] { m->start(); });
}

// --- Drawing -------------------------------------------------------------------------------

void WinMain::CanvasBid_Paint(QPainter& g) {
    // Beside a board that does not fill the canvas, the window's own background.
    g.fillRect(QRect(QPoint(0, 0), CanvasBid->size()), CanvasBid->palette().window());
    if (EcranTamp.isNull()) return;
    const GeometriePlateau& geo = PlanCourant.Geo;
    const GeometriePlateau image = DessinPlateau::GeometrieDe(EcranTamp, P.MaxLC);
    if (geo.NbCotes == 0 || image == geo) {
        g.drawImage(QPointF(0, 0), EcranTamp);
    } else {
        // A frame of the size before a resize, centred where the board now lies, until the one
        // asked for arrives. Not stretched: a scaled copy would not be sharp anyway.
        const QPointF decalage = geo.Grille().center() - image.Grille().center();
        g.drawImage(QPointF(std::round(decalage.x()), std::round(decalage.y())), EcranTamp);
    }
    if (CurVisible && geo.NbCotes > 0) DessinPlateau::DessCurseur(g, geo, CurL, CurC);
    DessineMarqueCoup(g);
    // A search paces its frames on these paints.
    const int64_t ns = NsMaintenant();
    FilRech.ImagePeinte(ns);
    FilAff.ImagePeinte(ns);
}

void WinMain::MajGeometrie() {
    if (P.MaxLC <= 0) return;
    const GeometriePlateau geo =
        GeometriePlateau::Calcule(CanvasBid->size(), RatioPixels(), P.MaxLC + 1);
    if (geo != PlanCourant.Geo) ComposeFond();
    CanvasBid->update();
    // A search takes the new plan at its next frame; before the first frame there is nothing to
    // redraw; a frame of the right size needs no other.
    if (RechercheActive() || !PremierDessin) return;
    // A display under way takes the new plan at its next frame; once it has ended, its last
    // frame tells whether another is needed.
    if (FilAff.Actif() && !FilAff.Fini()) {
        TimerRedim.start();
        return;
    }
    if (DessinPlateau::GeometrieDe(EcranTamp, P.MaxLC) == geo) return;
    // A dialog or a nested event loop may hold the board meanwhile: ask again later.
    if (Fncts::DrapDiagBox || QApplication::activeModalWidget() != nullptr ||
        QThread::currentThread()->loopLevel() > 1) {
        TimerRedim.start();
        return;
    }
    L_ThreadAffCarre(NiveauAffiche, true);
}

void WinMain::CanvCarrRefresh() {
    // The search first, as it would be resumed first.
    bool pris = FilRech.PrendImage(EcranTamp);
    pris = FilAff.PrendImage(EcranTamp) || pris;
    if (pris) ++Images;
    CanvasBid->update();
    // A canvas not on screen is never painted: its frames count as shown.
    if (!CanvasBid->isVisible()) {
        const int64_t ns = NsMaintenant();
        FilRech.ImagePeinte(ns);
        FilAff.ImagePeinte(ns);
    }
}

void WinMain::TimerRafraichCarre_Action() {
    CanvCarrRefresh();
}

void WinMain::RafraichiCarre(int16_t niveau, EntourageFenetre& e, bool attendre) {
    using Horloge_ = std::chrono::steady_clock;
    const auto debut = Horloge_::now();
    int64_t nsEssais = 0;

    // The plan of this frame: a resize meanwhile changes only the next one.
    {
        std::lock_guard<std::mutex> verrou(MPlan);
        if (e.VersionPlan != PlanCourant.Version) {
            e.Geo = PlanCourant.Geo;
            e.Fond = PlanCourant.Fond;
            e.VersionPlan = PlanCourant.Version;
        }
    }
    const GeometriePlateau& geo = e.Geo;
    const QImage& fondGrille = e.Fond;
    QImage& image = e.Tampon;
    if (image.size() != fondGrille.size() ||
        image.devicePixelRatio() != fondGrille.devicePixelRatio()) {
        image = QImage(fondGrille.size(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(fondGrille.devicePixelRatio());
    }
    {
        QPainter g(&image);
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawImage(QPointF(0, 0), fondGrille);
        g.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Every cell comes from the pictures of CalquesFils, which carry their own font.
        const uint8_t transp = R.Transp.load();
        const bool nbDir = R.AffNbDir.load();
        // The path runs under the numbers: the fills first, then the path, then the texts.
        const bool chemin = R.AffChemin.load() && P.Nombre >= 2;
        const QRgb texteVide = qRgb(240, transp / 2, 140);
        const auto compte = [&](int i, int j) {
            return nbDir ? QString::number(P.CNbDir(i, j)) : QString();
        };
        struct Texte_ {
            int16_t L, C;
            QString texte;
            QRgb couleur;
        };
        std::vector<Texte_> textes;
        const auto dessCell = [&](int16_t i, int16_t j, const QString& texte, QRgb fond,
                                  QRgb couleur) {
            if (!chemin) {
                Dessin.DessCell(g, geo, fondGrille, i, j, texte, fond, couleur, transp,
                                &CalquesFils);
                return;
            }
            Dessin.DessCell(g, geo, fondGrille, i, j, QString(), fond, couleur, transp,
                            &CalquesFils);
            if (!texte.isEmpty()) textes.push_back({i, j, texte, couleur});
        };
        for (int16_t i = 0; i <= P.MaxLC; ++i) {
            for (int16_t j = 0; j <= P.MaxLC; ++j) {
                const int16_t v = P.Carre(i, j);
                if (i == P.CL && j == P.CC) {
                    dessCell(i, j, QString::number(v), P.CoulCase, CoulTexteNombre);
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
                    dessCell(i, j, compte(i, j), fond, texteVide);
                } else if (v != 0) {
                    dessCell(i, j, QString::number(v), CoulNombre, CoulTexteNombre);
                } else {
                    dessCell(i, j, compte(i, j), CoulSansFond, texteVide);
                }
            }
        }
        if (chemin) {
            int16_t carres[100];
            for (int k = 0; k < 100; ++k)
                carres[k] = P.Carre(k / 10, k % 10);
            DessinPlateau::DessChemin(g, geo, carres, P.Nombre);
            for (const Texte_& t : textes)
                Dessin.DessTexte(g, geo, t.L, t.C, t.texte, t.couleur, CalquesFils);
        }
    }
    const int64_t ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Horloge_::now() - debut).count();
    NsDessin += ns - nsEssais;
    ++NbDessins;

    const auto signale = [this] { DemandeMinuterie(TimerRafraichCarre); };
    if (attendre) {
        e.Fil.RemetImage(image, signale, [&e] { return e.Arret(); });
    } else {
        e.Fil.LivreImage(image, signale);
    }
}

void WinMain::PrepareCalques() {
    Dessin.PrepareCalques(CalquesFils, PlanCourant.Geo, R.Transp.load(), P.NbCases);
}

bool WinMain::PlanAJour() const {
    return PlanCourant.Geo ==
               GeometriePlateau::Calcule(CanvasBid->size(), RatioPixels(), P.MaxLC + 1) &&
           !PlanCourant.Fond.isNull();
}

void WinMain::DessCellEcran(int16_t L, int16_t C, QRgb fond) {
    if (L < 0 || L > P.MaxLC || C < 0 || C > P.MaxLC || EcranTamp.isNull()) return;
    // Only over a frame drawn on the present plan; another is on its way otherwise.
    const GeometriePlateau& geo = PlanCourant.Geo;
    if (DessinPlateau::GeometrieDe(EcranTamp, P.MaxLC) != geo) return;
    QPainter g(&EcranTamp);
    g.setFont(DessinPlateau::Police(geo.Lh()));
    Dessin.DessCell(g, geo, PlanCourant.Fond, L, C, QString::number(P.Carre(L, C)), fond,
                    CoulTexteNombre, R.Transp.load());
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
    EffaceMarqueCoup();
    Fncts::DrapMenu = false;
    EnableMenuBoutons();
    AttendFinFil(FilAff);
    // Two workers never share the board; the search's callers stop it first.
    if (RechercheActive()) return;
    if (!PlanAJour()) ComposeFond();
    PrepareCalques();
    NiveauAffiche = niveau;
    PremierDessin = true;
    // The board is the UI thread's for the last time before the worker takes it.
    MajEtat();
    P.ThrAffParam.store(niveau);
    ProgWheelThr->show();
    FilAff.Lance([this] { ThreadAffCarre_Run(); });
}

void WinMain::ThreadAffCarre_Run() {
    if (P.ThrAffParam.load() > 1) RafraichiCarre(1, EntAff);
    RafraichiCarre(P.ThrAffParam.load(), EntAff);
    if (P.ThrAffParam.load() >= 0) P.ThrAffParam.store(-1);
    DemandeMinuterie(TimerFinAffCarre);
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
    ArmeSauveAuto();
    ReprendFermeture();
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
    EffaceMarqueCoup();
    // A search replaces the player's path with its own: nothing taken back can be put back.
    P.Refaits.Vide();
    if (Menus != nullptr) Menus->CocheRecherche(true);
    Fncts::DrapMenu = false;
    EnableMenuBoutons();
    StTextNotes->setText(Localisation::StTextNotes_b());
    StTextNotes->setToolTip(QString());
    AttendFinFil(FilRech);
    AttendFinFil(FilAff);
    P.ModifPartie = true;
    if (!PlanAJour()) ComposeFond();
    PrepareCalques();
    RechGlobale = P.Nombre == 0 || P.CaseDepart < Plateau::PasDeRecherche;
    ProgCaseDepart = RechGlobale && P.Nombre != 0 ? P.CaseDepart : 0;
    ProgRecord = P.Nombre;
    P.RechEnCours.store(true);
    StaticTextNbSol->setToolTip(Localisation::Txt_Attente());
    ProgWheelThr->show();
    MicSecTpsRech = Horl->Microsecondes();
    {
        const QScreen* ecran = CanvasBid->screen();
        const qreal hz = ecran != nullptr ? ecran->refreshRate() : 0;
        NsPeriodeEcran = hz >= 1 ? static_cast<int64_t>(1e9 / hz) : 16'666'667;
    }
    MajModificateurs(QGuiApplication::queryKeyboardModifiers());
    TimerModifs.start();
    PremierDessin = true;
    MontreProgresRecherche();
    TimerEtatRech.start();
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
    if (fin) {
        // The search's last act on the board, before the UI thread tidies up without it.
        P.ThrAutRecNbre = -1;
        DemandeMinuterie(TimerFinAutoCherch);
    } else if (!NbSolPendant.exchange(true)) {
        // One request at a time: the label takes the latest count when it is shown.
        DemandeMinuterie(TimerStTextNbSol);
    }
}

void WinMain::TimerStTextNbSol_Action() {
    if (TimerStTextNbSol.interval() != 1) TimerStTextNbSol.setInterval(1);
    // A count every solution is more than a screen shows: one per refresh; the request stays
    // pending until then, so the search does not ask again.
    const auto periode = std::chrono::nanoseconds(NsPeriodeEcran);
    const auto depuis = std::chrono::steady_clock::now() - NbSolMontre;
    if (NbSolPendant.load() && depuis < periode) {
        const auto reste = std::chrono::ceil<std::chrono::milliseconds>(periode - depuis);
        TimerStTextNbSol.setInterval(static_cast<int>(std::max<int64_t>(1, reste.count())));
        TimerStTextNbSol.start();
        return;
    }
    MontreTexteNbSol();
}

void WinMain::MontreTexteNbSol() {
    // Cleared before the text is read: a count published meanwhile asks again.
    NbSolPendant.store(false);
    NbSolMontre = std::chrono::steady_clock::now();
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
    // The label keeps the last count published, which may still wait for its turn.
    if (NbSolPendant.load()) {
        TimerStTextNbSol.stop();
        TimerStTextNbSol.setInterval(1);
        MontreTexteNbSol();
    }
    {
        std::lock_guard<std::mutex> verrou(MTextes);
        StaticTextNbSol->setToolTip(Q(TextTimerDuree));
    }
    StTextNotes->setText(Localisation::StTextNotes_a());
    StTextNotes->setToolTip(Localisation::StTextNotes_a_HT());
    TimerModifs.stop();
    RechCochee = false;
    if (Menus != nullptr) Menus->CocheRecherche(false);
    TimerEtatRech.stop();
    MajEtat();
    // A resize during the search's last frame asks for one of the new size.
    TimerRedim.start();
    // A display started meanwhile keeps the menus until its own end.
    if (!FilAff.Actif()) {
        Fncts::DrapMenu = true;
        EnableMenuBoutons();
        ArmeSauveAuto();
        ReprendFermeture();
    }
}

// --- Developer alerts from the workers ----------------------------------------------------

void WinMain::AlerteDepuisFil(const std::string& texte) {
    {
        std::lock_guard<std::mutex> verrou(MTextes);
        // A fault met at every step of a walk must not flood the queue: a text already waiting
        // is not queued again.
        if (std::find(TextDebug.begin(), TextDebug.end(), texte) != TextDebug.end()) return;
        TextDebug.push_back(texte);
        if (AlertePendante) return;
        AlertePendante = true;
    }
    DemandeMinuterie(TimerDebug);
}

void WinMain::TimerDebug_Action() {
    // The box runs an event loop of its own: an alert arriving meanwhile must not open a second
    // box inside it (one per millisecond until the stack runs out); this loop shows it next.
    if (AlerteEnCours) return;
    AlerteEnCours = true;
    for (;;) {
        std::string texte;
        {
            std::lock_guard<std::mutex> verrou(MTextes);
            if (TextDebug.empty()) {
                AlertePendante = false;
                break;
            }
            texte = std::move(TextDebug.front());
            TextDebug.pop_front();
        }
        Fncts::AlerteDev(Q(texte));
    }
    AlerteEnCours = false;
}
