#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

#include "FenetresFncts.h"

// The tooltips of a window as the player meets them: each widget's asked for as a hover asks,
// through the application's filter (Fncts::InstalleInfoBulles), and every line shown wider than
// a tooltip's width reported with the widget's name. A tooltip that does not show is reported.
inline QStringList InfoBullesTropLarges(QWidget& fenetre) {
    QStringList fautes;
    QList<QWidget*> widgets = fenetre.findChildren<QWidget*>();
    widgets.prepend(&fenetre);
    for (QWidget* w : widgets) {
        if (w->toolTip().isEmpty()) continue;
        const QPoint centre = w->rect().center();
        QHelpEvent survol(QEvent::ToolTip, centre, w->mapToGlobal(centre));
        QApplication::sendEvent(w, &survol);
        const QString montre = QToolTip::text();
        if (montre.isEmpty()) fautes << w->objectName() + QStringLiteral(": not shown");
        for (const QString& ligne : montre.split(u'\n'))
            if (ligne.size() > Fncts::LargeurInfoBulle)
                fautes << w->objectName() + QStringLiteral(": ") + ligne;
        QToolTip::hideText();
    }
    return fautes;
}
