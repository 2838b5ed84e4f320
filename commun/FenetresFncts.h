#pragma once

#include <QList>
#include <QString>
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

// The widest line a tooltip shows, in characters: a sentence then reads as a short paragraph
// beside the pointer rather than a strip across the screen.
constexpr int LargeurInfoBulle = 60;
// The text broken into lines of at most largeur characters, at ordinary spaces only: a no-break
// space (« », 10 × 10, the space before « : ») keeps its neighbours together. The text's own
// line breaks stay; a word longer than a line stays whole.
QString CoupeInfoBulle(const QString& texte, int largeur = LargeurInfoBulle);
// Every widget's tooltip is shown broken that way, whoever set it and in whatever language; the
// tooltip property itself keeps the whole sentence. Once, after QApplication exists.
void InstalleInfoBulles();

} // namespace Fncts
