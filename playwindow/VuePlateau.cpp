#include "VuePlateau.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "CanevasPlateau.h"
#include "Entourage.h"
#include "Fncts.h"
#include "Horloge.h"
#include "Indices.h"
#include "Localisation.h"
#include "Reglages.h"
#include "ServiceTravaux.h"
#include "Sons.h"
#include "ToucheMagique.h"
#include "WinMainOutils.h"

using namespace WinMainOutils;

namespace {

// A refused click's mark and a win's flash: brief enough never to hold the player up.
constexpr int DureeRefusMs = 250;
constexpr int DureeEclatMs = 600;
// How long the answer of the next-move hint stays over the board.
constexpr int DureeAnnonceMs = 5000;
// One zoom step: a quarter larger or smaller board.
constexpr double PasZoom = 1.25;

} // namespace

VuePlateau::VuePlateau(const Plateau& jeu, Reglages& reglages, Horloge& horloge,
                       ServiceTravaux& travaux, ToucheMagique& magique, QWidget* contenu)
    : P(jeu), R(reglages), Horl(horloge), Travaux(travaux), Magique(magique) {
    // The hints' shapes follow the preference as it changes; beside the counts, in a corner.
    Dessin.SuitFormes(&R.AffFormes, &R.AffNbDir);
    CanvasBid = new CanevasPlateau(*this, contenu);
    CanvasBid->setGeometry(20, 14, CoteCanvas, CoteCanvas);
    CanvasBid->setAccessibleName(Localisation::Acc_Plateau());

    TimerRefus.setSingleShot(true);
    TimerRefus.setInterval(DureeRefusMs);
    connect(&TimerRefus, &QTimer::timeout, this, &VuePlateau::TimerRefus_Action);
    // The flash is drawn at the screen's pace; its course follows the clock, not the ticks.
    TimerEclat.setInterval(16);
    connect(&TimerEclat, &QTimer::timeout, this, &VuePlateau::TimerEclat_Action);

    QWidget* fenetre = contenu->window();
    const auto ajoute = [this, fenetre](QList<QKeySequence> touches, int sens) {
        auto* action = new QAction(fenetre);
        action->setShortcuts(touches);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, sens] { Zoom(sens); });
        fenetre->addAction(action);
    };
    // Ctrl+= is Ctrl++ without Shift on the layouts that put + above =.
    ajoute({QKeySequence::ZoomIn, QKeySequence(QStringLiteral("Ctrl+="))}, 1);
    ajoute({QKeySequence::ZoomOut}, -1);
    ajoute({QKeySequence(QStringLiteral("Ctrl+0"))}, 0);

    StTextCoupSuivant = new QLabel(CanvasBid);
    StTextCoupSuivant->setObjectName(QStringLiteral("StTextCoupSuivant"));
    StTextCoupSuivant->setWordWrap(true);
    StTextCoupSuivant->setAlignment(Qt::AlignCenter);
    // Over the board for a moment: clicks go through to the cells under it.
    StTextCoupSuivant->setAttribute(Qt::WA_TransparentForMouseEvents);
    StTextCoupSuivant->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(20, 20, 20, 200); color: white; border-radius: 4px; "
        "padding: 4px; }"));
    StTextCoupSuivant->hide();
    TimerAnnonceCoup.setSingleShot(true);
    TimerAnnonceCoup.setInterval(DureeAnnonceMs);
    connect(&TimerAnnonceCoup, &QTimer::timeout, StTextCoupSuivant, &QWidget::hide);
}

// --- The canvas ----------------------------------------------------------------------------

void VuePlateau::Ouverture() {
    EcranTamp =
        DessinPlateau::NouvelleImage(CanvasBid->width(), CanvasBid->height(), RatioPixels());
    Dessin.DessineDecor(EcranTamp);
    ClicL = ClicC = Plateau::PasDeCase;
    AffEnCours = -1;
}

