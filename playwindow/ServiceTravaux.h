#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "CoupSuivant.h"
#include "FilTravail.h"
#include "JeuRegles.h"
#include "RelaisInterface.h"

class Horloge;
class Reglages;

// The workers of the play window: the level-3 hint analysis, the next-move query, the
// search (from a position, or the full count from the empty board) and a défi's drawing (or a
// shared défi's proof). Each run works on its own copy of the position, whatever its kind of
// game (a défi's drawing needs none), with a stop request of its own; what it comes to
// travels to the UI thread through RelaisInterface and is handed on as signals carrying values,
// but only while the run is still the present one of its kind: an answer of a run abandoned, or
// replaced by a newer one, is dropped here, in one place. Nothing waits on a worker: a stop is a
// request, and a run's end is delivered once, after its thread has finished, and the thread
// joined.
//
// The kinds run independently: new hints do not abandon a next-move query, whose board has not
// changed (the player changed a preference, not the game).
//
// The service's methods are for the UI thread; the worker side is EntourageTravail.
class ServiceTravaux : public QObject {
    Q_OBJECT
    friend class EntourageTravail;

  public:
    // toucheMagique: whether the magic key is held now, callable from any thread. The clock and
    // the settings outlive the service.
    ServiceTravaux(Reglages& reglages, Horloge& horloge, std::function<bool()> toucheMagique,
                   QObject* parent = nullptr);
    // Every run still going is asked to stop and joined: its answers go with the service.
    ~ServiceTravaux() override;

    // Judges every candidate of p at level 3, one CouleurJugee each, then IndicesFinis.
    // Abandons the hints running.
    void LanceIndices(const JeuRegles& p);
    // Looks for one move of p after which the game can be won: CoupSuivantRepondu.
    // Abandons the query running.
    void LanceCoupSuivant(const JeuRegles& p);
    // A search on a copy of p: snapshots paced by the screen's refresh (nsPeriodeEcran), its
    // counts and progress, then RechercheFinie. Does nothing while a search runs.
    void LanceRecherche(const JeuRegles& p, int64_t nsPeriodeEcran = 16'666'667);
    // The run is asked to stop and is no longer the present one: nothing more of it is said.
    void AbandonneIndices();
    void AbandonneCoupSuivant();
    // Asks the search to stop. It stays the present one until its end, which brings its board
    // back. False when none runs or a stop was already asked for.
    bool ArreteRecherche();

    // Draws a défi on a worker, proved to have one solution: DefiRepondu, once. With
    // demande.AProuver it draws nothing and counts that défi's solutions instead, up to 2, with
    // no limit but a stop. Abandons the drawing running (a newer request replaces it). The
    // window abandons it too at any change of the board (AbandonneDefi): the défi asked for then
    // no longer fits what the player did.
    void LanceDefi(const DemandeDefi& demande);
    void AbandonneDefi();
    // Escape: asks the drawing to stop. It stays the present one until its end, told by
    // DefiRepondu with IssueDefi::Arrete. False when none runs or a stop was already asked for.
    bool ArreteDefi();

    bool IndicesActifs() const { return TravIndices != nullptr; }
    bool CoupSuivantActif() const { return TravCoup != nullptr; }
    bool AffichageActif() const { return IndicesActifs() || CoupSuivantActif(); }
    // A search runs, or has been asked to stop and its end has not been delivered yet.
    bool RechercheActive() const { return TravRech != nullptr; }
    bool ArretRechercheDemande() const { return TravRech != nullptr && TravRech->ArretDemande(); }
    bool DefiActif() const { return TravDefi != nullptr; }
    // Some run is present, of any kind: the wheel turns and the menus wait.
    bool Occupe() const {
        return IndicesActifs() || CoupSuivantActif() || RechercheActive() || DefiActif();
    }
    // Runs started and not joined yet, those whose answers will be dropped included.
    size_t NbFilsVivants() const { return Travaux.size(); }

    // The screen has painted the snapshot last handed over: the search may send the next.
    void ImagePeinte();
    // The longest level-3 trial so far, in microseconds (for the benchmarks).
    int64_t UsEssaiMax() const { return EssaiMax.load(); }
    void RemetMesures() { EssaiMax.store(0); }

  signals:
    void CouleurJugee(int16_t L, int16_t C, uint32_t couleur);
    void IndicesFinis();
    void CoupSuivantRepondu(CoupSuivant reponse);
    void InstantRecherche(InstantPlateau instant);
    void NbSolRecherche(QString texte);
    void ProgresRecherche(int16_t caseDepart, int16_t record);
    // The search's position as it ended (a solution, a suspended full search, the board back
    // at its floor); interrompue: a stop had been asked for, and the game then keeps of it what
    // its kind keeps of a stopped search.
    void RechercheFinie(std::shared_ptr<const JeuRegles> jeu, bool interrompue, QString texteDuree);
    // A défi's drawing, or proof, has ended (only the present one's end is told).
    void DefiRepondu(ReponseDefi reponse);

  private:
    using Genre = FilTravail::Genre;

    std::shared_ptr<FilTravail>& Courant(Genre genre);
    // Starts corps on a new thread for a run of that kind on a copy of p, the present one now.
    // nsPeriodeEcran: how often a search's snapshots may come.
    void Lance(Genre genre, const JeuRegles& p, std::function<void(FilTravail&)> corps,
               int64_t nsPeriodeEcran = 16'666'667);
    // Starts corps on a new thread for the run t, the present one of its kind now.
    void Demarre(std::shared_ptr<FilTravail> t, std::function<void(FilTravail&)> corps);
    void Abandonne(std::shared_ptr<FilTravail>& travail);
    // UI thread: the run's thread has finished; joined, and its end told if it is present.
    void Termine(FilTravail* travail);
    // Worker side: runs action on the UI thread with the run, if it is still the present one.
    void Remet(const FilTravail& travail, std::function<void(FilTravail&)> action);
    void SignaleInstant(FilTravail& travail);
    void SignaleNbSol(FilTravail& travail);
    void SignaleProgres(FilTravail& travail);
    void JugeIndices(FilTravail& travail);
    // Worker side: counts the solutions of the défi to prove, up to 2, as long as it takes or
    // until a stop.
    static void Prouve(FilTravail& f);
    // A level-3 trial begun at debut (microseconds on the clock) has ended: the longest so far.
    void NoteEssai(double debut);
    bool ToucheMagique() const { return Magique(); }
    // Nanoseconds on the injected clock: what the snapshots of a search are paced by.
    int64_t NsHorloge() const;

    Reglages& R;
    Horloge& Horl;
    const std::function<bool()> Magique;
    // The runs started and not joined yet, and the present one of each kind.
    std::vector<std::shared_ptr<FilTravail>> Travaux;
    std::shared_ptr<FilTravail> TravIndices;
    std::shared_ptr<FilTravail> TravCoup;
    std::shared_ptr<FilTravail> TravRech;
    std::shared_ptr<FilTravail> TravDefi;
    uint64_t Generation = 0;
    std::atomic<int64_t> EssaiMax{0};
    // Requests of the workers still on their way when the service goes away are dropped.
    RelaisInterface::Garde GardeRelais{this};
};
