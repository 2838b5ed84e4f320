#include "MyDialogBox.h"

#include "Fncts.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace {

RepondeurDialogue* Repondeur = nullptr;

QMessageBox::Icon IconeDe(int16_t icone) {
    switch (icone) {
    case 0:
        return QMessageBox::Information;
    case 1:
        return QMessageBox::Warning;
    case 2:
        return QMessageBox::Question;
    case 3:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

// Release notes can run to thousands of lines: past half the screen's height the explanation
// scrolls inside the box, so that the box and its buttons stay on the screen.
void BorneExplication(QMessageBox& boite, QLabel& etiquette, QWidget* parent) {
    auto* grille = qobject_cast<QGridLayout*>(boite.layout());
    const QScreen* ecran = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (grille == nullptr || ecran == nullptr) return;
    const QRect dispo = ecran->availableGeometry();
    const int largeur = std::min(480, dispo.width() / 2);
    const int hauteurMax = dispo.height() / 2;
    etiquette.setWordWrap(true);
    if (etiquette.heightForWidth(largeur) <= hauteurMax) return;
    int ligne = 0, colonne = 0, lignes = 1, colonnes = 1;
    const int index = grille->indexOf(&etiquette);
    if (index < 0) return;
    grille->getItemPosition(index, &ligne, &colonne, &lignes, &colonnes);
    grille->removeWidget(&etiquette);
    auto* zone = new QScrollArea(&boite);
    zone->setObjectName(QStringLiteral("ZoneExplication"));
    zone->setFrameShape(QFrame::NoFrame);
    zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zone->setWidgetResizable(true);
    QSizePolicy politique(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politique.setHeightForWidth(true);
    etiquette.setSizePolicy(politique);
    zone->setWidget(&etiquette);
    zone->setFixedSize(largeur + zone->verticalScrollBar()->sizeHint().width(), hauteurMax);
    grille->addWidget(zone, ligne, colonne, lignes, colonnes);
}

int16_t MontreBoite(const QString& message, const QString& explication, const QString& action,
                    const QString& annuler, const QString& alternatif, int16_t icone,
                    QWidget* parent, int16_t echap) {
    // A box nobody can answer would hold the closing sequence until the system kills us.
    if (Fncts::DrapFinSession()) return 0;
    QMessageBox boite(parent);
    boite.setIcon(IconeDe(icone));
    boite.setWindowTitle(QString());
    // Application-modal rather than window-modal, so that no platform attaches it as a sheet.
    boite.setWindowModality(Qt::ApplicationModal);

    QAbstractButton* btnAction =
        action.isEmpty() ? static_cast<QAbstractButton*>(boite.addButton(QMessageBox::Ok))
                         : boite.addButton(action, QMessageBox::AcceptRole);
    QAbstractButton* btnAnnuler = nullptr;
    QAbstractButton* btnAlternatif = nullptr;
    if (!annuler.isEmpty()) btnAnnuler = boite.addButton(annuler, QMessageBox::RejectRole);
    if (!alternatif.isEmpty())
        btnAlternatif = boite.addButton(alternatif, QMessageBox::DestructiveRole);
    boite.setDefaultButton(qobject_cast<QPushButton*>(btnAction));
    QAbstractButton* btnEchap = echap == 1 ? btnAction : echap == 3 ? btnAlternatif : btnAnnuler;
    if (btnEchap != nullptr) boite.setEscapeButton(btnEchap);

    // Texts that came from outside (a server's release notes, a file name) are shown as
    // written: a label left to guess would render anything that looks like HTML, links
    // included, since QMessageBox opens the links of its explanation.
    boite.setTextFormat(Qt::PlainText);
    boite.setText(message.isEmpty() ? QStringLiteral(" ") : message);
    if (!explication.isEmpty()) {
        boite.setInformativeText(explication);
        if (auto* etiquette =
                boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
            etiquette->setTextFormat(Qt::PlainText);
            BorneExplication(boite, *etiquette, parent);
        }
    }

    boite.exec();
    QAbstractButton* presse = boite.clickedButton();
    if (presse == nullptr) return 0;
    if (presse == btnAction) return 1;
    if (presse == btnAnnuler) return 2;
    if (presse == btnAlternatif) return 3;
    return 0;
}

} // namespace

void DefinitRepondeur(RepondeurDialogue* r) {
    Repondeur = r;
}

int16_t MyDialogBox(const QString& message, const QString& explication, const QString& action,
                    const QString& annuler, const QString& alternatif, int16_t icone,
                    QWidget* parent, int16_t echap) {
    // While the box is open no menu command may run, the search command included. A box may
    // open over another box or a file dialog: each holds the menus for itself.
    const Fncts::TenueMenus tenue(true);
    QApplication::setOverrideCursor(Qt::ArrowCursor);

    if (parent != nullptr) {
        parent->show();
        parent->raise();
        parent->activateWindow();
    }
    if (action.isEmpty())
        Fncts::AlerteDev(
            QStringLiteral("Error !\nPlease contact the authors.\nMy DialogBox, BtnAct = ''"));

    const int16_t resultat =
        Repondeur != nullptr
            ? Repondeur->Repond(message, explication, action, annuler, alternatif, icone)
            : MontreBoite(message, explication, action, annuler, alternatif, icone, parent, echap);

    QApplication::restoreOverrideCursor();
    return resultat;
}
