/*
 * Runs the window's long computations on one thread per run and brings their results back to the
 * UI thread. A Lance method prepares a FilTravail, Demarre records it in Travaux and in the slot
 * of its kind and starts the thread, and the body reports through Remet as it works. Termine then
 * joins the thread, frees the slot and emits the closing signal. Abandoning empties the slot at
 * once, which silences the run, whereas ArreteRecherche and ArreteDefi leave it there so that its
 * end is still told.
 */
#include "ServiceTravaux.h"

#include <algorithm>
#include <limits>

#include "EntourageTravail.h"
#include "GenerateurDefi.h"
#include "Horloge.h"
#include "SolveurDefi.h"

ServiceTravaux::ServiceTravaux(Reglages& reglages, Horloge& horloge,
                               std::function<bool()> toucheMagique, QObject* parent)
    : QObject(parent), R(reglages), Horl(horloge), Magique(std::move(toucheMagique)) {}

ServiceTravaux::~ServiceTravaux() {
    // All runs are asked to stop before the first join, so they wind down together instead of one
    // after another.
    for (const auto& t : Travaux)
        t->DemandeArret();
    for (const auto& t : Travaux)
        if (t->Fil.joinable()) t->Fil.join();
}

// Returns the slot itself, by reference, so that callers can replace or reset it.
std::shared_ptr<FilTravail>& ServiceTravaux::Courant(Genre genre) {
    switch (genre) {
    case Genre::Indices:
        return TravIndices;
    case Genre::CoupSuivant:
        return TravCoup;
    case Genre::Defi:
        return TravDefi;
    case Genre::Recherche:
        break;
    }
    return TravRech;
}

int64_t ServiceTravaux::NsHorloge() const {
    return static_cast<int64_t>(Horl.Microsecondes() * 1000.0);
}

void ServiceTravaux::Lance(Genre genre, const JeuRegles& p, std::function<void(FilTravail&)> corps,
                           int64_t nsPeriodeEcran) {
    auto t = std::make_shared<FilTravail>(genre, ++Generation, p);
    t->NsPeriodeEcran = nsPeriodeEcran;
    Demarre(std::move(t), std::move(corps));
}

void ServiceTravaux::Demarre(std::shared_ptr<FilTravail> t,
                             std::function<void(FilTravail&)> corps) {
    // Both entries are made before the thread starts; Travaux keeps brut valid even if the slot is
    // emptied meanwhile.
    Courant(t->Type) = t;
    Travaux.push_back(t);
    FilTravail* brut = t.get();
    // The thread owns nothing: the run lives in Travaux until its end has been delivered here
    // and the thread joined, so that it is never destroyed on its own thread.
    t->Fil = std::thread([this, brut, corps = std::move(corps)] {
        corps(*brut);
        RelaisInterface::Envoie(this, [this, brut] { Termine(brut); });
    });
}

void ServiceTravaux::Termine(FilTravail* travail) {
    const auto it = std::find_if(Travaux.begin(), Travaux.end(),
                                 [travail](const auto& x) { return x.get() == travail; });
    if (it == Travaux.end()) return;
    // An abandoned run may have no other owner here once erased, and destroying a thread not yet
    // joined would end the program.
    const std::shared_ptr<FilTravail> garde = *it;
    Travaux.erase(it);
    // The body has returned: only the thread's own exit is left to wait for.
    garde->Fil.join();
    std::shared_ptr<FilTravail>& courant = Courant(garde->Type);
    // After an abandon the slot is empty or holds a newer run, which must not be reset.
    if (courant != garde) return;
    // Freed before the signals, so that a receiver sees the kind idle and may start a new run at
    // once.
    courant.reset();
    switch (garde->Type) {
    case Genre::Indices:
        emit IndicesFinis();
        break;
    case Genre::CoupSuivant:
        emit CoupSuivantRepondu(garde->Reponse);
        break;
    // The pointer sent shares ownership of the whole run while pointing at its Copie, so a
    // receiver can keep the position after garde is gone.
    case Genre::Recherche:
        // The position stays with the run, which nothing changes any more.
        emit RechercheFinie(std::shared_ptr<const JeuRegles>(garde, garde->Copie.get()),
                            garde->ArretDemande(), QString::fromStdString(garde->TexteDuree));
        break;
    case Genre::Defi: {
        ReponseDefi r;
        r.Demande = garde->Demande;
        // Asked to stop, the player wants nothing of it, even a défi finished meanwhile.
        if (garde->ArretDemande()) {
            r.Issue = IssueDefi::Arrete;
        } else if (garde->DefiTire && !garde->EchecDefi) {
            // A proof that counted 0 or 2 solutions ends here too, since Prouve sets DefiTire
            // whatever the count: NbSolutions tells them apart.
            r.Issue = IssueDefi::Genere;
            r.LeDefi = *garde->DefiTire;
            r.NbSolutions = garde->NbSolutions;
            r.InfosCode = garde->InfosCode;
        }
        emit DefiRepondu(r);
        break;
    }
    }
}