void VuePlateau::Place(int dw, int dh) {
    CanvasBid->setGeometry(20, 14, CoteCanvas + dw, CoteCanvas + dh);
}

void VuePlateau::Retraduit() {
    CanvasBid->setAccessibleName(Localisation::Acc_Plateau());
    // The next-move answer shows for a few seconds only: it goes rather than stay in the old
    // language.
    if (StTextCoupSuivant->isVisible()) StTextCoupSuivant->hide();
}

void VuePlateau::Zoom(int sens) {
    QWidget* fenetre = CanvasBid->window();
    QWidget* contenu = CanvasBid->parentWidget();
    if (fenetre->isMaximized() || fenetre->isFullScreen()) fenetre->showNormal();
    const QSize autour = fenetre->size() - contenu->size();
    const QSize design = contenu->minimumSize();
    if (sens == 0) {
        fenetre->resize(design + autour);
        return;
    }
    const int cote = std::min(CanvasBid->width(), CanvasBid->height());
    int nouveau = static_cast<int>(std::lround(sens > 0 ? cote * PasZoom : cote / PasZoom));
    nouveau = std::max(nouveau, CoteCanvas);
    // No larger than the screen's free area, frame included.
    if (const QScreen* ecran = fenetre->screen()) {
        const QSize libre =
            ecran->availableGeometry().size() - (fenetre->frameGeometry().size() - fenetre->size());
        const int marge = std::max(design.width() - CoteCanvas, design.height() - CoteCanvas);
        const int max =
            std::min(libre.width() - autour.width(), libre.height() - autour.height()) - marge;
        nouveau = std::max(CoteCanvas, std::min(nouveau, max));
    }
    const int plus = nouveau - CoteCanvas;
    fenetre->resize(design + QSize(plus, plus) + autour);
}

bool VuePlateau::CanvasBid_MouseDown(int x, int y, bool contextuel) {
    PressionValide = false;
    CacheCurseur();
    // The geometry only changes while no worker draws from it.
    int l = 0, c = 0;
    if (!Geometrie().CaseSous(x, y, l, c) || l > P.MaxLC() || c > P.MaxLC()) return true;
    ClicL = static_cast<int16_t>(l);
    ClicC = static_cast<int16_t>(c);
    PressionValide = true;
    Magique.DrapClicDroit.store(contextuel);
    return true;
}

void VuePlateau::CanvasBid_MouseUp(int x, int y) {
    // A contextual press is the magic key until its release, whatever the release comes to: a
    // flag left behind would make the next search or replay magic.
    struct EffaceClicDroit {
        std::atomic<bool>& drap;
        ~EffaceClicDroit() { drap.store(false); }
    } effaceClicDroit{Magique.DrapClicDroit};
    if (!PressionValide) return;
    PressionValide = false;
    int l = -1, c = -1;
    const bool surCase = Geometrie().CaseSous(x, y, l, c);
    const bool dansCanvas = x >= 0 && y >= 0 && x < CanvasBid->width() && y < CanvasBid->height();
    // Released on the canvas beside the cells: no click at all.
    if (dansCanvas && !surCase) return;
    if (!surCase) l = c = Plateau::PasDeCase;

    if (Travaux.RechercheActive()) {
        Magique.DrapClicDroit.store(false);
        Sons::PlayT(Sons::Bop(), false);
        return;
    }
    const bool magic = Magique.TouchMagic_P();
    Magique.DrapClicDroit.store(false);
    const bool valide = l == ClicL && c == ClicC && ClicL <= P.MaxLC() && ClicC <= P.MaxLC();
    if (SurClic) SurClic(ClicL, ClicC, valide, magic);
}

void VuePlateau::Redessine() {
    ++Images;
    EcranSale = true;
    if (CanvasBid != nullptr) CanvasBid->update();
}

const QImage& VuePlateau::CanvTamp() {
    if (EcranSale) RendEcran();
    return EcranTamp;
}

