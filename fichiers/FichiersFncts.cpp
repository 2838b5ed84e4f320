#include "FichiersFncts.h"

#include "Fncts.h"
#include "Localisation.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

namespace Fncts {

namespace {

ChoixFichier* Choix = nullptr;

const QString Racine = QStringLiteral("/");
constexpr QChar SepChemin = u'\\';

QString Propre(const QString& item) {
    return QDir::cleanPath(QFileInfo(item).absoluteFilePath());
}

// A link exists as an item even when what it leads to does not.
bool Existe(const QString& chemin) {
    const QFileInfo fi(chemin);
    return fi.exists() || fi.isSymLink();
}

// The item a link leads to, through every link of a chain; a broken link or a loop gives the
// link itself.
QString Resout(const QString& chemin) {
    const QFileInfo fi(chemin);
    if (!fi.isSymLink()) return chemin;
    const QString cible = fi.canonicalFilePath();
    return cible.isEmpty() ? chemin : cible;
}

// The name of an item of a clean absolute path; the root's name is "/".
QString Nom(const QString& propre) {
    return propre == Racine ? Racine : QFileInfo(propre).fileName();
}

QString Parent(const QString& propre) {
    return QFileInfo(propre).absolutePath();
}

QString Enfant(const QString& dossier, const QString& nom) {
    return dossier == Racine ? Racine + nom : dossier + u'/' + nom;
}

// A part of a path string that can name a child of a folder.
bool NomEnfant(const QString& nom) {
    return !nom.isEmpty() && nom != u"." && nom != u".." && !nom.contains(u'/');
}

QString DossierDocuments() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QFileInfo(docs).isDir()) return docs;
    // Many homes have no documents folder; the program's own folder is then no place to offer
    // (installed, nobody may write there): the home folder comes first.
    const QString maison = QDir::homePath();
    if (!maison.isEmpty() && QFileInfo(maison).isDir()) return maison;
    return RetDossCetApp();
}

QString VraiDialogue(const DemandeFichier& d) {
    QFileDialog dialogue(nullptr, d.Titre, d.Dossier);
    dialogue.setWindowModality(Qt::ApplicationModal);
    dialogue.setAcceptMode(d.Enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogue.setFileMode(d.Enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogue.setNameFilter(d.Filtre.Nom + QStringLiteral(" (*") + d.Filtre.Extension + u')');
    if (d.Enregistrer) {
        // A name typed without the extension still gives a saved game the load dialog shows.
        QString suffixe = d.Filtre.Extension;
        if (suffixe.startsWith(u'.')) suffixe.remove(0, 1);
        dialogue.setDefaultSuffix(suffixe);
        dialogue.selectFile(d.NomPropose);
    }
    if (dialogue.exec() != QDialog::Accepted) return {};
    const QStringList choisis = dialogue.selectedFiles();
    return choisis.isEmpty() ? QString() : choisis.first();
}

QString Dialogue(bool enregistrer, const QString& initial, const QString& titre,
                 const TypeFichier& filtre, QString nomPropose, QWidget* parent) {
    // Held for this dialog alone, like the message box does: a dialog may stand over another.
    const TenueMenus tenue(true);
    QApplication::setOverrideCursor(Qt::ArrowCursor);

    if (parent != nullptr) {
        parent->raise();
        parent->activateWindow();
    }
    DemandeFichier d;
    d.Enregistrer = enregistrer;
    d.Titre = titre;
    d.Filtre = filtre;
    if (!initial.isEmpty()) {
        const QString item = Propre(initial);
        if (DossPasPack_f(item)) {
            d.Dossier = item;
        } else if (item != Racine) {
            // A folder deleted since the file was chosen leaves the documents folder.
            if (QFileInfo(Parent(item)).isDir()) d.Dossier = Parent(item);
            if (enregistrer && nomPropose.isEmpty()) {
                nomPropose = Nom(item);
                nomPropose.chop(Extension_f(item).size());
            }
        }
    }
    if (d.Dossier.isEmpty()) d.Dossier = DossierDocuments();
    if (enregistrer) d.NomPropose = nomPropose;

    const QString choisi = Choix != nullptr ? Choix->Choisit(d) : VraiDialogue(d);

    QApplication::restoreOverrideCursor();
    return choisi.isEmpty() ? QString() : Propre(choisi);
}

} // namespace

TypeFichier TypeMonApp() {
    // The type's name follows the language; its extension never does.
    return {Localisation::Fich_TypeParties(), QStringLiteral(".tessorine")};
}

void DefinitChoixFichier(ChoixFichier* choix) {
    Choix = choix;
}

QString MyDialogLoad(const QString& initial, const QString& titre, const TypeFichier& filtre,
                     QWidget* parent) {
    return Dialogue(false, initial, titre, filtre, QString(), parent);
}

QString MyDialogSave(const QString& initial, const QString& titre, const TypeFichier& filtre,
                     const QString& nomPropose, QWidget* parent) {
    return Dialogue(true, initial, titre, filtre, nomPropose, parent);
}

QString GetItemMoT_f(const QString& item, bool resoudre) {
    if (item.isEmpty()) return {};
    const QString p = Propre(item);
    if (p == Racine) return Existe(p) ? p : QString();
    return resoudre ? Resout(p) : p;
}

bool PasNil_Existe_Alias(const QString& item, bool verifAlias) {
    if (item.isEmpty() || !Existe(item)) return false;
    if (verifAlias && QFileInfo(item).isSymLink())
        return !QFileInfo(GetItemMoT_f(item, true)).isSymLink();
    return true;
}

QString Extension_f(const QString& item) {
    const QStringList champs = QFileInfo(item).fileName().split(u'.');
    if (champs.size() == 1) return {};
    if (champs.size() == 2 && champs.first().isEmpty()) return {};
    return u'.' + champs.last();
}

bool DossPasPack_f(const QString& item) {
    return !item.isEmpty() && QFileInfo(item).isDir();
}

QString RetDossCetApp() {
    return QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath()
                                                   : QString();
}

QString AbsPath_f(const QString& item, bool marqueDossier) {
    if (item.isEmpty()) return {};
    QString p = Propre(item);
    QString nom = Nom(p);
    if (nom.contains(SepChemin)) return {};
    QString chemin = nom;
    if (marqueDossier && QFileInfo(p).isDir()) chemin += SepChemin;
    while (p != Racine) {
        p = Parent(p);
        nom = Nom(p);
        if (nom.isEmpty()) break;
        if (nom.contains(SepChemin)) return {};
        chemin = nom + SepChemin + chemin;
    }
    return chemin;
}

QString GetFitemAbsPath(const QString& chemin, bool resoudreDernier) {
    if (chemin.isEmpty()) return {};
    QString c = chemin;
    if (c.endsWith(SepChemin)) c.chop(1);
    const QStringList parts = c.split(SepChemin);
    // The single volume: the root, named "/".
    if (parts.first() != Racine) return {};
    const qsizetype n = parts.size() - 1;
    QString dossier = Racine;
    for (qsizetype i = 1; i < n; ++i) {
        if (!NomEnfant(parts[i])) return {};
        dossier = Enfant(dossier, parts[i]);
        if (!QFileInfo(dossier).isDir()) return {};
    }
    if (n == 0) return Racine;
    if (!NomEnfant(parts[n])) return {};
    const QString item = Enfant(dossier, parts[n]);
    return resoudreDernier ? Resout(item) : item;
}

} // namespace Fncts
