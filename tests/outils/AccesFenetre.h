#pragma once

#include <QTimer>

#include "WinMain.h"

// The main window's own state, open to the tests that check its timers.
struct AccesFenetre {
    static QTimer& TimerFinWMOpen(WinMain& w) { return w.TimerFinWMOpen; }
};
