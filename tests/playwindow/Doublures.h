#pragma once

// Stand-ins for what the window is given: the clocks, the sound player and the answers to its
// dialogs; and the board positions the tests play.

#include <QStringList>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Course.h"
#include "Entourage.h"
#include "Horloge.h"
#include "MenusJeu.h"
#include "MyDialogBox.h"
#include "Plateau.h"
#include "Sons.h"

// Clocks the test sets. Frozen, a hint trial never runs out of time.
class HorlogeReglable : public Horloge {
  public:
    int64_t Ticks() override {
        // A slow clock keeps a trial busy for as long as a test needs, whatever its speed.
        if (const int ms = RetardMs.load(); ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return Figee.load() ? TicksFiges.load() : Horloge::Ticks();
    }
    double Microsecondes() override {
        return MicroFixe.load() >= 0 ? static_cast<double>(MicroFixe.load())
                                     : Horloge::Microsecondes();
    }
    std::atomic<bool> Figee{false};
    std::atomic<int64_t> TicksFiges{0};
    std::atomic<int64_t> MicroFixe{-1}; // -1: the real clock
    std::atomic<int> RetardMs{0};
};

// Plays nothing and notes every sound started (the sounds are started on the UI thread).
class LecteurEnregistreur : public LecteurSons {
  public:
    int Joue(const QString& nom, const QString&, double) override {
        std::lock_guard<std::mutex> verrou(M);
        Noms << nom;
        return 0;
    }
    QStringList Lus() {
        std::lock_guard<std::mutex> verrou(M);
        return Noms;
    }
    void Vide() {
        std::lock_guard<std::mutex> verrou(M);
        Noms.clear();
    }

  private:
    std::mutex M;
    QStringList Noms;
};

// The menu bar as the window sees it: notes the check marks and the refreshes.
class MenusEnregistres : public MenusJeu {
  public:
    void CocheModeJeu(ModeDeJeu mode) override { Mode = mode; }
    void CocheRecherche(bool coche) override { Recherche.push_back(coche); }
    void EnableMenuBoutons() override { ++Rafraichissements; }
    std::optional<ModeDeJeu> Mode;
    std::vector<bool> Recherche;
    int Rafraichissements = 0;
};

// Answers the dialogs from a script (then with Defaut) and notes what they asked.
class RepondeurScript : public RepondeurDialogue {
  public:
    struct Question {
        QString message, explication, action, annuler, alternatif;
        int16_t icone;
    };
    int16_t Repond(const QString& message, const QString& explication, const QString& action,
                   const QString& annuler, const QString& alternatif, int16_t icone) override {
        Questions.push_back({message, explication, action, annuler, alternatif, icone});
        if (Reponses.empty()) return Defaut;
        const int16_t r = Reponses.front();
        Reponses.pop_front();
        return r;
    }
    std::deque<int16_t> Reponses;
    int16_t Defaut = 1;
    std::vector<Question> Questions;
};

struct CaseJeu {
    int16_t L, C;
};

// The cells of a knight's tour of the 6 x 6 board from the corner, in order.
inline std::vector<CaseJeu> Tournee6() {
    Plateau p;
    p.ChgtModeJeu(ModeDeJeu::Cavalier6);
    p.InitCarre(true);
    p.CptNbreDir();
    p.PoseNombre(0, 0);
    EntourageMuet e;
    Course essai;
    std::vector<CaseJeu> cases;
    if (p.Algorithme(1, p.DirPossible(0, 0, 0), e, essai) != IssueMarche::Solution) return cases;
    for (int16_t n = 1; n <= 36; ++n) {
        p.TrouveNbre(n);
        cases.push_back({p.CL(), p.CC()});
    }
    return cases;
}

// A knight 10 x 10 position whose seven next cells are each worth a long analysis: the walk
// from any of them neither finds a solution nor exhausts the position for a long while.
inline std::vector<CaseJeu> PositionDure10() {
    const char* lignes[10] = {
        "0 20 0 22 0 0 0 0 0 0",  "0 17 0 19 0 23 0 0 0 0", "0 0 21 0 0 0 0 0 0 0",
        "16 0 18 0 6 0 24 0 0 0", "0 0 5 0 0 0 7 0 0 0",    "0 15 0 0 8 0 0 0 0 0",
        "0 4 0 0 0 0 0 0 0 0",    "14 0 2 9 12 0 0 0 0 0",  "3 10 13 0 0 0 0 0 0 0",
        "0 1 0 11 0 0 0 0 0 0",
    };
    std::vector<CaseJeu> cases(24);
    for (int16_t L = 0; L < 10; ++L) {
        std::istringstream ligne(lignes[L]);
        for (int16_t C = 0; C < 10; ++C) {
            int v = 0;
            ligne >> v;
            if (v > 0) cases[v - 1] = {L, C};
        }
    }
    return cases;
}

// A knight 10 x 10 position of 22 numbers that the search from a position neither completes
// nor exhausts for a long while.
inline std::vector<CaseJeu> RechercheDure10() {
    std::vector<CaseJeu> cases = PositionDure10();
    cases.resize(22);
    return cases;
}
