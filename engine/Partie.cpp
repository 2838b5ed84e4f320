#include "Partie.h"

#include <algorithm>

#include "GenerateurDefi.h"
#include "JeuDefi.h"
#include "JeuPlateau.h"
#include "Modes.h"

Partie::Partie() : Position(std::make_unique<JeuPlateau>()) {}

ChangementPartie Partie::Rapport() const {
    ChangementPartie ch;
    ch.PlateauChange = true;
    ch.Etat = Etat();
    return ch;
}

RecordsJeu* Partie::RecordsDuMode() {
    if (Records == nullptr) return nullptr;
    return &Records[Modes::Indice(Position->ModeJeu())];
}

void Partie::OublieAnnonces() {
    Record = false;
    SansIssueVu = false;
    IssueRech = IssueRecherche::Aucune;
}

void Partie::RemetFaits(DebutPartie debut) {
    Origine = debut;
    DebutVide = debut == DebutPartie::PlateauVide;
    // A game that starts on numbers of its own (a défi's givens) is the player's from there on.
    PremierNombre = DebutVide && Position->Nombre() >= 1;
    PlaceesRecherche = 0;
    ParRecherche.fill(0);
    Aidee = false;
    Gagnee = false;
    RaisonVictoire = RaisonNonCompte::Aucune;
    MsJeu = 0;
    DebutCompteMs = -1;
    OublieAnnonces();
}

RaisonNonCompte Partie::RaisonActuelle() const {
    if (Infos.PlusieursSolutions) return RaisonNonCompte::PlusieursSolutions;
    if (Infos.Libre) return RaisonNonCompte::CodeLibre;
    if (Infos.AutreJour) return RaisonNonCompte::AutreJour;
    if (!DebutVide) return RaisonNonCompte::Chargee;
    // Begun on the empty board, numbers the player did not place first: a search's.
    if (PlaceesRecherche > 0 || (!PremierNombre && Position->Nombre() > 0))
        return RaisonNonCompte::Recherche;
    if (Gagnee) return RaisonNonCompte::DejaGagnee;
    // A défi counts once, by its givens, however it was opened; one a search solved never.
    if (const RecordsDefi::DefiVu* vu = DefiVu()) {
        return vu->ParRecherche ? RaisonNonCompte::Recherche : RaisonNonCompte::DejaGagnee;
    }
    return RaisonNonCompte::Aucune;
}

const RecordsDefi::DefiVu* Partie::DefiVu() const {
    const Defi* d = Position->Donnes();
    if (d == nullptr || RecordsDefis == nullptr) return nullptr;
    return RecordsDefis[Modes::Indice(d->Mode)].Vu(RecordsDefi::Empreinte(*d));
}

ChangementPartie Partie::Joue(int16_t L, int16_t C, int64_t maintenantMs) {
    return ApresCoup(Position->Joue(L, C), maintenantMs);
}

ChangementPartie Partie::Refait(int64_t maintenantMs) {
    return ApresCoup(Position->Refait(), maintenantMs);
}

ChangementPartie Partie::PlaceNombre(int16_t n, int16_t L, int16_t C, int64_t maintenantMs) {
    return ApresCoup(Position->PlaceNombre(n, L, C), maintenantMs);
}

ChangementPartie Partie::Prolonge(int16_t Ln, int16_t Cn, int16_t L, int16_t C, bool arriere,
                                  int64_t maintenantMs) {
    return ApresCoup(Position->Prolonge(Ln, Cn, L, C, arriere), maintenantMs);
}

ChangementPartie Partie::Enleve(int16_t L, int16_t C, int64_t maintenantMs) {
    if (Position->Enleve(L, C) == IssueCoup::Refuse) return {};
    ChangementPartie ch = ApresRetour();
    // Taken off a full board, the game is going on again.
    MajCompteInterne(maintenantMs);
    return ch;
}

ChangementPartie Partie::BasculeNote(int16_t L, int16_t C, int16_t n) {
    if (Position->BasculeNote(L, C, n) == IssueCoup::Refuse) return {};
    return ApresRetour();
}

ChangementPartie Partie::ApresCoup(IssueCoup issue, int64_t maintenantMs) {
    ChangementPartie ch;
    ch.Etat = Position->Etat();
    if (issue == IssueCoup::Refuse) return ch;
    ch = Rapport();
    ch.Issue = issue;
    OublieAnnonces();
    // A win leaves nothing to save.
    ModifPartie = issue != IssueCoup::Gagne;
    // The count starts with the first number and stops on the winning move: its time is the
    // game's.
    MajCompteInterne(maintenantMs);
    NoteCoupJoue(issue, ch.Records);
    return ch;
}

