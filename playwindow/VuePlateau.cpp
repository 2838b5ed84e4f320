#include "VuePlateau.h"

#include <QAccessible>
#include <QAction>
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

// What a screen reader says of a cell's conflict.
QString NomConflit(ConflitCase c) {
    switch (c) {
    case ConflitCase::PasAUnCoup:
        return Localisation::Acc_ConflitPasAUnCoup();
    case ConflitCase::SansJonction:
        return Localisation::Acc_ConflitSansJonction();
    default:
        return Localisation::Acc_ConflitCaseMorte();
    }
}

// A refused click's mark and a win's flash: brief enough never to hold the player up.
constexpr int DureeRefusMs = 250;
constexpr int DureeEclatMs = 600;
// How long the answer of the next-move hint stays over the board.
constexpr int DureeAnnonceMs = 5000;
// One zoom step: a quarter larger or smaller board.
constexpr double PasZoom = 1.25;

} // namespace

VuePlateau::VuePlateau(const Partie& partie, Reglages& reglages, Horloge& horloge,
                       ServiceTravaux& travaux, ToucheMagique& magique, QWidget* contenu)
    : PartieSuivie(partie), R(reglages), Horl(horloge), Travaux(travaux), Magique(magique) {
    // The hints' shapes follow the preference as it changes; beside the counts, in a corner.
    Dessin.SuitFormes(&R.AffFormes, &R.AffNbDir);
    Dessin.SuitPalette(&R.Couleurs);
    CanvasBid = new CanevasPlateau(*this, contenu);
    CanvasBid->setGeometry(20, 14, CoteCanvas, CoteCanvas);
    CanvasBid->setAccessibleName(Localisation::Acc_Plateau());

    TimerRefus.setSingleShot(true);
    TimerRefus.setInterval(DureeRefusMs);
    connect(&TimerRefus, &QTimer::timeout, this, &VuePlateau::TimerRefus_Action);
    // The flash is drawn at the screen's pace; its course follows the clock, not the ticks.
    TimerEclat.setInterval(16);
    connect(&TimerEclat, &QTimer::timeout, this, &VuePlateau::TimerEclat_Action);
    connect(&TimerRejeu, &QTimer::timeout, this, &VuePlateau::TimerRejeu_Action);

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
    Rejoue = -1;
    RejeuJoue = false;
    TimerRejeu.stop();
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
    if (!Geometrie().CaseSous(x, y, l, c) || l > Jeu().MaxLC() || c > Jeu().MaxLC()) return true;
    ClicL = static_cast<int16_t>(l);
    ClicC = static_cast<int16_t>(c);
    PressionValide = true;
    Magique.DefinitClicDroit(contextuel);
    return true;
}

void VuePlateau::CanvasBid_MouseUp(int x, int y) {
    // A contextual press is the magic key until its release, whatever the release comes to: a
    // flag left behind would make the next search or replay magic.
    struct EffaceClicDroit {
        ToucheMagique& magique;
        ~EffaceClicDroit() { magique.DefinitClicDroit(false); }
    } effaceClicDroit{Magique};
    if (!PressionValide) return;
    PressionValide = false;
    int l = -1, c = -1;
    const bool surCase = Geometrie().CaseSous(x, y, l, c);
    const bool dansCanvas = x >= 0 && y >= 0 && x < CanvasBid->width() && y < CanvasBid->height();
    // Released on the canvas beside the cells: no click at all.
    if (dansCanvas && !surCase) return;
    if (!surCase) l = c = Plateau::PasDeCase;

    if (Travaux.RechercheActive()) {
        Magique.DefinitClicDroit(false);
        Sons::PlayT(Sons::Bop(), false);
        return;
    }
    const bool magic = Magique.TouchMagic_P();
    Magique.DefinitClicDroit(false);
    const bool valide =
        l == ClicL && c == ClicC && ClicL <= Jeu().MaxLC() && ClicC <= Jeu().MaxLC();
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
               GeometriePlateau::Calcule(CanvasBid->size(), RatioPixels(), Jeu().MaxLC() + 1) &&
           !PlanCourant.Fond.isNull();
}

void VuePlateau::CachePlateau(bool cache) {
    Cache = cache;
    Redessine();
}

