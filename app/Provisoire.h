/*
 * Settles the preferences folder, wraps the native open and save dialogs and takes file paths
 * apart. Loading preferences reports success and leaves its arguments as they were; saving writes
 * nothing.
 */
#pragma once
// PROVISOIRE: stand-ins until the preferences file and the file helpers land.
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRect>
#include <QStandardPaths>

#include "ControlesPrefs.h"
#include "Fncts.h"
#include "Reglages.h"

inline bool DefDossAppDataPref() {
    const QString d = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
                      Fncts::IdentifiantAppli() + QStringLiteral(" Datas");
    // Creates missing parent folders too; its result is not read, because the isDir check below
    // decides, also when the folder existed before.
    QDir().mkpath(d);
    // Set even when the folder could not be made, so only the returned value tells whether it is
    // usable.
    Fncts::DossierPref = d;
    return QFileInfo(d).isDir();
}
inline bool PrefsCharger(Reglages&, const QDateTime&, QWidget&, ControlesPrefs&, const QRect&) {
    return true;
}
inline void PrefsSauver(const Reglages&, const QDateTime&, const QWidget&, ControlesPrefs&) {}
inline QString MyDialogLoad(const QString& initial, const QString& titre) {
    return QFileDialog::getOpenFileName(nullptr, titre, initial, QStringLiteral("*.tessorine"));
}
inline QString MyDialogSave(const QString& initial, const QString& titre, const QString& nom) {
    // The dialog opens in the folder of initial with nom as the proposed name; cancelling gives a
    // null string.
    return QFileDialog::getSaveFileName(nullptr, titre,
                                        QFileInfo(initial).absolutePath() + u'/' + nom,
                                        QStringLiteral("*.tessorine"));
}
inline QString GetItemMoT_f(const QString& f, bool) {
    return QFileInfo(f).absoluteFilePath();
}
inline QString Extension_f(const QString& f) {
    const QString n = QFileInfo(f).fileName();
    const int i = int(n.lastIndexOf(u'.'));
    // Covers both no dot (-1) and a leading dot (0): ".profil" gives an empty string, "a.b.txt"
    // gives ".txt", dot included.
    return i <= 0 ? QString() : n.mid(i);
}
