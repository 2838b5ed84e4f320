#include "WinMain.h"

#include <QApplication>
#include <QGuiApplication>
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

// The workers of the window and what they hand back: each run works on its own copy of the
// board, and everything it says (a judged cell, a snapshot of the search, a count, its end)
// reaches the UI thread through RelaisInterface, where it is dropped unless the run is still
// the window's present one. The board is drawn here too, on the UI thread only.

namespace {

int64_t NsMaintenant() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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
    // A search paces its snapshots on these paints.
    if (TravRech != nullptr) TravRech->ImagePeinte(NsMaintenant());
}

void WinMain::CalculeCouleurs(const Plateau& lu, int16_t niveau, uint32_t* couleurs) {
    EntourageRegles regles;
    // Up to level 2 a hint is read off the board, never written to it.
    Plateau& p = const_cast<Plateau&>(lu);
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
    const auto debut = std::chrono::steady_clock::now();
    if (!PlanAJour()) ComposeFond();
    const GeometriePlateau& geo = PlanCourant.Geo;
    const QImage& fondGrille = PlanCourant.Fond;
    const bool instant = TravRech != nullptr && InstantRech.Jeu != nullptr;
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
    NsDessin += std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now() - debut)
                    .count();
}

WinMain::Mesures WinMain::LitMesures() const {
    return Mesures{NsDessin, NbDessins, UsEssaiMax.load()};
}

void WinMain::RemetMesures() {
    NsDessin = 0;
    NbDessins = 0;
    UsEssaiMax.store(0);
}

// --- Workers -------------------------------------------------------------------------------

void WinMain::LanceTravail(std::shared_ptr<FilTravail> travail,
                           std::function<void(FilTravail&)> corps,
                           std::function<void(const std::shared_ptr<FilTravail>&)> fin) {
    FilTravail* t = travail.get();
    Travaux.push_back(std::move(travail));
    // The thread owns nothing: the run lives in Travaux until its end has been delivered here
    // and the thread joined, so that it is never destroyed on its own thread.
    t->Fil = std::thread([this, t, corps = std::move(corps), fin = std::move(fin)] {
        corps(*t);
        RelaisInterface::Envoie(this, [this, t, fin] {
            const auto it = std::find_if(Travaux.begin(), Travaux.end(),
                                         [t](const auto& x) { return x.get() == t; });
            if (it == Travaux.end()) return;
            const std::shared_ptr<FilTravail> garde = *it;
            Travaux.erase(it);
            // The body has returned: only the thread's own exit is left to wait for.
            garde->Fil.join();
            fin(garde);
        });
    });
}

void WinMain::Abandonne(std::shared_ptr<FilTravail>& travail) {
    if (travail == nullptr) return;
    travail->DemandeArret();
    travail.reset();
}

void WinMain::MajOccupation() {
    if (ProgWheelThr != nullptr)
        ProgWheelThr->setVisible(TravAff != nullptr || TravRech != nullptr);
    EnableMenuBoutons();
    // Only a search's board is worth waiting for: the closing sequence drops the hints that its
    // end asked for, so that a close never waits for their trials.
    if (TravRech == nullptr) ReprendFermeture();
}

// --- Hints ---------------------------------------------------------------------------------

void WinMain::L_ThreadAffCarre(int16_t niveau, bool start) {
    const bool occupe = TravAff != nullptr;
    Abandonne(TravAff);
    if (!start) {
        if (occupe) MajOccupation();
        return;
    }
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
    if (aJuger) {
        auto t = std::make_shared<FilTravail>(FilTravail::Genre::Indices, ++GenTravail);
        t->Copie.CopieDe(P);
        t->Copie.RechEnCours.store(false);
        t->Copie.ThrAffParam.store(niveau);
        TravAff = t;
        LanceTravail(
            t, [this](FilTravail& f) { ThreadAffCarre_Run(f); },
            [this](const std::shared_ptr<FilTravail>& f) { FinAffichage(f); });
    } else {
        ArmeSauveAuto();
    }
    // The commands follow the game as well as the workers ("Refaire" only with something to
    // put back).
    MajOccupation();
}

void WinMain::MajAffichage(int16_t niveau) {
    if (RechercheActive()) return;
    if (!PremierDessin || niveau != NiveauAffiche) {
        L_ThreadAffCarre(niveau, true);
        return;
    }
    Redessine();
}

void WinMain::ThreadAffCarre_Run(FilTravail& t) {
    Plateau& p = t.Copie;
    EntourageFenetre e(*this, t);
    const uint64_t gen = t.Generation;
    for (int16_t i = 0; i <= p.MaxLC(); ++i) {
        for (int16_t j = 0; j <= p.MaxLC(); ++j) {
            if (t.ArretDemande()) return;
            if (!Indices::EstCandidate(p, i, j)) continue;
            const auto debut = std::chrono::steady_clock::now();
            const uint32_t c = Indices::CouleurIndice(p, e, i, j, 3);
            const int64_t us = std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::steady_clock::now() - debut)
                                   .count();
            int64_t max = UsEssaiMax.load();
            while (us > max && !UsEssaiMax.compare_exchange_weak(max, us)) {
            }
            // A trial cut short by a stop says nothing about the cell.
            if (t.ArretDemande()) return;
            RelaisInterface::Envoie(this, [this, gen, i, j, c] {
                if (TravAff == nullptr || TravAff->Generation != gen) return;
                Couleurs[i * 10 + j] = c;
                Redessine();
            });
        }
    }
}

