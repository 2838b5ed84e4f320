/*
 * Fills the settings record with its defaults; construction runs the same reset a caller can run
 * later, leaving the previous start null without a date.
 */
#include "Reglages.h"

Reglages::Reglages() {
    Defauts();
}

void Reglages::Defauts(const QDateTime& dateDuJour) {
    SauvPart = true;
    DiagAlert = true;
    VolSons = 60;
    Aide.store(1);
    Transp.store(195);
    TpsCalcul.store(60);
    AffNbDir.store(false);
    N_Magic.store(1);
    AutoCheckUpdt = false;
    DejaDonne = false;
    DateDerLaunch = dateDuJour;
    FichPartie.clear();
    Langue.clear();
    AffFormes.store(false);
    Animations = true;
    Couleurs.store(Palette::Standard);
}
