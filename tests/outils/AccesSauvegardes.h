#pragma once

#include <QTimer>

#include "Sauvegardes.h"

// The saves' timers, open to the tests that check when the automatic save is written.
struct AccesSauvegardes {
    static QTimer& TimerSauveAuto(Sauvegardes& s) { return s.TimerSauveAuto; }
    static QTimer& TimerSauveAutoMax(Sauvegardes& s) { return s.TimerSauveAutoMax; }
};
