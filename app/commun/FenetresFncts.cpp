/*
 * Blocks the other windows while one window must be answered, and offers a few checks and
 * adjustments at window opening. LabBlockUI_Opening gives a window its hidden twin label;
 * CtrlDsFenetrDiag later stretches those twins over the other visible windows and records the
 * blocking one through CmLabBlockUI. The blocking window, the time of the last CmLabBlockUI call
 * and the optional window enumeration are shared by all windows, so one blocking window exists at
 * a time.
 */
#include "FenetresFncts.h"

#include "Fncts.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QSlider>
#include <QWidget>

namespace Fncts {

namespace {

const QString NomLabBlockUI = QStringLiteral("LabBlockUI");
const QString NomJumeau = QStringLiteral("LabBlockUI1");
const QString DebutAlerte = QStringLiteral("Error !\nPlease contact the authors.\n");

// Becomes null by itself when the window is destroyed, so a vanished window no longer blocks the
// others.
QPointer<QWidget> FenetreBloquante;
int64_t DernierAppel = 0;
std::function<QList<QWidget*>()> ListeFenetres;

// Keeps an overlay over the whole of its surface while the window is resized: the overlay's
// right and bottom edges follow the window's.
class SuitSurface : public QObject {
  public:
    // Child of the label, so it is deleted with it, while it listens to the surface the label lies
    // on.
    SuitSurface(QLabel* couverture, QWidget* surface)
        : QObject(couverture), Couverture(couverture) {
        surface->installEventFilter(this);
    }
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Resize && objet == Couverture->parentWidget())
            Couverture->setGeometry(Couverture->parentWidget()->rect());
        // The resize is only observed; the surface still handles it normally.
        return false;
    }

  private:
    QLabel* Couverture;
};

// The widget a window's controls lie on.
QWidget* Surface(QWidget& fenetre) {
    // A main window without a central widget falls through to the window itself.
    if (auto* principale = qobject_cast<QMainWindow*>(&fenetre))
        if (principale->centralWidget() != nullptr) return principale->centralWidget();
    return &fenetre;
}

} // namespace

QLabel* CreeLabBlockUI(QWidget& surface) {
    auto* label = new QLabel(QStringLiteral("UI"), &surface);
    label->setObjectName(NomLabBlockUI);
    label->setGeometry(0, 0, 16, 16);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(0xFF0000));
    label->setPalette(palette);
    label->hide();
    return label;
}

void LabBlockUI_Opening(QWidget& fenetre, QLabel& labBlockUI) {
    // The name must be set first, since the twin's name is built from it: "LabBlockUI" gives
    // "LabBlockUI1", the name CtrlDsFenetrDiag searches for.
    if (labBlockUI.objectName().isEmpty()) labBlockUI.setObjectName(NomLabBlockUI);
    const QString nomJumeau = labBlockUI.objectName() + u'1';
    // The search goes through all levels, so it also finds a twin lying on a central widget.
    const QList<QLabel*> jumeaux = fenetre.findChildren<QLabel*>(nomJumeau);
    if (!jumeaux.isEmpty()) {
        // The set has two members at most: a second twin is a third member.
        if (jumeaux.size() > 1)
            AlerteDev(DebutAlerte + QStringLiteral("LabBlockUI, LabBlockUI(2) is not Nil"));
        return;
    }
    QWidget* parent = labBlockUI.parentWidget() != nullptr ? labBlockUI.parentWidget() : &fenetre;
    // Created without name, text or position; case 0 of CmLabBlockUI copies these from the label.
    auto* jumeau = new QLabel(parent);
    jumeau->setAlignment(labBlockUI.alignment());
    jumeau->setPalette(labBlockUI.palette());
    jumeau->setFont(labBlockUI.font());
    jumeau->setVisible(false);
    CmLabBlockUI(0, &fenetre, &labBlockUI, jumeau);
}

bool CmLabBlockUI(int16_t genre, QWidget* fenetre, QLabel* label, QLabel* jumeau) {
    switch (genre) {
    case 0:
        if (label != nullptr && jumeau != nullptr) {
            // A label on the wrong parent is only reported; the set-up goes on all the same.
            if (fenetre == nullptr || label->parentWidget() != Surface(*fenetre))
                AlerteDev(DebutAlerte +
                          QStringLiteral("LabBlockUI, LabBlockUI(0).Parent is not Nil"));
            jumeau->setObjectName(label->objectName() + u'1');
            jumeau->setText(QStringLiteral(" "));
            jumeau->setGeometry(label->geometry());
            // Both labels end up holding one space, so the "UI" text would not show over a covered
            // window.
            label->setText(QStringLiteral(" "));
        }
        break;
    case 1:
        FenetreBloquante = fenetre;
        break;
    case 2:
        if (FenetreBloquante != nullptr && FenetreBloquante != fenetre) {
            // Ticks are sixtieths of a second: the beep needs more than 0.2 s since the last call
            // of any genre. With a last call at 100, an activation at 112 is silent and one at 113
            // beeps, which keeps a burst of activations from beeping repeatedly.
            if (Ticks() - DernierAppel > 12) BeepNbT(1);
            FenetreBloquante->show();
            FenetreBloquante->raise();
            FenetreBloquante->activateWindow();
        }
        break;
    default:
        AlerteDev(DebutAlerte + QStringLiteral("CmLabBlockUI, Which case ? TampNbre = ") +
                  QString::number(genre));
        break;
    }
    // Updated on each call, even for an unknown genre, and after the switch so that case 2 still
    // compares with the previous call.
    DernierAppel = Ticks();
    return FenetreBloquante == nullptr;
}

