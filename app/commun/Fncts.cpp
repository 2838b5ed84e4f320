#include "Fncts.h"

#include "RelaisInterface.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QSaveFile>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <thread>

// The build gives the identifier (CMake cache variable TESSORINE_IDENTIFIANT), so that the
// desktop file, the document type and the preferences folder share one name.
#ifndef TESSORINE_IDENTIFIANT
#define TESSORINE_IDENTIFIANT "fr.tessorine.Tessorine"
#endif

namespace Fncts {

bool DrapMenu = false;
bool DrapDiagBox = false;
bool AinitProg = false;
bool DrapFinSession = false;
QString DossierPref;
bool AlertVerAjour = false;
QString TexteVerMaJ;

namespace {

using Horloge = std::chrono::steady_clock;

Horloge::time_point Depart() {
    static const Horloge::time_point depart = Horloge::now();
    return depart;
}
// The clock's origin is the start of the program, not the first reading.
[[maybe_unused]] const Horloge::time_point departAuChargement = Depart();

std::function<void()> Bip;
std::function<void(const QString&)> Alerte;
std::function<void(const QUrl&)> Ouvreur;

bool SurFilInterface() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

} // namespace

int64_t Ticks() {
    const auto ecoule = Horloge::now() - Depart();
    return std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 60>>>(ecoule)
        .count();
}

double Microsecondes() {
    return std::chrono::duration<double, std::micro>(Horloge::now() - Depart()).count();
}

void DefinitBip(std::function<void()> bip) {
    Bip = std::move(bip);
}

void DefinitAlerte(std::function<void(const QString&)> alerte) {
    Alerte = std::move(alerte);
}

void DefinitOuvreUrl(std::function<void(const QUrl&)> ouvre) {
    Ouvreur = std::move(ouvre);
}

void OuvreUrl(const QUrl& url) {
    if (Ouvreur) {
        Ouvreur(url);
        return;
    }
    // Errors of the browser or mail client are theirs to show.
    QDesktopServices::openUrl(url);
}

bool EcritFichierSur(const QString& chemin, const QByteArray& contenu) {
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) return false;
    // Qt's commit reports success even when its own last flush fell short (a full disk, a file
    // size limit), which would put a cut-off file in place of the old one: flush first, and
    // give up on any shortfall.
    if (fichier.write(contenu) != contenu.size() || !fichier.flush()) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

void BeepNbT(int16_t nb) {
    for (int16_t i = 1; i <= nb; ++i) {
        if (i > 1) Pause(10, false);
        if (Bip)
            Bip();
        else
            QApplication::beep();
    }
}

void Pause(uint16_t ticks, bool useEvents) {
    const int64_t fin = Ticks() + ticks;
    while (Ticks() < fin) {
        if (useEvents) {
            AlerteDev(QStringLiteral("Error ! Please contact the authors, Fncts - Pause should no "
                                     "longer use App.DoEvents !"));
            QCoreApplication::processEvents();
        } else {
            // Workers run on their own; the UI thread only has to let the time pass, and it
            // must not serve clicks or keys meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
}

void AlerteDev(const QString& texte) {
    if (!SurFilInterface()) {
        // A box can only be shown by the UI thread; the alert waits for it there.
        if (!RelaisInterface::Envoie(nullptr, [texte] { AlerteDev(texte); }))
            std::fprintf(stderr, "%s\n", qPrintable(texte));
        return;
    }
    if (Alerte) {
        Alerte(texte);
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(texte));
        return;
    }
    QMessageBox boite;
    boite.setIcon(QMessageBox::NoIcon);
    boite.setWindowTitle(QString());
    boite.setText(texte);
    boite.setStandardButtons(QMessageBox::Ok);
    boite.exec();
}

QString FracTexte(const QString& texte, int16_t partie) {
    const QStringList fragments = texte.split(QStringLiteral("¿%"));
    if (partie >= 1 && partie <= fragments.size()) return fragments.at(partie - 1);
    AlerteDev(QStringLiteral("Error ! Please contact the authors.\nFracTexte. Partie = ") +
              QString::number(partie) + QStringLiteral("\n \n") + texte);
    return {};
}

QString Naff(const QString& texte, bool, bool) {
    return texte;
}

QString NrmStgEnc(const QString& texte, uint32_t) {
    return texte;
}

QString IdentifiantAppli() {
    return QStringLiteral(TESSORINE_IDENTIFIANT);
}

} // namespace Fncts
