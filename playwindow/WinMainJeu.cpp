#include "WinMain.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <cmath>

#include "CanevasPlateau.h"
#include "EtiquetteDroite.h"
#include "Fncts.h"
#include "Localisation.h"
#include "MyDialogBox.h"
#include "Reglages.h"
#include "Sons.h"
#include "Texte.h"
#include "WinMainOutils.h"

using namespace WinMainOutils;

// The play input: the magic key, clicks on the board, take-backs, keys and the path replay.

// --- Magic key -----------------------------------------------------------------------------

void WinMain::MajModificateurs(int modifs) {
    ThrModifsNeutres.fetch_and(modifs, std::memory_order_relaxed);
    ThrModifs.store(modifs, std::memory_order_relaxed);
}

void WinMain::NeutraliseModificateurs(Qt::KeyboardModifiers raccourci) {
    ThrModifsNeutres.fetch_or(static_cast<int>(raccourci), std::memory_order_relaxed);
}

void WinMain::ArretRechercheEchap() {
    Sons::PlayT(Sons::Zoum(), false);
    L_ThreadAutoCherch(false);
}

bool WinMain::eventFilter(QObject* objet, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* touche = static_cast<QKeyEvent*>(event);
        MajModificateurs(touche->modifiers());
        // Releasing Alt alone (the magic key, or the start of a switch of window) puts the menu
        // bar in keyboard mode, with the focus: the player's Escape then leaves that mode, and
        // must stop the search all the same.
        auto* barre = qobject_cast<QMenuBar*>(objet);
        if (touche->key() == Qt::Key_Escape && barre != nullptr && barre->window() == this &&
            RechercheActive())
            ArretRechercheEchap();
        break;
    }
    case QEvent::KeyRelease:
        // For a modifier key itself, the event's modifiers already tell the state after it.
        MajModificateurs(static_cast<QKeyEvent*>(event)->modifiers());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        MajModificateurs(static_cast<QMouseEvent*>(event)->modifiers());
        break;
    case QEvent::Shortcut: {
        // Delivered just before the command it fires: the keys of the shortcut are the
        // player's way to the command, not a magic key held on purpose.
        const QKeySequence sequence = static_cast<QShortcutEvent*>(event)->key();
        if (!sequence.isEmpty()) NeutraliseModificateurs(sequence[0].keyboardModifiers());
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(objet, event);
}

