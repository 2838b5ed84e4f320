/*
 * Breaks plain tooltips into short lines, and lists, checks and adjusts windows. An event filter
 * on the application intercepts tooltip events, passes the widget's text through CoupeInfoBulle
 * and shows the result itself, leaving rich text and other events to Qt. FenetresOuvertes answers
 * from the enumeration held in ListeFenetres when one was given, else from Qt's top-level widgets,
 * and CtrlFenetrOuv builds its alert on that list.
 */
#include "FenetresFncts.h"

#include "Fncts.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProgressBar>
#include <QSlider>
#include <QStringList>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace Fncts {

namespace {

std::function<QList<QWidget*>()> ListeFenetres;

// Shows a widget's own tooltip as Qt would, broken into short lines. Widgets that draw tooltips
// of their own (an item view's, a menu's) have no tooltip property and go their own way.
class FiltreInfoBulles : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !objet->isWidgetType())
            return QObject::eventFilter(objet, event);
        auto* w = static_cast<QWidget*>(objet);
        const QString texte = w->toolTip();
        // Rich text wraps by itself.
        if (texte.isEmpty() || Qt::mightBeRichText(texte))
            return QObject::eventFilter(objet, event);
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), CoupeInfoBulle(texte), w,
                           QRect(), w->toolTipDuration());
        // Consumes the event; otherwise the widget would go on to show its unbroken text.
        return true;
    }
};

} // namespace

// Fills each line greedily: with largeur 10, "abc defg hi" breaks after "abc defg" (8 characters),
// since adding "hi" would make 8 + 1 + 2 = 11.
QString CoupeInfoBulle(const QString& texte, int largeur) {
    QStringList lignes;
    for (const QString& paragraphe : texte.split(u'\n')) {
        const QStringList mots = paragraphe.split(u' ');
        // split returns at least one element, so first() is valid even for an empty paragraph,
        // which comes out as a blank line.
        QString ligne = mots.first();
        for (qsizetype i = 1; i < mots.size(); ++i) {
            // The space where a line breaks goes with the break.
            if (!ligne.isEmpty() && ligne.size() + 1 + mots[i].size() > largeur) {
                lignes << ligne;
                ligne = mots[i];
            } else {
                ligne += u' ' + mots[i];
            }
        }
        lignes << ligne;
    }
    return lignes.join(u'\n');
}

void InstalleInfoBulles() {
    static FiltreInfoBulles* filtre = nullptr;
    if (filtre != nullptr) return;
    // The application is its parent and deletes it; the static pointer makes later calls do
    // nothing.
    filtre = new FiltreInfoBulles(qApp);
    qApp->installEventFilter(filtre);
}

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

void DecPosCtrl(QWidget& fenetre) {
    // The search covers nested children too, and the shift is relative, so a second call would
    // move the controls again.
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
