#pragma once

#include <QDateTime>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringView>
#include <cstdint>

// What the preferences file holds, as plain values. Reading applies the file's lines on top of
// the values already there (the defaults), so a missing key keeps its value and a later line
// wins over an earlier one.
struct ValeursPrefs {
    QDateTime DateLaunch; // read: previous start; written: start of the present run
    bool DejaDonne = false;
    bool AutoCheckUpdt = false;
    QString PartieEnCours; // the game file's path string, as stored (empty = none)
    bool AffPref = false;  // the preferences window is shown
    uint16_t TpsCalcul = 60;
    bool AffNbDir = false;
    uint8_t VolSons = 60;
    uint8_t Transp = 195;
    uint8_t Aide = 1;
    bool SauvPart = true;
    bool DiagAlert = true;
    int16_t N_Magic = 1;
    // Reading sets only left and top (16-bit); width and height are written, never read back.
    QRect FenetreJeu{-1, -1, 0, 0};
    QRect FenetrePref{-1, -1, 0, 0};
    // The play window's size (an invalid size, from files that do not have it: the first size)
    // and the path lines on the board.
    QSize TailleJeu;
    bool AffChemin = false;
    // The language chosen: "fr", "en", or empty for automatic (the desktop's), which is also
    // what files from before the choice and any other value give.
    QString Langue;

    // A shape on each hint fill ("Formes", after the lines above; off in older files).
    bool AffFormes = false;
    // A win's flash ("Animations", on in older files) and the colours ("Couleurs": "Standard",
    // or "Daltonisme" for the palette safe for colour-blind players; any other value, or none,
    // is the standard one), after "Formes".
    bool Animations = true;
    uint8_t Couleurs = 0;
};

// The text of the preferences file: no file access, no window, Qt Core only.
namespace TextePrefs {
inline constexpr char16_t Separateur[] = u" :@: ";

// The lines of a whole file, without their endings; CR LF, LF and CR all end a line. A last
// line without an ending counts; the empty text after a final ending does not.
QList<QStringView> Lignes(QStringView texte);

// The decimal number at the start of the text (blanks before it skipped; sign, digits, a
// fraction and an exponent allowed), truncated toward zero to 32 bits; 0 when the text does
// not start with a number. Beyond the 32-bit range the result stops at the nearest limit.
int32_t Nombre(QStringView texte);

// Applies one line; false when the line has no separator or an unknown key (skipped). Keys
// and the word "True" are compared without regard to letter case.
bool AppliqueLigne(QStringView ligne, ValeursPrefs& v);
// Applies every line of a whole file's text, in order.
void Lit(QStringView texte, ValeursPrefs& v);

// The 21 lines in their order, each followed by the platform's line ending. A path that holds
// a line break cannot be stored on its line and is written empty.
QString Ecrit(const ValeursPrefs& v);

inline constexpr const char* FinDeLigne =
#ifdef Q_OS_WIN
    "\r\n";
#else
    "\n";
#endif
} // namespace TextePrefs