void Partie::NoteCoupJoue(IssueCoup issue, GainRecords& g) {
    if (Position->Nombre() == 1 && DebutVide && !PremierNombre) {
        PremierNombre = true;
        g.Commencee = true;
    }
    // Only the numbers of a game the player made from its first one are the player's own; a
    // win counts once per game (taken back and put back, it is the same win).
    const bool compte = issue == IssueCoup::Gagne && CompteAuxRecords();
    if (issue == IssueCoup::Gagne) {
        g.NeCompte = RaisonActuelle();
        RaisonVictoire = g.NeCompte;
        Gagnee = true;
    }
    if (const Defi* d = Position->Donnes()) {
        // A défi's win goes to the défi records of its game, never to the game's own figures.
        g.Defi = issue == IssueCoup::Gagne;
        // Won before, it counts no more; played again from its givens alone, its clock from
        // zero and no help, its time can still be a record.
        if (g.Defi && g.NeCompte == RaisonNonCompte::DejaGagnee && !Aidee &&
            RecordsDefis != nullptr) {
            const GainDefi gd = RecordsDefis[Modes::Indice(d->Mode)].NoteRejoue(Infos, MsJeu);
            g.RecordBattu = gd.RecordBattu;
            g.Change = gd.Change;
            g.TempsMs = MsJeu;
            Record = g.RecordBattu;
        }
        if (!compte) return;
        g.Gagnee = true;
        g.SansAide = !Aidee;
        g.TempsMs = MsJeu;
        g.Change = true;
        if (RecordsDefis != nullptr) {
            const GainDefi gd = RecordsDefis[Modes::Indice(d->Mode)].NotePartie(
                g, Infos, RecordsDefi::Empreinte(*d));
            g.RecordBattu = gd.RecordBattu;
            g.Change = gd.Change;
        }
        Record = g.RecordBattu;
        return;
    }
    RecordsJeu* r = RecordsDuMode();
    const bool aLui = PremierNombre && PlaceesRecherche == 0;
    if (r != nullptr && g.Commencee) {
        RecordsJeu::Ajoute1(r->Commencees);
        g.Change = true;
    }
    if (r != nullptr && aLui && Position->Nombre() > r->PlusHaut) {
        r->PlusHaut = Position->Nombre();
        g.Change = true;
    }
    if (!compte) return;
    g.Gagnee = true;
    g.SansAide = !Aidee;
    g.TempsMs = MsJeu;
    g.RecordBattu = r == nullptr || r->MeilleurTempsMs < 0 || MsJeu < r->MeilleurTempsMs;
    Record = g.RecordBattu;
    if (r != nullptr) {
        RecordsJeu::Ajoute1(r->Gagnees);
        if (g.SansAide) RecordsJeu::Ajoute1(r->SansAide);
        if (g.RecordBattu) r->MeilleurTempsMs = MsJeu;
        g.Change = true;
    }
}

bool Partie::PlaceeParRecherche(int16_t L, int16_t C) const {
    if (L < 0 || L > Position->MaxLC() || C < 0 || C > Position->MaxLC()) return false;
    const int16_t v = ParRecherche[size_t(L * 10 + C)];
    return v != 0 && Position->Carre(L, C) == v;
}

void Partie::OublieRetirees() {
    for (int16_t L = 0; L <= Position->MaxLC(); ++L) {
        for (int16_t C = 0; C <= Position->MaxLC(); ++C) {
            int16_t& v = ParRecherche[size_t(L * 10 + C)];
            if (v != 0 && Position->Carre(L, C) != v) v = 0;
        }
    }
}

ChangementPartie Partie::RevientA(int16_t L, int16_t C) {
    if (!Position->RevientA(L, C)) return {};
    return ApresRetour();
}

ChangementPartie Partie::RetireDernier() {
    if (!Position->RetireDernier()) return {};
    return ApresRetour();
}

ChangementPartie Partie::ApresRetour() {
    // A number of a search's taken back and put again by the player is the player's.
    OublieRetirees();
    OublieAnnonces();
    // Undoing a number taken off can fill the board again: a board won before, whose win
    // counted then, and which leaves nothing to save.
    const bool gagnee = Position->Etat() == EtatPartie::Gagnee;
    if (gagnee) {
        RaisonVictoire = Gagnee ? RaisonNonCompte::DejaGagnee : RaisonActuelle();
        Gagnee = true;
    }
    ModifPartie = !gagnee;
    return Rapport();
}