// The result tells whether overlays are now in force: true after covering, false when the window
// is null or hidden, and false after removal.
bool CtrlDsFenetrDiag(QWidget* fenetre, bool applique) {
    const QList<QWidget*> fenetres = FenetresOuvertes();
    if (applique) {
        if (fenetre == nullptr || !fenetre->isVisible()) return false;
        // Recorded before the others are covered, so an activation hook running meanwhile already
        // knows where to send the user.
        CmLabBlockUI(1, fenetre, nullptr, nullptr);
        for (QWidget* autre : fenetres) {
            if (autre == fenetre || !autre->isVisible()) continue;
            const QList<QLabel*> couvertures = autre->findChildren<QLabel*>(NomJumeau);
            // Exactly one twin is expected. With none, the alert is given and the window stays
            // uncovered; with several, each of them is stretched all the same.
            if (couvertures.size() != 1) {
                AlerteDev(
                    DebutAlerte +
                    (couvertures.isEmpty()
                         ? QStringLiteral("CtrlDsFenetrDiag, there is not 'LabBlockUI' in window '")
                         : QStringLiteral("CtrlDsFenetrDiag, there is more than one 'LabBlockUI' "
                                          "in window '")) +
                    autre->windowTitle() + u'\'');
            }
            for (QLabel* couverture : couvertures) {
                QWidget* surface = couverture->parentWidget();
                couverture->setGeometry(surface->rect());
                couverture->show();
                // Brings the overlay above sibling controls, including those created after it.
                couverture->raise();
                // Covering twice in a row keeps one follower per label instead of adding another.
                if (couverture->findChild<SuitSurface*>() == nullptr)
                    new SuitSurface(couverture, surface);
            }
        }
        return true;
    }
    // The block is lifted first, so windows activated during the uncovering are not sent back.
    CmLabBlockUI(1, nullptr, nullptr, nullptr);
    for (qsizetype i = fenetres.size() - 1; i >= 0; --i) {
        QWidget* autre = fenetres[i];
        if (autre == fenetre || !autre->isVisible()) continue;
        for (QLabel* couverture : autre->findChildren<QLabel*>(NomJumeau)) {
            couverture->hide();
            // Deleting the follower also removes its event filter; otherwise the next resize of
            // the window would stretch the label again.
            delete couverture->findChild<SuitSurface*>();
            // The position needs no reset, because covering put the label at the surface's origin.
            couverture->resize(16, 16);
        }
    }
    return false;
}

QList<QWidget*> FenetresOuvertes() {
    // The application's own enumeration replaces the default one entirely: the visibility and type
    // tests below are not applied to it.
    if (ListeFenetres) return ListeFenetres();
    QList<QWidget*> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (!w->isWindow() || !w->isVisible() || type == Qt::Popup || type == Qt::ToolTip ||
            type == Qt::Desktop)
            continue;
        fenetres.append(w);
    }
    return fenetres;
}

void DefinitFenetresOuvertes(std::function<QList<QWidget*>()> liste) {
    ListeFenetres = std::move(liste);
}

void CtrlFenetrOuv(const QList<const QWidget*>& permises) {
    // Titles are gathered so that several unexpected windows give one alert, and none when all are
    // allowed.
    QString texte;
    for (const QWidget* w : FenetresOuvertes()) {
        if (permises.contains(w)) continue;
        texte += QStringLiteral("\n • '") + w->windowTitle() + u'\'';
    }
    if (!texte.isEmpty())
        AlerteDev(QStringLiteral("Error ! Please contact the authors, PrefsCharger, Windows "
                                 "launched before read AffHelpTag !") +
                  texte);
}

void DecPosCtrl(QWidget& fenetre) {
    // Nested controls are included. Scroll bars stay put, as they are not QSlider objects.
    for (QWidget* controle : fenetre.findChildren<QWidget*>()) {
        int decalage = 0;
        if (qobject_cast<QSlider*>(controle) != nullptr)
            decalage = 2;
        else if (qobject_cast<QProgressBar*>(controle) != nullptr)
            decalage = 3;
        // The shift is relative, so this must run once per window: a slider at y 40 goes to 42,
        // and a second call would put it at 44.
        if (decalage != 0) controle->move(controle->x(), controle->y() + decalage);
    }
}

void WAcrashWinClose(QWidget&) {}

} // namespace Fncts
