#include "WinMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "AutoCherche.h"
#include "CanevasPlateau.h"
#include "Entourage.h"
#include "EtiquetteDroite.h"
#include "Fncts.h"
#include "Indices.h"
#include "Localisation.h"
#include "MenusJeu.h"
#include "Reglages.h"
#include "RoueProgres.h"
#include "Sons.h"
#include "Texte.h"
#include "WinMainOutils.h"

using namespace WinMainOutils;

// What the window does with its workers: it asks the worker service for a run and reacts to
// what the service says of it (a judged cell, a snapshot of the search, a count, its end). The
// board is drawn here too, on the UI thread only.

namespace {

// A refused click's mark and a win's flash: brief enough never to hold the player up.
constexpr int DureeRefusMs = 250;
constexpr int DureeEclatMs = 600;

// The hints up to level 2 are rules read off the board: they need nothing of a worker's.
class EntourageRegles final : public Entourage {
  public:
    int64_t Ticks() override { return 0; }
};

} // namespace

// --- Drawing -------------------------------------------------------------------------------

void WinMain::Redessine() {
    ++Images;
    EcranSale = true;
    if (CanvasBid != nullptr) CanvasBid->update();
}

const QImage& WinMain::CanvTamp() {
    if (EcranSale) RendEcran();
    return EcranTamp;
}

bool WinMain::PlanAJour() const {
    return PlanCourant.Geo ==
               GeometriePlateau::Calcule(CanvasBid->size(), RatioPixels(), P.MaxLC() + 1) &&
           !PlanCourant.Fond.isNull();
}

void WinMain::CanvasBid_Paint(QPainter& g) {
    // A move to a screen of another density changes the plan without any resize.
    if (EcranSale || (PremierDessin && !PlanAJour())) RendEcran();
    // Beside a board that does not fill the canvas, the window's own background.
    g.fillRect(QRect(QPoint(0, 0), CanvasBid->size()), CanvasBid->palette().window());
    if (!EcranTamp.isNull()) g.drawImage(QPointF(0, 0), EcranTamp);
    const GeometriePlateau& geo = PlanCourant.Geo;
    if (CurVisible && geo.NbCotes > 0) DessinPlateau::DessCurseur(g, geo, CurL, CurC);
    DessineMarqueCoup(g);
    if (RefusL >= 0 && geo.NbCotes > 0) DessinPlateau::DessRefus(g, geo, RefusL, RefusC);
    if (EclatEnCours() && geo.NbCotes > 0) {
        const double t = (Horl->Microsecondes() - DebutEclatUs) / 1000.0 / DureeEclatMs;
        DessinPlateau::DessEclat(g, geo, t);
    }
    // A search paces its snapshots on these paints.
    Travaux->ImagePeinte();
}

void WinMain::BrancheSignes() {
    TimerRefus.setSingleShot(true);
    TimerRefus.setInterval(DureeRefusMs);
    connect(&TimerRefus, &QTimer::timeout, this, &WinMain::TimerRefus_Action);
    // The flash is drawn at the screen's pace; its course follows the clock, not the ticks.
    TimerEclat.setInterval(16);
    connect(&TimerEclat, &QTimer::timeout, this, &WinMain::TimerEclat_Action);
}

void WinMain::RefuseClic(int16_t L, int16_t C) {
    Sons::PlayT(Sons::Bop(), false);
    if (L < 0 || L > P.MaxLC() || C < 0 || C > P.MaxLC()) return;
    RefusL = L;
    RefusC = C;
    TimerRefus.start();
    CanvasBid->update();
}

void WinMain::TimerRefus_Action() {
    TimerRefus.stop();
    RefusL = RefusC = Plateau::PasDeCase;
    CanvasBid->update();
}

