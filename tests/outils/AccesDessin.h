#pragma once

#include "DessinPlateau.h"

// The drawing's constants, open to the tests that lay a path out around them.
struct AccesDessin {
    static constexpr int NbCoupsRecents = DessinPlateau::NbCoupsRecents;
};
