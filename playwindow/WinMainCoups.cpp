#include "WinMain.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "CanevasPlateau.h"
#include "Fncts.h"
#include "Localisation.h"
#include "Reglages.h"
#include "RoueProgres.h"
#include "Sons.h"

// Putting back what was taken back, and the next-move hint: the query runs on a worker with a
// copy of the board, as a hint analysis does, and its answer comes back by value.

namespace {
// How long the answer of the next-move hint stays over the board.
constexpr int DureeAnnonceMs = 5000;
} // namespace

void WinMain::PrepareCoupSuivant() {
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

// --- Redo --------------------------------------------------------------------------------

bool WinMain::PeutRefaire() const {
    return !RechercheActive() && !AffichageActif() && PartieCour.PeutRefaire();
}

void WinMain::Refaire() {
    if (!Fncts::DrapMenu() || RechercheActive()) return;
    L_ThreadAffCarre(-2, false);
    if (!PartieCour.PeutRefaire()) return;
    if (!AbandonRechercheGlobale()) return;
    // Put back exactly as a click would put it: the same rules, sounds and hints.
    const Historique::Case c = PartieCour.ProchainRefait();
    JoueCase(c.L, c.C, false);
}

// --- Next move ---------------------------------------------------------------------------

void WinMain::OptionsCoupSuivant() {
    if (!Fncts::DrapMenu() || RechercheActive()) return;
    PartieCour.NoteAide();
    L_ThreadAffCarre(-2, false);
    EffaceMarqueCoup();
    Travaux->LanceCoupSuivant(P);
    MajOccupation();
}

void WinMain::FinCoupSuivant(const CoupSuivant& r) {
    QString texte;
    switch (r.Resultat) {
    case CoupSuivant::Issue::Trouve:
        MarqueL = r.L;
        MarqueC = r.C;
        texte = Localisation::Txt_CoupSuivantTrouve();
        break;
    case CoupSuivant::Issue::SansIssue:
        texte = Localisation::Txt_CoupSuivantSansIssue();
        break;
    case CoupSuivant::Issue::NonTranche:
        texte = Localisation::Txt_CoupSuivantNonTranche();
        break;
    case CoupSuivant::Issue::Bloquee:
        texte = Localisation::Txt_CoupSuivantBloquee();
        break;
    case CoupSuivant::Issue::Gagnee:
        texte = Localisation::Txt_CoupSuivantGagnee();
        break;
    case CoupSuivant::Issue::Depart:
        texte = Localisation::Txt_CoupSuivantDepart();
        break;
    }
    AnnonceCoupSuivant(texte);
    CanvasBid->update();
    MajOccupation();
}

void WinMain::AnnonceCoupSuivant(const QString& texte) {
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

void WinMain::PlateauChange() {
    // What the last board said (a win's record, a search's end) is the game's, and goes with
    // its change.
    EffaceMarqueCoup();
}

void WinMain::EffaceMarqueCoup() {
    TimerAnnonceCoup.stop();
    if (StTextCoupSuivant != nullptr) StTextCoupSuivant->hide();
    if (MarqueL == Plateau::PasDeCase) return;
    MarqueL = MarqueC = Plateau::PasDeCase;
    CanvasBid->update();
}

void WinMain::DessineMarqueCoup(QPainter& g) {
    if (MarqueL < 0 || MarqueC < 0) return;
    const GeometriePlateau& geo = Geometrie();
    if (geo.NbCotes == 0) return;
    DessinPlateau::DessMarqueCoup(g, geo, MarqueL, MarqueC);
}
