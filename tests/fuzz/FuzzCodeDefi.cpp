// libFuzzer on the défi code reader and on the solver behind it. Whatever the reader accepts
// must come back unchanged through the writer; the count runs within a small budget.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "CodeDefi.h"
#include "SolveurDefi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view code(reinterpret_cast<const char*>(donnees), taille);
    Defi d;
    if (CodeDefi::Lit(code, d) != RefusCode::Aucun) return 0;
    const std::string ecrit = CodeDefi::Ecrit(d);
    Defi relu;
    if (CodeDefi::Lit(ecrit, relu) != RefusCode::Aucun || !(relu == d)) {
        std::fprintf(stderr, "fuzz_code_defi : le code réécrit diffère\n%s\n", ecrit.c_str());
        std::abort();
    }
    const SolveurDefi::Resultat r = SolveurDefi(d.Mode).Compte(d, 2, 20000);
    if (r.NbSolutions > 2 || (r.Complet && r.NbNoeuds > 20000)) std::abort();
    return 0;
}