qreal VuePlateau::RatioPixels() const {
    return CanvasBid->devicePixelRatioF();
}

bool VuePlateau::PlanAJour() const {
    return PlanCourant.Geo ==
               GeometriePlateau::Calcule(CanvasBid->size(), RatioPixels(), P.MaxLC() + 1) &&
           !PlanCourant.Fond.isNull();
}

void VuePlateau::ComposeFond() {
    PlanDessin plan;
    plan.Geo = GeometriePlateau::Calcule(CanvasBid->size(), RatioPixels(), P.MaxLC() + 1);
    plan.Fond =
        DessinPlateau::NouvelleImage(CanvasBid->width(), CanvasBid->height(), RatioPixels());
    Dessin.ComposeFond(plan.Fond, plan.Geo);
    PlanCourant = std::move(plan);
    EcranSale = true;
}

void VuePlateau::CanvasBid_Paint(QPainter& g) {
    // A move to a screen of another density changes the plan without any resize.
    if (EcranSale || (PremierDessin && !PlanAJour())) RendEcran();
    // Beside a board that does not fill the canvas, the window's own background.
    g.fillRect(QRect(QPoint(0, 0), CanvasBid->size()), CanvasBid->palette().window());
    if (!EcranTamp.isNull()) g.drawImage(QPointF(0, 0), EcranTamp);
    const GeometriePlateau& geo = PlanCourant.Geo;
    if (geo.NbCotes > 0) {
        if (CurVisible) DessinPlateau::DessCurseur(g, geo, CurL, CurC);
        if (MarqueL >= 0 && MarqueC >= 0) DessinPlateau::DessMarqueCoup(g, geo, MarqueL, MarqueC);
        if (RefusL >= 0) DessinPlateau::DessRefus(g, geo, RefusL, RefusC);
        if (EclatEnCours()) {
            const double t = (Horl.Microsecondes() - DebutEclatUs) / 1000.0 / DureeEclatMs;
            DessinPlateau::DessEclat(g, geo, t);
        }
    }
    // A search paces its snapshots on these paints.
    Travaux.ImagePeinte();
}

