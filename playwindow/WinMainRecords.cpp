#include "WinMain.h"

#include "Fncts.h"
#include "Localisation.h"
#include "MyDialogBox.h"
#include "Reglages.h"

// The records of the four games: what the player's moves add to them, and their file.

void WinMain::RemetSuiviPartie() {
    // A game loaded with numbers on it was started elsewhere: it is not started again here.
    Commencee = P.Nombre() > 0;
    // Its time before the load is not known: it may be won, but not against the clock.
    TempsComplet = P.Nombre() == 0;
    Aidee = false;
    RecordBattu = false;
}

void WinMain::NoteCoupJoueur(IssueCoup issue) {
    const int16_t mode = P.ModeJeu();
    if (issue == IssueCoup::Refuse || mode < 0 || mode >= Statistiques::NbJeux) return;
    Statistiques::Jeu& j = R.Stats.Jeux[mode];
    const Statistiques::Jeu avant = j;
    if (!Commencee && P.Nombre() == 1) {
        Commencee = true;
        ++j.Commencees;
    }
    j.PlusHaut = std::max(j.PlusHaut, P.Nombre());
    if (issue == IssueCoup::Gagne) {
        // The count stops on the winning move: its time is the game's.
        MajCompteTemps();
        const int64_t ms = TempsJeuMs();
        ++j.Gagnees;
        if (!Aidee) ++j.SansAide;
        if (TempsComplet && (j.MeilleurTempsMs < 0 || ms < j.MeilleurTempsMs)) {
            j.MeilleurTempsMs = ms;
            RecordBattu = true;
        }
    }
    if (!(j == avant)) SauveStats();
}

void WinMain::ChargeStats() {
    QString raison;
    if (Statistiques::Charge(R.Stats, &raison)) return;
    Fncts::BeepNbT(1);
    MyDialogBox(Localisation::Txt_StatsIllisibles(), raison, Localisation::Btn_OK(), QString(),
                QString(), 1, nullptr);
}

bool WinMain::SauveStats() {
    R.Stats.TempsSauveAuto = TempsJeuMs();
    R.Stats.AideeSauveAuto = Aidee;
    R.Stats.TempsCompletSauveAuto = TempsComplet;
    // Silent: a failure costs only the figures since the last write, tried again at the next.
    return R.Stats.Sauve();
}
