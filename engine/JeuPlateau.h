#pragma once

#include "Historique.h"
#include "JeuRegles.h"
#include "Plateau.h"

// The plain game: numbers 1, 2, 3... each one move from the last, on an empty board. Its rules
// are the board's own (Plateau), its hints the board's trials, its search the search driver's
// (a full count from the empty board, or one solution from a position). It keeps the numbers
// taken back that can be put back.
class JeuPlateau final : public JeuRegles {
  public:
    JeuPlateau() = default;
    // An empty board in mode.
    explicit JeuPlateau(ModeDeJeu mode);
    // The board p as it stands, with nothing to put back.
    explicit JeuPlateau(const Plateau& p) { P.CopieDe(p); }
    JeuPlateau(const JeuPlateau& autre) : Refaits(autre.Refaits) { P.CopieDe(autre.P); }
    JeuPlateau& operator=(const JeuPlateau&) = delete;

    // The board itself, read-only: it changes only through the operations of the game.
    const Plateau& Regles() const { return P; }
    // A game read from a file, as Plateau::Charge puts it on the board.
    void Charge(ModeDeJeu mode, const int16_t (&cases)[10][10], const int16_t (&chemin)[101],
                RechercheGlobale rech);

    std::unique_ptr<JeuRegles> Copie() const override;
    ModeDeJeu ModeJeu() const override { return P.ModeJeu(); }
    int16_t MaxLC() const override { return P.MaxLC(); }
    int16_t NbCases() const override { return P.NbCases(); }
    int16_t Nombre() const override { return P.Nombre(); }
    int16_t CL() const override { return P.CL(); }
    int16_t CC() const override { return P.CC(); }
    int16_t Carre(int16_t L, int16_t C) const override { return P.Carre(L, C); }
    int16_t NbDir(int16_t L, int16_t C) const override { return P.CNbDir(L, C); }
    EtatPartie Etat() const override { return P.Etat(); }

    bool EstCandidate(int16_t L, int16_t C) const override;
    IssueCoup Joue(int16_t L, int16_t C) override;
    bool RevientA(int16_t L, int16_t C) override;
    bool RetireDernier() override;
    bool PeutRetirer() const override { return P.Nombre() >= 1; }
    bool PeutRefaire() const override { return Refaits.PeutRefaire(); }
    Historique::Case ProchainRefait() const override { return Refaits.Prochain(); }
    int16_t NbRefaits() const override { return Refaits.NbRefaits(); }

    uint32_t CouleurIndice(int16_t L, int16_t C, int16_t niveau, Entourage& e,
                           JetonArret arret = {}) const override;
    CoupSuivant Suivant(Entourage& e, JetonArret arret = {}) override;

    bool CompteComplet() const override { return P.Nombre() == 0 || P.Rech.EnAttente(); }
    RechercheGlobale Suspendue() const override { return P.Rech; }
    void AbandonneRecherche() override { P.Rech = {}; }
    bool Recherche(Entourage& e, Course& course) override;
    int AdopteRecherche(const JeuRegles& fin, bool interrompue) override;

    void VersPlateau(Plateau& p) const override { p.CopieDe(P); }

  private:
    friend struct AccesPartie; // tests that set a board up without playing it

    Plateau P;
    Historique Refaits;
};