void ServiceTravaux::Remet(const FilTravail& travail, std::function<void(FilTravail&)> action) {
    // Copied now, because the run may be gone by the time the UI thread handles the message.
    const Genre genre = travail.Type;
    const uint64_t generation = travail.Generation;
    RelaisInterface::Envoie(this, [this, genre, generation, action = std::move(action)] {
        const std::shared_ptr<FilTravail>& courant = Courant(genre);
        // If hints run 4 was replaced by run 5, a late message of run 4 finds generation 5 in the
        // slot and is dropped.
        if (courant == nullptr || courant->Generation != generation) return;
        action(*courant);
    });
}

void ServiceTravaux::Abandonne(std::shared_ptr<FilTravail>& travail) {
    if (travail == nullptr) return;
    travail->DemandeArret();
    // Empties the slot only: Travaux still holds the run until Termine joins it.
    travail.reset();
}

void ServiceTravaux::AbandonneIndices() {
    Abandonne(TravIndices);
}

void ServiceTravaux::AbandonneCoupSuivant() {
    Abandonne(TravCoup);
}

bool ServiceTravaux::ArreteRecherche() {
    if (TravRech == nullptr || TravRech->ArretDemande()) return false;
    TravRech->DemandeArret();
    return true;
}

// --- Hints ---------------------------------------------------------------------------------

void ServiceTravaux::LanceIndices(const JeuRegles& p) {
    AbandonneIndices();
    Lance(Genre::Indices, p, [this](FilTravail& t) { JugeIndices(t); });
}

void ServiceTravaux::NoteEssai(double debut) {
    const auto us = static_cast<int64_t>(Horl.Microsecondes() - debut);
    int64_t max = EssaiMax.load();
    // An abandoned hints run can still be timing a trial beside its successor. A failed exchange
    // reloads max: with us at 800 and max at 500, another thread storing 900 first ends the loop
    // and 900 stays.
    while (us > max && !EssaiMax.compare_exchange_weak(max, us)) {
    }
}

void ServiceTravaux::JugeIndices(FilTravail& t) {
    const JeuRegles& p = *t.Copie;
    EntourageTravail e(*this, t);
    for (int16_t i = 0; i <= p.MaxLC(); ++i) {
        for (int16_t j = 0; j <= p.MaxLC(); ++j) {
            if (t.ArretDemande()) return;
            if (!p.EstIndiquee(i, j)) continue;
            const double debut = Horl.Microsecondes();
            const uint32_t c = p.CouleurIndice(i, j, 3, e, t.Marche.Arret);
            NoteEssai(debut);
            // A trial cut short by a stop says nothing about the cell.
            if (t.ArretDemande()) return;
            // No verdict to show: nothing is sent for this cell.
            if (c == 0) continue;
            Remet(t, [this, i, j, c](FilTravail&) { emit CouleurJugee(i, j, c); });
        }
    }
}

// --- Next move -----------------------------------------------------------------------------

void ServiceTravaux::LanceCoupSuivant(const JeuRegles& p) {
    AbandonneCoupSuivant();
    Lance(Genre::CoupSuivant, p, [this](FilTravail& t) {
        EntourageTravail e(*this, t);
        // Written on the worker without a lock; Termine reads it only after the join.
        t.Reponse = t.Copie->Suivant(e, t.Marche.Arret);
    });
}

// --- Search --------------------------------------------------------------------------------