void VuePlateau::RendEcran() {
    EcranSale = false;
    if (P.MaxLC() <= 0 || CanvasBid == nullptr) return;
    if (!PremierDessin) {
        // Until the first display, the bare background picture.
        EcranTamp =
            DessinPlateau::NouvelleImage(CanvasBid->width(), CanvasBid->height(), RatioPixels());
        Dessin.DessineDecor(EcranTamp);
        return;
    }
    const double debut = Horl.Microsecondes();
    if (!PlanAJour()) ComposeFond();
    const GeometriePlateau& geo = PlanCourant.Geo;
    const QImage& fondGrille = PlanCourant.Fond;
    const bool instant = Travaux.RechercheActive() && InstantRech.Jeu != nullptr;
    const Plateau& b = instant ? *InstantRech.Jeu : P;
    const uint32_t* couleurs = instant ? CouleursInstant : Couleurs;
    if (EcranTamp.size() != fondGrille.size() ||
        EcranTamp.devicePixelRatio() != fondGrille.devicePixelRatio()) {
        EcranTamp = QImage(fondGrille.size(), QImage::Format_ARGB32_Premultiplied);
        EcranTamp.setDevicePixelRatio(fondGrille.devicePixelRatio());
    }
    QPainter g(&EcranTamp);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(QPointF(0, 0), fondGrille);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const uint8_t transp = R.Transp.load();
    const bool nbDir = R.AffNbDir.load();
    // The path runs under the numbers: the fills first, then the path, then the texts.
    const bool chemin = R.AffChemin.load() && b.Nombre() >= 2;
    const QRgb texteVide = qRgb(240, transp / 2, 140);
    // A défi played (never a search's snapshot): its givens and its own rules.
    const PartieDefi* defi = instant ? nullptr : DefiMontre();
    const auto compte = [&](int16_t i, int16_t j) {
        if (!nbDir) return QString();
        return QString::number(defi != nullptr ? defi->NbDir(i, j) : b.CNbDir(i, j));
    };
    const auto candidate = [&](int16_t i, int16_t j) {
        return defi != nullptr ? defi->EstCandidate(i, j) : Indices::EstCandidate(b, i, j);
    };
    struct Texte_ {
        int16_t L, C;
        QString texte;
        QRgb couleur;
    };
    std::vector<Texte_> textes;
    const auto dessCell = [&](int16_t i, int16_t j, const QString& texte, QRgb fond, QRgb couleur) {
        if (!chemin) {
            Dessin.DessCell(g, geo, fondGrille, i, j, texte, fond, couleur, transp, &Calques);
            return;
        }
        Dessin.DessCell(g, geo, fondGrille, i, j, QString(), fond, couleur, transp, &Calques);
        if (!texte.isEmpty()) textes.push_back({i, j, texte, couleur});
    };
    // The current cell: the board's own, or the step a replay shows.
    const bool rejeu = !instant && AffEnCours >= 0;
    const int16_t curL = rejeu ? RejeuL : b.CL(), curC = rejeu ? RejeuC : b.CC();
    uint32_t curCouleur =
        rejeu ? (AffEnCours == b.NbCases() ? CoulGagne : CoulEnCours) : b.CoulCase();
    if (defi != nullptr && !rejeu) {
        const EtatPartie etat = defi->Etat();
        curCouleur = etat == EtatPartie::Gagnee    ? CoulGagne
                     : etat == EtatPartie::Bloquee ? CoulBloque
                                                   : CoulEnCours;
    }
    for (int16_t i = 0; i <= b.MaxLC(); ++i) {
        for (int16_t j = 0; j <= b.MaxLC(); ++j) {
            const int16_t v = b.Carre(i, j);
            const uint32_t c = couleurs[i * 10 + j];
            if (i == curL && j == curC) {
                dessCell(i, j, QString::number(v), curCouleur, CoulTexteNombre);
            } else if (c != 0 && candidate(i, j)) {
                dessCell(i, j, compte(i, j), c, texteVide);
            } else if (v == 0 && defi != nullptr && defi->EstDonnee(i, j)) {
                dessCell(i, j, QString::number(defi->Valeur(i, j)), CoulDonneAVenir, CoulNombre);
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
            carres[k] = b.Carre(k / 10, k % 10);
        DessinPlateau::DessChemin(g, geo, carres, b.Nombre());
        for (const Texte_& t : textes)
            Dessin.DessTexte(g, geo, t.L, t.C, t.texte, t.couleur, Calques);
    }
    if (defi != nullptr) {
        for (int16_t i = 0; i <= b.MaxLC(); ++i) {
            for (int16_t j = 0; j <= b.MaxLC(); ++j) {
                if (defi->EstDonnee(i, j)) DessinPlateau::DessDonne(g, geo, i, j, b.Carre(i, j) != 0);
            }
        }
    }
    g.end();
    ++NbDessins;
    NsDessin += static_cast<int64_t>((Horl.Microsecondes() - debut) * 1000.0);
}

VuePlateau::Mesures VuePlateau::LitMesures() const {
    return Mesures{NsDessin, NbDessins, Travaux.UsEssaiMax()};
}

void VuePlateau::RemetMesures() {
    NsDessin = 0;
    NbDessins = 0;
    Travaux.RemetMesures();
}

// --- Hints ---------------------------------------------------------------------------------

void VuePlateau::CalculeCouleurs(const Plateau& p, int16_t niveau, uint32_t* couleurs) {
    // A défi's hints know its givens, which the plain board's rules do not.
    if (const PartieDefi* defi = DefiMontre(); defi != nullptr && &p == &P) {
        for (int16_t i = 0; i < 10; ++i) {
            for (int16_t j = 0; j < 10; ++j) {
                const bool candidate =
                    niveau >= 1 && i <= defi->MaxLC() && j <= defi->MaxLC() && defi->EstCandidate(i, j);
                couleurs[i * 10 + j] =
                    candidate ? defi->CouleurIndice(i, j, std::min<int16_t>(niveau, 2), 0) : 0;
            }
        }
        return;
    }
    // The hints up to level 2 are rules read off the board: they need nothing of a worker's.
    EntourageMuet regles;
    for (int16_t i = 0; i < 10; ++i) {
        for (int16_t j = 0; j < 10; ++j) {
            const bool candidate = niveau >= 1 && Indices::EstCandidate(p, i, j);
            couleurs[i * 10 + j] =
                candidate ? Indices::CouleurIndice(p, regles, i, j, std::min<int16_t>(niveau, 2))
                          : 0;
        }
    }
}

bool VuePlateau::AfficheIndices(int16_t niveau) {
    NiveauAffiche = niveau;
    PremierDessin = true;
    // Level 3 shows the possible moves at once, then each judgement as it comes.
    CalculeCouleurs(P, niveau >= 3 ? 1 : niveau, Couleurs);
    Redessine();
    return std::any_of(std::begin(Couleurs), std::end(Couleurs), [](uint32_t c) { return c != 0; });
}

void VuePlateau::CouleurJugee(int16_t L, int16_t C, uint32_t couleur) {
    Couleurs[L * 10 + C] = couleur;
    Redessine();
}

bool VuePlateau::MajAffichage(int16_t niveau) {
    if (Travaux.RechercheActive()) {
        // The snapshot shown is drawn again with the new settings; the next ones follow them.
        if (InstantRech.Jeu != nullptr) {
            InstantRech.Niveau = std::min<int16_t>(niveau, 2);
            CalculeCouleurs(*InstantRech.Jeu, InstantRech.Niveau, CouleursInstant);
        }
        Redessine();
        return false;
    }
    if (!PremierDessin || niveau != NiveauAffiche) return true;
    Redessine();
    return false;
}

bool VuePlateau::SansIssue() const {
    // Orange is only ever a verdict: at level 2 from the rules, at level 3 once every candidate
    // has been tried (a candidate still being judged, or left undecided, is blue).
    if (NiveauAffiche < 2 || (NiveauAffiche >= 3 && Travaux.IndicesActifs())) return false;
    bool candidate = false;
    for (const uint32_t c : Couleurs) {
        if (c == 0) continue;
        if (c != CoulIndiceOrange) return false;
        candidate = true;
    }
    return candidate;
}

void VuePlateau::DebutRecherche() {
    PremierDessin = true;
    InstantRech = {};
}

void VuePlateau::MontreInstant(InstantPlateau instant) {
    InstantRech = std::move(instant);
    CalculeCouleurs(*InstantRech.Jeu, InstantRech.Niveau, CouleursInstant);
    Redessine();
    // A canvas not on screen is never painted: its snapshots count as shown.
    if (!CanvasBid->isVisible()) Travaux.ImagePeinte();
}

// --- Keyboard cursor -----------------------------------------------------------------------

void VuePlateau::MontreCurseur() {
    if (!CurVisible) {
        CurVisible = true;
        // It starts on the current number, or at the top left of an empty board.
        const bool surPlateau =
            P.CL() >= 0 && P.CL() <= P.MaxLC() && P.CC() >= 0 && P.CC() <= P.MaxLC();
        if (P.Nombre() > 0 && surPlateau) {
            CurL = P.CL();
            CurC = P.CC();
        } else {
            CurL = CurC = 0;
        }
    }
    CurL = std::clamp(CurL, 0, std::max<int>(0, P.MaxLC()));
    CurC = std::clamp(CurC, 0, std::max<int>(0, P.MaxLC()));
    DecritCurseur();
    if (CanvasBid->hasFocus()) {
        QAccessibleEvent evenement(CanvasBid, QAccessible::Focus);
        QAccessible::updateAccessibility(&evenement);
    }
    CanvasBid->update();
}

void VuePlateau::CacheCurseur() {
    if (!CurVisible) return;
    CurVisible = false;
    CanvasBid->update();
}

void VuePlateau::DecritCurseur() {
    CanvasBid->setAccessibleDescription(DescriptionCurseur());
}

QString VuePlateau::DescriptionCurseur() const {
    // The board as shown: a search's latest snapshot while it runs.
    const Plateau& b =
        Travaux.RechercheActive() && InstantRech.Jeu != nullptr ? *InstantRech.Jeu : P;
    const int16_t v =
        CurL >= 0 && CurL < 10 && CurC >= 0 && CurC < 10 ? b.Carre(CurL, CurC) : int16_t(0);
    const PartieDefi* defi = Travaux.RechercheActive() ? nullptr : DefiMontre();
    const bool dedans = defi != nullptr && CurL <= defi->MaxLC() && CurC <= defi->MaxLC();
    if (dedans && defi->EstDonnee(int16_t(CurL), int16_t(CurC))) {
        const QString donne = Localisation::Acc_CaseDonnee().arg(defi->Valeur(int16_t(CurL), int16_t(CurC)));
        return Localisation::Acc_Case().arg(CurL + 1).arg(CurC + 1).arg(donne);
    }
    const QString texte = v > 0 ? QString::number(v) : Localisation::Acc_CaseVide();
    return Localisation::Acc_Case().arg(CurL + 1).arg(CurC + 1).arg(texte);
}

bool VuePlateau::DeplaceCurseur(int touche) {
    int dl = 0, dc = 0;
    switch (touche) {
    case Qt::Key_Left:
        dc = -1;
        break;
    case Qt::Key_Right:
        dc = 1;
        break;
    case Qt::Key_Up:
        dl = -1;
        break;
    case Qt::Key_Down:
        dl = 1;
        break;
    default:
        return false;
    }
    if (P.MaxLC() <= 0) return true;
    // The first key shows the cursor where it starts; the next ones move it, up to the edges.
    if (CurVisible) {
        CurL += dl;
        CurC += dc;
    }
    MontreCurseur();
    return true;
}

// --- Path replay ---------------------------------------------------------------------------

bool VuePlateau::FinRejeu() {
    if (AffEnCours < 0) return false;
    AffEnCours = -1;
    Redessine();
    return true;
}

bool VuePlateau::PasRejeu(bool arriere) {
    // The replay walks a cell of its own along the path: the board itself does not change.
    const auto trouve = [this](int16_t n) {
        for (int16_t L = 0; L <= P.MaxLC(); ++L) {
            for (int16_t C = 0; C <= P.MaxLC(); ++C) {
                if (P.Carre(L, C) != n) continue;
                RejeuL = L;
                RejeuC = C;
                return true;
            }
        }
        Fncts::AlerteDev(Q(ErreurAuteurs + "KeyDown, where is " + Nb(n) + " ?"));
        return false;
    };
    if (AffEnCours == -1) {
        if (!trouve(P.NbCases())) return false;
        AffEnCours = P.NbCases();
    }
    if (arriere) {
        --AffEnCours;
        if (AffEnCours == 0) {
            AffEnCours = P.NbCases();
            if (!trouve(AffEnCours)) AffEnCours = -1;
        } else {
            const int16_t d = P.DirNbre(AffEnCours);
            RejeuL = static_cast<int16_t>(RejeuL - P.DL(d));
            RejeuC = static_cast<int16_t>(RejeuC - P.DC(d));
        }
    } else {
        const int16_t d = P.DirNbre(AffEnCours);
        ++AffEnCours;
        if (AffEnCours == P.NbCases() + 1) {
            AffEnCours = 1;
            if (!trouve(AffEnCours)) AffEnCours = -1;
        } else {
            RejeuL = static_cast<int16_t>(RejeuL + P.DL(d));
            RejeuC = static_cast<int16_t>(RejeuC + P.DC(d));
        }
    }
    // Back on the last number, the replay has walked the whole path: it ends there, and the
    // board shows its end as it did before the replay began.
    if (AffEnCours == P.NbCases()) AffEnCours = -1;
    Redessine();
    return true;
}

// --- Signs over the board ------------------------------------------------------------------

void VuePlateau::AnnonceCoupSuivant(const CoupSuivant& r) {
    switch (r.Resultat) {
    case CoupSuivant::Issue::Trouve:
        MarqueL = r.L;
        MarqueC = r.C;
        AnnonceTexte(Localisation::Txt_CoupSuivantTrouve());
        break;
    case CoupSuivant::Issue::SansIssue:
        AnnonceTexte(Localisation::Txt_CoupSuivantSansIssue());
        break;
    case CoupSuivant::Issue::NonTranche:
        AnnonceTexte(Localisation::Txt_CoupSuivantNonTranche());
        break;
    case CoupSuivant::Issue::Bloquee:
        AnnonceTexte(Localisation::Txt_CoupSuivantBloquee());
        break;
    case CoupSuivant::Issue::Gagnee:
        AnnonceTexte(Localisation::Txt_CoupSuivantGagnee());
        break;
    case CoupSuivant::Issue::Depart:
        AnnonceTexte(Localisation::Txt_CoupSuivantDepart());
        break;
    }
    CanvasBid->update();
}

void VuePlateau::AnnonceTexte(const QString& texte) {
    StTextCoupSuivant->setText(texte);
    StTextCoupSuivant->setAccessibleName(texte);
    const int largeur = CanvasBid->width() - 16;
    const int hauteur = StTextCoupSuivant->heightForWidth(largeur);
    // Away from the marked cell, so that the mark stays in sight.
    const bool enHaut = MarqueL > P.MaxLC() / 2;
    const int y = enHaut ? 8 : CanvasBid->height() - hauteur - 8;
    StTextCoupSuivant->setGeometry(8, y, largeur, hauteur);
    StTextCoupSuivant->show();
    StTextCoupSuivant->raise();
    TimerAnnonceCoup.start();
    // Said as well as shown: a screen reader reads the answer without looking for it.
    QAccessibleEvent alerte(StTextCoupSuivant, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerte);
}

void VuePlateau::EffaceMarqueCoup() {
    TimerAnnonceCoup.stop();
    StTextCoupSuivant->hide();
    if (MarqueL == Plateau::PasDeCase) return;
    MarqueL = MarqueC = Plateau::PasDeCase;
    CanvasBid->update();
}

void VuePlateau::RefuseClic(int16_t L, int16_t C) {
    Sons::PlayT(Sons::Bop(), false);
    if (L < 0 || L > P.MaxLC() || C < 0 || C > P.MaxLC()) return;
    RefusL = L;
    RefusC = C;
    TimerRefus.start();
    CanvasBid->update();
}

void VuePlateau::TimerRefus_Action() {
    TimerRefus.stop();
    RefusL = RefusC = Plateau::PasDeCase;
    CanvasBid->update();
}

void VuePlateau::LanceEclat() {
    // The desktop's own animation setting, which Qt reads from the platform theme: with it off,
    // a win has its chime and its words, no flash.
    if (!QApplication::isEffectEnabled(Qt::UI_General)) return;
    DebutEclatUs = Horl.Microsecondes();
    TimerEclat.start();
    CanvasBid->update();
}

void VuePlateau::TimerEclat_Action() {
    if (EclatEnCours() && Horl.Microsecondes() - DebutEclatUs >= DureeEclatMs * 1000.0) {
        DebutEclatUs = -1;
        TimerEclat.stop();
    }
    CanvasBid->update();
}
