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

// Putting back what was taken back, and the next-move hint: the query runs on the display
// thread as a hint analysis does, and its answer comes back through the same channel.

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
    TimerFinCoupSuivant.setSingleShot(true);
    TimerFinCoupSuivant.setInterval(1);
    connect(&TimerFinCoupSuivant, &QTimer::timeout, this, &WinMain::TimerFinCoupSuivant_Action);
}

// --- Redo --------------------------------------------------------------------------------

bool WinMain::PeutRefaire() const {
    return !RechercheActive() && !FilAff.Actif() && P.Refaits.PeutRefaire();
}

void WinMain::Refaire() {
    if (!Fncts::DrapMenu || RechercheActive()) return;
    L_ThreadAffCarre(-2, false);
    if (!P.Refaits.PeutRefaire()) return;
    if (!AbandonRechercheGlobale()) return;
    // Put back exactly as a click would put it: the same rules, sounds and hints.
    const Historique::Case c = P.Refaits.Prochain();
    JoueCase(c.L, c.C, false);
}

// --- Next move ---------------------------------------------------------------------------

void WinMain::OptionsCoupSuivant() {
    if (!Fncts::DrapMenu || RechercheActive()) return;
    L_ThreadAffCarre(-2, false);
    EffaceMarqueCoup();
    const uint32_t no = NoCoupSuivant;
    Fncts::DrapMenu = false;
    EnableMenuBoutons();
    // Level 3 is what the trials run at; -1 from the UI thread stops them as it stops hints.
    P.ThrAffParam.store(3);
    ProgWheelThr->show();
    FilAff.Lance([this, no] { ThreadCoupSuivant_Run(no); });
}

void WinMain::ThreadCoupSuivant_Run(uint32_t no) {
    const CoupSuivant r = CoupSuivant::Cherche(P, EntAff);
    int16_t niveau = 3;
    // A stop asked meanwhile makes the answer meaningless: the board is about to change.
    const bool arrete = !P.ThrAffParam.compare_exchange_strong(niveau, -1);
    {
        std::lock_guard<std::mutex> verrou(MTextes);
        ReponseCoup = r;
        ReponseCoupNo = no;
        ReponseCoupValide = !arrete;
    }
    DemandeMinuterie(TimerFinCoupSuivant);
}

void WinMain::TimerFinCoupSuivant_Action() {
    CoupSuivant r;
    bool valide;
    {
        std::lock_guard<std::mutex> verrou(MTextes);
        r = ReponseCoup;
        valide = ReponseCoupValide && ReponseCoupNo == NoCoupSuivant;
        ReponseCoupValide = false;
    }
    if (valide) {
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
    }
    // The end of the worker is the display thread's: join, wheel, menus.
    TimerFinAffCarre_Action();
}

void WinMain::AnnonceCoupSuivant(const QString& texte) {
    StTextCoupSuivant->setText(texte);
    StTextCoupSuivant->setAccessibleName(texte);
    const int largeur = CanvasBid->width() - 16;
    const int hauteur = StTextCoupSuivant->heightForWidth(largeur);
    // Away from the marked cell, so that the mark stays in sight.
    const bool enHaut = MarqueL > P.MaxLC / 2;
    const int y = enHaut ? 8 : CanvasBid->height() - hauteur - 8;
    StTextCoupSuivant->setGeometry(8, y, largeur, hauteur);
    StTextCoupSuivant->show();
    StTextCoupSuivant->raise();
    TimerAnnonceCoup.start();
    // Said as well as shown: a screen reader reads the answer without looking for it.
    QAccessibleEvent alerte(StTextCoupSuivant, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerte);
}

void WinMain::EffaceMarqueCoup() {
    // An answer still on its way belongs to the board as it was.
    ++NoCoupSuivant;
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
    const QRectF cellule = geo.Case(MarqueL, MarqueC);
    const qreal epaisseur = std::max<qreal>(2, cellule.width() / 12);
    const qreal marge = epaisseur + 1;
    const QRectF anneau = cellule.adjusted(marge, marge, -marge + 1, -marge + 1);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setBrush(Qt::NoBrush);
    // A light halo under a dark ring: it shows on every fill and on the background picture.
    g.setPen(QPen(Qt::white, epaisseur + 2));
    g.drawEllipse(anneau);
    g.setPen(QPen(QColor(0x1B5E20), epaisseur));
    g.drawEllipse(anneau);
    g.restore();
}
