#pragma once

#include <QLabel>
#include <QTimer>
#include <cstdint>

#include "VuePlateau.h"

// The board view's marks and timers, open to the tests that check what shows over the board and
// for how long.
struct AccesVue {
    static int16_t& MarqueL(VuePlateau& v) { return v.MarqueL; }
    static int16_t& MarqueC(VuePlateau& v) { return v.MarqueC; }
    static int16_t& RejeuL(VuePlateau& v) { return v.RejeuL; }
    static int16_t& RejeuC(VuePlateau& v) { return v.RejeuC; }
    static int16_t& RefusL(VuePlateau& v) { return v.RefusL; }
    static int16_t& RefusC(VuePlateau& v) { return v.RefusC; }
    static QTimer& TimerRefus(VuePlateau& v) { return v.TimerRefus; }
    static QTimer& TimerEclat(VuePlateau& v) { return v.TimerEclat; }
    static QTimer& TimerRejeu(VuePlateau& v) { return v.TimerRejeu; }
    static QLabel* StTextCoupSuivant(VuePlateau& v) { return v.StTextCoupSuivant; }
    // The hint fill drawn on (L, C) (0: none).
    static uint32_t Couleur(VuePlateau& v, int L, int C) { return v.Couleurs[L * 10 + C]; }
};
