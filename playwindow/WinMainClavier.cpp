#include "WinMain.h"

#include <QAccessible>
#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "CanevasPlateau.h"
#include "Fncts.h"
#include "Localisation.h"
#include "Sons.h"
#include "WinMainOutils.h"

using namespace WinMainOutils;

// Play from the keyboard: the cursor on the board, Enter as a click on it, and the zoom keys
// that make the board larger or smaller.

namespace {
// One zoom step: a quarter larger or smaller board.
constexpr double PasZoom = 1.25;
} // namespace

void WinMain::MontreCurseur() {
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
    CanvasBid->setAccessibleDescription(DescriptionCurseur());
    if (CanvasBid->hasFocus()) {
        QAccessibleEvent evenement(CanvasBid, QAccessible::Focus);
        QAccessible::updateAccessibility(&evenement);
    }
    CanvasBid->update();
}

void WinMain::CacheCurseur() {
    if (!CurVisible) return;
    CurVisible = false;
    CanvasBid->update();
}

QString WinMain::DescriptionCurseur() const {
    // The board as shown: a search's latest snapshot while it runs.
    const Plateau& b = RechercheActive() && InstantRech.Jeu != nullptr ? *InstantRech.Jeu : P;
    const int16_t v =
        CurL >= 0 && CurL < 10 && CurC >= 0 && CurC < 10 ? b.Carre(CurL, CurC) : int16_t(0);
    const QString texte = v > 0 ? QString::number(v) : Localisation::Acc_CaseVide();
    return Localisation::Acc_Case().arg(CurL + 1).arg(CurC + 1).arg(texte);
}

bool WinMain::DeplaceCurseur(int touche) {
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

void WinMain::JoueCurseur(bool magic) {
    // A hidden cursor is shown first: a key never plays a cell the player cannot see.
    if (!CurVisible) {
        MontreCurseur();
        return;
    }
    if (!AbandonRechercheGlobale()) return;
    JoueCase(static_cast<int16_t>(CurL), static_cast<int16_t>(CurC), magic);
    MontreCurseur();
}

void WinMain::Zoom(int sens) {
    if (isMaximized() || isFullScreen()) showNormal();
    QWidget* contenu = centralWidget();
    const QSize autour = size() - contenu->size();
    const QSize design = contenu->minimumSize();
    if (sens == 0) {
        resize(design + autour);
        return;
    }
    const int cote = std::min(CanvasBid->width(), CanvasBid->height());
    int nouveau = static_cast<int>(std::lround(sens > 0 ? cote * PasZoom : cote / PasZoom));
    nouveau = std::max(nouveau, CoteCanvas);
    // No larger than the screen's free area, frame included.
    if (const QScreen* ecran = screen()) {
        const QSize libre = ecran->availableGeometry().size() - (frameGeometry().size() - size());
        const int marge = std::max(design.width() - CoteCanvas, design.height() - CoteCanvas);
        const int max =
            std::min(libre.width() - autour.width(), libre.height() - autour.height()) - marge;
        nouveau = std::max(CoteCanvas, std::min(nouveau, max));
    }
    const int plus = nouveau - CoteCanvas;
    resize(design + QSize(plus, plus) + autour);
}

void WinMain::AjouteRaccourcisZoom() {
    const auto ajoute = [this](QList<QKeySequence> touches, int sens) {
        auto* action = new QAction(this);
        action->setShortcuts(touches);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, sens] { Zoom(sens); });
        addAction(action);
    };
    // Ctrl+= is Ctrl++ without Shift on the layouts that put + above =.
    ajoute({QKeySequence::ZoomIn, QKeySequence(QStringLiteral("Ctrl+="))}, 1);
    ajoute({QKeySequence::ZoomOut}, -1);
    ajoute({QKeySequence(QStringLiteral("Ctrl+0"))}, 0);
}
