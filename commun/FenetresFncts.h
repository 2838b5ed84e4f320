#pragma once

#include <QList>
#include <functional>

class QWidget;

// Helpers every window shares: the start-up window check and the opening adjustment of control
// positions. UI thread only.
namespace Fncts {

// The application's open windows, in its window order: the visible top-level windows, menus
// and tooltips aside. The application may give its own enumeration.
QList<QWidget*> FenetresOuvertes();
void DefinitFenetresOuvertes(std::function<QList<QWidget*>()> liste); // nullptr = default
// Reports, in a developer alert, every open window that is not in permises.
void CtrlFenetrOuv(const QList<const QWidget*>& permises);

// First thing when a window opens: sliders move down 2 pixels, progress bars 3.
void DecPosCtrl(QWidget& fenetre);

} // namespace Fncts
