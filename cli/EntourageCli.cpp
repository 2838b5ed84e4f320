/*
 * Measures time from its construction and passes on what the walk reports: step counts to an
 * atomic, solution texts to a callback, alerts into a string, one per line.
 */
#include "EntourageCli.h"

#include "Course.h"

EntourageCli::EntourageCli() : Debut(std::chrono::steady_clock::now()) {}

// Whole sixtieths of a second, cut off rather than rounded: 1.99 s gives 119.
int64_t EntourageCli::Ticks() {
    const auto ecoule = std::chrono::steady_clock::now() - Debut;
    return std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 60>>>(ecoule)
        .count();
}

void EntourageCli::AfficheCarre(int16_t niveau) {
    (void)niveau;
    if (CourseSuivie != nullptr && PasPublies != nullptr) {
        PasPublies->store(CourseSuivie->NbPas, std::memory_order_relaxed);
    }
}

void EntourageCli::PublieNbSol(const std::string& texte) {
    if (SurNbSol) SurNbSol(texte);
}

void EntourageCli::AlerteDev(const std::string& texte) {
    if (!Alertes.empty()) Alertes += '\n';
    Alertes += texte;
}
