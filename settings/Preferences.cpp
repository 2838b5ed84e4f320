#include "Preferences.h"

#include "ControlesPrefs.h"
#include "FenetresFncts.h"
#include "FichiersFncts.h"
#include "Fncts.h"
#include "Reglages.h"
#include "TextePrefs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

namespace Preferences {

namespace {

const QString DebutAlerte = QStringLiteral("Error ! Please contact the authors.\n");
// Fifteen short lines make well under a kilobyte; a file far larger is not ours to read whole.
constexpr qint64 TailleMaxPrefs = 64 * 1024;

void Echec(const char* detail) {
    Fncts::BeepNbT(3);
    Fncts::AlerteDev(DebutAlerte + QLatin1String(detail));
}

bool DossierUtilisable(const QString& dossier) {
    // A link counts only when it leads to a folder that is not itself a link.
    return !dossier.isEmpty() && Fncts::PasNil_Existe_Alias(dossier, true) &&
           QFileInfo(dossier).isDir();
}

ValeursPrefs ValeursDe(const Reglages& r) {
    ValeursPrefs v;
    v.DateLaunch = r.DateDerLaunch;
    v.DejaDonne = r.DejaDonne;
    v.AutoCheckUpdt = r.AutoCheckUpdt;
    v.TpsCalcul = r.TpsCalcul.load();
    v.AffNbDir = r.AffNbDir.load();
    v.AffChemin = r.AffChemin.load();
    v.Langue = r.Langue;
    v.VolSons = r.VolSons;
    v.Transp = r.Transp.load();
    v.Aide = r.Aide.load();
    v.SauvPart = r.SauvPart;
    v.DiagAlert = r.DiagAlert;
    v.N_Magic = r.N_Magic.load();
    v.AffFormes = r.AffFormes.load();
    v.Animations = r.Animations;
    v.Couleurs = static_cast<uint8_t>(r.Couleurs.load());
    return v;
}

void Applique(const ValeursPrefs& v, Reglages& r) {
    r.DateDerLaunch = v.DateLaunch;
    r.DejaDonne = v.DejaDonne;
    r.AutoCheckUpdt = v.AutoCheckUpdt;
    r.FichPartie = Fncts::GetFitemAbsPath(v.PartieEnCours, true);
    r.TpsCalcul.store(v.TpsCalcul);
    r.AffNbDir.store(v.AffNbDir);
    r.AffChemin.store(v.AffChemin);
    r.Langue = v.Langue;
    r.VolSons = v.VolSons;
    r.Transp.store(v.Transp);
    r.Aide.store(v.Aide);
    r.SauvPart = v.SauvPart;
    r.DiagAlert = v.DiagAlert;
    r.N_Magic.store(v.N_Magic);
    r.AffFormes.store(v.AffFormes);
    r.Animations = v.Animations;
    r.Couleurs.store(v.Couleurs == 1 ? Palette::Daltonisme : Palette::Standard);
}

// Puts the window at lu when it lies whole on the screen below its top 30 pixels, else at
// repli, or centred when there is none. The size the window has now counts, not the file's.
void Place(QWidget& fenetre, QPoint lu, const QRect& ecran, const QPoint* repli) {
    const int L = lu.x() - ecran.x();
    const int T = lu.y() - ecran.y();
    QPoint position = lu;
    if (L < 0 || T < 30 || ecran.width() < fenetre.width() + L ||
        ecran.height() < fenetre.height() + T) {
        if (repli != nullptr) {
            position = ecran.topLeft() + *repli;
        } else {
            position = ecran.topLeft() +
                       QPoint(static_cast<int>((ecran.width() - fenetre.width()) / 2.0),
                              static_cast<int>((ecran.height() - fenetre.height()) / 2.0));
        }
    }
    fenetre.move(position);
}

QRect Geometrie(const QWidget& fenetre) {
    return {fenetre.x(), fenetre.y(), fenetre.width(), fenetre.height()};
}

} // namespace

QString NomFichier() {
    return QStringLiteral("Tessorine Prefs.txt");
}

bool DefDossAppDataPref() {
    Fncts::DossierPref.clear();
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // A new account may not have its data folder yet; it is the applications' to create.
    if (!donnees.isEmpty() && !Fncts::PasNil_Existe_Alias(donnees, false)) QDir().mkpath(donnees);
    if (DossierUtilisable(donnees)) {
        const QString dossier =
            donnees + u'/' + Fncts::IdentifiantAppli() + QStringLiteral(" Datas");
        if (!Fncts::PasNil_Existe_Alias(dossier, false)) {
            const QString config =
                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
            const QString ancien = config + QStringLiteral("/Tessorine");
            // Only a folder can have been ours; renaming fails across file systems, and the old
            // folder then stays where it is.
            if (DossierUtilisable(config) && QFileInfo(ancien).isDir())
                QDir().rename(ancien, dossier);
            if (!Fncts::PasNil_Existe_Alias(dossier, false)) QDir().mkdir(dossier);
        }
        Fncts::DossierPref = dossier;
    }
    if (!DossierUtilisable(Fncts::DossierPref)) {
        // The main window tells the player, in the one box that also closes it.
        Fncts::DossierPref.clear();
        return false;
    }
    return true;
}

bool PrefsCharger(Reglages& r, const QDateTime& dateDuJour, QWidget& winMain, ControlesPrefs& prefs,
                  const QRect& ecran) {
    QString texte;
    bool present = false;
    bool echec = false;
    if (!Fncts::DossierPref.isEmpty()) {
        const QString chemin = Fncts::DossierPref + u'/' + NomFichier();
        const QFileInfo fi(chemin);
        if (fi.exists() || fi.isSymLink()) {
            present = true;
            QByteArray octets;
            if (!Fncts::LitFichierBorne(chemin, TailleMaxPrefs, octets)) {
                // The defaults stand for everything; the file is replaced at closing.
                echec = true;
                Echec("PrefsCharger, problem while reading file!");
            } else {
                texte = QString::fromUtf8(octets);
            }
        }
    }

    Fncts::CtrlFenetrOuv({&winMain});

    r.Defauts(dateDuJour);
    prefs.ValeursDepart();
    ValeursPrefs v = ValeursDe(r);
    TextePrefs::Lit(texte, v);
    Applique(v, r);

    prefs.DefinitControles(r);
    // The play window's size first, as its place depends on it; never beyond the screen, never
    // under its first size (resize keeps to its minimum).
    if (v.TailleJeu.isValid()) winMain.resize(v.TailleJeu.boundedTo(ecran.size() - QSize(0, 30)));
    Place(winMain, v.FenetreJeu.topLeft(), ecran, nullptr);
    const QPoint repliPrefs(20, 60);
    Place(prefs.Fenetre(), v.FenetrePref.topLeft(), ecran, &repliPrefs);
    if (v.AffPref) prefs.Montre();
    return !present || echec;
}

void PrefsSauver(const Reglages& r, const QDateTime& dateDuJour, const QWidget& winMain,
                 ControlesPrefs& prefs) {
    if (!DossierUtilisable(Fncts::DossierPref)) return;
    ValeursPrefs v = ValeursDe(r);
    v.DateLaunch = dateDuJour;
    if (!r.FichPartie.isEmpty() && Fncts::PasNil_Existe_Alias(r.FichPartie, false))
        v.PartieEnCours = Fncts::AbsPath_f(r.FichPartie, false);
    v.AffPref = prefs.Fenetre().isVisible();
    v.FenetreJeu = Geometrie(winMain);
    v.FenetrePref = Geometrie(prefs.Fenetre());
    v.TailleJeu = winMain.isMaximized() ? winMain.normalGeometry().size() : winMain.size();
    if (!Fncts::EcritFichierSur(Fncts::DossierPref + u'/' + NomFichier(),
                                TextePrefs::Ecrit(v).toUtf8()))
        Echec("PrefsSauver, problem while writing file!");
}

} // namespace Preferences
