#include "Fncts.h"

#include "FichierSur.h"
#include "Localisation.h"
#include "RelaisInterface.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <vector>

// The build gives the identifier (CMake cache variable TESSORINE_IDENTIFIANT), so that the
// desktop file, the document type and the preferences folder share one name.
#ifndef TESSORINE_IDENTIFIANT
#define TESSORINE_IDENTIFIANT "fr.tessorine.Tessorine"
#endif

namespace Fncts {

QString DossierPref;
bool AlertVerAjour = false;
QString TexteVerMaJ;

namespace {
std::function<bool()> FinSession;
int NbTenues = 0;
int NbDiagBox = 0;
std::vector<std::pair<const void*, std::function<bool()>>> Occupations;
std::function<void()> SuiviOccupation;
} // namespace

bool DrapMenu() {
    if (NbTenues > 0) return false;
    for (const auto& o : Occupations)
        if (o.second()) return false;
    return true;
}

bool DrapDiagBox() {
    return NbDiagBox > 0;
}

bool DrapFinSession() {
    return FinSession && FinSession();
}

void DefinitFinSession(std::function<bool()> finSession) {
    FinSession = std::move(finSession);
}

TenueMenus::TenueMenus(bool diag) : Diag(diag) {
    ++NbTenues;
    if (Diag) ++NbDiagBox;
    SignaleOccupation();
}

TenueMenus::~TenueMenus() {
    --NbTenues;
    if (Diag) --NbDiagBox;
    SignaleOccupation();
}

void AjouteOccupation(const void* proprietaire, std::function<bool()> occupee) {
    RetireOccupation(proprietaire);
    Occupations.emplace_back(proprietaire, std::move(occupee));
}

void RetireOccupation(const void* proprietaire) {
    std::erase_if(Occupations, [proprietaire](const auto& o) { return o.first == proprietaire; });
}

void DefinitSuiviOccupation(std::function<void()> suivi) {
    SuiviOccupation = std::move(suivi);
}

void SignaleOccupation() {
    if (SuiviOccupation) SuiviOccupation();
}

namespace {

using std::chrono::steady_clock;

steady_clock::time_point Depart() {
    static const steady_clock::time_point depart = steady_clock::now();
    return depart;
}
// The clock's origin is the start of the program, not the first reading.
[[maybe_unused]] const steady_clock::time_point departAuChargement = Depart();

std::function<void()> Bip;
std::function<void(const QString&)> Alerte;
std::function<void(const QUrl&)> Ouvreur;

// The developer alerts of this run, shown or on their way to the UI thread: a fault met at every
// step of a walk is told once, not once a step, which would open a box the moment the last one
// closed and leave the player no way out. Any thread.
std::mutex MAlertes;
std::set<QString> AlertesVues;

bool PremiereFois(const QString& texte) {
    std::lock_guard verrou(MAlertes);
    return AlertesVues.insert(texte).second;
}

// UI thread: the alerts that arrived while a box was up wait for it, so that boxes never pile
// up inside each other's event loops.
std::deque<QString> AlertesEnAttente;
bool BoiteAlerteOuverte = false;

// Beeps of a series are ten ticks apart, so that the ear counts them. The UI thread does not
// wait between them: each one is a single-shot timer away from the one before.
constexpr int EcartBipsMs = 167;
int BipsEnAttente = 0; // beeps still to sound after the last one heard (UI thread)

void Bipe() {
    if (Bip)
        Bip();
    else
        QApplication::beep();
}

void ArmeBipSuivant() {
    QTimer::singleShot(EcartBipsMs, Qt::PreciseTimer, QCoreApplication::instance(), [] {
        Bipe();
        if (--BipsEnAttente > 0) ArmeBipSuivant();
    });
}

bool SurFilInterface() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

} // namespace

int64_t Ticks() {
    const auto ecoule = steady_clock::now() - Depart();
    return std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 60>>>(ecoule)
        .count();
}

double Microsecondes() {
    return std::chrono::duration<double, std::micro>(steady_clock::now() - Depart()).count();
}

void DefinitBip(std::function<void()> bip) {
    Bip = std::move(bip);
}

void DefinitAlerte(std::function<void(const QString&)> alerte) {
    Alerte = std::move(alerte);
    std::lock_guard verrou(MAlertes);
    AlertesVues.clear();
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
    const std::string_view octets(contenu.constData(), static_cast<size_t>(contenu.size()));
    return FichierSur::Ecrit(QFile::encodeName(chemin).toStdString(), octets) == 0;
}

bool LitFichierBorne(const QString& chemin, qint64 tailleMax, QByteArray& contenu,
                     QString* raison) {
    contenu.clear();
    std::string lu;
    const FichierSur::Lecture l =
        FichierSur::Lit(QFile::encodeName(chemin).toStdString(),
                        static_cast<size_t>(std::max<qint64>(0, tailleMax)), true, lu);
    if (l.Reussie()) {
        contenu = QByteArray::fromStdString(lu);
        return true;
    }
    if (raison != nullptr) {
        switch (l.refus) {
        case FichierSur::Refus::Dossier:
            *raison = Localisation::Fich_Dossier();
            break;
        case FichierSur::Refus::PasOrdinaire:
            *raison = Localisation::Fich_PasOrdinaire();
            break;
        case FichierSur::Refus::TropGrand:
            *raison = Localisation::Fich_TropGrand();
            break;
        default:
            *raison = QString::fromLocal8Bit(std::strerror(l.erreur));
            break;
        }
    }
    return false;
}

void BeepNbT(int16_t nb) {
    if (nb <= 0) return;
    // Beeps queued behind a series still sounding keep their place and its spacing.
    if (BipsEnAttente > 0) {
        BipsEnAttente += nb;
        return;
    }
    Bipe();
    BipsEnAttente = nb - 1;
    if (BipsEnAttente > 0) ArmeBipSuivant();
}

namespace {

void MontreAlerte(const QString& texte) {
    // Nobody is there to answer a box while the session ends: it would only hold the closing.
    if (Alerte && !DrapFinSession()) {
        Alerte(texte);
        return;
    }
    if (DrapFinSession() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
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

void MontreAlertes(const QString& texte) {
    AlertesEnAttente.push_back(texte);
    if (BoiteAlerteOuverte) return;
    BoiteAlerteOuverte = true;
    while (!AlertesEnAttente.empty()) {
        const QString suivante = AlertesEnAttente.front();
        AlertesEnAttente.pop_front();
        MontreAlerte(suivante);
    }
    BoiteAlerteOuverte = false;
}

} // namespace

void AlerteDev(const QString& texte) {
    if (!PremiereFois(texte)) return;
    if (!SurFilInterface()) {
        // A box can only be shown by the UI thread; the alert waits for it there.
        if (!RelaisInterface::Envoie(nullptr, [texte] { MontreAlertes(texte); }))
            std::fprintf(stderr, "%s\n", qPrintable(texte));
        return;
    }
    MontreAlertes(texte);
}

QString FracTexte(const QString& texte, int16_t partie) {
    const QStringList fragments = texte.split(QStringLiteral("¿%"));
    if (partie >= 1 && partie <= fragments.size()) return fragments.at(partie - 1);
    AlerteDev(QStringLiteral("Error ! Please contact the authors.\nFracTexte. Partie = ") +
              QString::number(partie) + QStringLiteral("\n \n") + texte);
    return {};
}

QString IdentifiantAppli() {
    return QStringLiteral(TESSORINE_IDENTIFIANT);
}

} // namespace Fncts
