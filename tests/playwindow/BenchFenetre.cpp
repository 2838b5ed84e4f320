// Speed figures of the play window, headless:
//   - a click to the first hint frame painted on the canvas, level 1, 10 x 10 board;
//   - the longest level-3 trial against its budget, on hard and ordinary 10 x 10 positions;
//   - the time a stop of a running level-3 analysis takes to give control back;
//   - the share of a search's time spent drawing frames, without the magic key;
//   - a full search of the empty knight and star 6 x 6 boards in the window, against the
//     command-line tool's one-thread count of the same board (goal: within 1.5 times its time);
//   - the event loop's longest delay while a worker runs: level-3 hints, the next move, a
//     position search, a full search (goal: under 50 ms).
// Run: QT_QPA_PLATFORM=offscreen build/tests/playwindow/bench_fenetre
//      (only the full searches: --benchmark_filter=RechercheGlobale)

#include <QApplication>
#include <QProcess>
#include <QtTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <random>

#include "AccesLigne.h"
#include "CanevasPlateau.h"
#include "CycleVie.h"
#include "Doublures.h"
#include "Fncts.h"
#include "Indices.h"
#include "JeuRegles.h"
#include "Reglages.h"
#include "WinMain.h"

namespace {

using Chrono = std::chrono::steady_clock;

double Secondes(Chrono::duration d) {
    return std::chrono::duration<double>(d).count();
}

// A window at rest on a fresh board of the given mode.
struct Banc {
    Reglages R;
    CycleVie Vie;
    LecteurEnregistreur Lecteur;
    RepondeurScript Rep;
    std::unique_ptr<WinMain> W;

