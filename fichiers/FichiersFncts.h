#pragma once

#include <QString>

class QWidget;

// Choosing saved-game files and the small file-reference helpers around it.
//
// A file reference is an absolute path (QString); the empty string stands for none. Symbolic
// links play the part of shortcuts.
//
// The path string that the preferences file keeps (AbsPath_f, GetFitemAbsPath) joins the names
// from the volume down to the item with "\". This system has a single root, which is its one
// volume, named "/": /home/me/x.tessorine is written "/\home\me\x.tessorine". A name holding a
// "\" cannot be told apart from two names in that form; such an item has no path string.
namespace Fncts {

// A document type, as the dialogs offer it.
struct TypeFichier {
    QString Nom;       // what the filter shows, e.g. "Parties de Tessorine"
    QString Extension; // with its dot, e.g. ".tessorine"
};
// The saved-game type.
TypeFichier TypeMonApp();

// What a file dialog is asked, as the real dialog or a test's chooser receives it.
struct DemandeFichier {
    bool Enregistrer = false; // save dialog (else open)
    QString Titre;
    QString Dossier;    // the starting folder
    QString NomPropose; // save dialog: the suggested name
    TypeFichier Filtre;
};
// Test seam: answers the file dialogs instead of showing them. Choisit gives the chosen path, or
// an empty string for a cancel. The flags and the cursor are kept exactly as for a real dialog
// while it runs.
class ChoixFichier {
  public:
    virtual ~ChoixFichier() = default;
    virtual QString Choisit(const DemandeFichier& demande) = 0;
};
void DefinitChoixFichier(ChoixFichier* choix); // nullptr = the real dialog

// The open and save dialogs: modal, started in the folder of initial (or initial itself when
// it is a folder), else in the documents folder. Empty when cancelled. UI thread only.
QString MyDialogLoad(const QString& initial, const QString& titre, const TypeFichier& filtre,
                     QWidget* parent);
QString MyDialogSave(const QString& initial, const QString& titre, const TypeFichier& filtre,
                     const QString& nomPropose, QWidget* parent);

// A fresh reference to the same item, following a symbolic link when resoudre is true (a
// broken link gives the link itself). Empty for none.
QString GetItemMoT_f(const QString& item, bool resoudre);
// The item exists (a link counts as existing); with verifAlias, a link must lead to an
// existing item.
bool PasNil_Existe_Alias(const QString& item, bool verifAlias);
// The extension of the item's name with its dot ("x.tessorine" -> ".tessorine"), or empty.
QString Extension_f(const QString& item);
// The item is a folder (no folder is shown as a single file on this desktop).
bool DossPasPack_f(const QString& item);
// The folder of the program's executable.
QString RetDossCetApp();
// The path string of item; a folder ends with "\" when marqueDossier is true. Empty when a name
// holds a "\" (see above).
QString AbsPath_f(const QString& item, bool marqueDossier);
// The item a path string designates, following a link at its last name when resoudreDernier
// is true; it may not exist, but its folders do. Empty when the volume or a folder is missing.
QString GetFitemAbsPath(const QString& chemin, bool resoudreDernier);

} // namespace Fncts