void WinMain::FinAffichage(const std::shared_ptr<FilTravail>& t) {
    if (t != TravAff) return;
    TravAff.reset();
    // Every candidate judged: the line may now say that none leads to the end.
    if (t->Type == FilTravail::Genre::Indices) MajEtat();
    ArmeSauveAuto();
    MajOccupation();
}

// --- Search ------------------------------------------------------------------------------

void WinMain::L_ThreadAutoCherch(bool start) {
    if (!start) {
        if (TravRech == nullptr || TravRech->ArretDemande()) return;
        TravRech->DemandeArret();
        const double ms = (Horl->Microsecondes() - MicSecTpsRech) / 1000.0;
        StaticTextTpsRech->setText(Localisation::Nombre(std::llround(ms)) + QStringLiteral(" ms"));
        StaticTextTpsRech->show();
        TimerStTxtTpsRech.start();
        return;
    }
    if (TravRech != nullptr) return;
    Abandonne(TravAff);
    RechCochee = true;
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
    auto t = std::make_shared<FilTravail>(FilTravail::Genre::Recherche, ++GenTravail);
    t->Copie.CopieDe(P);
    t->Copie.ThrAffParam.store(-1);
    t->Copie.RechEnCours.store(true);
    t->NsPeriodeEcran = NsPeriodeEcran;
    TravRech = t;
    MajCompteTemps();
    InstantRech = {};
    MontreProgresRecherche();
    TimerEtatRech.start();
    LanceTravail(
        t,
        [this](FilTravail& f) {
            EntourageFenetre e(*this, f);
            AutoCherche::Execute(f.Copie, e);
        },
        [this](const std::shared_ptr<FilTravail>& f) { FinRecherche(f); });
    MajOccupation();
}

void WinMain::SignaleInstant(FilTravail& t) {
    const uint64_t gen = t.Generation;
    RelaisInterface::Envoie(this, [this, gen] {
        if (TravRech == nullptr || TravRech->Generation != gen) return;
        InstantPlateau instant;
        if (!TravRech->PrendInstant(instant)) return;
        InstantRech = std::move(instant);
        CalculeCouleurs(*InstantRech.Jeu, InstantRech.Niveau, CouleursInstant);
        Redessine();
        // A canvas not on screen is never painted: its snapshots count as shown.
        if (!CanvasBid->isVisible()) TravRech->ImagePeinte(NsMaintenant());
    });
}

void WinMain::FinRecherche(const std::shared_ptr<FilTravail>& t) {
    if (t != TravRech) return;
    TravRech.reset();
    InstantRech = {};
    // The search's board comes back whole: a solution, the suspended state of a full search
    // (its path, CaseDepart, NbSol), or the board back at its floor.
    AppliqueChangement(PartieCour.FinRecherche(t->Copie, t->ArretVoulu, RechGlobale));
    // The label keeps the last count published, which may still wait for its turn.
    if (NbSolPendant.load()) {
        TimerStTextNbSol.stop();
        TimerStTextNbSol.setInterval(1);
        MontreTexteNbSol();
    }
    StaticTextNbSol->setToolTip(Q(t->TexteDuree));
    StTextNotes->setText(Localisation::StTextNotes_a());
    StTextNotes->setToolTip(Localisation::StTextNotes_a_HT());
    TimerModifs.stop();
    RechCochee = false;
    if (Menus != nullptr) Menus->CocheRecherche(false);
    TimerEtatRech.stop();
    // The hints of the board the search has left, as after any change of the board.
    L_ThreadAffCarre(R.Aide.load(), true);
    ArmeSauveAuto();
    MajOccupation();
}

void WinMain::PublieTexteNbSol(FilTravail& t, const std::string& texte) {
    {
        std::lock_guard<std::mutex> verrou(MTextes);
        TextTimerNbSol = texte;
    }
    if (NbSolPendant.exchange(true)) return;
    // One request at a time: the label takes the latest count when it is shown.
    const uint64_t gen = t.Generation;
    RelaisInterface::Envoie(this, [this, gen] {
        if (TravRech == nullptr || TravRech->Generation != gen) {
            NbSolPendant.store(false);
            return;
        }
        TimerStTextNbSol.start();
    });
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
    StaticTextNbSol->setText(Localisation::Regroupe(Q(TextTimerNbSol)));
}

void WinMain::TimerStTxtTpsRech_Action() {
    StaticTextTpsRech->hide();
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
    RelaisInterface::Envoie(this, [this] { TimerDebug.start(); });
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