bool WinMain::TouchMagic_P() {
    const int modifs = ThrModifs.load(std::memory_order_relaxed) &
                       ~ThrModifsNeutres.load(std::memory_order_relaxed);
    switch (R.N_Magic.load(std::memory_order_relaxed)) {
    case 0:
        return (modifs & Qt::ShiftModifier) != 0;
    case 1:
        return (modifs & Qt::ControlModifier) != 0 || DrapClicDroit.load(std::memory_order_relaxed);
    case 2:
        return (modifs & Qt::AltModifier) != 0;
    default:
        // Any thread: the alert is shown on the UI thread.
        Fncts::AlerteDev(
            Q(ErreurAuteurs + "TouchMagic, should be Shift or Alt (Option) or Control !"));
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
    // Escape and the close box answer the first button: the key stays as it is.
    const int16_t b = MyDialogBox(Localisation::Txt_SelectTouchMagic(), QString(), libelles[0],
                                  libelles[1], libelles[2], 0, this, 1);
    if (b >= 1 && b <= 3) R.N_Magic.store(static_cast<int16_t>((m + b - 1) % 3));
}

// --- Clicks --------------------------------------------------------------------------------

bool WinMain::CanvasBid_MouseDown(int x, int y, bool contextuel) {
    PressionValide = false;
    CacheCurseur();
    // The geometry only changes while no worker draws from it.
    int l = 0, c = 0;
    if (!Geometrie().CaseSous(x, y, l, c) || l > P.MaxLC() || c > P.MaxLC()) return true;
    ClicL = static_cast<int16_t>(l);
    ClicC = static_cast<int16_t>(c);
    PressionValide = true;
    DrapClicDroit.store(contextuel);
    return true;
}

void WinMain::CanvasBid_MouseUp(int x, int y) {
    // A contextual press is the magic key until its release, whatever the release comes to: a
    // flag left behind would make the next search or replay magic.
    struct EffaceClicDroit {
        std::atomic<bool>& drap;
        ~EffaceClicDroit() { drap.store(false); }
    } effaceClicDroit{DrapClicDroit};
    if (!PressionValide) return;
    PressionValide = false;
    int l = -1, c = -1;
    const bool surCase = Geometrie().CaseSous(x, y, l, c);
    const bool dansCanvas = x >= 0 && y >= 0 && x < CanvasBid->width() && y < CanvasBid->height();
    // Released on the canvas beside the cells: no click at all.
    if (dansCanvas && !surCase) return;
    if (!surCase) l = c = Plateau::PasDeCase;

    if (RechercheActive()) {
        DrapClicDroit.store(false);
        Sons::PlayT(Sons::Bop(), false);
        return;
    }
    const bool magic = TouchMagic_P();
    DrapClicDroit.store(false);
    L_ThreadAffCarre(-2, false);
    if (!AbandonRechercheGlobale()) return;
    if (l != ClicL || c != ClicC || ClicL > P.MaxLC() || ClicC > P.MaxLC()) {
        Sons::PlayT(Sons::Bop(), false);
        return;
    }
    JoueCase(ClicL, ClicC, magic);
}

void WinMain::JoueCase(int16_t L, int16_t C, bool magic) {
    const int16_t v = P.Carre(L, C);
    if (magic && v >= 1) {
        if (v < P.Nombre()) {
            AppliqueChangement(PartieCour.RevientA(L, C));
            Sons::PlayT(Sons::Zoum(), false);
            L_ThreadAffCarre(R.Aide.load(), true);
        } else {
            L_ThreadAffCarre(3, true);
        }
        return;
    }
    const ChangementPartie ch = PartieCour.Joue(L, C, MsMaintenant());
    AppliqueChangement(ch);
    switch (ch.Issue) {
    case IssueCoup::Refuse:
        RefuseClic(L, C);
        return;
    case IssueCoup::Continue:
        Sons::PlayT(Sons::SonCarte2(), false);
        break;
    case IssueCoup::Gagne:
        Sons::PlayT(Sons::Carillon(), false);
        LanceEclat();
        break;
    case IssueCoup::Bloque:
        Sons::PlayT(Sons::Bris_de_verre(), false);
        break;
    }
    L_ThreadAffCarre(magic ? 3 : R.Aide.load(), true);
}

bool WinMain::AbandonRechercheGlobale() {
    if (!P.Rech.EnAttente()) return true;
    Fncts::BeepNbT(1);
    const int16_t r =
        MyDialogBox(Localisation::Txt_RechEnCours(), QString(), Localisation::Btn_NePasArreter(),
                    Localisation::Btn_Arreter(), QString(), 0, this);
    if (r != 2) return false;
    AppliqueChangement(PartieCour.AbandonneRecherche());
    StaticTextNbSol->setText(QString());
    StaticTextNbSol->setToolTip(Localisation::Txt_Attente());
    // The line under the board spoke of the count just dropped, even if nothing is played now.
    MajEtat();
    return true;
}

void WinMain::Revenir() {
    // Its callers never take back under a search; the keys have stopped the display already.
    if (RechercheActive()) return;
    L_ThreadAffCarre(-2, false);
    if (P.Nombre() < 1) {
        Sons::PlayT(Sons::Bop(), false);
        return;
    }
    if (!AbandonRechercheGlobale()) return;
    const auto surPlateau = [this] {
        return P.CL() >= 0 && P.CL() <= P.MaxLC() && P.CC() >= 0 && P.CC() <= P.MaxLC();
    };
    // A replay never moved the board: it just ends.
    FinRejeu();
    if (!surPlateau() || P.Carre(P.CL(), P.CC()) != P.Nombre()) {
        Fncts::AlerteDev(Q(ErreurAuteurs + "EditRevenir, where is " + Nb(P.Nombre()) + " ?"));
    }
    // On a board inconsistent already, only a last number that can be found is taken back.
    const ChangementPartie ch = PartieCour.RetireDernier();
    if (!ch.PlateauChange) return;
    AppliqueChangement(ch);
    Sons::PlayT(Sons::Zoum(), false);
    L_ThreadAffCarre(R.Aide.load(), true);
}

// --- Keys ----------------------------------------------------------------------------------

void WinMain::keyPressEvent(QKeyEvent* event) {
    Event_KeyDown(event->key(), event->text());
    event->accept();
}

bool WinMain::Event_KeyDown(int touche, const QString& texte) {
    // A modifier alone is the magic key being held, or the first half of a shortcut or of a
    // switch to another window: it stops nothing. Neither does moving the cursor, which is no
    // part of the board.
    switch (touche) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        break;
    }
    if (DeplaceCurseur(touche)) return true;
    if (RechercheActive()) {
        if (touche == Qt::Key_Escape) ArretRechercheEchap();
        return true;
    }
    const bool magic = TouchMagic_P();
    const bool inactif = !AffichageActif();
    L_ThreadAffCarre(-2, false);
    if (touche == Qt::Key_Backspace || touche == Qt::Key_Delete) {
        Revenir();
    } else if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        JoueCurseur(magic);
    } else if (touche == Qt::Key_Escape) {
        FinRejeu();
    } else if (touche == Qt::Key_Space) {
        if (P.Nombre() == P.NbCases()) PasRejeu(magic);
    } else if (touche == Qt::Key_Less || touche == Qt::Key_Greater ||
               texte == QStringLiteral("<") || texte == QStringLiteral(">")) {
        if (inactif) L_ThreadAffCarre(3, true);
    }
    return true;
}

void WinMain::FinRejeu() {
    if (AffEnCours < 0) return;
    AffEnCours = -1;
    MajEtat();
    Redessine();
}

bool WinMain::RefuseRechercheEnRelecture() {
    if (AffEnCours < 0) return false;
    // A search would replace the path being replayed: the player ends the replay first, and is
    // told how.
    Sons::PlayT(Sons::Bop(), false);
    MontreEtat(Localisation::StTextEtat_RechRelecture());
    return true;
}

void WinMain::PasRejeu(bool arriere) {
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
        if (!trouve(P.NbCases())) return;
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
    MajEtat();
    Redessine();
}
