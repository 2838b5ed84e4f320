#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class QWidget;

// Helpers every window shares: the busy overlay, the start-up window check, the opening
// adjustment of control positions and the closing hook. UI thread only.
namespace Fncts {

// The busy overlay of a window: its hidden 16 x 16 label LabBlockUI at (0, 0), "UI" in red,
// centred, lying directly on the window (on a QMainWindow, on its central widget).
// CreeLabBlockUI makes such a label for a window that has none yet.
QLabel* CreeLabBlockUI(QWidget& surface);
// Called by a window when it opens, with its LabBlockUI label: creates the twin
// "LabBlockUI1" once (a label without a name is named "LabBlockUI" first). A window that
// already has its twin is left as it is.
void LabBlockUI_Opening(QWidget& fenetre, QLabel& labBlockUI);

// The overlay's state machine. genre 0: sets up the twin of label in fenetre; 1: records
// fenetre as the blocking window (nullptr clears it); 2: the activation hook of fenetre, which
// sends the user back to the blocking window. True when no blocking window is recorded.
bool CmLabBlockUI(int16_t genre, QWidget* fenetre, QLabel* label, QLabel* jumeau);

// Covers every other visible window with its "LabBlockUI1" overlay and records fenetre as the
// blocking window (applique true), or takes the overlays away again (applique false). Nothing
// in the program calls it: its dialogs are application-modal without a parent window.
bool CtrlDsFenetrDiag(QWidget* fenetre, bool applique);

// The application's open windows, in its window order: the visible top-level windows, menus
// and tooltips aside. The application may give its own enumeration.
QList<QWidget*> FenetresOuvertes();
void DefinitFenetresOuvertes(std::function<QList<QWidget*>()> liste); // nullptr = default
// Reports, in a developer alert, every open window that is not in permises.
void CtrlFenetrOuv(const QList<const QWidget*>& permises);

// First thing when a window opens: sliders move down 2 pixels, progress bars 3.
void DecPosCtrl(QWidget& fenetre);
// Just before a window closes for good: the place for a platform's clean-up (none here).
void WAcrashWinClose(QWidget& fenetre);

} // namespace Fncts
