#pragma once

#include <QTimer>

#include "CycleVie.h"

// The life cycle's timer, open to the tests that check the two-pass closing.
struct AccesCycleVie {
    static QTimer& TimerQuit(CycleVie& v) { return v.TimerQuit; }
};
