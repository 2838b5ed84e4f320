// Pictures of the preferences window, of both forms of the about window, of the help and
// statistics windows, then of the play, preferences, about and statistics windows under a dark
// palette, to look at them as a player would: run
// under a real X server (xvfb-run) with an output folder as argument, and a language ("fr", the
// default, or "en") after it.
//     xvfb-run -a build/tests/settings/apercu_fenetres /tmp en
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "CycleVie.h"
#include "Fncts.h"
#include "HoteEnregistre.h"
#include "Localisation.h"
#include "Reglages.h"
#include "WinAide.h"
#include "WinInfos.h"
#include "WinJours.h"
#include "WinMain.h"
#include "WinPrefs.h"
#include "WinStats.h"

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
    Localisation::DefinitLangue(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("fr"));
    Fncts::DefinitOuvreUrl(
        [](const QUrl& url) { std::printf("open %s\n", url.toEncoded().data()); });
    Reglages r;
    HoteEnregistre hote;
    bool ok = true;

    WinPrefs prefs(r, hote);
    prefs.ValeursDepart();
    prefs.DefinitControles(r);
    hote.Init = true;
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
        // The text holding the focus, as after Tab: no ring around it.
        infos.activateWindow();
        zone->setFocus();
        ok &= Sauve(infos, dossier, QStringLiteral("apercu_infos_fin.png"));
        infos.FermeFentr();
    }
    {
        WinInfos don(r);
        don.PrepareDon();
        ok &= Sauve(don, dossier, QStringLiteral("apercu_don.png"));
        don.FermeFentr();
    }
    // Records with a count large enough to show its grouping, a best time and games without
    // help.
    r.Stats.Jeux[0] = {1205015, 12, 100, 3723000, 3};
    r.Stats.Jeux[3] = {42, 5, 36, 151000, 1};
    {
        WinStats stats(r);
        ok &= Sauve(stats, dossier, QStringLiteral("apercu_stats.png"));
        stats.close();
    }
    {
        WinAide aide;
        ok &= Sauve(aide, dossier, QStringLiteral("apercu_aide.png"));
        aide.close();
    }
    {
        // The past days' défis of the 6 x 6 knight's game: a day won on its day without a time
        // kept, a past day won with its time, and a day to come typed in.
        RecordsDefi& d = r.Stats.Defis[3];
        const QDate aujourdhui(2027, 1, 2);
        const auto jour = [](QDate j) { return JourDefi{j.year(), j.month(), j.day()}; };
        d.NoteVictoire(NiveauDefi::Moyen, jour(aujourdhui.addDays(-4)), 0, true);
        d.NoteVictoire(NiveauDefi::Moyen, jour(aujourdhui.addDays(-1)), 151'000, true,
                       jour(aujourdhui));
        WinJours jours(&d, ModeDeJeu::Cavalier6, aujourdhui);
        jours.Liste()->setCurrentRow(1);
        ok &= Sauve(jours, dossier, QStringLiteral("apercu_jours.png"));
        jours.ChoisitTexte(QStringLiteral("2027-02-01"));
        ok &= Sauve(jours, dossier, QStringLiteral("apercu_jours_refus.png"));
        jours.close();
    }
    {
        // A dark scheme as a desktop theme gives it: every role, not the window alone.
        QPalette sombre;
        sombre.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        sombre.setColor(QPalette::WindowText, QColor(0xE8, 0xE8, 0xE8));
        sombre.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
        sombre.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
        sombre.setColor(QPalette::Text, QColor(0xE8, 0xE8, 0xE8));
        sombre.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
        sombre.setColor(QPalette::ButtonText, QColor(0xE8, 0xE8, 0xE8));
        sombre.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
        sombre.setColor(QPalette::HighlightedText, Qt::white);
        sombre.setColor(QPalette::Link, QColor(0x6C, 0xB4, 0xFF));
        sombre.setColor(QPalette::ToolTipBase, QColor(0x24, 0x24, 0x24));
        sombre.setColor(QPalette::ToolTipText, QColor(0xE8, 0xE8, 0xE8));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            sombre.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(sombre);
        WinInfos infos(r);
        ok &= Sauve(infos, dossier, QStringLiteral("apercu_infos_sombre.png"));
        infos.FermeFentr();
        WinPrefs prefsSombre(r, hote);
        prefsSombre.DefinitControles(r);
        ok &= Sauve(prefsSombre, dossier, QStringLiteral("apercu_prefs_sombre.png"));
        prefsSombre.hide();
        WinStats statsSombre(r);
        ok &= Sauve(statsSombre, dossier, QStringLiteral("apercu_stats_sombre.png"));
        statsSombre.close();
        CycleVie vie;
        WinMain jeu(r, vie);
        const auto repos = [&jeu] {
            for (int i = 0; i < 500 && (jeu.Travaux().AffichageActif() || !Fncts::DrapMenu());
                 ++i) {
                QApplication::processEvents();
                QThread::msleep(10);
            }
        };
        jeu.Event_Opening();
        repos();
        jeu.Vue().CanvasBid_MouseDown(10, 10, false);
        jeu.Vue().CanvasBid_MouseUp(10, 10);
        repos();
        ok &= Sauve(jeu, dossier, QStringLiteral("apercu_jeu_sombre.png"));
        jeu.close();
    }
    return ok ? 0 : 1;
}
