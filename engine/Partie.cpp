#include "Partie.h"

#include <algorithm>
#include <cassert>

#include "Modes.h"

ChangementPartie Partie::Rapport() const {
    ChangementPartie ch;
    ch.PlateauChange = true;
    ch.Etat = Etat();
    return ch;
}

RecordsJeu* Partie::RecordsDuMode() {
    const ModeDeJeu mode = P.ModeJeu();
    if (Records == nullptr) return nullptr;
    return &Records[Modes::Indice(mode)];
}

void Partie::OublieAnnonces() {
    Record = false;
    IssueRech = IssueRecherche::Aucune;
}

void Partie::RemetFaits(DebutPartie debut) {
    Origine = debut;
    DebutVide = debut == DebutPartie::PlateauVide;
    PremierNombre = false;
    PlaceesRecherche = 0;
    Aidee = false;
    Gagnee = false;
    MsJeu = 0;
    DebutCompteMs = -1;
    Refaits.Vide();
    OublieAnnonces();
}

ChangementPartie Partie::Joue(int16_t L, int16_t C, int64_t maintenantMs) {
    if (DefiJoue) return JoueDefi(L, C, maintenantMs);
    const IssueCoup issue = P.PoseNombre(L, C);
    ChangementPartie ch;
    ch.Etat = P.Etat();
    if (issue == IssueCoup::Refuse) return ch;
    ch = Rapport();
    ch.Issue = issue;
    Refaits.Joue(L, C);
    OublieAnnonces();
    // A win leaves nothing to save.
    ModifPartie = issue != IssueCoup::Gagne;
    // The count starts with the first number and stops on the winning move: its time is the
    // game's.
    MajCompteInterne(maintenantMs);

    GainRecords& g = ch.Records;
    if (P.Nombre() == 1 && DebutVide && !PremierNombre) {
        PremierNombre = true;
        g.Commencee = true;
    }
    RecordsJeu* r = RecordsDuMode();
    // Only the numbers of a game the player made from its first one are the player's own.
    const bool aLui = PremierNombre && PlaceesRecherche == 0;
    if (r != nullptr && g.Commencee) {
        ++r->Commencees;
        g.Change = true;
    }
    if (r != nullptr && aLui && P.Nombre() > r->PlusHaut) {
        r->PlusHaut = P.Nombre();
        g.Change = true;
    }
    if (issue == IssueCoup::Gagne) {
        // Once per game: a win taken back and put back again is the same win.
        const bool compte = aLui && !Gagnee;
        Gagnee = true;
        if (compte) {
            g.Gagnee = true;
            g.SansAide = !Aidee;
            g.TempsMs = MsJeu;
            g.RecordBattu = r == nullptr || r->MeilleurTempsMs < 0 || MsJeu < r->MeilleurTempsMs;
            Record = g.RecordBattu;
            if (r != nullptr) {
                ++r->Gagnees;
                if (g.SansAide) ++r->SansAide;
                if (g.RecordBattu) r->MeilleurTempsMs = MsJeu;
                g.Change = true;
            }
        }
    }
    return ch;
}

ChangementPartie Partie::RevientA(int16_t L, int16_t C) {
    if (DefiJoue) {
        if (DefiJoue->RevientA(L, C) == IssueCoup::Refuse) return {};
        MiroirDefi();
        ModifPartie = true;
        OublieAnnonces();
        return Rapport();
    }
    const int16_t v = P.Carre(L, C);
    assert(v >= 1 && v < P.Nombre());
    // Noted from the highest down, so that v + 1 ends on top of the redo list.
    Historique::Case retires[100];
    int nb = 0;
    for (int16_t n = P.Nombre(); n > v; --n) {
        retires[nb++] = CaseDe(n);
    }
    P.RevientA(L, C);
    for (int i = 0; i < nb; ++i)
        Refaits.Retire(retires[i].L, retires[i].C);
    ModifPartie = true;
    OublieAnnonces();
    return Rapport();
}

Historique::Case Partie::CaseDe(int16_t n) const {
    for (int16_t L = 0; L <= P.MaxLC(); ++L) {
        for (int16_t C = 0; C <= P.MaxLC(); ++C) {
            if (P.Carre(L, C) == n) return {L, C};
        }
    }
    return {Plateau::PasDeCase, Plateau::PasDeCase};
}

