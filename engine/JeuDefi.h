#pragma once

#include "JeuRegles.h"
#include "PartieDefi.h"

// A défi as a kind of game: its givens on their cells, play passing over them, take-back never
// reaching them, and every judgement the défi solver's, which knows the givens still ahead. The
// level-3 trials and the next move are given the solver steps of the settings' time budget, so
// that an answer does not depend on the machine's speed; the search has no limit but a stop.
class JeuDefi final : public JeuRegles {
  public:
    explicit JeuDefi(const Defi& d) : D(d) {}
    explicit JeuDefi(PartieDefi d) : D(std::move(d)) {}

    const PartieDefi& Partie() const { return D; }

    std::unique_ptr<JeuRegles> Copie() const override;
    ModeDeJeu ModeJeu() const override { return D.Mode(); }
    int16_t MaxLC() const override { return D.MaxLC(); }
    int16_t NbCases() const override { return D.NbCases(); }
    int16_t Nombre() const override { return D.Nombre(); }
    int16_t CL() const override { return D.Courante().L; }
    int16_t CC() const override { return D.Courante().C; }
    int16_t Carre(int16_t L, int16_t C) const override;
    int16_t Donne(int16_t L, int16_t C) const override;
    int16_t NbDir(int16_t L, int16_t C) const override;
    EtatPartie Etat() const override { return D.Etat(); }

    bool EstCandidate(int16_t L, int16_t C) const override { return D.EstCandidate(L, C); }
    IssueCoup Joue(int16_t L, int16_t C) override { return D.Joue(L, C); }
    bool RevientA(int16_t L, int16_t C) override { return D.RevientA(L, C) != IssueCoup::Refuse; }
    // The undo of the last change: givens are never taken back, and with nothing left to undo,
    // nothing changes.
    bool RetireDernier() override { return D.RetireDernier() != IssueCoup::Refuse; }
    bool PeutRetirer() const override { return D.PeutRetirer(); }
    bool PeutRefaire() const override { return D.PeutRefaire(); }
    Historique::Case ProchainRefait() const override;
    int16_t NbRefaits() const override { return D.NbRefaits(); }
    IssueCoup Refait() override { return D.Refait(); }
    bool Recommence() override;

    bool PlacementLibre() const override { return true; }
    int16_t NombreSurCase(int16_t L, int16_t C) const override {
        return Dedans(L, C) ? D.Valeur(L, C) : int16_t(0);
    }
    IssueCoup PlaceNombre(int16_t n, int16_t L, int16_t C) override {
        return D.PlaceNombre(n, L, C);
    }
    IssueCoup Enleve(int16_t L, int16_t C) override { return D.Enleve(L, C); }
    IssueCoup Prolonge(int16_t Ln, int16_t Cn, int16_t L, int16_t C, bool arriere) override {
        return D.Prolonge(Ln, Cn, L, C, arriere);
    }
    IssueCoup BasculeNote(int16_t L, int16_t C, int16_t n) override {
        return D.BasculeNote(L, C, n);
    }
    std::vector<int16_t> Notes(int16_t L, int16_t C) const override { return D.Notes(L, C); }
    bool Appuie(int16_t L, int16_t C) override { return D.Appuie(L, C); }
    Historique::Case Appui() const override;
    bool EstIndiquee(int16_t L, int16_t C) const override { return D.EstIndiquee(L, C); }
    ConflitCase Conflit(int16_t L, int16_t C) const override {
        return Dedans(L, C) ? D.Conflit(L, C) : ConflitCase::Aucun;
    }

    uint32_t CouleurIndice(int16_t L, int16_t C, int16_t niveau, Entourage& e,
                           JetonArret arret = {}) const override;
    CoupSuivant Suivant(Entourage& e, JetonArret arret = {}) override;

    bool Recherche(Entourage& e, Course& course) override;
    int AdopteRecherche(const JeuRegles& fin, bool interrompue) override;

    void VersPlateau(Plateau& p) const override { D.VersPlateau(p); }
    const Defi* Donnes() const override { return &D.LeDefi(); }

  private:
    bool Dedans(int16_t L, int16_t C) const {
        return L >= 0 && L <= D.MaxLC() && C >= 0 && C <= D.MaxLC();
    }

    PartieDefi D;
};