void VuePlateau::ComposeFond() {
    PlanDessin plan;
    plan.Geo = GeometriePlateau::Calcule(CanvasBid->size(), RatioPixels(), Jeu().MaxLC() + 1);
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
    if (geo.NbCotes > 0 && !Cache) {
        if (SelectionL() >= 0) DessinPlateau::DessSelection(g, geo, SelectionL(), SelectionC());
        if (IndiceL >= 0) DessinPlateau::DessIndice(g, geo, IndiceL, IndiceC);
        if (CurVisible) DessinPlateau::DessCurseur(g, geo, CurL, CurC);
        if (CurVisible && Jeu().PlacementLibre())
            DessinPlateau::DessSaisie(g, geo, CurL, CurC, Saisie, SaisieNotes);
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
    if (Jeu().MaxLC() <= 0 || CanvasBid == nullptr) return;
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
    const JeuRegles& b = Montre();
    const uint32_t* couleurs = instant ? CouleursInstant : Couleurs;
    if (EcranTamp.size() != fondGrille.size() ||
        EcranTamp.devicePixelRatio() != fondGrille.devicePixelRatio()) {
        EcranTamp = QImage(fondGrille.size(), QImage::Format_ARGB32_Premultiplied);
        EcranTamp.setDevicePixelRatio(fondGrille.devicePixelRatio());
    }
    QPainter g(&EcranTamp);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(QPointF(0, 0), fondGrille);
    if (Cache) return;
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const uint8_t transp = R.Transp.load();
    const bool nbDir = R.AffNbDir.load();
    // A replay shows the numbers up to its step, the board as it was then: no hints, no
    // counts, a défi's givens further on as still ahead.
    const bool rejeu = !instant && Rejoue >= 0;
    const auto vu = [&](int16_t i, int16_t j) {
        const int16_t v = b.Carre(i, j);
        return rejeu && v > Rejoue ? int16_t(0) : v;
    };
    const int16_t nombre = rejeu ? Rejoue : b.Nombre();
    // The path runs under the numbers: the fills first, then the path, then the texts.
    const bool chemin = R.AffChemin.load() && nombre >= 2;
    const QRgb texteVide = qRgb(240, transp / 2, 140);
    const auto compte = [&](int16_t i, int16_t j) {
        return nbDir && !rejeu ? QString::number(b.NbDir(i, j)) : QString();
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
    // The current cell: the position's own, or the step a replay shows.
    const int16_t curL = rejeu ? RejeuL : b.CL(), curC = rejeu ? RejeuC : b.CC();
    const uint32_t curCouleur =
        rejeu ? (Rejoue == b.NbCases() ? CoulGagne : CoulEnCours) : b.CoulCase();
    bool donnes = false, recherchees = false, notes = false, conflits = false;
    for (int16_t i = 0; i <= b.MaxLC(); ++i) {
        for (int16_t j = 0; j <= b.MaxLC(); ++j) {
            const int16_t v = vu(i, j);
            const int16_t donne = b.Donne(i, j);
            donnes = donnes || donne != 0;
            recherchees = recherchees || (v != 0 && ParRecherche(b, i, j));
            const uint32_t c = rejeu ? 0 : couleurs[i * 10 + j];
            if (i == curL && j == curC) {
                dessCell(i, j, QString::number(v), curCouleur, CoulTexteNombre);
            } else if (c != 0 && b.EstIndiquee(i, j)) {
                // Pencil marks take the place of the count.
                const bool marques = !rejeu && !b.Notes(i, j).empty();
                notes = notes || marques;
                dessCell(i, j, marques ? QString() : compte(i, j), c, texteVide);
            } else if (v == 0 && donne != 0) {
                dessCell(i, j, QString::number(donne), CoulDonneAVenir, CoulNombre);
            } else if (v != 0) {
                dessCell(i, j, QString::number(v), CoulNombre, CoulTexteNombre);
            } else if (const int16_t place = rejeu ? int16_t(0) : b.NombreSurCase(i, j)) {
                // A number placed beyond the chain, drawn as the player's.
                dessCell(i, j, QString::number(place), CoulNombre, CoulTexteNombre);
            } else if (!rejeu && !b.Notes(i, j).empty()) {
                dessCell(i, j, QString(), CoulSansFond, texteVide);
                notes = true;
            } else {
                dessCell(i, j, compte(i, j), CoulSansFond, texteVide);
            }
            conflits = conflits || (!rejeu && b.EnConflit(i, j));
        }
    }
    if (chemin) {
        int16_t carres[100] = {};
        for (int16_t i = 0; i <= b.MaxLC(); ++i) {
            for (int16_t j = 0; j <= b.MaxLC(); ++j)
                carres[i * 10 + j] = vu(i, j);
        }
        DessinPlateau::DessChemin(g, geo, carres, nombre, Dessin.PaletteCourante());
        for (const Texte_& t : textes)
            Dessin.DessTexte(g, geo, t.L, t.C, t.texte, t.couleur, Calques);
    }
    // A given is drawn as given, reached or not: the position says which cells are.
    if (donnes) {
        for (int16_t i = 0; i <= b.MaxLC(); ++i) {
            for (int16_t j = 0; j <= b.MaxLC(); ++j) {
                if (b.Donne(i, j) != 0) DessinPlateau::DessDonne(g, geo, i, j, vu(i, j) != 0);
            }
        }
    }
    // Pencil marks over free cells, conflicts over everything a cell shows.
    for (int16_t i = 0; notes && i <= b.MaxLC(); ++i) {
        for (int16_t j = 0; j <= b.MaxLC(); ++j) {
            if (b.NombreSurCase(i, j) != 0 || (i == curL && j == curC)) continue;
            const uint32_t c = couleurs[i * 10 + j];
            const QRgb fond = c != 0 && b.EstIndiquee(i, j) ? c : CoulSansFond;
            DessinPlateau::DessNotes(g, geo, i, j, b.Notes(i, j),
                                     Dessin.TexteAffiche(CoulNombre, fond, transp));
        }
    }
    for (int16_t i = 0; conflits && i <= b.MaxLC(); ++i) {
        for (int16_t j = 0; j <= b.MaxLC(); ++j) {
            if (b.EnConflit(i, j)) DessinPlateau::DessConflit(g, geo, i, j);
        }
    }
    if (recherchees) {
        for (int16_t i = 0; i <= b.MaxLC(); ++i) {
            for (int16_t j = 0; j <= b.MaxLC(); ++j) {
                if (vu(i, j) != 0 && ParRecherche(b, i, j))
                    DessinPlateau::DessRecherche(g, geo, i, j);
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

bool VuePlateau::ParRecherche(const JeuRegles& b, int16_t L, int16_t C) const {
    // A search's snapshot: what it holds beyond the live board is the search's own.
    if (&b != &Jeu() && b.Carre(L, C) != Jeu().Carre(L, C))
        return b.Carre(L, C) != 0 && b.Donne(L, C) == 0;
    return PartieSuivie.PlaceeParRecherche(L, C);
}

const JeuRegles& VuePlateau::Montre() const {
    return Travaux.RechercheActive() && InstantRech.Jeu != nullptr ? *InstantRech.Jeu : Jeu();
}

void VuePlateau::CalculeCouleurs(const JeuRegles& p, int16_t niveau, uint32_t* couleurs) {
    EntourageMuet regles;
    const int16_t n = std::min<int16_t>(niveau, 2);
    for (int16_t i = 0; i < 10; ++i) {
        for (int16_t j = 0; j < 10; ++j) {
            const bool dedans = i <= p.MaxLC() && j <= p.MaxLC();
            couleurs[i * 10 + j] = dedans ? p.CouleurIndice(i, j, n, regles) : 0;
        }
    }
}

bool VuePlateau::AfficheIndices(int16_t niveau) {
    NiveauAffiche = niveau;
    PremierDessin = true;
    // Level 3 shows the possible moves at once, then each judgement as it comes.
    CalculeCouleurs(Jeu(), niveau >= 3 ? 1 : niveau, Couleurs);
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
        const bool surPlateau = Jeu().CL() >= 0 && Jeu().CL() <= Jeu().MaxLC() && Jeu().CC() >= 0 &&
                                Jeu().CC() <= Jeu().MaxLC();
        if (Jeu().Nombre() > 0 && surPlateau) {
            CurL = Jeu().CL();
            CurC = Jeu().CC();
        } else {
            CurL = CurC = 0;
        }
    }
    CurL = std::clamp(CurL, 0, std::max<int>(0, Jeu().MaxLC()));
    CurC = std::clamp(CurC, 0, std::max<int>(0, Jeu().MaxLC()));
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
    const JeuRegles& b = Montre();
    const bool dedans = CurL >= 0 && CurL <= b.MaxLC() && CurC >= 0 && CurC <= b.MaxLC();
    const auto L = static_cast<int16_t>(CurL), C = static_cast<int16_t>(CurC);
    if (dedans && b.Donne(L, C) != 0) {
        QString donne = Localisation::Acc_CaseDonnee().arg(b.Donne(L, C));
        if (L == SelectionL() && C == SelectionC())
            donne = Localisation::Acc_CaseSelection().arg(donne);
        if (b.EnConflit(L, C))
            donne = Localisation::Acc_CaseConflit().arg(donne, NomConflit(b.Conflit(L, C)));
        return Localisation::Acc_Case().arg(CurL + 1).arg(CurC + 1).arg(donne);
    }
    const int16_t v = dedans ? b.NombreSurCase(L, C) : int16_t(0);
    QString texte = v > 0 ? QString::number(v) : Localisation::Acc_CaseVide();
    if (v > 0 && ParRecherche(b, L, C)) texte = Localisation::Acc_CaseRecherche().arg(v);
    if (dedans && v == 0 && !b.Notes(L, C).empty()) {
        QStringList marques;
        for (const int16_t n : b.Notes(L, C))
            marques << QString::number(n);
        texte = Localisation::Acc_CaseNotes().arg(texte, marques.join(QStringLiteral(", ")));
    }
    if (dedans && v > 0 && L == SelectionL() && C == SelectionC())
        texte = Localisation::Acc_CaseSelection().arg(texte);
    if (dedans && b.EnConflit(L, C))
        texte = Localisation::Acc_CaseConflit().arg(texte, NomConflit(b.Conflit(L, C)));
    return Localisation::Acc_Case().arg(CurL + 1).arg(CurC + 1).arg(texte);
}

// --- A défi played freely -----------------------------------------------------------------

void VuePlateau::MajSelection() {
    if (CurVisible) DecritCurseur();
    CanvasBid->update();
}

int16_t VuePlateau::SelectionL() const {
    return Jeu().Appui().L;
}

int16_t VuePlateau::SelectionC() const {
    return Jeu().Appui().C;
}

void VuePlateau::MontreSaisie(const QString& chiffres, bool notes) {
    Saisie = chiffres;
    SaisieNotes = notes;
    CanvasBid->update();
}

void VuePlateau::MontreIndice(int16_t L, int16_t C) {
    IndiceL = L;
    IndiceC = C;
    CanvasBid->update();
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
    if (Jeu().MaxLC() <= 0) return true;
    // The first key shows the cursor where it starts; the next ones move it, up to the edges.
    if (CurVisible) {
        CurL += dl;
        CurC += dc;
    }
    MontreCurseur();
    return true;
}

// --- Path replay ---------------------------------------------------------------------------

int VuePlateau::PeriodeRejeuMs(int16_t nbCases) {
    return nbCases > 36 ? 50 : 125;
}

void VuePlateau::MontreRejeu(int16_t n) {
    const int16_t nbCases = Jeu().NbCases();
    // Laid down whole, the board is the game's own again: the replay ends there.
    if (n >= nbCases) {
        FinRejeu();
        return;
    }
    Rejoue = std::max<int16_t>(0, n);
    RejeuL = RejeuC = Plateau::PasDeCase;
    if (Rejoue > 0) {
        const Historique::Case k = Jeu().CaseDe(Rejoue);
        if (k.L == Plateau::PasDeCase) {
            Fncts::AlerteDev(Q(ErreurAuteurs + "KeyDown, where is " + Nb(Rejoue) + " ?"));
            FinRejeu();
            return;
        }
        RejeuL = k.L;
        RejeuC = k.C;
    }
    Redessine();
}

bool VuePlateau::BasculeRejeu() {
    if (Jeu().NbCases() <= 0 || Jeu().Nombre() < Jeu().NbCases()) return false;
    if (!RejeuEnCours()) {
        MontreRejeu(0);
        RejeuJoue = true;
    } else {
        RejeuJoue = !RejeuJoue;
    }
    if (RejeuJoue)
        TimerRejeu.start(PeriodeRejeuMs(Jeu().NbCases()));
    else
        TimerRejeu.stop();
    return true;
}

bool VuePlateau::PasRejeu(bool arriere) {
    if (!RejeuEnCours()) return false;
    RejeuJoue = false;
    TimerRejeu.stop();
    MontreRejeu(static_cast<int16_t>(arriere ? Rejoue - 1 : Rejoue + 1));
    return true;
}

bool VuePlateau::FinRejeu() {
    RejeuJoue = false;
    TimerRejeu.stop();
    if (Rejoue < 0) return false;
    Rejoue = -1;
    RejeuL = RejeuC = Plateau::PasDeCase;
    Redessine();
    return true;
}

void VuePlateau::TimerRejeu_Action() {
    if (!RejeuEnCours()) {
        TimerRejeu.stop();
        return;
    }
    MontreRejeu(static_cast<int16_t>(Rejoue + 1));
    emit RejeuAvance();
}

// --- Signs over the board ------------------------------------------------------------------

void VuePlateau::AnnonceCoupSuivant(const CoupSuivant& r) {
    switch (r.Resultat) {
    case CoupSuivant::Issue::Trouve:
        MarqueL = r.L;
        MarqueC = r.C;
        AnnonceTexte(r.Depuis != 0
                         ? Localisation::Txt_CoupSuivantTrouveDepuis().arg(r.Nombre).arg(r.Depuis)
                         : Localisation::Txt_CoupSuivantTrouve());
        break;
    case CoupSuivant::Issue::SansIssue:
        AnnonceTexte(Localisation::Txt_CoupSuivantSansIssue());
        break;
    case CoupSuivant::Issue::NonTranche:
        AnnonceTexte(Localisation::Txt_CoupSuivantNonTranche());
        break;
    case CoupSuivant::Issue::Bloquee:
        AnnonceTexte(r.Depuis != 0
                         ? Localisation::Txt_CoupSuivantBloqueeDepuis().arg(r.Depuis).arg(r.Nombre)
                         : Localisation::Txt_CoupSuivantBloquee());
        break;
    case CoupSuivant::Issue::Suivi:
        AnnonceTexte(Localisation::Txt_CoupSuivantSuivi().arg(r.Depuis));
        break;
    case CoupSuivant::Issue::Gagnee:
        AnnonceTexte(Localisation::Txt_CoupSuivantGagnee());
        break;
    case CoupSuivant::Issue::Depart:
        AnnonceTexte(Localisation::Txt_CoupSuivantDepart());
        break;
    }
    MotsDuCoup = true;
    CanvasBid->update();
}

void VuePlateau::AnnonceTexte(const QString& texte) {
    MotsDuCoup = false;
    StTextCoupSuivant->setText(texte);
    StTextCoupSuivant->setAccessibleName(texte);
    const int largeur = CanvasBid->width() - 16;
    const int hauteur = StTextCoupSuivant->heightForWidth(largeur);
    // Away from the marked cell, so that the mark stays in sight.
    const int16_t ligne = MarqueL >= 0 ? MarqueL : IndiceL;
    const bool enHaut = ligne > Jeu().MaxLC() / 2;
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
    if (IndiceL != Plateau::PasDeCase) {
        IndiceL = IndiceC = Plateau::PasDeCase;
        CanvasBid->update();
    }
    if (MarqueL == Plateau::PasDeCase) return;
    MarqueL = MarqueC = Plateau::PasDeCase;
    CanvasBid->update();
}

void VuePlateau::OublieCoupSuivant() {
    if (MotsDuCoup) {
        TimerAnnonceCoup.stop();
        StTextCoupSuivant->hide();
        MotsDuCoup = false;
    }
    if (MarqueL == Plateau::PasDeCase) return;
    MarqueL = MarqueC = Plateau::PasDeCase;
    CanvasBid->update();
}

void VuePlateau::RefuseClic(int16_t L, int16_t C) {
    Sons::PlayT(Sons::Bop(), false);
    if (L < 0 || L > Jeu().MaxLC() || C < 0 || C > Jeu().MaxLC()) return;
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
    // A player who asks for less motion has the chime and the words of a win, no flash. The
    // desktop's setting is not asked: Qt's platform themes report none, or only a general
    // effects level that a desktop without a theme plugin leaves off whatever its own setting.
    if (!R.Animations) return;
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