void WinMain::LanceEclat() {
    // The desktop's own animation setting, which Qt reads from the platform theme: with it off,
    // a win has its chime and its words, no flash.
    if (!QApplication::isEffectEnabled(Qt::UI_General)) return;
    DebutEclatUs = Horl->Microsecondes();
    TimerEclat.start();
    CanvasBid->update();
}

void WinMain::TimerEclat_Action() {
    if (EclatEnCours() && Horl->Microsecondes() - DebutEclatUs >= DureeEclatMs * 1000.0) {
        DebutEclatUs = -1;
        TimerEclat.stop();
    }
    CanvasBid->update();
}

void WinMain::CalculeCouleurs(const Plateau& p, int16_t niveau, uint32_t* couleurs) {
    EntourageRegles regles;
    for (int16_t i = 0; i < 10; ++i) {
        for (int16_t j = 0; j < 10; ++j) {
            const bool candidate = niveau >= 1 && Indices::EstCandidate(p, i, j);
            couleurs[i * 10 + j] =
                candidate ? Indices::CouleurIndice(p, regles, i, j, std::min<int16_t>(niveau, 2))
                          : 0;
        }
    }
}

void WinMain::RendEcran() {
    EcranSale = false;
    if (P.MaxLC() <= 0 || CanvasBid == nullptr) return;
    if (!PremierDessin) {
        // Until the first display, the bare background picture.
        EcranTamp =
            DessinPlateau::NouvelleImage(CanvasBid->width(), CanvasBid->height(), RatioPixels());
        Dessin.DessineDecor(EcranTamp);
        return;
    }
    const double debut = Horl->Microsecondes();
    if (!PlanAJour()) ComposeFond();
    const GeometriePlateau& geo = PlanCourant.Geo;
    const QImage& fondGrille = PlanCourant.Fond;
    const bool instant = RechercheActive() && InstantRech.Jeu != nullptr;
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
    const auto compte = [&](int i, int j) {
        return nbDir ? QString::number(b.CNbDir(i, j)) : QString();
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
    const uint32_t curCouleur =
        rejeu ? (AffEnCours == b.NbCases() ? CoulGagne : CoulEnCours) : b.CoulCase();
    for (int16_t i = 0; i <= b.MaxLC(); ++i) {
        for (int16_t j = 0; j <= b.MaxLC(); ++j) {
            const int16_t v = b.Carre(i, j);
            const uint32_t c = couleurs[i * 10 + j];
            if (i == curL && j == curC) {
                dessCell(i, j, QString::number(v), curCouleur, CoulTexteNombre);
            } else if (c != 0 && Indices::EstCandidate(b, i, j)) {
                dessCell(i, j, compte(i, j), c, texteVide);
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
    g.end();
    ++NbDessins;
    NsDessin += static_cast<int64_t>((Horl->Microsecondes() - debut) * 1000.0);
}

WinMain::Mesures WinMain::LitMesures() const {
    return Mesures{NsDessin, NbDessins, Travaux->UsEssaiMax()};
}

void WinMain::RemetMesures() {
    NsDessin = 0;
    NbDessins = 0;
    Travaux->RemetMesures();
}

// --- Workers -------------------------------------------------------------------------------

void WinMain::BrancheTravaux() {
    Travaux = std::make_unique<ServiceTravaux>(R, *Horl, [this] { return TouchMagic_P(); });
    ServiceTravaux* t = Travaux.get();
    connect(t, &ServiceTravaux::CouleurJugee, this, [this](int16_t L, int16_t C, uint32_t c) {
        Couleurs[L * 10 + C] = c;
        Redessine();
    });
    connect(t, &ServiceTravaux::IndicesFinis, this, &WinMain::FinAffichage);
    connect(t, &ServiceTravaux::CoupSuivantRepondu, this, &WinMain::FinCoupSuivant);
    connect(t, &ServiceTravaux::InstantRecherche, this, &WinMain::MontreInstant);
    connect(t, &ServiceTravaux::NbSolRecherche, this, [this](const QString& texte) {
        TextTimerNbSol = texte.toStdString();
        // One count per refresh of the screen: the label takes the latest when its turn comes.
        NbSolAttendu = true;
        if (!TimerStTextNbSol.isActive()) TimerStTextNbSol.start();
    });
    connect(t, &ServiceTravaux::ProgresRecherche, this, [this](int16_t caseDepart, int16_t record) {
        ProgCaseDepart = caseDepart;
        ProgRecord = record;
        MontreProgresRecherche();
    });
    connect(t, &ServiceTravaux::RechercheFinie, this, &WinMain::FinRecherche);
}

void WinMain::MajOccupation() {
    if (ProgWheelThr != nullptr) ProgWheelThr->setVisible(AffichageActif() || RechercheActive());
    EnableMenuBoutons();
    // Only a search's board is worth waiting for: the closing sequence drops the hints that its
    // end asked for, so that a close never waits for their trials.
    if (!RechercheActive()) ReprendFermeture();
}

// --- Hints ---------------------------------------------------------------------------------

void WinMain::L_ThreadAffCarre(int16_t niveau, bool start) {
    const bool occupe = AffichageActif();
    // The board is about to change, or has: what a worker would still say of it is stale.
    Travaux->AbandonneIndices();
    Travaux->AbandonneCoupSuivant();
    if (!start) {
        if (occupe) MajOccupation();
        return;
    }
    AfficheIndices(niveau);
}

void WinMain::AfficheIndices(int16_t niveau) {
    const bool occupe = AffichageActif();
    Travaux->AbandonneIndices();
    if (niveau >= 1) PartieCour.NoteAide();
    // The board is shown afresh: a replay ends with it.
    AffEnCours = -1;
    // A search shows its own snapshots until its end, which asks for the hints again.
    if (RechercheActive()) {
        if (occupe) MajOccupation();
        return;
    }
    NiveauAffiche = niveau;
    PremierDessin = true;
    // Level 3 shows the possible moves at once, then each judgement as it comes.
    CalculeCouleurs(P, niveau >= 3 ? 1 : niveau, Couleurs);
    MajEtat();
    Redessine();
    const bool aJuger = niveau >= 3 && std::any_of(std::begin(Couleurs), std::end(Couleurs),
                                                   [](uint32_t c) { return c != 0; });
    if (aJuger)
        Travaux->LanceIndices(P);
    else
        ArmeSauveAuto();
    // The commands follow the game as well as the workers ("Refaire" only with something to
    // put back).
    MajOccupation();
}

void WinMain::MajAffichage(int16_t niveau) {
    if (RechercheActive()) {
        // The snapshot shown is drawn again with the new settings; the next ones follow them.
        if (InstantRech.Jeu != nullptr) {
            InstantRech.Niveau = std::min<int16_t>(niveau, 2);
            CalculeCouleurs(*InstantRech.Jeu, InstantRech.Niveau, CouleursInstant);
        }
        Redessine();
        return;
    }
    if (!PremierDessin || niveau != NiveauAffiche) {
        AfficheIndices(niveau);
        return;
    }
    Redessine();
}

void WinMain::FinAffichage() {
    // Every candidate judged: the line may now say that none leads to the end.
    MajEtat();
    ArmeSauveAuto();
    MajOccupation();
}

// --- Search ------------------------------------------------------------------------------

void WinMain::L_ThreadAutoCherch(bool start) {
    if (!start) {
        if (!Travaux->ArreteRecherche()) return;
        const double ms = (Horl->Microsecondes() - MicSecTpsRech) / 1000.0;
        StaticTextTpsRech->setText(Localisation::Nombre(std::llround(ms)) + QStringLiteral(" ms"));
        StaticTextTpsRech->show();
        TimerStTxtTpsRech.start();
        return;
    }
    if (RechercheActive()) return;
    Travaux->AbandonneIndices();
    Travaux->AbandonneCoupSuivant();
    PlateauChange();
    PartieCour.DebutRecherche();
    if (Menus != nullptr) Menus->CocheRecherche(true);
    StTextNotes->setText(Localisation::StTextNotes_b());
    StTextNotes->setToolTip(QString());
    RechGlobale = P.Nombre() == 0 || P.Rech.EnAttente();
    ProgCaseDepart = RechGlobale && P.Nombre() != 0 ? P.Rech.CaseDepart : 0;
    ProgRecord = P.Nombre();
    StaticTextNbSol->setToolTip(Localisation::Txt_Attente());
    MicSecTpsRech = Horl->Microsecondes();
    {
        const QScreen* ecran = CanvasBid->screen();
        const qreal hz = ecran != nullptr ? ecran->refreshRate() : 0;
        NsPeriodeEcran = hz >= 1 ? static_cast<int64_t>(1e9 / hz) : 16'666'667;
    }
    MajModificateurs(QGuiApplication::queryKeyboardModifiers());
    TimerModifs.start();
    PremierDessin = true;
    InstantRech = {};
    Travaux->LanceRecherche(P, NsPeriodeEcran);
    MajCompteTemps();
    MontreProgresRecherche();
    TimerEtatRech.start();
    MajOccupation();
}

void WinMain::MontreInstant(InstantPlateau instant) {
    InstantRech = std::move(instant);
    CalculeCouleurs(*InstantRech.Jeu, InstantRech.Niveau, CouleursInstant);
    Redessine();
    // A canvas not on screen is never painted: its snapshots count as shown.
    if (!CanvasBid->isVisible()) Travaux->ImagePeinte();
}

void WinMain::FinRecherche(const std::shared_ptr<const Plateau>& plateau, bool interrompue,
                           const QString& texteDuree) {
    InstantRech = {};
    // --- The game's side of the end: the search's board applied to the live one. -------------
    // The search's board comes back whole: a solution, the suspended state of a full search
    // (its path, CaseDepart, NbSol), or the board back at its floor.
    AppliqueChangement(PartieCour.FinRecherche(*plateau, interrompue, RechGlobale));
    // The label keeps the last count published, which may still wait for its turn.
    if (NbSolAttendu) {
        TimerStTextNbSol.stop();
        TimerStTextNbSol.setInterval(1);
        MontreTexteNbSol();
    }
    StaticTextNbSol->setToolTip(texteDuree);
    StTextNotes->setText(Localisation::StTextNotes_a());
    StTextNotes->setToolTip(Localisation::StTextNotes_a_HT());
    TimerModifs.stop();
    if (Menus != nullptr) Menus->CocheRecherche(false);
    TimerEtatRech.stop();
    // The hints of the board the search has left, as after any change of the board.
    L_ThreadAffCarre(R.Aide.load(), true);
    ArmeSauveAuto();
    MajOccupation();
}

void WinMain::TimerStTextNbSol_Action() {
    if (TimerStTextNbSol.interval() != 1) TimerStTextNbSol.setInterval(1);
    // A count every solution is more than a screen shows: one per refresh.
    const double periodeUs = static_cast<double>(NsPeriodeEcran) / 1000.0;
    const double depuis = Horl->Microsecondes() - MicNbSolMontre;
    if (NbSolAttendu && depuis < periodeUs) {
        const auto reste = static_cast<int64_t>(std::ceil((periodeUs - depuis) / 1000.0));
        TimerStTextNbSol.setInterval(static_cast<int>(std::max<int64_t>(1, reste)));
        TimerStTextNbSol.start();
        return;
    }
    MontreTexteNbSol();
}

void WinMain::MontreTexteNbSol() {
    NbSolAttendu = false;
    MicNbSolMontre = Horl->Microsecondes();
    StaticTextNbSol->setText(Localisation::Regroupe(Q(TextTimerNbSol)));
}

void WinMain::TimerStTxtTpsRech_Action() {
    StaticTextTpsRech->hide();
}
