/*
 * Lists the application's open windows, alerts the developer to those that should not be open yet,
 * and shifts some controls when a window opens. CtrlFenetrOuv checks whatever FenetresOuvertes
 * returns, so a function installed with DefinitFenetresOuvertes also changes what gets reported.
 */
#include "FenetresFncts.h"

#include "Fncts.h"

#include <QApplication>
#include <QProgressBar>
#include <QSlider>
#include <QWidget>

namespace Fncts {

namespace {

// While empty, Qt's top-level windows are filtered instead; once set, its list is returned as it
// is, without that filter.
std::function<QList<QWidget*>()> ListeFenetres;

} // namespace

QList<QWidget*> FenetresOuvertes() {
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

// The search is recursive, so nested controls move too. The shift adds to the current position: a
// slider at y = 10 goes to 12, and a second call would take it to 14.
void DecPosCtrl(QWidget& fenetre) {
    for (QWidget* controle : fenetre.findChildren<QWidget*>()) {
        int decalage = 0;
        if (qobject_cast<QSlider*>(controle) != nullptr)
            decalage = 2;
        else if (qobject_cast<QProgressBar*>(controle) != nullptr)
            decalage = 3;
        if (decalage != 0) controle->move(controle->x(), controle->y() + decalage);
    }
}

} // namespace Fncts
