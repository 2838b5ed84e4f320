#include "RecordsDefi.h"

#include <algorithm>

#include "Partie.h"
#include "RecordsJeu.h"

namespace {
bool Bissextile(int a) {
    return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
}

int JoursDuMois(int a, int m) {
    static constexpr int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Bissextile(a) ? 29 : jours[m - 1];
}

// A time the records can keep: what the file's reading would not leave out.
bool TempsPlausible(int64_t ms) {
    return ms > 0 && ms < RecordsJeu::TempsMaxMs;
}

const int64_t NumeroMin = JourDefi{1, 1, 1}.Numero();
const int64_t NumeroMax = JourDefi{9999, 12, 31}.Numero();
} // namespace

bool JourDefi::Valide() const {
    return Annee >= 1 && Annee <= 9999 && Mois >= 1 && Mois <= 12 && Jour >= 1 &&
           Jour <= JoursDuMois(Annee, Mois);
}

// The civil-from-days arithmetic on eras of 400 years (146097 days), March first, so that the
// leap day ends its year.
int64_t JourDefi::Numero() const {
    const int64_t a = Mois <= 2 ? Annee - 1 : Annee;
    const int64_t ere = (a >= 0 ? a : a - 399) / 400;
    const int64_t ae = a - ere * 400;
    const int64_t jourAn = (153 * (Mois > 2 ? Mois - 3 : Mois + 9) + 2) / 5 + Jour - 1;
    const int64_t jourEre = ae * 365 + ae / 4 - ae / 100 + jourAn;
    return ere * 146097 + jourEre - 719468;
}

JourDefi JourDefi::DeNumero(int64_t numero) {
    const int64_t z = numero + 719468;
    const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t jourEre = z - ere * 146097;
    const int64_t ae = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
    const int64_t jourAn = jourEre - (365 * ae + ae / 4 - ae / 100);
    const int64_t mp = (5 * jourAn + 2) / 153;
    const int jour = static_cast<int>(jourAn - (153 * mp + 2) / 5 + 1);
    const int mois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int annee = static_cast<int>(ae + ere * 400 + (mois <= 2 ? 1 : 0));
    return {annee, mois, jour};
}

std::optional<JourDefi> JourDefi::DeAAAAMMJJ(int32_t aaaammjj) {
    if (aaaammjj == 0) return std::nullopt;
    return JourDefi{aaaammjj / 10000, aaaammjj / 100 % 100, aaaammjj % 100};
}

GainDefi RecordsDefi::NotePartie(const GainRecords& gain, const InfosDefi& infos) {
    const std::optional<JourDefi> duJour = JourDefi::DeAAAAMMJJ(infos.Jour);
    std::optional<JourDefi> joueLe;
    if (duJour && infos.JoueLe != 0 && infos.JoueLe != infos.Jour) {
        joueLe = JourDefi::DeAAAAMMJJ(infos.JoueLe);
        // A date that is none: nothing tells whether the day had come.
        if (!joueLe->Valide()) return {};
    }
    return NoteVictoire(infos.Niveau, duJour, gain.TempsMs, gain.Defi && gain.Gagnee, joueLe);
}

namespace {
// The better of a day's two times, -1 being none.
bool Meilleur(int64_t& garde, int64_t ms) {
    if (!TempsPlausible(ms) || (garde >= 0 && garde <= ms)) return false;
    garde = ms;
    return true;
}
} // namespace

GainDefi RecordsDefi::NoteVictoire(NiveauDefi niveau, std::optional<JourDefi> duJour,
                                   int64_t tempsMs, bool compte, std::optional<JourDefi> joueLe) {
    GainDefi g;
    const int n = static_cast<int>(niveau) - 1;
    if (!compte || n < 0 || n >= NbNiveaux || (duJour && !duJour->Valide())) return g;
    if (duJour && joueLe && (!joueLe->Valide() || duJour->Numero() > joueLe->Numero())) return g;
    g.Compte = true;
    const bool temps = TempsPlausible(tempsMs);
    const int64_t ms = temps ? tempsMs : -1;
    g.NouvelleVictoire = true;
    if (duJour) {
        const int64_t jour = duJour->Numero();
        const bool sonJour = !joueLe || joueLe->Numero() == jour;
        const auto garde = Jours.find(jour);
        if (sonJour && (DernierJour == AucunJour || jour > DernierJour)) {
            Serie = DernierJour != AucunJour && jour == DernierJour + 1 ? Serie + 1 : 1;
            if (Serie > PlusLongueSerie) PlusLongueSerie = Serie;
            ++JoursGagnes;
            DernierJour = jour;
            TempsDernierJourMs = ms;
            Jours[jour] = ms;
            g.NouveauJour = true;
        } else if (!sonJour && garde == Jours.end() && jour != DernierJour &&
                   (PlusRecent() == AucunJour || jour > PlusRecent() - NbJoursGardes)) {
            Jours[jour] = ms;
            g.JourPasse = true;
        } else {
            // Won already (or too long ago to tell): only its times can get better.
            g.NouvelleVictoire = false;
            if (jour == DernierJour && Meilleur(TempsDernierJourMs, tempsMs)) g.Change = true;
            if (garde != Jours.end() && Meilleur(garde->second, tempsMs)) g.Change = true;
        }
        Borne();
    }
    if (g.NouvelleVictoire) ++Gagnes[n];
    if (temps && (MeilleurTempsMs[n] < 0 || tempsMs < MeilleurTempsMs[n])) {
        MeilleurTempsMs[n] = tempsMs;
        g.RecordBattu = true;
    }
    g.Change = g.Change || g.NouvelleVictoire || g.RecordBattu;
    return g;
}