    explicit Banc(ModeDeJeu mode) {
        Sons::DefinitLecteur(&Lecteur);
        DefinitRepondeur(&Rep);
        Fncts::DefinitBip([] {});
        W = std::make_unique<WinMain>(R, Vie);
        W->Event_Opening();
        Repos();
        W->Execute(CommandeMode(mode));
        Repos();
    }
    ~Banc() {
        W.reset();
        Sons::DefinitLecteur(nullptr);
        DefinitRepondeur(nullptr);
    }
    void Repos(int ms = 60000) {
        const bool repos = QTest::qWaitFor(
            [this] {
                return Fncts::DrapMenu() && !W->Travaux().AffichageActif() &&
                       !W->Travaux().RechercheActive() && W->Travaux().NbFilsVivants() == 0;
            },
            ms);
        if (!repos) qFatal("the window did not come to rest");
    }
    void Clique(int L, int C) {
        QTest::mouseClick(W->Vue().Canevas(), Qt::LeftButton, {},
                          W->Vue().Geometrie().Case(L, C).center().toPoint());
    }
    // Plays random moves, each followed by its display (level 0 while setting up).
    void JoueAuHasard(std::mt19937& alea, int n) {
        const uint8_t aide = R.Aide;
        R.Aide = 0;
        for (int i = 0; i < n; ++i) {
            std::vector<CaseJeu> coups;
            const JeuRegles& p = W->PartieCourante().Jeu();
            for (int16_t L = 0; L <= p.MaxLC(); ++L)
                for (int16_t C = 0; C <= p.MaxLC(); ++C)
                    if (p.EstCandidate(L, C)) coups.push_back({L, C});
            if (coups.empty()) break;
            const CaseJeu c = coups[alea() % coups.size()];
            Clique(c.L, c.C);
            Repos();
        }
        R.Aide = aide;
    }
};

void BM_ClicPremiereImage(benchmark::State& state) {
    Banc b(ModeDeJeu::Etoile10);
    b.R.Aide = 1;
    b.Clique(4, 4);
    b.Repos();
    const auto cibles = [&] {
        std::vector<CaseJeu> v;
        for (int16_t L = 0; L <= 9; ++L)
            for (int16_t C = 0; C <= 9; ++C)
                if (b.W->PartieCourante().Jeu().EstCandidate(L, C)) v.push_back({L, C});
        return v;
    }();
    size_t k = 0;
    for (auto _ : state) {
        const CaseJeu c = cibles[k++ % cibles.size()];
        const uint64_t images = b.W->Vue().NbImages();
        uint64_t peints = 0;
        bool pris = false;
        const auto t0 = Chrono::now();
        b.Clique(c.L, c.C);
        for (;;) {
            QCoreApplication::processEvents();
            if (!pris && b.W->Vue().NbImages() > images) {
                pris = true;
                peints = b.W->Vue().Canevas()->NbPeints();
            }
            if (pris && b.W->Vue().Canevas()->NbPeints() > peints) break;
        }
        state.SetIterationTime(Secondes(Chrono::now() - t0));
        b.Repos();
        QTest::keyClick(b.W.get(), Qt::Key_Backspace);
        b.Repos();
    }
}
BENCHMARK(BM_ClicPremiereImage)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// Level 3 with a budget of 6 ticks (0.1 s): the longest single trial, over the hard position
// and random positions of both move kinds.
void BM_EssaiNiveau3(benchmark::State& state) {
    const uint16_t budget = 6;
    int64_t usMax = 0;
    int positions = 0;
    for (auto _ : state) {
        for (ModeDeJeu mode : {ModeDeJeu::Etoile10, ModeDeJeu::Cavalier10}) {
            for (unsigned graine = 1; graine <= 4; ++graine) {
                Banc b(mode);
                b.R.TpsCalcul = budget;
                if (mode == ModeDeJeu::Cavalier10 && graine == 1) {
                    b.R.Aide = 0;
                    for (const CaseJeu& c : PositionDure10()) {
                        b.Clique(c.L, c.C);
                        b.Repos();
                    }
                } else {
                    std::mt19937 alea(graine);
                    b.JoueAuHasard(alea, 10 + static_cast<int>(alea() % 40));
                }
                b.W->Vue().RemetMesures();
                const auto t0 = Chrono::now();
                b.W->L_ThreadAffCarre(3, true);
                b.Repos();
                state.SetIterationTime(Secondes(Chrono::now() - t0));
                usMax = std::max(usMax, b.W->Vue().LitMesures().UsEssaiMax);
                ++positions;
            }
        }
    }
    state.counters["essai_max_ms"] = usMax / 1000.0;
    state.counters["budget_plus_2_ticks_ms"] = (budget + 2) * 1000.0 / 60.0;
    state.counters["positions"] = positions;
}
BENCHMARK(BM_EssaiNiveau3)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// A level-3 analysis that would run for minutes is stopped; time until the UI thread has the
// board back.
void BM_ArretNiveau3(benchmark::State& state) {
    Banc b(ModeDeJeu::Cavalier10);
    b.R.Aide = 0;
    for (const CaseJeu& c : PositionDure10()) {
        b.Clique(c.L, c.C);
        b.Repos();
    }
    b.R.TpsCalcul = 9999;
    for (auto _ : state) {
        const uint64_t images = b.W->Vue().NbImages();
        b.W->L_ThreadAffCarre(3, true);
        // Let the first pass reach the screen and the trials get going.
        if (!QTest::qWaitFor([&] { return b.W->Vue().NbImages() > images; }))
            qFatal("no first pass");
        QTest::qWait(20);
        const auto t0 = Chrono::now();
        b.W->L_ThreadAffCarre(-2, false);
        state.SetIterationTime(Secondes(Chrono::now() - t0));
        b.Repos();
    }
}
BENCHMARK(BM_ArretNiveau3)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// Drawing time over search time, state.range(0): 0 a position search on a 10 x 10 position it
// does not settle quickly, 1 a full search from the empty 10 x 10 star board.
void BM_PartDessinRecherche(benchmark::State& state) {
    double part = 0;
    int64_t images = 0;
    for (auto _ : state) {
        Banc b(state.range(0) == 0 ? ModeDeJeu::Cavalier10 : ModeDeJeu::Etoile10);
        b.R.Aide = 2;
        if (state.range(0) == 0) {
            b.R.Aide = 0;
            for (const CaseJeu& c : RechercheDure10()) {
                b.Clique(c.L, c.C);
                b.Repos();
            }
            b.R.Aide = 2;
        }
        b.W->Vue().RemetMesures();
        const auto t0 = Chrono::now();
        b.W->Execute(Commande::OptionsAuto);
        QTest::qWait(static_cast<int>(state.range(1)));
        b.W->Execute(Commande::OptionsAuto);
        const double duree = Secondes(Chrono::now() - t0);
        b.Repos();
        state.SetIterationTime(duree);
        const auto m = b.W->Vue().LitMesures();
        part = m.NsDessin / 1e9 / duree;
        images = m.NbDessins;
    }
    state.counters["part_dessin_pct"] = 100 * part;
    state.counters["images"] = static_cast<double>(images);
}
BENCHMARK(BM_PartDessinRecherche)
    ->Args({0, 3000})
    ->Args({1, 3000})
    ->Args({0, 10000})
    ->Args({1, 10000})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// "Recherche…" on an empty 6 x 6 board, to its end, help level 2 (the search's highest), magic
// key not held, then the command-line tool counting the same board on one thread, one after
// the other in the same conditions. The window must count every solution and end as a player
// expects: the total on the label, no search pending, the 1 on the last starting cell, and that
// board on the screen. mode: 1 star 6 x 6, 3 knight 6 x 6.
void RechercheGlobale6(benchmark::State& state, ModeDeJeu mode, const char* nomOutil,
                       uint32_t total, const char* texteTotal) {
    double fenetre = 0, cli = 0;
    int64_t images = 0;
    for (auto _ : state) {
        Banc b(mode);
        b.R.Aide = 2;
        b.W->Vue().RemetMesures();
        const auto t0 = Chrono::now();
        b.W->Execute(Commande::OptionsAuto);
        b.Repos(600000);
        fenetre = Secondes(Chrono::now() - t0);
        state.SetIterationTime(fenetre);
        images = b.W->Vue().LitMesures().NbDessins;

        const JeuRegles& p = b.W->PartieCourante().Jeu();
        if (p.Suspendue().NbSol != total)
            qFatal("count %u instead of %u", p.Suspendue().NbSol, total);
        if (AccesLigne::StaticTextNbSol(b.W->Ligne())->text() != QString::fromUtf8(texteTotal))
            qFatal("label \"%s\"", qPrintable(AccesLigne::StaticTextNbSol(b.W->Ligne())->text()));
        if (p.Suspendue().CaseDepart != Plateau::PasDeRecherche || p.Nombre() != 1 || p.CL() != 2 ||
            p.CC() != 2 || p.Carre(2, 2) != 1 || p.CoulCase() != CoulEnCours)
            qFatal("the board is not back at the 1 on the last starting cell");
        // The screen shows that board: the same as a display of it drawn now.
        const QImage fin = b.W->Vue().CanvTamp();
        b.W->L_ThreadAffCarre(2, true);
        b.Repos();
        if (b.W->Vue().CanvTamp() != fin) qFatal("the screen does not show the final board");

        QProcess outil;
        const auto t1 = Chrono::now();
        outil.start(QStringLiteral(TESSORINE_CLI),
                    {QStringLiteral("count"), QString::fromLatin1(nomOutil),
                     QStringLiteral("--threads"), QStringLiteral("1")});
        if (!outil.waitForFinished(600000)) qFatal("tessorine-cli did not finish");
        cli = Secondes(Chrono::now() - t1);
        if (!outil.readAllStandardOutput().contains("total " + QByteArray::number(total)))
            qFatal("tessorine-cli did not count %u", total);
    }
    state.counters["fenetre_s"] = fenetre;
    state.counters["cli_1_fil_s"] = cli;
    state.counters["rapport"] = fenetre / cli;
    state.counters["images"] = static_cast<double>(images);
}
void BM_RechercheGlobaleCavalier6(benchmark::State& state) {
    RechercheGlobale6(state, ModeDeJeu::Cavalier6, "cavalier6", 1205015u, "1\u202F205\u202F015");
}
void BM_RechercheGlobaleEtoile6(benchmark::State& state) {
    RechercheGlobale6(state, ModeDeJeu::Etoile6, "etoile6", 1421678u, "1\u202F421\u202F678");
}
BENCHMARK(BM_RechercheGlobaleCavalier6)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_RechercheGlobaleEtoile6)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kSecond);

} // namespace

