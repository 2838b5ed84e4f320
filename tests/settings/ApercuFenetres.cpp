// Pictures of the preferences window and of both forms of the about window, to look at them as
// a player would: run under a real X server (xvfb-run) with an output folder as argument.
//     xvfb-run -a build/tests/settings/apercu_fenetres /tmp
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

#include "Fncts.h"
#include "HoteEnregistre.h"
#include "Reglages.h"
#include "WinInfos.h"
#include "WinPrefs.h"

namespace {

bool Sauve(QWidget& fenetre, const QDir& dossier, const QString& nom) {
    fenetre.show();
    fenetre.raise();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    const bool ok = fenetre.grab().save(dossier.filePath(nom));
    std::printf("%s %s\n", qPrintable(dossier.filePath(nom)), ok ? "ok" : "FAILED");
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir dossier(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath());
    Fncts::DefinitOuvreUrl(
        [](const QUrl& url) { std::printf("open %s\n", url.toEncoded().data()); });
    Reglages r;
    HoteEnregistre hote;
    bool ok = true;

    WinPrefs prefs(r, hote);
    prefs.ValeursDepart();
    prefs.DefinitControles(r);
    Fncts::AinitProg = true;
    ok &= Sauve(prefs, dossier, QStringLiteral("apercu_prefs.png"));
    prefs.findChild<QWidget*>(QStringLiteral("RadioButtAide3"))->setProperty("checked", true);
    ok &= Sauve(prefs, dossier, QStringLiteral("apercu_prefs_aide3.png"));
    prefs.hide();

    {
        WinInfos infos(r);
        ok &= Sauve(infos, dossier, QStringLiteral("apercu_infos.png"));
        // The end of the text: the licence notice.
        auto* zone = infos.findChild<QTextEdit*>(QStringLiteral("TexteInfo"));
        zone->verticalScrollBar()->setValue(zone->verticalScrollBar()->maximum());
        ok &= Sauve(infos, dossier, QStringLiteral("apercu_infos_fin.png"));
        infos.FermeFentr();
    }
    {
        WinInfos don(r);
        don.PrepareDon();
        ok &= Sauve(don, dossier, QStringLiteral("apercu_don.png"));
        don.FermeFentr();
    }
    {
        QPalette sombre = QApplication::palette();
        sombre.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        QApplication::setPalette(sombre);
        WinInfos infos(r);
        ok &= Sauve(infos, dossier, QStringLiteral("apercu_infos_sombre.png"));
        infos.FermeFentr();
        WinPrefs prefsSombre(r, hote);
        ok &= Sauve(prefsSombre, dossier, QStringLiteral("apercu_prefs_sombre.png"));
    }
    return ok ? 0 : 1;
}
