#include "EntourageTravail.h"

#include <QString>
#include <algorithm>

#include "FilTravail.h"
#include "Fncts.h"
#include "Horloge.h"
#include "Reglages.h"
#include "ServiceTravaux.h"
#include "Sons.h"

EntourageTravail::EntourageTravail(ServiceTravaux& service, FilTravail& travail)
    : Service(service), Travail(travail) {}

bool EntourageTravail::TouchMagic_P() {
    return Service.ToucheMagique();
}

int64_t EntourageTravail::Ticks() {
    return Service.Horl.Ticks();
}

int16_t EntourageTravail::Aide() {
    return Service.R.Aide.load(std::memory_order_relaxed);
}

uint16_t EntourageTravail::TpsCalcul() {
    return Service.R.TpsCalcul.load(std::memory_order_relaxed);
}

void EntourageTravail::PublieProgres() {
    const uint32_t v = uint32_t(uint16_t(Travail.Copie->Suspendue().CaseDepart)) << 16 |
                       uint16_t(Travail.Marche.Record);
    if (Travail.DeposeProgres(v)) Service.SignaleProgres(Travail);
}

void EntourageTravail::AfficheCarre(int16_t niveau) {
    // The walk calls here at each new highest number: the progress line follows it.
    PublieProgres();
    // Without the magic key a frame the screen cannot show yet is not even copied, and the walk
    // goes on counting. With the magic key, and for the last frame (a stop has been asked for, or
    // the search has ended), every frame is handed over, and the magic key waits for it.
    const bool enCours = !Travail.ArretDemande() && !Travail.Marche.Terminee;
    const bool magic = enCours && TouchMagic_P();
    if (enCours && !magic && !Travail.EcranPret(Service.NsHorloge())) return;
    InstantPlateau instant;
    instant.Jeu = Travail.Copie->Copie();
    instant.Niveau = niveau;
    Travail.RemetInstant(
        std::move(instant), [this] { Service.SignaleInstant(Travail); }, magic);
}

void EntourageTravail::PublieNbSol(const std::string& texte) {
    if (Travail.DeposeNbSol(texte)) Service.SignaleNbSol(Travail);
}

void EntourageTravail::JoueCarillon(bool attendre) {
    if (attendre && !TouchMagic_P()) {
        // Without the magic key a search does not wait for its chime, and asks for a new one
        // only once the last has played out (or after a fifth of a second, when nothing played):
        // chimes closer than that are one sound to the ear, and a stream of them would hold
        // the burst limiter of PlayT full and silence the player's own sounds after the search.
        const double maintenant = Service.Horl.Microsecondes();
        if (maintenant < FinCarillon) return;
        const int duree = Sons::LanceT(Sons::Carillon());
        FinCarillon = maintenant + std::max(duree * 1000.0, EcartCarillonsUs);
        return;
    }
    FilTravail& t = Travail;
    Sons::PlayT(Sons::Carillon(), attendre, [&t] { return t.ArretDemande(); });
}

void EntourageTravail::NouveauDepart() {
    PublieProgres();
}

void EntourageTravail::FinRecherche(const std::string& texteDuree) {
    // Read by the UI thread once the worker's end has been delivered.
    Travail.TexteDuree = texteDuree;
}

void EntourageTravail::AlerteDev(const std::string& texte) {
    // Shown on the UI thread, once per text.
    Fncts::AlerteDev(QString::fromStdString(texte));
}
