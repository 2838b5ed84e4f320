#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>

// Module flags and small routines shared by the whole program.
namespace Fncts {
// No operation holds the program: every menu command may run. Derived at each call from what
// holds it now (a TenueMenus alive, or an occupation the main window declares), never stored,
// so that nothing can leave it stale. UI thread only.
bool DrapMenu();
// A message or file dialog is open (UI thread only).
bool DrapDiagBox();

// Holds the menus while it lives: a dialog (diag true: DrapDiagBox too), the about window, an
// update answer being handled. Scoped, so that a window closed in any order gives back exactly
// its own hold.
class TenueMenus {
  public:
    explicit TenueMenus(bool diag = false);
    ~TenueMenus();
    TenueMenus(const TenueMenus&) = delete;
    TenueMenus& operator=(const TenueMenus&) = delete;

  private:
    const bool Diag;
};
// What else holds the program, asked at each DrapMenu(): the main window's workers, its opening
// and its closing. Declared and withdrawn by its owner.
void AjouteOccupation(const void* proprietaire, std::function<bool()> occupee);
void RetireOccupation(const void* proprietaire);
// Whoever shows the menus follows their state: suivi runs after every change of a hold and
// whenever an owner says its occupation has changed (SignaleOccupation).
void DefinitSuiviOccupation(std::function<void()> suivi);
void SignaleOccupation();
// The session ends (a signal, a logout): nobody is there to answer a question, so boxes and
// alerts show nothing. Asked at each call of the life cycle its owner names (DefinitFinSession;
// none: the session goes on). UI thread only.
bool DrapFinSession();
void DefinitFinSession(std::function<bool()> finSession);
// The preferences folder (absolute path); empty when none could be had.
extern QString DossierPref;
// Update check: false while a daily automatic check waits for its answer (only a newer version
// is reported), true otherwise. TexteVerMaJ holds the answer waiting to be handled.
extern bool AlertVerAjour;
extern QString TexteVerMaJ;

// Beeps nb times (nothing when nb <= 0), ten ticks apart, through the injectable beeper. The
// first beep sounds at once and the call returns: the others come from the event loop, and the
// beeps of a call made before a series has ended follow it, spaced alike. UI thread only.
void BeepNbT(int16_t nb);
// Developer alert: plain message box with one OK button, text as given. Any thread: off the UI
// thread the box waits for the UI thread, and whatever the thread, a box that is up makes the
// next ones wait for it. Each text is shown once in a run, however often it is raised; while
// the session ends, it goes to the standard error instead.
void AlerteDev(const QString& texte);
int64_t Ticks();        // sixtieths of a second since the program started (monotonic)
double Microsecondes(); // microsecond clock

// Opens a web page or a "mailto:" address with the system, through the injectable opener.
void OuvreUrl(const QUrl& url);
void DefinitOuvreUrl(std::function<void(const QUrl&)> ouvre);

// Writes a whole file safely: the bytes go to a temporary file in the same folder, which
// replaces the old file only once complete. False when anything failed; the old file is then
// left as it was. A link is written through to the file it leads to; a folder, a device or a
// pipe, linked or not, is not replaced. (FichierSur::Ecrit, for a QString and a QByteArray.)
bool EcritFichierSur(const QString& chemin, const QByteArray& contenu);

// Reads a whole file of at most tailleMax bytes. Only a regular file is read (a link counts for
// what it leads to): a pipe, a device or a folder is refused without waiting on it. False with
// the reason, in French, when the file was not read; contenu is then left empty.
// (FichierSur::Lit, with the reason in the player's words.)
bool LitFichierBorne(const QString& chemin, qint64 tailleMax, QByteArray& contenu,
                     QString* raison = nullptr);

// Test seams: replace the system beep (nullptr = QApplication::beep) and the developer alert box
// (nullptr = real box). A new stand-in for the box starts a new run: it sees every text once.
void DefinitBip(std::function<void()> bip);
void DefinitAlerte(std::function<void(const QString&)> alerte);

// Fragment number partie (from 1) of texte cut at every "¿%"; developer alert and an empty text
// when there is no such fragment.
QString FracTexte(const QString& texte, int16_t partie);

// The application's reverse-domain identifier: it names the preferences folder (followed by
// " Datas") and the saved-game document type.
QString IdentifiantAppli();
} // namespace Fncts
