// libFuzzer on the saved-game reader, a défi's 16th line included. Any bytes may come in; whatever
// the reader accepts must go onto a board and come back unchanged through the writer, or the fuzzer
// stops.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FichierPartie.h"
#include "JeuRegles.h"
#include "Plateau.h"

namespace {

bool Pareil(const PartieLue& a, const PartieLue& b) {
    return a.Mode == b.Mode && a.CaseDepart == b.CaseDepart && a.NbSol == b.NbSol &&
           std::equal(&a.Carre[0][0], &a.Carre[0][0] + 100, &b.Carre[0][0]) &&
           std::equal(a.DirNbre, a.DirNbre + 101, b.DirNbre);
}

[[noreturn]] void Echec(const char* quoi, const std::string& detail) {
    std::fprintf(stderr, "fuzz_partie : %s\n%s\n", quoi, detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    PartieLue partie;
    if (!FichierPartie::Lit(texte, partie).empty()) return 0;

    Plateau p;
    FichierPartie::Applique(partie, p);
    if (p.Nombre() > 0 && (p.CL() < 0 || p.CL() > p.MaxLC() || p.CC() < 0 || p.CC() > p.MaxLC() ||
                           p.Carre(p.CL(), p.CC()) != p.Nombre())) {
        Echec("partie acceptée sans case courante", FichierPartie::Ecrit(p));
    }

    // A défi kept from the 16th line fits the game, and is written back as it was read.
    const Defi* defi = partie.DefiPartie ? &*partie.DefiPartie : nullptr;
    if (defi != nullptr && defi->Mode != partie.Mode) Echec("défi d'un autre jeu", "");
    if (defi != nullptr && !partie.AvisDefi.empty()) Echec("défi gardé avec un avis", "");

    const std::string ecrit = FichierPartie::Ecrit(p, std::nullopt, defi);
    PartieLue relue;
    const std::string raison = FichierPartie::Lit(ecrit, relue);
    if (!raison.empty()) Echec("le texte écrit est refusé", raison + "\n" + ecrit);
    if (!Pareil(partie, relue)) Echec("la partie relue diffère", ecrit);
    if (relue.DefiPartie != partie.DefiPartie) Echec("le défi relu diffère", ecrit);

    // Writing what was read back gives the same text: nothing drifts on a second save.
    Plateau q;
    FichierPartie::Applique(relue, q);
    if (FichierPartie::Ecrit(q, std::nullopt, defi) != ecrit)
        Echec("la deuxième écriture diffère", ecrit);
    // A défi's numbers placed out of order and pencil marks: the position read is written and
    // read back the same, whatever order its lines came in.
    if (defi != nullptr) {
        const std::string libre = FichierPartie::Ecrit(*FichierPartie::Position(partie));
        PartieLue relueLibre;
        const std::string r = FichierPartie::Lit(libre, relueLibre);
        if (!r.empty()) Echec("la position libre écrite est refusée", r + "\n" + libre);
        if (FichierPartie::Ecrit(*FichierPartie::Position(relueLibre)) != libre)
            Echec("la position libre relue diffère", libre);
    }
    return 0;
}