void ServiceTravaux::LanceRecherche(const JeuRegles& p, int64_t nsPeriodeEcran) {
    // A search asked to stop still fills the slot, so a new one is refused until Termine has run.
    if (TravRech != nullptr) return;
    Lance(
        Genre::Recherche, p,
        [this](FilTravail& f) {
            EntourageTravail e(*this, f);
            f.Copie->Recherche(e, f.Marche);
        },
        nsPeriodeEcran);
}

void ServiceTravaux::ImagePeinte() {
    if (TravRech != nullptr) TravRech->ImagePeinte(NsHorloge());
}

void ServiceTravaux::SignaleInstant(FilTravail& travail) {
    Remet(travail, [this](FilTravail& t) {
        InstantPlateau instant;
        if (t.PrendInstant(instant)) emit InstantRecherche(std::move(instant));
    });
}

void ServiceTravaux::SignaleNbSol(FilTravail& travail) {
    Remet(travail,
          [this](FilTravail& t) { emit NbSolRecherche(QString::fromStdString(t.PrendNbSol())); });
}

void ServiceTravaux::SignaleProgres(FilTravail& travail) {
    Remet(travail, [this](FilTravail& t) {
        const uint32_t v = t.PrendProgres();
        // Two 16-bit values travel in one word, so they belong to the same moment: 0x0005000C
        // gives 5 and 12.
        emit ProgresRecherche(static_cast<int16_t>(v >> 16), static_cast<int16_t>(v & 0xFFFF));
    });
}

// --- Défi ----------------------------------------------------------------------------------

void ServiceTravaux::Prouve(FilTravail& f) {
    const Defi& d = *f.Demande.AProuver;
    // Stopping at 2 is enough to tell none, one and several apart.
    const SolveurDefi::Resultat r = SolveurDefi(d.Mode).Compte(
        d, 2, std::numeric_limits<uint64_t>::max(), nullptr, f.Marche.Arret);
    // Unsettled only when stopped, which the end tells on its own.
    if (!r.Complet) return;
    f.DefiTire = d;
    f.NbSolutions = static_cast<int8_t>(r.NbSolutions);
    // Grading runs the deduction solver once for the défi and once for each given taken away:
    // tens of milliseconds on the 10 x 10 board, which the UI thread is spared.
    if (r.NbSolutions > 0) f.InfosCode = Partie::InfosDuCode(d);
}

void ServiceTravaux::LanceDefi(const DemandeDefi& demande) {
    AbandonneDefi();
    auto t = std::make_shared<FilTravail>(Genre::Defi, ++Generation);
    // Set before Demarre, as the body reads it as soon as the thread starts.
    t->Demande = demande;
    Demarre(std::move(t), [](FilTravail& f) {
        const DemandeDefi& d = f.Demande;
        if (d.AProuver) {
            Prouve(f);
            return;
        }
        const int niveau = static_cast<int>(d.Niveau);
        // The level counts only without a date: level 0 fails for a drawing by level but passes
        // with a valid DuJour, whose call takes no level.
        if ((d.DuJour && !d.DuJour->Valide()) || (!d.DuJour && (niveau < 1 || niveau > 3))) {
            f.EchecDefi = true;
            return;
        }
        // An exception leaving the thread's body would end the program.
        try {
            f.DefiTire = d.DuJour
                             ? GenerateurDefi::DuJour(d.DuJour->Annee, d.DuJour->Mois,
                                                      d.DuJour->Jour, d.Mode, f.Marche.Arret)
                             : GenerateurDefi::Genere(d.Mode, d.Niveau, d.Graine, f.Marche.Arret);
            // The generator offers only a défi proved to have one solution.
            f.NbSolutions = 1;
        } catch (const std::bad_alloc&) {
            // Out of memory: the player is told the défi could not be made, and plays on.
            f.EchecDefi = true;
        }
    });
}

void ServiceTravaux::AbandonneDefi() {
    Abandonne(TravDefi);
}

bool ServiceTravaux::ArreteDefi() {
    // The slot stays filled, so DefiActif holds until Termine, and a second request returns false.
    if (TravDefi == nullptr || TravDefi->ArretDemande()) return false;
    TravDefi->DemandeArret();
    return true;
}