ChangementPartie Partie::Installe(std::unique_ptr<JeuRegles> jeu, InfosDefi infos,
                                  DebutPartie debut, FaitsSauveAuto faits) {
    const ModeDeJeu avant = Position->ModeJeu();
    const bool avaitMode = Position->NbCases() > 0;
    Position = std::move(jeu);
    Infos = infos;
    RemetFaits(debut);
    ModifPartie = false;
    if (debut == DebutPartie::SauveAuto) {
        // The game goes on as it was left: its time, its help, and whether it can still count.
        const bool vide = Position->Nombre() == 0;
        const bool pleine = Position->Nombre() == Position->NbCases();
        DebutVide = vide || faits.Complet;
        PremierNombre = DebutVide && !vide;
        Aidee = faits.Aidee;
        MsJeu = std::max<int64_t>(0, faits.TempsMs);
        RaisonVictoire = RaisonActuelle();
        Gagnee = pleine;
        // A finished or empty board with no suspended search holds nothing worth asking about.
        ModifPartie = (!vide && !pleine) || Position->Suspendue().EnAttente();
        // A daily défi, of today or of a past day, stays that day's.
        if (Position->Donnes() != nullptr && JourDefi::DeAAAAMMJJ(faits.Jour) &&
            JourDefi::DeAAAAMMJJ(faits.Jour)->Valide()) {
            Infos.Jour = faits.Jour;
            Infos.JoueLe = faits.JoueLe;
            Infos.Niveau = NiveauDefi::Moyen;
        }
    }
    // A full board read from a file says why its win is none of the player's here.
    if (debut != DebutPartie::SauveAuto) RaisonVictoire = RaisonActuelle();
    ChangementPartie ch = Rapport();
    ch.Mode = !avaitMode || avant != Position->ModeJeu();
    return ch;
}

ChangementPartie Partie::Nouvelle() {
    ChangementPartie ch = ChangeMode(Position->ModeJeu());
    ch.Mode = false;
    return ch;
}

ChangementPartie Partie::ChangeMode(ModeDeJeu mode) {
    ChangementPartie ch =
        Installe(std::make_unique<JeuPlateau>(mode), {}, DebutPartie::PlateauVide, {});
    ch.Mode = true;
    return ch;
}

ChangementPartie Partie::Charge(ModeDeJeu mode, const int16_t (&cases)[10][10],
                                const int16_t (&chemin)[101], RechercheGlobale rech,
                                DebutPartie debut, FaitsSauveAuto faits) {
    auto jeu = std::make_unique<JeuPlateau>();
    jeu->Charge(mode, cases, chemin, rech);
    return Installe(std::move(jeu), {}, debut, faits);
}

ChangementPartie Partie::Charge(std::unique_ptr<JeuRegles> jeu, DebutPartie debut,
                                FaitsSauveAuto faits, int32_t aujourdhui) {
    InfosDefi infos;
    if (const Defi* d = jeu->Donnes()) infos.Niveau = GenerateurDefi::NiveauDe(*d);
    // The day travels with the automatic save (Installe puts it back). Taken up on a later
    // date, the day's défi goes on as that day's défi played on a past day: it counts for its
    // own day's record, never for the run of days. A day still to come by the local date (the
    // clock was set back) is no day's défi at all, and counts for nothing.
    if (debut == DebutPartie::SauveAuto && faits.Jour != 0 && aujourdhui != 0) {
        if (faits.Jour > aujourdhui) {
            infos.Niveau = NiveauDefi::Moyen;
            faits.Jour = 0;
            faits.JoueLe = 0;
            infos.AutreJour = true;
        } else if (faits.Jour < aujourdhui && faits.JoueLe < aujourdhui) {
            faits.JoueLe = aujourdhui;
        }
    }
    return Installe(std::move(jeu), infos, debut, faits);
}

InfosDefi Partie::InfosDuCode(const Defi& d) {
    InfosDefi infos;
    infos.Niveau = GenerateurDefi::NiveauDe(d);
    infos.Libre = d.NbDonnes() > GenerateurDefi::Plafond(d.Mode, infos.Niveau);
    // The generator takes a given away whenever the défi left is still solved by the rules of
    // its level: a défi that keeps one it could do without is none it hands out. ("Difficile"
    // also grades what the rules cannot solve, where a given taken away proves nothing.)
    for (int n = 2; !infos.Libre && infos.Niveau != NiveauDefi::Difficile && n <= d.NbCases();
         ++n) {
        if (!d.Donne(n)) continue;
        Defi moins = d;
        moins.CaseDe[size_t(n)] = Defi::PasDonne;
        infos.Libre = int(GenerateurDefi::NiveauDe(moins)) <= int(infos.Niveau);
    }
    return infos;
}

ChangementPartie Partie::LanceDefi(const Defi& d, InfosDefi infos) {
    return Installe(std::make_unique<JeuDefi>(d), infos, DebutPartie::PlateauVide, {});
}

