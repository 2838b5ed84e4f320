#include <QApplication>
#include <QIcon>
#include <QSessionManager>

#include "App.h"
#include "FenetresFncts.h"
#include "Fncts.h"
#include "Identite.h"
#include "InstanceUnique.h"
#include "Localisation.h"
#include "SignauxFin.h"
#include "Sons.h"
#include "WinMain.h"

// Starts the program; saved games named on the command line open as documents handed over by
// the system, once start-up has finished (the last one named wins).
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessorine"));
    QApplication::setApplicationVersion(Identite::VersionCourte());
    QGuiApplication::setDesktopFileName(Fncts::IdentifiantAppli());
    Localisation::ChargeTraductionsQt();
    Fncts::InstalleInfoBulles();
    QApplication::setWindowIcon(
        QIcon(Sons::DossierRessources() + QStringLiteral("/IconApp_128.png")));

    // A second launch hands its documents to the program already running, which opens them.
    const QStringList documents = InstanceUnique::CheminsAbsolus(QApplication::arguments().mid(1));
    InstanceUnique instance;
    if (instance.Demarre(documents)) return 0;

    App app;
    QObject::connect(&instance, &InstanceUnique::DocumentRecu, &app,
                     [&app](const QString& chemin) { app.EvOpDoc(chemin); });
    QObject::connect(&instance, &InstanceUnique::AutreLancement, &app, [&app] {
        app.Fenetre().raise();
        app.Fenetre().activateWindow();
    });
    // The end of the session, however it comes, goes through the closing sequence.
    SignauxFin signaux([&app] { app.FinDeSession(); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &app,
                     [&app](QSessionManager&) { app.FinDeSession(); });
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &app,
                     [&app] { app.FermetureImmediate(); });
    app.Demarre();
    for (const QString& document : documents)
        app.EvOpDoc(document);
    return application.exec();
}
