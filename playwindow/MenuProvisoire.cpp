/*
 * Builds a three-menu bar on the window and turns each item into a call on it. An action's
 * triggered signal runs a lambda that calls the window; for the checkable items the lambda then
 * sets the mark again from the state the window reports. CocheModeJeu and CocheRecherche can also
 * be called from outside to move the marks. EnableMenuBoutons runs at the end of construction and
 * again each time one of the menus is about to show.
 */
#include "MenuProvisoire.h"

#include <QAction>
#include <QMenuBar>

#include "Fncts.h"
#include "Localisation.h"
#include "WinMain.h"

MenuProvisoire::MenuProvisoire(WinMain& fenetre) : QObject(&fenetre), Fenetre(fenetre) {
    QMenuBar* barre = fenetre.menuBar();

    QMenu* fichier = barre->addMenu(Localisation::Menu_Fichier());
    ItemNouvellePartie = fichier->addAction(Localisation::Menu_FichierNouvellePartie());
    ItemNouvellePartie->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    connect(ItemNouvellePartie, &QAction::triggered, this,
            [this] { Fenetre.FichierNouvellePartie(); });

    QMenu* edition = barre->addMenu(Localisation::Menu_Edit());
    ItemRevenir = edition->addAction(Localisation::Menu_EditRevenir());
    ItemRevenir->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    connect(ItemRevenir, &QAction::triggered, this, [this] { Fenetre.EditRevenir(); });

    QMenu* options = barre->addMenu(Localisation::Menu_Options());
    // The position in this array is the mode number: the third entry, index 2, calls JeuNbCases(2)
    // and is marked when ModeJeu() returns 2.
    const QString modes[4] = {
        Localisation::Menu_OptionsJeuEtoile10(), Localisation::Menu_OptionsJeuEtoile6(),
        Localisation::Menu_OptionsJeuCavalier10(), Localisation::Menu_OptionsJeuCavalier6()};
    for (int16_t i = 0; i < 4; ++i) {
        ItemMode[i] = options->addAction(modes[i]);
        ItemMode[i]->setCheckable(true);
        connect(ItemMode[i], &QAction::triggered, this, [this, i] {
            Fenetre.JeuNbCases(i);
            // The mark follows the board, not the click.
            CocheModeJeu(Fenetre.Jeu().ModeJeu());
        });
    }
    options->addSeparator();
    ItemRecherche = options->addAction(Localisation::Menu_OptionsAuto());
    ItemRecherche->setCheckable(true);
    ItemRecherche->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    // Qt has already toggled a checkable item when triggered arrives, so the mark is set again
    // from the window once OptionsAuto has returned.
    connect(ItemRecherche, &QAction::triggered, this, [this] {
        Fenetre.OptionsAuto();
        CocheRecherche(Fenetre.RechercheCochee());
    });
    options->addSeparator();
    ItemMagic = options->addAction(Localisation::Menu_OptionsDefMagic());
    connect(ItemMagic, &QAction::triggered, this, [this] { Fenetre.OptionsDefMagic(); });

    for (QMenu* menu : {fichier, edition, options}) {
        connect(menu, &QMenu::aboutToShow, this, [this] { EnableMenuBoutons(); });
    }
    EnableMenuBoutons();
}

// Sets all four marks, so a mode outside 0 to 3 clears them all. setChecked emits toggled, not
// triggered, so the lambdas above do not run again.
void MenuProvisoire::CocheModeJeu(int16_t mode) {
    for (int16_t i = 0; i < 4; ++i)
        ItemMode[i]->setChecked(i == mode);
}

void MenuProvisoire::CocheRecherche(bool coche) {
    ItemRecherche->setChecked(coche);
}

void MenuProvisoire::EnableMenuBoutons() {
    const bool libre = Fncts::DrapMenu;
    ItemNouvellePartie->setEnabled(libre);
    ItemRevenir->setEnabled(libre);
    for (QAction* item : ItemMode)
        item->setEnabled(libre);
    // The search item stays available during a search so that it can stop it.
    ItemRecherche->setEnabled(!Fncts::DrapDiagBox);
    ItemMagic->setEnabled(libre);
}
