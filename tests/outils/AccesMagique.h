#pragma once

#include <atomic>

#include "ToucheMagique.h"

// The magic key's contextual-click flag, open to the tests that check it is forgotten.
struct AccesMagique {
    static bool ClicDroit(const ToucheMagique& m) { return m.DrapClicDroit.load(); }
};