// The UI thread's longest wait while a worker runs, state.range(0): 0 level-3 hints on a hard
// position with a long budget, 1 the next-move query there, 2 a position search there, 3 a full
// search from the empty star 10 x 10 board. A 5 ms repeating timer measures how late it fires;
// the worker runs for two seconds, with the board redrawn and a key and a resize now and then, as
// a restless player would.
void BM_DelaiBoucle(benchmark::State& state) {
    double pireMs = 0;
    for (auto _ : state) {
        Banc b(state.range(0) == 3 ? ModeDeJeu::Etoile10 : ModeDeJeu::Cavalier10);
        if (state.range(0) != 3) {
            b.R.Aide = 0;
            for (const CaseJeu& c : PositionDure10()) {
                b.Clique(c.L, c.C);
                b.Repos();
            }
        }
        b.R.Aide = state.range(0) == 3 ? 2 : 3;
        b.R.TpsCalcul = 600;
        QTimer metronome;
        metronome.setInterval(5);
        auto dernier = Chrono::now();
        double pire = 0;
        QObject::connect(&metronome, &QTimer::timeout, [&] {
            const auto t = Chrono::now();
            pire = std::max(pire, Secondes(t - dernier) * 1000 - 5);
            dernier = t;
        });
        switch (state.range(0)) {
        case 0:
            b.W->L_ThreadAffCarre(3, true);
            break;
        case 1:
            b.W->Execute(Commande::OptionsCoupSuivant);
            break;
        default:
            b.W->Execute(Commande::OptionsAuto);
            break;
        }
        dernier = Chrono::now();
        metronome.start();
        const auto fin = Chrono::now() + std::chrono::seconds(2);
        int pas = 0;
        while (Chrono::now() < fin) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            b.W->Vue().Canevas()->repaint();
            if (++pas % 50 == 0) {
                QTest::keyClick(b.W.get(), Qt::Key_Right);
                b.W->resize(b.W->size() + QSize(pas % 100 == 0 ? 8 : -8, 0));
            }
        }
        metronome.stop();
        if (b.W->Travaux().RechercheActive()) b.W->Execute(Commande::OptionsAuto);
        b.W->L_ThreadAffCarre(-2, false);
        b.Repos();
        pireMs = pire;
        state.SetIterationTime(2);
    }
    state.counters["delai_max_ms"] = pireMs;
}
BENCHMARK(BM_DelaiBoucle)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