ChangementPartie Partie::RetireDernier() {
    if (DefiJoue) {
        // Givens are never taken back: with none of the player's numbers left, nothing changes.
        if (DefiJoue->RetireDernier() == IssueCoup::Refuse) return {};
        MiroirDefi();
        ModifPartie = true;
        OublieAnnonces();
        return Rapport();
    }
    const auto surSonNombre = [this] {
        return P.CL() >= 0 && P.CL() <= P.MaxLC() && P.CC() >= 0 && P.CC() <= P.MaxLC() &&
               P.Carre(P.CL(), P.CC()) == P.Nombre();
    };
    if (P.Nombre() < 1) return {};
    if (!surSonNombre()) {
        P.TrouveNbre(P.Nombre());
        if (!surSonNombre()) return {};
    }
    Refaits.Retire(P.CL(), P.CC());
    P.RetireDernier();
    ModifPartie = true;
    OublieAnnonces();
    return Rapport();
}

bool Partie::PeutRefaire() const {
    return DefiJoue ? DefiJoue->PeutRefaire() : Refaits.PeutRefaire();
}

Historique::Case Partie::ProchainRefait() const {
    if (!DefiJoue) return Refaits.Prochain();
    const PartieDefi::Case c = DefiJoue->ProchainRefait();
    return {c.L, c.C};
}

ChangementPartie Partie::Nouvelle() {
    DefiJoue.reset();
    Infos = {};
    P.InitCarre(true);
    RemetFaits(DebutPartie::PlateauVide);
    ModifPartie = false;
    return Rapport();
}

ChangementPartie Partie::ChangeMode(ModeDeJeu mode) {
    P.ChgtModeJeu(mode);
    ChangementPartie ch = Nouvelle();
    ch.Mode = true;
    return ch;
}

ChangementPartie Partie::Charge(ModeDeJeu mode, const int16_t (&cases)[10][10],
                                const int16_t (&chemin)[101], RechercheGlobale rech,
                                DebutPartie debut, FaitsSauveAuto faits) {
    const ModeDeJeu avant = P.ModeJeu();
    const bool avaitMode = P.NbCases() > 0;
    DefiJoue.reset();
    Infos = {};
    P.Charge(mode, cases, chemin, rech);
    RemetFaits(debut);
    ModifPartie = false;
    const bool vide = P.Nombre() == 0;
    if (debut == DebutPartie::SauveAuto) {
        // The game goes on as it was left: its time, its help, and whether it can still count.
        DebutVide = vide || faits.Complet;
        PremierNombre = DebutVide && !vide;
        Aidee = faits.Aidee;
        MsJeu = std::max<int64_t>(0, faits.TempsMs);
        Gagnee = P.Nombre() == P.NbCases();
        // A finished or empty board with no suspended search holds nothing worth asking about.
        ModifPartie = (!vide && P.Nombre() != P.NbCases()) || P.Rech.EnAttente();
    }
    ChangementPartie ch = Rapport();
    ch.Mode = !avaitMode || avant != P.ModeJeu();
    return ch;
}

// --- Défis ---------------------------------------------------------------------------------

void Partie::MiroirDefi() {
    DefiJoue->VersPlateau(P);
}

void Partie::DebutDefi(const Defi& d, InfosDefi infos) {
    DefiJoue.emplace(d);
    Infos = infos;
    RemetFaits(DebutPartie::PlateauVide);
    // The givens are the défi's start: from them on, every number is the player's.
    PremierNombre = true;
}

ChangementPartie Partie::LanceDefi(const Defi& d, InfosDefi infos) {
    const ModeDeJeu avant = P.ModeJeu();
    const bool avaitMode = P.NbCases() > 0;
    DebutDefi(d, infos);
    MiroirDefi();
    ModifPartie = false;
    ChangementPartie ch = Rapport();
    ch.Mode = !avaitMode || avant != P.ModeJeu();
    return ch;
}

ChangementPartie Partie::RecommenceDefi() {
    if (!DefiJoue) return {};
    // The same défi again: what it was (won, helped, solved by a search) and its time stay
    // with it, so that a win counts once per défi.
    DefiJoue->Recommence();
    MiroirDefi();
    OublieAnnonces();
    ModifPartie = false;
    return Rapport();
}

std::optional<ChangementPartie> Partie::ChargeDefi(const Defi& d, InfosDefi infos,
                                                   const int16_t (&cases)[10][10],
                                                   DebutPartie debut, FaitsSauveAuto faits) {
    std::optional<PartieDefi> repris = PartieDefi::Reprend(d, cases);
    if (!repris) return std::nullopt;
    const ModeDeJeu avant = P.ModeJeu();
    const bool avaitMode = P.NbCases() > 0;
    DebutDefi(d, infos);
    *DefiJoue = std::move(*repris);
    MiroirDefi();
    RemetFaits(debut);
    ModifPartie = false;
    if (debut == DebutPartie::SauveAuto) {
        // The défi goes on as it was left: its time, its help, and whether it can still count.
        DebutVide = faits.Complet;
        PremierNombre = faits.Complet;
        Aidee = faits.Aidee;
        MsJeu = std::max<int64_t>(0, faits.TempsMs);
        Gagnee = DefiJoue->Etat() == EtatPartie::Gagnee;
        ModifPartie = !Gagnee;
    }
    ChangementPartie ch = Rapport();
    ch.Mode = !avaitMode || avant != P.ModeJeu();
    return ch;
}

