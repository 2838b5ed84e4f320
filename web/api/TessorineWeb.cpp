// The C face of the engine for the web page: the game the page plays (one Partie, with the
// records of the four games), and the pure answers a Web Worker gives on a copy (a défi drawn,
// the day's défi, a code proved, hints, the next move, a search, a count). Every rule, hint and
// record is the engine's; the page only draws what comes back and passes events on.
//
// Answers are texts: lines for what the native tool prints too (so both can be compared figure
// for figure), a small JSON object for the board the page draws. A returned pointer stays good
// until the next call.

#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "AutoCherche.h"
#include "CodeDefi.h"
#include "Course.h"
#include "Deductions.h"
#include "Denombrement.h"
#include "Entourage.h"
#include "FichierPartie.h"
#include "GenerateurDefi.h"
#include "Indices.h"
#include "JeuDefi.h"
#include "Modes.h"
#include "Partie.h"
#include "Plateau.h"
#include "RecordsDefi.h"
#include "RecordsJeu.h"
#include "SolveurDefi.h"

namespace {

std::string Sortie;

const char* Rend(std::string s) {
    Sortie = std::move(s);
    return Sortie.c_str();
}

std::string Num(int64_t v) {
    return std::to_string(v);
}

// The walk's surroundings in a worker: the clock of the page, the time budget of the level-3
// trials set by the caller.
//
// A worker's WebAssembly reads no message while a call runs, so a full count is run in slices:
// the walk asks about the magic key at every step of a search, and draws a frame at each new
// highest number and after each block it counts whole (6 x 6); those calls double as the
// slice's clock (read every few thousand questions, and at every frame), which asks the run to
// stop once the slice's time is spent. The board then holds the suspended count, as after a
// player's stop, and the next slice resumes it from there. A block is never cut by a slice:
// each slice gets at least one done.
class EntourageWeb final : public Entourage {
  public:
    int64_t Ticks() override { return static_cast<int64_t>(emscripten_get_now() * 60 / 1000); }
    uint16_t TpsCalcul() override { return Budget; }
    bool TouchMagic_P() override {
        if (++NbQuestions % 2048 == 0) FinDeTranche();
        return false;
    }
    void AfficheCarre(int16_t) override { FinDeTranche(); }
    uint16_t Budget = 60;
    SourceArret* Tranche = nullptr;
    double FinTranche = 0;
    uint64_t NbQuestions = 0;

  private:
    void FinDeTranche() {
        if (Tranche != nullptr && emscripten_get_now() > FinTranche) Tranche->request_stop();
    }
};

std::optional<ModeDeJeu> Mode(int m) {
    if (m < 0 || m > 3) return std::nullopt;
    return Modes::DeNumero(m);
}

// The code and the givens, "L,C N" a line: what `tessorine-cli defi` prints.
std::string TexteDefi(const Defi& d) {
    std::string s = CodeDefi::Ecrit(d) + '\n';
    for (int n = 1; n <= d.NbCases(); ++n) {
        if (d.Donne(n))
            s += Num(d.CaseDe[n] / d.Cote()) + ',' + Num(d.CaseDe[n] % d.Cote()) + ' ' + Num(n) +
                 '\n';
    }
    return s;
}

std::unique_ptr<JeuRegles> LitPosition(std::string_view texte) {
    PartieLue lue;
    if (!FichierPartie::Lit(texte, lue).empty()) return nullptr;
    return FichierPartie::Position(lue);
}

const char* NomCouleur(uint32_t coul) {
    return coul == CoulIndiceVert ? "vert" : coul == CoulIndiceOrange ? "orange" : "bleu";
}

// --- The game the page plays ------------------------------------------------------------------

struct Jeu {
    Partie P;
    RecordsJeu Records[4];
    RecordsDefi RecordsDefis[4];
    ChangementPartie Dernier;
    Jeu() { P.SuitRecords(Records, RecordsDefis); }
};

Jeu& Courant() {
    static Jeu j;
    return j;
}

const char* Issue(IssueCoup i) {
    switch (i) {
    case IssueCoup::Continue:
        return "continue";
    case IssueCoup::Gagne:
        return "gagne";
    case IssueCoup::Bloque:
        return "bloque";
    default:
        return "refuse";
    }
}

const char* Conflit(ConflitCase c) {
    switch (c) {
    case ConflitCase::PasAUnCoup:
        return "pas-a-un-coup";
    case ConflitCase::SansJonction:
        return "sans-jonction";
    case ConflitCase::CaseMorte:
        return "case-morte";
    default:
        return "";
    }
}

int Applique(const ChangementPartie& c) {
    Courant().Dernier = c;
    return c.PlateauChange ? 1 : 0;
}

} // namespace

