/*
 * Prepares Qt's translations and the sound volume, joins the window to its menus, then runs the
 * event loop.
 */
#include <QApplication>

#include "Localisation.h"
#include "MenuProvisoire.h"
#include "Reglages.h"
#include "Sons.h"
#include "WinMain.h"

// Opens the play window with the default settings.
int main(int argc, char** argv) {
    // Qt requires this object to exist before any widget is constructed.
    QApplication application(argc, argv);
    Localisation::ChargeTraductionsQt();
    Reglages reglages;
    Sons::DefinitVolume(reglages.VolSons);
    WinMain fenetre(reglages);
    MenuProvisoire menus(fenetre);
    fenetre.DefinitMenus(&menus);
    fenetre.Event_Opening();
    return application.exec();
}
