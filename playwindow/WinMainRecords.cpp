#include "WinMain.h"

#include "Fncts.h"
#include "Localisation.h"
#include "MyDialogBox.h"
#include "Reglages.h"

// The records of the four games: the game object decides what counts and adds it to them; the
// window reads and writes their file.

void WinMain::ChargeStats() {
    QString raison;
    if (Statistiques::Charge(R.Stats, &raison)) return;
    Fncts::BeepNbT(1);
    MyDialogBox(Localisation::Txt_StatsIllisibles(), raison, Localisation::Btn_OK(), QString(),
                QString(), 1, nullptr);
}

bool WinMain::SauveStats() {
    // Silent: a failure costs only the figures since the last write, tried again at the next.
    return R.Stats.Sauve();
}