extern "C" {

// --- Pure answers (a worker's, and the comparison with the native tool) ------------------------

// The défi of (mode, level, seed): its code and givens. Empty for a bad mode or seed.
EMSCRIPTEN_KEEPALIVE const char* tess_defi_genere(int mode, int niveau, const char* graine) {
    const auto m = Mode(mode);
    if (!m || niveau < 1 || niveau > 3) return Rend("");
    char* fin = nullptr;
    const unsigned long long g = std::strtoull(graine, &fin, 10);
    if (fin == graine || *fin != '\0') return Rend("");
    const auto d = GenerateurDefi::Genere(*m, static_cast<NiveauDefi>(niveau), g);
    return Rend(d ? TexteDefi(*d) : "");
}

// The day's défi of a local date and a game.
EMSCRIPTEN_KEEPALIVE const char* tess_defi_jour(int annee, int mois, int jour, int mode) {
    const auto m = Mode(mode);
    if (!m || !JourDefi{annee, mois, jour}.Valide()) return Rend("");
    const auto d = GenerateurDefi::DuJour(annee, mois, jour, *m);
    return Rend(d ? TexteDefi(*d) : "");
}

// A code read and proved: "ok NIVEAU NBSOL" then the défi's text, or "refus KIND" (illisible,
// version, cle, regles, aucune) with the reason in langue on the next line.
EMSCRIPTEN_KEEPALIVE const char* tess_defi_code(const char* code, const char* langue) {
    Defi d;
    const RefusCode lu = CodeDefi::Lit(code, d);
    const char* genre = nullptr;
    switch (lu) {
    case RefusCode::Aucun:
        break;
    case RefusCode::VersionInconnue:
        genre = "version";
        break;
    case RefusCode::CleFausse:
        genre = "cle";
        break;
    case RefusCode::HorsPlateau:
    case RefusCode::DeuxSurUneCase:
    case RefusCode::SansUn:
    case RefusCode::PasUnCoup:
        genre = "regles";
        break;
    default:
        genre = "illisible";
        break;
    }
    if (genre != nullptr)
        return Rend(std::string("refus ") + genre + '\n' + FichierPartie::RaisonCode(lu, langue));
    const SolveurDefi::Resultat r = SolveurDefi(d.Mode).Compte(d, 2, 2'000'000'000);
    if (r.NbSolutions == 0 && r.Complet)
        return Rend("refus aucune\n" +
                    FichierPartie::RaisonCode(RefusCode::AucuneSolution, langue));
    const int niveau = static_cast<int>(GenerateurDefi::NiveauDe(d));
    return Rend("ok " + Num(niveau) + ' ' + Num(r.NbSolutions) + '\n' + TexteDefi(d));
}

// `tessorine-cli count MODE`, on one thread: each starting cell's count, then the total.
EMSCRIPTEN_KEEPALIVE const char* tess_compte(int mode) {
    const auto m = Mode(mode);
    if (!m) return Rend("");
    const int16_t maxLC = static_cast<int16_t>(Modes::Cote(*m) - 1);
    std::string s;
    uint64_t total = 0;
    Denombrement compteur;
    for (const CaseLC c : AutoCherche::CasesDepart(maxLC)) {
        Plateau p;
        p.ChgtModeJeu(*m);
        p.InitCarre(true);
        p.CptNbreDir();
        p.PoseDepart(c.L, c.C);
        bool termine = false;
        const uint64_t n = compteur.Compte(p, {}, termine);
        total += n;
        s += Num(c.L) + ',' + Num(c.C) + ' ' + std::to_string(n) + '\n';
    }
    return Rend(s + "total " + std::to_string(total) + '\n');
}

// The hints of a saved position, "L,C colour RRGGBB" a line: `tessorine-cli hints`. In a défi,
// (choixL, choixC) is the number the player extends from (-20 -20: none), which the saved text
// does not hold: the hints are then about the number after it.
EMSCRIPTEN_KEEPALIVE const char* tess_indices(const char* texte, int niveau, int budget, int choixL,
                                              int choixC) {
    const auto jeu = LitPosition(texte);
    if (!jeu || niveau < 1 || niveau > 3) return Rend("");
    jeu->Appuie(static_cast<int16_t>(choixL), static_cast<int16_t>(choixC));
    EntourageWeb e;
    e.Budget = static_cast<uint16_t>(budget);
    std::string s;
    for (int16_t L = 0; L <= jeu->MaxLC(); ++L) {
        for (int16_t C = 0; C <= jeu->MaxLC(); ++C) {
            if (!jeu->EstIndiquee(L, C)) continue;
            const uint32_t coul = jeu->CouleurIndice(L, C, static_cast<int16_t>(niveau), e);
            if (coul == 0) continue;
            char hex[16];
            std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(coul));
            s += Num(L) + ',' + Num(C) + ' ' + NomCouleur(coul) + ' ' + hex + '\n';
        }
    }
    return Rend(s);
}

// "Coup suivant" on a saved position, from the number on (choixL, choixC) as tess_indices
// takes it: "trouve L C", or the outcome's word alone. From a number selected other than the
// chain's last, the words need it and the number after it: "trouve L C DEPUIS NOMBRE",
// "bloquee DEPUIS NOMBRE", "suivi DEPUIS" (nothing to extend from it).
EMSCRIPTEN_KEEPALIVE const char* tess_suivant(const char* texte, int budget, int choixL,
                                              int choixC) {
    const auto jeu = LitPosition(texte);
    if (!jeu) return Rend("");
    jeu->Appuie(static_cast<int16_t>(choixL), static_cast<int16_t>(choixC));
    EntourageWeb e;
    e.Budget = static_cast<uint16_t>(budget);
    const CoupSuivant c = jeu->Suivant(e);
    const std::string depuis =
        c.Depuis != 0 ? ' ' + Num(c.Depuis) + ' ' + Num(c.Nombre) : std::string();
    switch (c.Resultat) {
    case CoupSuivant::Issue::Trouve:
        return Rend("trouve " + Num(c.L) + ' ' + Num(c.C) + depuis);
    case CoupSuivant::Issue::SansIssue:
        return Rend("sans-issue");
    case CoupSuivant::Issue::Bloquee:
        return Rend("bloquee" + depuis);
    case CoupSuivant::Issue::Suivi:
        return Rend("suivi " + Num(c.Depuis));
    case CoupSuivant::Issue::Gagnee:
        return Rend("gagnee");
    case CoupSuivant::Issue::Depart:
        return Rend("depart");
    default:
        return Rend("non-tranche");
    }
}

// The first deduction from a défi's position: "N L C RULE A B", A and B the nearest numbers
// known below and above N (0: none), what its explanation points to; empty when the rules are
// stuck.
EMSCRIPTEN_KEEPALIVE const char* tess_deduction(const char* texte) {
    const auto jeu = LitPosition(texte);
    if (!jeu || jeu->Donnes() == nullptr) return Rend("");
    const auto* defi = dynamic_cast<const JeuDefi*>(jeu.get());
    if (defi == nullptr) return Rend("");
    const Defi pos = defi->Partie().Position();
    const auto e = Deductions(pos.Mode).Premiere(pos);
    if (!e) return Rend("");
    int bas = e->Nombre - 1, haut = e->Nombre + 1;
    while (bas >= 1 && !pos.Donne(bas))
        --bas;
    while (haut <= pos.NbCases() && !pos.Donne(haut))
        ++haut;
    return Rend(Num(e->Nombre) + ' ' + Num(e->Case / pos.Cote()) + ' ' + Num(e->Case % pos.Cote()) +
                ' ' + Deductions::Code(e->Regle) + ' ' + Num(bas) + ' ' +
                Num(haut > pos.NbCases() ? 0 : haut));
}

// A search on a saved position: "FINI DEPART NBSOL", FINI 1 when it ended by itself (else 0),
// DEPART and NBSOL where a full count stands (its starting cell, or 15 when none is pending,
// and the solutions counted), then the saved text of what it came to. A full count from the
// empty board stops after about msTranche milliseconds (0: never), suspended; handed back, the
// text resumes it.
EMSCRIPTEN_KEEPALIVE const char* tess_recherche(const char* texte, int msTranche) {
    const auto jeu = LitPosition(texte);
    if (!jeu) return Rend("");
    EntourageWeb e;
    SourceArret tranche;
    if (msTranche > 0 && jeu->CompteComplet()) {
        e.Tranche = &tranche;
        e.FinTranche = emscripten_get_now() + msTranche;
    }
    Course course(tranche.get_token(), true);
    const bool fini = jeu->Recherche(e, course);
    const RechercheGlobale r = jeu->Suspendue();
    return Rend(std::string(fini ? "1 " : "0 ") + Num(r.CaseDepart) + ' ' + Num(r.NbSol) + '\n' +
                FichierPartie::Ecrit(*jeu));
}

// --- The game the page plays --------------------------------------------------------------------

EMSCRIPTEN_KEEPALIVE int tess_nouvelle(int mode) {
    const auto m = Mode(mode);
    if (!m) return 0;
    Jeu& j = Courant();
    return Applique(j.P.Jeu().ModeJeu() == *m ? j.P.Nouvelle() : j.P.ChangeMode(*m));
}

// A défi from its code (read already by the worker's proof), its level, day and solutions.
EMSCRIPTEN_KEEPALIVE int tess_lance_defi(const char* code, int niveau, int jour, int plusieurs) {
    Defi d;
    if (CodeDefi::Lit(code, d) != RefusCode::Aucun || niveau < 1 || niveau > 3) return 0;
    InfosDefi infos;
    infos.Niveau = static_cast<NiveauDefi>(niveau);
    infos.Jour = jour;
    infos.PlusieursSolutions = plusieurs != 0;
    return Applique(Courant().P.LanceDefi(d, infos));
}

EMSCRIPTEN_KEEPALIVE int tess_joue(int L, int C, double ms) {
    return Applique(Courant().P.Joue(static_cast<int16_t>(L), static_cast<int16_t>(C),
                                     static_cast<int64_t>(ms)));
}
EMSCRIPTEN_KEEPALIVE int tess_revient_a(int L, int C) {
    return Applique(Courant().P.RevientA(static_cast<int16_t>(L), static_cast<int16_t>(C)));
}
EMSCRIPTEN_KEEPALIVE int tess_retire() {
    return Applique(Courant().P.RetireDernier());
}
EMSCRIPTEN_KEEPALIVE int tess_refait(double ms) {
    return Applique(Courant().P.Refait(static_cast<int64_t>(ms)));
}
EMSCRIPTEN_KEEPALIVE int tess_place(int n, int L, int C, double ms) {
    return Applique(Courant().P.PlaceNombre(static_cast<int16_t>(n), static_cast<int16_t>(L),
                                            static_cast<int16_t>(C), static_cast<int64_t>(ms)));
}
EMSCRIPTEN_KEEPALIVE int tess_prolonge(int Ln, int Cn, int L, int C, int arriere, double ms) {
    return Applique(Courant().P.Prolonge(static_cast<int16_t>(Ln), static_cast<int16_t>(Cn),
                                         static_cast<int16_t>(L), static_cast<int16_t>(C),
                                         arriere != 0, static_cast<int64_t>(ms)));
}
EMSCRIPTEN_KEEPALIVE int tess_enleve(int L, int C, double ms) {
    return Applique(Courant().P.Enleve(static_cast<int16_t>(L), static_cast<int16_t>(C),
                                       static_cast<int64_t>(ms)));
}
EMSCRIPTEN_KEEPALIVE int tess_note(int L, int C, int n) {
    return Applique(Courant().P.BasculeNote(static_cast<int16_t>(L), static_cast<int16_t>(C),
                                            static_cast<int16_t>(n)));
}
EMSCRIPTEN_KEEPALIVE int tess_recommence() {
    return Applique(Courant().P.RecommenceDefi());
}
// The number on (L, C) is the one the player extends from (-20 -20, or a free cell: none): the
// hints tess_etat draws and those asked of a worker are about the number after it. Not a change
// of the game. 1 when the selection changed.
EMSCRIPTEN_KEEPALIVE int tess_choisit(int L, int C) {
    return Courant().P.Choisit(static_cast<int16_t>(L), static_cast<int16_t>(C)) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void tess_note_indices(int niveau) {
    Courant().P.NoteIndices(static_cast<int16_t>(niveau));
}
EMSCRIPTEN_KEEPALIVE void tess_note_coup_suivant() {
    Courant().P.NoteCoupSuivant();
}
EMSCRIPTEN_KEEPALIVE void tess_compte_temps(int autorise, double ms) {
    Courant().P.MajCompte(autorise != 0, static_cast<int64_t>(ms));
}

// A search begins on a copy: the saved text the worker gets. The time played stops at ms.
EMSCRIPTEN_KEEPALIVE const char* tess_debut_recherche(double ms) {
    Jeu& j = Courant();
    j.P.DebutRecherche(static_cast<int64_t>(ms));
    return Rend(FichierPartie::Ecrit(j.P.Jeu()));
}
// Its position comes back (the worker's saved text; empty: stopped before it handed anything).
// The number selected stays so: a search keeps the numbers on the board, and the saved text
// has no room for the selection.
EMSCRIPTEN_KEEPALIVE int tess_fin_recherche(const char* texte, int interrompue) {
    Jeu& j = Courant();
    auto jeu = LitPosition(texte);
    if (!jeu) jeu = j.P.Jeu().Copie();
    const Historique::Case choix = j.P.Jeu().Appui();
    const int r = Applique(j.P.FinRecherche(*jeu, interrompue != 0));
    j.P.Choisit(choix.L, choix.C);
    return r;
}

// The saved text of the game, as a file would hold it (what a worker gets a copy of).
EMSCRIPTEN_KEEPALIVE const char* tess_texte() {
    return Rend(FichierPartie::Ecrit(Courant().P.Jeu()));
}

// The game kept between visits, as the desktop keeps its automatic save: a line of the facts
// the records file holds beside it and of the défi's own (which the saved-game format has no
// room for), "ms aidee complet niveau jour plusieurs", then the saved text.
EMSCRIPTEN_KEEPALIVE const char* tess_sauve(double ms) {
    Jeu& j = Courant();
    const FaitsSauveAuto f = j.P.FaitsPourSauveAuto(static_cast<int64_t>(ms));
    const InfosDefi& i = j.P.InfosDuDefi();
    const bool defi = j.P.DefiEnCours() != nullptr;
    return Rend(Num(f.TempsMs) + ' ' + Num(f.Aidee) + ' ' + Num(f.Complet) + ' ' +
                Num(defi ? static_cast<int>(i.Niveau) : 0) + ' ' + Num(defi ? i.Jour : 0) + ' ' +
                Num(defi && i.PlusieursSolutions) + '\n' + FichierPartie::Ecrit(j.P.Jeu()));
}

} // extern "C"

namespace {

// A défi read from a saved text put back through the game with its facts: its chain (the 15
// lines) by ChargeDefi, then the numbers placed off the chain and the pencil marks played again
// as the player made them. False, with the game to be installed otherwise, when the board that
// comes to is not the one the text holds, or when playing them again would win the défi (a
// win counts only when the player makes it).
bool InstalleDefi(Jeu& j, const PartieLue& lue, const InfosDefi& infos, const FaitsSauveAuto& faits,
                  double ms) {
    const auto complet = FichierPartie::Position(lue);
    if (!lue.DefiPartie || complet->Donnes() == nullptr) return false;
    if (!lue.HorsOrdre.empty() && complet->Etat() == EtatPartie::Gagnee) return false;
    const auto installe =
        j.P.ChargeDefi(*lue.DefiPartie, infos, lue.Carre, DebutPartie::SauveAuto, faits);
    if (!installe) return false;
    const auto t = static_cast<int64_t>(ms);
    for (const NombrePlace& n : lue.HorsOrdre)
        if (!j.P.PlaceNombre(n.N, n.L, n.C, t).PlateauChange) return false;
    for (const NotesCase& n : lue.Notes)
        for (const int16_t v : n.Nombres)
            if (!j.P.BasculeNote(n.L, n.C, v).PlateauChange) return false;
    if (FichierPartie::Ecrit(j.P.Jeu()) != FichierPartie::Ecrit(*complet)) return false;
    j.Dernier = *installe;
    return true;
}

// The kept game's text read back whole: its facts, then the saved game. Empty when the
// text is not one.
struct PartieGardee {
    PartieLue Lue;
    FaitsSauveAuto Faits;
    InfosDefi Infos;
    int32_t Jour = 0; // as kept, not checked
};
std::optional<PartieGardee> LitGardee(std::string_view t) {
    const size_t fin = t.find('\n');
    if (fin == std::string_view::npos) return std::nullopt;
    long long ms = 0;
    int aidee = 0, complet = 0, niveau = 0, jour = 0, plusieurs = 0;
    // Without the défi's facts (a page of before), the level is told by the givens.
    const int lus = std::sscanf(std::string(t.substr(0, fin)).c_str(), "%lld %d %d %d %d %d", &ms,
                                &aidee, &complet, &niveau, &jour, &plusieurs);
    if (lus != 3 && lus != 6) return std::nullopt;
    PartieGardee g;
    if (!FichierPartie::Lit(t.substr(fin + 1), g.Lue).empty()) return std::nullopt;
    g.Faits.TempsMs = ms < 0 || ms >= RecordsJeu::TempsMaxMs ? 0 : ms;
    g.Faits.Aidee = aidee != 0;
    g.Faits.Complet = complet != 0;
    if (g.Lue.DefiPartie) {
        g.Infos.Niveau = niveau >= 1 && niveau <= 3 ? static_cast<NiveauDefi>(niveau)
                                                    : GenerateurDefi::NiveauDe(*g.Lue.DefiPartie);
        g.Infos.PlusieursSolutions = plusieurs != 0;
        g.Jour = jour;
    }
    return g;
}

} // namespace

extern "C" {

// The game kept, read as the desktop reads its automatic save: checked whole, or refused (0)
// with nothing changed. A défi keeps its level and whether it has several solutions, but never
// its day: only the day's défi drawn again can give that back (tess_confirme_jour).
EMSCRIPTEN_KEEPALIVE int tess_reprend(const char* texte) {
    const auto g = LitGardee(texte);
    if (!g) return 0;
    Jeu& j = Courant();
    if (!g->Lue.DefiPartie || !InstalleDefi(j, g->Lue, g->Infos, g->Faits, 0))
        Applique(j.P.Charge(FichierPartie::Position(g->Lue), DebutPartie::SauveAuto, g->Faits));
    return 1;
}

// The day a kept défi said it was (yyyymmdd; 0: none, or not a défi), for the page to draw that
// day's défi again.
EMSCRIPTEN_KEEPALIVE int tess_jour_garde(const char* texte) {
    const auto g = LitGardee(texte);
    return g && JourDefi{g->Jour / 10000, g->Jour / 100 % 100, g->Jour % 100}.Valide() ? g->Jour
                                                                                       : 0;
}

// The défi played is the day's of jour: codeDuJour is that day's défi, drawn again by a worker
// (GenerateurDefi::DuJour), and only when the givens are the same does the game take the day
// back, as it goes on (its numbers, marks, time and help). 1 when it did.
EMSCRIPTEN_KEEPALIVE int tess_confirme_jour(int jour, const char* codeDuJour, double ms) {
    Jeu& j = Courant();
    const Defi* d = j.P.DefiEnCours();
    if (d == nullptr || j.P.InfosDuDefi().Jour != 0 || j.P.InfosDuDefi().PlusieursSolutions ||
        !JourDefi{jour / 10000, jour / 100 % 100, jour % 100}.Valide() ||
        CodeDefi::Ecrit(*d) != codeDuJour)
        return 0;
    PartieLue lue;
    if (!FichierPartie::Lit(FichierPartie::Ecrit(j.P.Jeu()), lue).empty()) return 0;
    InfosDefi infos;
    infos.Niveau = NiveauDefi::Moyen;
    infos.Jour = jour;
    const FaitsSauveAuto faits = j.P.FaitsPourSauveAuto(static_cast<int64_t>(ms));
    // The same board installed again: the number selected meanwhile stays selected.
    const Historique::Case choix = j.P.Jeu().Appui();
    if (InstalleDefi(j, lue, infos, faits, ms)) {
        j.P.Choisit(choix.L, choix.C);
        return 1;
    }
    // Nothing else can fail once the game wrote the text itself; should it, the game goes on
    // as it was.
    Applique(j.P.Charge(FichierPartie::Position(lue), DebutPartie::SauveAuto, faits));
    return 0;
}

// The records of the four games, one line each: the game's five figures then the défi's ten.
EMSCRIPTEN_KEEPALIVE const char* tess_records() {
    const Jeu& j = Courant();
    std::string s;
    for (int m = 0; m < 4; ++m) {
        const RecordsJeu& r = j.Records[m];
        const RecordsDefi& d = j.RecordsDefis[m];
        s += Num(r.Commencees) + ' ' + Num(r.Gagnees) + ' ' + Num(r.PlusHaut) + ' ' +
             Num(r.MeilleurTempsMs) + ' ' + Num(r.SansAide);
        for (int n = 0; n < RecordsDefi::NbNiveaux; ++n)
            s += ' ' + Num(d.Gagnes[n]) + ' ' + Num(d.MeilleurTempsMs[n]);
        s += ' ' + Num(d.JoursGagnes) + ' ' + Num(d.Serie) + ' ' + Num(d.PlusLongueSerie) + ' ' +
             Num(d.DernierJour) + ' ' + Num(d.TempsDernierJourMs) + '\n';
    }
    return Rend(s);
}

// The records read back, each figure checked as the desktop checks its records file.
EMSCRIPTEN_KEEPALIVE int tess_lit_records(const char* texte) {
    Jeu& j = Courant();
    const char* p = texte;
    for (int m = 0; m < 4; ++m) {
        long long v[16];
        int lus = 0;
        for (int k = 0; k < 16; ++k) {
            char* fin = nullptr;
            v[k] = std::strtoll(p, &fin, 10);
            if (fin == p) break;
            p = fin;
            ++lus;
        }
        if (lus != 16) return 0;
        RecordsJeu r;
        r.Commencees = v[0];
        r.Gagnees = v[1];
        r.PlusHaut = static_cast<int16_t>(v[2] < 0 || v[2] > 100 ? 0 : v[2]);
        r.MeilleurTempsMs = v[3];
        r.SansAide = v[4];
        j.Records[m] =
            RecordsJeu::Controle(r, static_cast<int16_t>(Defi::NbCasesDe(Modes::Tous[m])));
        RecordsDefi d;
        for (int n = 0; n < RecordsDefi::NbNiveaux; ++n) {
            d.Gagnes[n] = v[5 + 2 * n];
            d.MeilleurTempsMs[n] = v[6 + 2 * n];
        }
        d.JoursGagnes = v[11];
        d.Serie = v[12];
        d.PlusLongueSerie = v[13];
        d.DernierJour = v[14];
        d.TempsDernierJourMs = v[15];
        j.RecordsDefis[m] = RecordsDefi::Controle(d);
    }
    return 1;
}

// The board as the page draws it, and what the last change came to.
EMSCRIPTEN_KEEPALIVE const char* tess_etat(int aide, double ms) {
    Jeu& j = Courant();
    const JeuRegles& g = j.P.Jeu();
    EntourageWeb e;
    std::string s =
        "{\"mode\":" + Num(Modes::Indice(g.ModeJeu())) + ",\"cote\":" + Num(g.MaxLC() + 1) +
        ",\"nombre\":" + Num(g.Nombre()) + ",\"nbCases\":" + Num(g.NbCases()) +
        ",\"cl\":" + Num(g.CL()) + ",\"cc\":" + Num(g.CC()) +
        ",\"etat\":" + Num(static_cast<int>(g.Etat())) +
        ",\"libre\":" + (g.PlacementLibre() ? "true" : "false") +
        ",\"peutRetirer\":" + (j.P.PeutRetirer() ? "true" : "false") +
        ",\"peutRefaire\":" + (j.P.PeutRefaire() ? "true" : "false") +
        ",\"tempsMs\":" + Num(j.P.TempsMs(static_cast<int64_t>(ms))) +
        ",\"record\":" + (j.P.RecordBattu() ? "true" : "false") +
        ",\"issueRech\":" + Num(static_cast<int>(j.P.IssueDerniereRecherche())) + ",\"issue\":\"" +
        Issue(j.Dernier.Issue) + "\"" +
        ",\"compteComplet\":" + (j.P.CompteComplet() ? "true" : "false") + ",\"suspendue\":[" +
        Num(g.Suspendue().CaseDepart) + ',' + Num(g.Suspendue().NbSol) +
        "],\"nbDeparts\":" + Num(static_cast<int64_t>(AutoCherche::CasesDepart(g.MaxLC()).size()));
    const Historique::Case choix = g.Appui();
    s += ",\"choisie\":" +
         (choix.L >= 0 ? '[' + Num(choix.L) + ',' + Num(choix.C) + ']' : std::string("null"));
    if (const Defi* d = j.P.DefiEnCours()) {
        const InfosDefi& i = j.P.InfosDuDefi();
        s += ",\"defi\":{\"code\":\"" + CodeDefi::Ecrit(*d) +
             "\",\"niveau\":" + Num(static_cast<int>(i.Niveau)) + ",\"jour\":" + Num(i.Jour) +
             ",\"plusieurs\":" + (i.PlusieursSolutions ? "true" : "false") + "}";
    }
    s += ",\"cases\":[";
    for (int16_t L = 0; L <= g.MaxLC(); ++L) {
        for (int16_t C = 0; C <= g.MaxLC(); ++C) {
            if (L + C > 0) s += ',';
            // The cells the hints are about: the candidates, or in a défi the cells the number
            // after the one selected may take.
            const bool candidate = g.EstIndiquee(L, C);
            // Levels 1 and 2 are read off the position; level 3 comes from the worker.
            const uint32_t coul =
                candidate && aide >= 1 ? g.CouleurIndice(L, C, aide >= 2 ? 2 : 1, e) : 0;
            s += "[" + Num(g.NombreSurCase(L, C)) + ',' + Num(g.Donne(L, C)) + ',' +
                 (candidate ? "1" : "0") + ",\"" + (coul ? NomCouleur(coul) : "") + "\",\"" +
                 Conflit(g.Conflit(L, C)) + "\",[";
            const auto notes = g.Notes(L, C);
            for (size_t k = 0; k < notes.size(); ++k)
                s += (k ? "," : "") + Num(notes[k]);
            s += "]," + Num(g.NbDir(L, C)) + "]";
        }
    }
    const GainRecords& r = j.Dernier.Records;
    s += "],\"gain\":{\"gagnee\":" + std::string(r.Gagnee ? "true" : "false") +
         ",\"change\":" + (r.Change ? "true" : "false") + "}}";
    return Rend(s);
}

} // extern "C"
