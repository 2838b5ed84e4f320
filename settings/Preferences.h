#pragma once

#include <QDateTime>
#include <QRect>
#include <QString>

class ControlesPrefs;
class QWidget;
class Reglages;

// The preferences folder and the preferences file "Tessorine Prefs.txt" in it: read once when
// the main window opens, written once when it closes. Every failure is reported with three
// beeps and a developer alert, and the program goes on.
namespace Preferences {

QString NomFichier(); // "Tessorine Prefs.txt"

// Finds or creates the preferences folder "<identifier> Datas" in the user's data folder
// (XDG data home) and keeps it in Fncts::DossierPref (empty when none could be had). A folder
// "Tessorine" left by an older version in the user's configuration folder becomes it. True
// when the folder exists afterwards.
bool DefDossAppDataPref();

// Gives the settings their defaults, then the file's values; sets the preferences window's
// controls, places the main window and the preferences window on the first screen ecran and
// shows the preferences window when the file says so. True when the file was absent or could
// not be read (the defaults then stand), false when it was read.
bool PrefsCharger(Reglages& r, const QDateTime& dateDuJour, QWidget& winMain, ControlesPrefs& prefs,
                  const QRect& ecran);

// Writes the file whole (a temporary file replaces the old one once complete). Nothing without a
// preferences folder. The "Date Launch" line is dateDuJour, the start of the present run.
void PrefsSauver(const Reglages& r, const QDateTime& dateDuJour, const QWidget& winMain,
                 ControlesPrefs& prefs);

} // namespace Preferences
