#include "Comptage.h"

#include <cassert>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Denombrement.h"
#include "Plateau.h"

// One worker: its own board (a unit's first moves are played on it), its counting walk with
// the memory that the units of one thread share, and its step count published for the
// progress display.
struct Comptage::Fil {
    Plateau Carre;
    Denombrement Compteur;
    alignas(64) std::atomic<uint64_t> Pas{0};
    std::thread Thread;
};

uint64_t Comptage::Resultat::Total() const {
    uint64_t t = 0;
    for (const uint64_t n : ParCase)
        t += n;
    return t;
}

bool Comptage::Resultat::Complet() const {
    for (const bool c : CaseComplete) {
        if (!c) return false;
    }
    return true;
}

Comptage::Comptage(ModeDeJeu mode, std::vector<CaseLC> departs)
    : Mode(mode), Departs(std::move(departs)) {
    UnitesParCase.assign(Departs.size(), 0);
    for (size_t i = 0; i < Departs.size(); ++i) {
        auto p = std::make_unique<Plateau>();
        p->ChgtModeJeu(Mode);
        p->InitCarre(true);
        p->CptNbreDir();
        // The 1 goes down as the full search puts it on a starting cell.
        const int16_t d = p->PoseDepart(Departs[i].L, Departs[i].C);
        Unite u;
        u.Depart = static_cast<int16_t>(i);
        const size_t avant = Unites.size();
        Decoupe(*p, d, u);
        UnitesParCase[i] = static_cast<int>(Unites.size() - avant);
        Bases.push_back(std::move(p));
    }
}

Comptage::~Comptage() = default;

// p holds the numbers 1 to Nombre and the walk would try premiere first from the current
// cell. After a dead end the walk comes back here and goes on with DirPossible from the next
// direction up, on this same position (Recule undoes Avance exactly), so the moves below are
// listed in that order.
void Comptage::Decoupe(Plateau& p, int16_t premiere, const Unite& u) {
    // The forward step of the last two numbers differs from the others (no dead-end test, a
    // full board): those are left to the unit's walk.
    if (u.NbDirs == ProfondeurUnites || premiere == -1 || p.Nombre() >= p.NbCases() - 2) {
        Unites.push_back(u);
        return;
    }
    for (int16_t d = premiere; d != -1;
         d = p.DirPossible(p.CL(), p.CC(), static_cast<int16_t>(d + 1))) {
        Plateau q;
        q.CopieDe(p);
        q.FixeReprise(d);
        const int16_t suivante = q.AvanceDe(d);
        Unite v = u;
        v.Dirs[v.NbDirs++] = static_cast<int8_t>(d);
        Decoupe(q, suivante, v);
    }
}

uint64_t Comptage::NbPas() const {
    uint64_t n = 0;
    for (const auto& f : Fils)
        n += f->Pas.load(std::memory_order_relaxed);
    return n;
}

Comptage::Resultat Comptage::Execute(int nbFils, std::chrono::milliseconds periode,
                                     const std::function<bool()>& veille) {
    assert(nbFils >= 1);
    const size_t n = Unites.size();
    std::vector<uint64_t> comptes(n, 0);
    std::vector<uint8_t> finies(n, 0);
    ProchaineUnite.store(0);
    Arret = SourceArret();
    CasesFinies.store(0);
    Restantes = std::make_unique<std::atomic<int>[]>(Departs.size());
    for (size_t i = 0; i < Departs.size(); ++i)
        Restantes[i].store(UnitesParCase[i]);

    Fils.clear();
    for (int i = 0; i < nbFils; ++i) {
        Fils.push_back(std::make_unique<Fil>());
    }

    std::mutex verrou;
    std::condition_variable fin;
    int actifs = nbFils;
    for (auto& f : Fils) {
        Fil* fil = f.get();
        fil->Thread = std::thread([this, fil, &comptes, &finies, &verrou, &fin, &actifs] {
            ExecuteFil(*fil, comptes, finies);
            const std::lock_guard<std::mutex> g(verrou);
            --actifs;
            fin.notify_all();
        });
    }

    {
        std::unique_lock<std::mutex> l(verrou);
        while (!fin.wait_for(l, periode, [&] { return actifs == 0; })) {
            l.unlock();
            const bool continuer = veille();
            l.lock();
            // A stop requested once stays requested: it cannot be lost between two units.
            if (!continuer) Arret.request_stop();
        }
    }
    for (auto& f : Fils)
        f->Thread.join();

    Resultat r;
    r.ParCase.assign(Departs.size(), 0);
    r.CaseComplete.assign(Departs.size(), true);
    for (size_t i = 0; i < n; ++i) {
        const int16_t c = Unites[i].Depart;
        r.ParCase[c] += comptes[i];
        if (!finies[i]) r.CaseComplete[c] = false;
    }
    for (const auto& f : Fils)
        r.NbPas += f->Compteur.NbPas();
    return r;
}

void Comptage::ExecuteFil(Fil& f, std::vector<uint64_t>& comptes, std::vector<uint8_t>& finies) {
    Plateau& p = f.Carre;
    const JetonArret arret = Arret.get_token();
    while (!arret.stop_requested()) {
        const size_t i = ProchaineUnite.fetch_add(1, std::memory_order_relaxed);
        if (i >= Unites.size()) break;
        const Unite& u = Unites[i];
        p.CopieDe(*Bases[u.Depart]);
        for (int k = 0; k < u.NbDirs; ++k) {
            p.FixeReprise(u.Dirs[k]);
            p.AvanceDe(u.Dirs[k]);
        }
        // The unit's completions in any order: the count is the walk's count below the unit.
        bool termine = false;
        comptes[i] = f.Compteur.Compte(p, arret, termine, &f.Pas);
        finies[i] = termine;
        if (termine && Restantes[u.Depart].fetch_sub(1) == 1) CasesFinies.fetch_add(1);
    }
}