ChangementPartie Partie::RecommenceDefi() {
    // The same game again: what it was (won, helped, solved by a search) and its time stay
    // with it, so that a win counts once.
    if (!Position->Recommence()) return {};
    OublieRetirees();
    OublieAnnonces();
    ModifPartie = false;
    // The givens alone again, and the time from zero: the count starts afresh at the next
    // MajCompte.
    MsJeu = 0;
    DebutCompteMs = -1;
    return Rapport();
}

std::optional<ChangementPartie> Partie::ChargeDefi(const Defi& d, InfosDefi infos,
                                                   const int16_t (&cases)[10][10],
                                                   DebutPartie debut, FaitsSauveAuto faits) {
    std::optional<PartieDefi> repris = PartieDefi::Reprend(d, cases);
    if (!repris) return std::nullopt;
    // Played from a file, a défi counts for nothing; from the automatic save, it goes on as it
    // was left.
    return Installe(std::make_unique<JeuDefi>(std::move(*repris)), infos, debut, faits);
}

// --- Searches ------------------------------------------------------------------------------

void Partie::DebutRecherche(int64_t maintenantMs) {
    Aidee = true;
    Globale = Position->CompteComplet();
    EnRecherche = true;
    OublieAnnonces();
    ModifPartie = true;
    MajCompteInterne(maintenantMs);
}

ChangementPartie Partie::FinRecherche(const JeuRegles& resultat, bool interrompue) {
    const bool globale = EnRecherche ? Globale : Position->CompteComplet();
    EnRecherche = false;
    std::array<int16_t, 100> avant{};
    for (int16_t L = 0; L <= Position->MaxLC(); ++L)
        for (int16_t C = 0; C <= Position->MaxLC(); ++C)
            avant[size_t(L * 10 + C)] = Position->Carre(L, C);
    PlaceesRecherche += Position->AdopteRecherche(resultat, interrompue);
    // Every number the board holds now that it did not hold on that cell before is the
    // search's; what it took away is forgotten.
    OublieRetirees();
    for (int16_t L = 0; L <= Position->MaxLC(); ++L) {
        for (int16_t C = 0; C <= Position->MaxLC(); ++C) {
            const int16_t v = Position->Carre(L, C);
            if (v != 0 && v != avant[size_t(L * 10 + C)] && Position->Donne(L, C) == 0)
                ParRecherche[size_t(L * 10 + C)] = v;
        }
    }
    Record = false;
    const bool enAttente = Position->Suspendue().EnAttente();
    const bool resolue = Position->Nombre() == Position->NbCases() && !enAttente;
    bool vu = false;
    if (resolue) {
        IssueRech = IssueRecherche::Resolue;
        RaisonVictoire = RaisonNonCompte::Recherche;
        // Its solution seen, the défi never counts again, however it is opened.
        const Defi* d = Position->Donnes();
        if (d != nullptr && RecordsDefis != nullptr)
            vu = RecordsDefis[Modes::Indice(d->Mode)].NoteVu(RecordsDefi::Empreinte(*d), true);
    } else if (!interrompue && globale && !enAttente)
        IssueRech = IssueRecherche::Decompte;
    else if (!interrompue && !globale)
        IssueRech = IssueRecherche::SansSolution;
    else
        IssueRech = IssueRecherche::Aucune;
    // A solution found ends a search from a position: nothing left to save. A full search
    // goes on from the next one and stays worth saving.
    if (resolue) ModifPartie = false;
    ChangementPartie ch = Rapport();
    ch.Records.Change = vu;
    return ch;
}

ChangementPartie Partie::AbandonneRecherche() {
    Position->AbandonneRecherche();
    OublieAnnonces();
    return Rapport();
}

// --- Time played ---------------------------------------------------------------------------

void Partie::MajCompte(bool autorise, int64_t maintenantMs) {
    CompteAutorise = autorise;
    MajCompteInterne(maintenantMs);
}

bool Partie::EnJeu() const {
    return Position->Nombre() >= 1 && Position->Etat() == EtatPartie::EnCours && !EnRecherche &&
           !SansIssueVu && IssueRech == IssueRecherche::Aucune &&
           !Position->Suspendue().EnAttente();
}

void Partie::NoteSansIssue(int64_t maintenantMs) {
    SansIssueVu = true;
    MajCompteInterne(maintenantMs);
}

void Partie::MajCompteInterne(int64_t maintenantMs) {
    const bool compte = CompteAutorise && EnJeu();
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
    f.Complet = Position->Nombre() == 0 || CompteAuxRecords();
    if (Position->Donnes() != nullptr) {
        f.Jour = Infos.Jour;
        f.JoueLe = Infos.JoueLe;
    }
    return f;
}
