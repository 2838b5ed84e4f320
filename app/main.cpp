#include <QApplication>

#include "App.h"
#include "Fncts.h"
#include "Identite.h"
#include "Localisation.h"

// Starts the program; saved games named on the command line open as documents handed over by
// the system, once start-up has finished (the last one named wins).
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessorine"));
    QApplication::setApplicationVersion(Identite::VersionCourte());
    QGuiApplication::setDesktopFileName(Fncts::IdentifiantAppli());
    Localisation::ChargeTraductionsQt();

    App app;
    app.Demarre();
    const QStringList arguments = QApplication::arguments().mid(1);
    for (const QString& document : arguments)
        app.EvOpDoc(document);
    return application.exec();
}
