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

// A time a file can hold (RecordsJeu::TempsLisible).
bool TempsLisible(int64_t ms) {
    return RecordsJeu::TempsLisible(ms);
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
    // January and February belong to the year before, so 1970-01-01 has a = 1969, ere = 4, ae =
    // 369 and jourAn = 306, which gives 584388 + 135080 - 719468 = 0.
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
    // Takes out the leap days already passed so that dividing by 365 gives the year. On the last
    // day of an era, 146096, this is (146096 - 100 + 4 - 1) / 365 = 399; without the final term it
    // would be 400, a year too far.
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

uint64_t RecordsDefi::Empreinte(const Defi& d) {
    uint64_t h = 14695981039346656037ull;
    const auto ajoute = [&h](uint8_t octet) {
        h ^= octet;
        h *= 1099511628211ull;
    };
    ajoute(static_cast<uint8_t>(d.Mode));
    for (int n = 1; n <= d.NbCases(); ++n)
        ajoute(static_cast<uint8_t>(d.CaseDe[size_t(n)]));
    return h;
}

const RecordsDefi::DefiVu* RecordsDefi::Vu(uint64_t empreinte) const {
    for (const DefiVu& v : Vus)
        if (v.Empreinte == empreinte) return &v;
    return nullptr;
}

bool RecordsDefi::NoteVu(uint64_t empreinte, bool parRecherche) {
    const auto garde = std::find_if(
        Vus.begin(), Vus.end(), [empreinte](const DefiVu& v) { return v.Empreinte == empreinte; });
    if (garde != Vus.end()) {
        if (garde->ParRecherche || !parRecherche) return false;
        garde->ParRecherche = true;
        return true;
    }
    Vus.push_back({empreinte, parRecherche});
    if (Vus.size() > NbVusGardes) Vus.erase(Vus.begin(), Vus.end() - NbVusGardes);
    return true;
}

namespace {
// The day a défi was played on, when it is not its own; false for a date that is none: nothing
// tells whether the day had come.
bool JoueLeDe(const InfosDefi& infos, std::optional<JourDefi>& joueLe) {
    if (infos.Jour == 0 || infos.JoueLe == 0 || infos.JoueLe == infos.Jour) return true;
    joueLe = JourDefi::DeAAAAMMJJ(infos.JoueLe);
    return joueLe->Valide();
}
} // namespace

GainDefi RecordsDefi::NotePartie(const GainRecords& gain, const InfosDefi& infos,
                                 uint64_t empreinte) {
    std::optional<JourDefi> joueLe;
    if (!JoueLeDe(infos, joueLe)) return {};
    if (empreinte != 0 && Vu(empreinte) != nullptr) return {};
    GainDefi g = NoteVictoire(infos.Niveau, JourDefi::DeAAAAMMJJ(infos.Jour), gain.TempsMs,
                              gain.Defi && gain.Gagnee, joueLe);
    if (g.Compte && empreinte != 0) g.Change = NoteVu(empreinte, false) || g.Change;
    return g;
}

GainDefi RecordsDefi::NoteRejoue(const InfosDefi& infos, int64_t tempsMs) {
    std::optional<JourDefi> joueLe;
    if (!JoueLeDe(infos, joueLe)) return {};
    return NoteVictoire(infos.Niveau, JourDefi::DeAAAAMMJJ(infos.Jour), tempsMs, true, joueLe,
                        true);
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
                                   int64_t tempsMs, bool compte, std::optional<JourDefi> joueLe,
                                   bool dejaGagne) {
    GainDefi g;
    const int n = static_cast<int>(niveau) - 1;
    if (!compte || n < 0 || n >= NbNiveaux || (duJour && !duJour->Valide())) return g;
    if (duJour && joueLe && (!joueLe->Valide() || duJour->Numero() > joueLe->Numero())) return g;
    g.Compte = true;
    const bool temps = TempsPlausible(tempsMs);
    const int64_t ms = temps ? tempsMs : -1;
    g.NouvelleVictoire = !dejaGagne;
    if (duJour) {
        const int64_t jour = duJour->Numero();
        const bool sonJour = !joueLe || joueLe->Numero() == jour;
        const auto garde = Jours.find(jour);
        if (dejaGagne) {
            g.NouvelleVictoire = false;
            if (jour == DernierJour && Meilleur(TempsDernierJourMs, tempsMs)) g.Change = true;
            if (garde != Jours.end() && Meilleur(garde->second, tempsMs)) g.Change = true;
        } else if (sonJour && (DernierJour == AucunJour || jour > DernierJour)) {
            Serie = DernierJour != AucunJour && jour == DernierJour + 1 ? Serie : 0;
            RecordsJeu::Ajoute1(Serie);
            if (Serie > PlusLongueSerie) PlusLongueSerie = Serie;
            RecordsJeu::Ajoute1(JoursGagnes);
            DernierJour = jour;
            TempsDernierJourMs = ms;
            Jours[jour] = ms;
            g.NouveauJour = true;
        } else if (!sonJour && garde == Jours.end() && !DansLaSerie(jour) &&
                   (PlusRecent() == AucunJour || jour > PlusRecent() - NbJoursGardes)) {
            Jours[jour] = ms;
            g.JourPasse = true;
        } else {
            // Won already (or too long ago to tell): only its times can get better. A day of
            // the run that the file kept no time of gets this one.
            g.NouvelleVictoire = false;
            if (jour == DernierJour && Meilleur(TempsDernierJourMs, tempsMs)) g.Change = true;
            if (garde != Jours.end() && Meilleur(garde->second, tempsMs)) g.Change = true;
            if (garde == Jours.end() && jour != DernierJour && DansLaSerie(jour) && temps) {
                Jours[jour] = ms;
                g.Change = true;
            }
        }
        Borne();
    }
    if (g.NouvelleVictoire) RecordsJeu::Ajoute1(Gagnes[n]);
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
    // The last run, as a file of a version before the days' list has it: its last day with
    // its time, the days before it without.
    if (numero == DernierJour) return TempsDernierJourMs;
    if (DansLaSerie(numero)) return -1;
    return std::nullopt;
}

int64_t RecordsDefi::SerieEnCours(JourDefi aujourdhui) const {
    if (DernierJour == AucunJour || !aujourdhui.Valide()) return 0;
    const int64_t numero = aujourdhui.Numero();
    return DernierJour >= numero - 1 && DernierJour <= numero ? Serie : 0;
}

int64_t RecordsDefi::TempsDuJourMs(JourDefi aujourdhui) const {
    if (DernierJour == AucunJour || !aujourdhui.Valide()) return -1;
    return DernierJour == aujourdhui.Numero() ? TempsDernierJourMs : -1;
}

RecordsDefi RecordsDefi::Controle(RecordsDefi lu, JourDefi aujourdhui) {
    const RecordsDefi vide;
    // A day after today was never won: the clock was set forward, or the file edited.
    const int64_t dernierPossible =
        aujourdhui.Valide() ? std::min(aujourdhui.Numero(), NumeroMax) : NumeroMax;
    for (int n = 0; n < NbNiveaux; ++n) {
        if (!RecordsJeu::NbLisible(lu.Gagnes[n])) lu.Gagnes[n] = vide.Gagnes[n];
        if (lu.MeilleurTempsMs[n] != -1 &&
            (!TempsLisible(lu.MeilleurTempsMs[n]) || lu.Gagnes[n] == 0))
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
        (lu.DernierJour < NumeroMin || lu.DernierJour > dernierPossible || lu.JoursGagnes == 0))
        lu.DernierJour = vide.DernierJour;
    if (lu.DernierJour == AucunJour) lu.Serie = vide.Serie;
    if (lu.TempsDernierJourMs != -1 &&
        (!TempsLisible(lu.TempsDernierJourMs) || lu.DernierJour == AucunJour ||
         (lu.MeilleurTempsMs[moyen] >= 0 && lu.TempsDernierJourMs < lu.MeilleurTempsMs[moyen])))
        lu.TempsDernierJourMs = vide.TempsDernierJourMs;
    for (auto j = lu.Jours.begin(); j != lu.Jours.end();) {
        if (j->first < NumeroMin || j->first > dernierPossible) {
            j = lu.Jours.erase(j);
            continue;
        }
        if (j->second != -1 &&
            (!TempsLisible(j->second) ||
             (lu.MeilleurTempsMs[moyen] >= 0 && j->second < lu.MeilleurTempsMs[moyen])))
            j->second = -1;
        ++j;
    }
    // Each day won is a "Moyen" win of its own.
    while (!lu.Jours.empty() && int64_t(lu.Jours.size()) > lu.Gagnes[moyen])
        lu.Jours.erase(lu.Jours.begin());
    lu.Borne();
    if (lu.Vus.size() > NbVusGardes) lu.Vus.erase(lu.Vus.begin(), lu.Vus.end() - NbVusGardes);
    return lu;
}