int64_t RecordsDefi::PlusRecent() const {
    return Jours.empty() ? DernierJour : std::max(Jours.rbegin()->first, DernierJour);
}

void RecordsDefi::Borne() {
    if (Jours.empty()) return;
    Jours.erase(Jours.begin(), Jours.upper_bound(PlusRecent() - NbJoursGardes));
}

std::optional<int64_t> RecordsDefi::GagneLe(JourDefi jour) const {
    if (!jour.Valide()) return std::nullopt;
    const int64_t numero = jour.Numero();
    if (const auto garde = Jours.find(numero); garde != Jours.end()) return garde->second;
    // The last day won on its day, as a file of a version before the days' list has it.
    if (numero == DernierJour) return TempsDernierJourMs;
    return std::nullopt;
}

int64_t RecordsDefi::SerieEnCours(JourDefi aujourdhui) const {
    if (DernierJour == AucunJour || !aujourdhui.Valide()) return 0;
    return DernierJour >= aujourdhui.Numero() - 1 ? Serie : 0;
}

int64_t RecordsDefi::TempsDuJourMs(JourDefi aujourdhui) const {
    if (DernierJour == AucunJour || !aujourdhui.Valide()) return -1;
    return DernierJour == aujourdhui.Numero() ? TempsDernierJourMs : -1;
}

RecordsDefi RecordsDefi::Controle(RecordsDefi lu) {
    const RecordsDefi vide;
    for (int n = 0; n < NbNiveaux; ++n) {
        if (lu.Gagnes[n] < 0) lu.Gagnes[n] = vide.Gagnes[n];
        if (lu.MeilleurTempsMs[n] != -1 &&
            (!TempsPlausible(lu.MeilleurTempsMs[n]) || lu.Gagnes[n] == 0))
            lu.MeilleurTempsMs[n] = vide.MeilleurTempsMs[n];
    }
    // Each day won is a "Moyen" win, the run is days of it, and today's run is part of the
    // longest: checked from the wins down, so that a figure left out takes along those that
    // rest on it.
    const int moyen = static_cast<int>(NiveauDefi::Moyen) - 1;
    if (lu.JoursGagnes < 0 || lu.JoursGagnes > lu.Gagnes[moyen]) lu.JoursGagnes = vide.JoursGagnes;
    if (lu.PlusLongueSerie < 0 || lu.PlusLongueSerie > lu.JoursGagnes)
        lu.PlusLongueSerie = vide.PlusLongueSerie;
    if (lu.Serie < 0 || lu.Serie > lu.PlusLongueSerie) lu.Serie = vide.Serie;
    if (lu.DernierJour != AucunJour &&
        (lu.DernierJour < NumeroMin || lu.DernierJour > NumeroMax || lu.JoursGagnes == 0))
        lu.DernierJour = vide.DernierJour;
    if (lu.DernierJour == AucunJour) lu.Serie = vide.Serie;
    if (lu.TempsDernierJourMs != -1 &&
        (!TempsPlausible(lu.TempsDernierJourMs) || lu.DernierJour == AucunJour ||
         (lu.MeilleurTempsMs[moyen] >= 0 && lu.TempsDernierJourMs < lu.MeilleurTempsMs[moyen])))
        lu.TempsDernierJourMs = vide.TempsDernierJourMs;
    for (auto j = lu.Jours.begin(); j != lu.Jours.end();) {
        if (j->first < NumeroMin || j->first > NumeroMax) {
            j = lu.Jours.erase(j);
            continue;
        }
        if (j->second != -1 &&
            (!TempsPlausible(j->second) ||
             (lu.MeilleurTempsMs[moyen] >= 0 && j->second < lu.MeilleurTempsMs[moyen])))
            j->second = -1;
        ++j;
    }
    // Each day won is a "Moyen" win of its own.
    while (!lu.Jours.empty() && int64_t(lu.Jours.size()) > lu.Gagnes[moyen])
        lu.Jours.erase(lu.Jours.begin());
    lu.Borne();
    return lu;
}