ChangementPartie Partie::JoueDefi(int16_t L, int16_t C, int64_t maintenantMs) {
    const IssueCoup issue = DefiJoue->Joue(L, C);
    ChangementPartie ch;
    ch.Etat = Etat();
    if (issue == IssueCoup::Refuse) return ch;
    MiroirDefi();
    ch = Rapport();
    ch.Issue = issue;
    OublieAnnonces();
    ModifPartie = issue != IssueCoup::Gagne;
    MajCompteInterne(maintenantMs);
    if (issue == IssueCoup::Gagne) {
        // Once per défi, and only when every number not given is the player's own.
        const bool compte = CompteAuxRecords();
        Gagnee = true;
        GainRecords& g = ch.Records;
        g.Defi = true;
        if (compte) {
            g.Gagnee = true;
            g.SansAide = !Aidee;
            g.TempsMs = MsJeu;
            g.Change = true;
        }
    }
    return ch;
}

ChangementPartie Partie::FinRechercheDefi(const SolveurDefi::Solution* solution,
                                          bool interrompue) {
    Record = false;
    if (DefiJoue && solution != nullptr) {
        PlaceesRecherche += DefiJoue->NbCases() - DefiJoue->Nombre();
        DefiJoue->Applique(*solution);
        MiroirDefi();
        IssueRech = IssueRecherche::Resolue;
        ModifPartie = false;
    } else {
        IssueRech = interrompue ? IssueRecherche::Aucune : IssueRecherche::SansSolution;
    }
    return Rapport();
}

void Partie::DebutRecherche() {
    Aidee = true;
    Refaits.Vide();
    OublieAnnonces();
    ModifPartie = true;
    NombreAvantRecherche = P.Nombre();
}

ChangementPartie Partie::FinRecherche(const Plateau& resultat, bool interrompue, bool globale) {
    // Every number the search left that the player had not placed there is the search's.
    int placees = 0;
    for (int16_t L = 0; L <= resultat.MaxLC(); ++L) {
        for (int16_t C = 0; C <= resultat.MaxLC(); ++C) {
            const int16_t v = resultat.Carre(L, C);
            if (v != 0 && (v > NombreAvantRecherche || P.Carre(L, C) != v)) ++placees;
        }
    }
    P.CopieDe(resultat);
    PlaceesRecherche += placees;
    Record = false;
    const bool resolue = P.Nombre() == P.NbCases() && !P.Rech.EnAttente();
    if (resolue)
        IssueRech = IssueRecherche::Resolue;
    else if (!interrompue && globale && !P.Rech.EnAttente())
        IssueRech = IssueRecherche::Decompte;
    else if (!interrompue && !globale)
        IssueRech = IssueRecherche::SansSolution;
    else
        IssueRech = IssueRecherche::Aucune;
    // A solution found ends a search from a position: nothing left to save. A full search
    // goes on from the next one and stays worth saving.
    if (resolue) ModifPartie = false;
    return Rapport();
}

ChangementPartie Partie::AbandonneRecherche() {
    P.Rech = {};
    OublieAnnonces();
    return Rapport();
}

// --- Time played ---------------------------------------------------------------------------

void Partie::MajCompte(bool autorise, int64_t maintenantMs) {
    CompteAutorise = autorise;
    MajCompteInterne(maintenantMs);
}

void Partie::MajCompteInterne(int64_t maintenantMs) {
    const bool compte = CompteAutorise && P.Nombre() >= 1 && P.Nombre() < P.NbCases();
    if (compte == CompteEnCours()) return;
    if (compte) {
        DebutCompteMs = maintenantMs;
    } else {
        MsJeu = TempsMs(maintenantMs);
        DebutCompteMs = -1;
    }
}

int64_t Partie::TempsMs(int64_t maintenantMs) const {
    if (DebutCompteMs < 0) return MsJeu;
    return MsJeu + std::max<int64_t>(0, maintenantMs - DebutCompteMs);
}

FaitsSauveAuto Partie::FaitsPourSauveAuto(int64_t maintenantMs) const {
    FaitsSauveAuto f;
    f.TempsMs = TempsMs(maintenantMs);
    f.Aidee = Aidee;
    f.Complet = P.Nombre() == 0 || CompteAuxRecords();
    return f;
}
